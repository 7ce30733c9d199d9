// The page's side of the rating logic: one press of "Calculate My Rating" on
// the four field texts, answered with the texts to write back into the fields,
// and the lines of the results area and the message to show, if any, as the
// logic's facts: each a kind with its numbers and the kind's source text in
// the catalogs (context "ResultLines"), which the page words
// (languages.mjs).
//
//   createEngine(moduleOptions) -> Promise<engine>
//     moduleOptions go to the module's loader as they are, e.g.
//     { wasmBinary: Uint8Array } or { locateFile: function (name) {...} }.
//   engine.press(fields, decimalSeparator) -> result
//     fields: { games, won, draw, opponent }, each a string
//     decimalSeparator: a one-character string ("." or "," ...)
//     result: { fields: { games, won, draw, opponent },
//               results: line[],
//               message: line | null }
//     line: { kind, numbers: [%1, %2], source }
//
// An ES module: the page bundles it (web/page/build), and node's tests load
// it with require (Node 20.19 or later) or import. The loader's factory,
// createVelmoraModule, is createEngine's second argument.

var fieldNames = ["games", "won", "draw", "opponent"];
// Up to this many characters, ASCII text is copied by hand (see copyIn).
var shortText = 256;

// The logic reads 8-bit text and one 8-bit decimal separator: a separator
// that is not a single ASCII character counts as ".", as on the desktop.
function separatorCode(separator) {
    if (typeof separator === "string" && separator.length === 1 &&
        separator.charCodeAt(0) < 0x80) {
        return separator.charCodeAt(0);
    }
    return 0x2e;
}

function Engine(module) {
    this.module = module;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder("utf-8");
    this.sources = [];
    // Read at the start, so that a press that fails can still say it.
    this.invalidValues = this.line(module._velmora_invalid_values(), [0, 0]);
}

// A line of the given kind: its numbers, and its source text read once.
Engine.prototype.line = function (kind, numbers) {
    if (this.sources[kind] === undefined) {
        this.sources[kind] = this.cString(this.module._velmora_result_source(kind));
    }
    return { kind: kind, numbers: numbers, source: this.sources[kind] };
};

// A NUL-terminated text of the module's, which lives as long as it does.
Engine.prototype.cString = function (address) {
    var heap = this.module.HEAPU8;
    var end = address;
    while (heap[end] !== 0) {
        ++end;
    }
    return this.decoder.decode(heap.subarray(address, end));
};

// Copies a string as UTF-8 into a buffer of the module's own heap (never its
// small stack, so a field of any length fits): [address, size]. The caller
// frees the address. Fields are short and mostly ASCII: those are written
// byte by byte, which spares the encoder's call and the array it makes for
// every text; any other text goes through the encoder straight into the
// heap. No UTF-16 unit takes more than three bytes of UTF-8.
Engine.prototype.copyIn = function (text) {
    var string = String(text);
    var capacity = string.length * 3;
    var address = this.module._malloc(capacity > 0 ? capacity : 1);
    if (!address) {
        throw new Error("out of memory");
    }
    var heap = this.module.HEAPU8;
    if (string.length <= shortText) {
        var i = 0;
        for (; i < string.length; ++i) {
            var unit = string.charCodeAt(i);
            if (unit >= 0x80) {
                break;
            }
            heap[address + i] = unit;
        }
        if (i === string.length) {
            return [address, i];
        }
    }
    var written = this.encoder.encodeInto(string, heap.subarray(address, address + capacity)).written;
    return [address, written];
};

Engine.prototype.field = function (index) {
    var address = this.module._velmora_field(index);
    var size = this.module._velmora_field_size(index);
    // The heap's view is replaced whenever memory grows: read it afresh.
    var heap = this.module.HEAPU8;
    // Short ASCII texts (most fields) are read byte by byte; the rest
    // through the decoder.
    if (size <= shortText) {
        var ascii = "";
        var i = 0;
        for (; i < size; ++i) {
            var byte = heap[address + i];
            if (byte >= 0x80) {
                break;
            }
            ascii += String.fromCharCode(byte);
        }
        if (i === size) {
            return ascii;
        }
    }
    return this.decoder.decode(heap.subarray(address, address + size));
};

Engine.prototype.press = function (fields, decimalSeparator) {
    var module = this.module;
    var buffers = [];
    var i;
    try {
        for (i = 0; i < fieldNames.length; ++i) {
            var value = fields[fieldNames[i]];
            buffers.push(this.copyIn(value === undefined || value === null ? "" : value));
        }
        var status = module._velmora_press(
            buffers[0][0], buffers[0][1], buffers[1][0], buffers[1][1],
            buffers[2][0], buffers[2][1], buffers[3][0], buffers[3][1],
            separatorCode(decimalSeparator));
        if (status !== 0) {
            throw new Error("the press failed in the module");
        }
        var result = { fields: {}, results: [], message: null };
        for (i = 0; i < fieldNames.length; ++i) {
            result.fields[fieldNames[i]] = this.field(i);
        }
        var lines = module._velmora_line_count();
        for (i = 0; i < lines; ++i) {
            result.results.push(this.line(module._velmora_line_kind(i),
                [module._velmora_line_number(i, 0), module._velmora_line_number(i, 1)]));
        }
        var message = module._velmora_message_kind();
        if (message >= 0) {
            result.message = this.line(message, [0, 0]);
        }
        return result;
    } catch (error) {
        // Whatever went wrong (memory exhausted, say), the user is asked for
        // valid values, as the desktop program's last-resort handler does.
        var kept = {};
        for (i = 0; i < fieldNames.length; ++i) {
            var text = fields[fieldNames[i]];
            kept[fieldNames[i]] = text === undefined || text === null ? "" : String(text);
        }
        return { fields: kept, results: [], message: this.invalidValues };
    } finally {
        for (i = 0; i < buffers.length; ++i) {
            module._free(buffers[i][0]);
        }
    }
};

export function createEngine(moduleOptions, factory) {
    var create = factory;
    if (typeof create !== "function") {
        return Promise.reject(new Error("the module's loader is missing"));
    }
    return Promise.resolve(create(moduleOptions || {})).then(function (module) {
        return new Engine(module);
    });
}
