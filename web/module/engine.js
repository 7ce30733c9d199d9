// The page's side of the rating logic: one press of "Calculate My Rating" on
// the four field texts, answered with the texts to write back into the fields,
// the lines of the results area and the message to show, if any.
//
//   createEngine(moduleOptions) -> Promise<engine>
//     moduleOptions go to the module's loader as they are, e.g.
//     { wasmBinary: Uint8Array } or { locateFile: function (name) {...} }.
//   engine.press(fields, decimalSeparator) -> result
//     fields: { games, won, draw, opponent }, each a string
//     decimalSeparator: a one-character string ("." or "," ...)
//     result: { fields: { games, won, draw, opponent },
//               results: string[],
//               message: string | null }
//
// A classic script in a page (after the loader, which defines the global
// createVelmoraModule), and a CommonJS module under node, where the loader's
// factory is handed over as createEngine's second argument.
(function (root) {
    "use strict";

    var fieldNames = ["games", "won", "draw", "opponent"];
    // What the binding keeps after a press, by kind (see engine_binding.cpp).
    var fieldText = 0;
    var resultLine = 1;
    var messageText = 2;
    var invalidValues = "Please enter valid values!";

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
    }

    // Copies a string as UTF-8 into a buffer of the module's own heap (never its
    // small stack, so a field of any length fits): [address, size]. The caller
    // frees the address.
    Engine.prototype.copyIn = function (text) {
        var bytes = this.encoder.encode(String(text));
        var address = this.module._malloc(bytes.length > 0 ? bytes.length : 1);
        if (!address) {
            throw new Error("out of memory");
        }
        this.module.HEAPU8.set(bytes, address);
        return [address, bytes.length];
    };

    Engine.prototype.text = function (kind, index) {
        var address = this.module._velmora_text(kind, index);
        var size = this.module._velmora_text_size(kind, index);
        // The heap's view is replaced whenever memory grows: read it afresh.
        return this.decoder.decode(this.module.HEAPU8.subarray(address, address + size));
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
                result.fields[fieldNames[i]] = this.text(fieldText, i);
            }
            var lines = module._velmora_text_count(resultLine);
            for (i = 0; i < lines; ++i) {
                result.results.push(this.text(resultLine, i));
            }
            if (module._velmora_text_count(messageText) > 0) {
                result.message = this.text(messageText, 0);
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
            return { fields: kept, results: [], message: invalidValues };
        } finally {
            for (i = 0; i < buffers.length; ++i) {
                module._free(buffers[i][0]);
            }
        }
    };

    function createEngine(moduleOptions, factory) {
        var create = factory || root.createVelmoraModule;
        if (typeof create !== "function") {
            return Promise.reject(new Error("the module's loader is missing"));
        }
        return Promise.resolve(create(moduleOptions || {})).then(function (module) {
            return new Engine(module);
        });
    }

    if (typeof module !== "undefined" && module.exports) {
        module.exports = { createEngine: createEngine };
    } else {
        root.createEngine = createEngine;
    }
})(typeof globalThis !== "undefined" ? globalThis : this);
