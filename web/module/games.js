// The page's side of the games reader: a PGN collection read chunk by chunk
// by the module, then its players, the chooser's filter, and the texts for the
// chosen player or for a file that gives nothing to count. Every text the user
// sees about a file comes from the module.
//
//   openGames(module) -> games      module: what createVelmoraModule gave
//   games.read(bytes)   -> status   bytes: a Uint8Array, the file's next chunk
//   games.finish()      -> status   after the last chunk
//     status: 0 while all is well; otherwise the reading has ended and
//     games.message(status, fileName) says why, in the program's words.
//   games.unreadable               a status for a file the browser cannot read
//   games.archiveStatus(problem) -> status   for what ended a compressed file's
//                                            reading (games_source.mjs)
//   games.players()     -> { names: string[], played: Float64Array }
//                                               most counted games first
//   games.playerInEveryGame() -> index | -1     the player who needs no choosing
//   games.matching(typed) -> Uint32Array        the indices of the names that
//                                               hold the text, in the list's order
//   games.close()                   the reading forgotten, its memory given back
//   games.choose(index, fileName) -> { fields: { games, won, draw, opponent },
//                                      summary: string[] } | null (no room)
//
// An ES module: the page and its reading worker bundle it (web/page/build),
// and node's tests load it with require (Node 20.19 or later) or import.
export var unreadable = 99; // as games_binding.cpp names it
var outOfRoom = 98; // the module's memory can hold no more

// The module's memory may grow past 2 GiB: its addresses come to
// JavaScript as signed 32-bit numbers, read here as unsigned.
function unsigned(address) {
    return address >>> 0;
}
var encoder = new TextEncoder();
var decoder = new TextDecoder("utf-8");

// Each reading is one of the module's; every call names it first.
function Games(module) {
    this.module = module;
    this.status = module._velmora_games_open();
    this.number = module._velmora_games_opened();
}

Games.prototype.use = function () {
    this.module._velmora_games_use(this.number);
    return this.module;
};

// The reading and its collection forgotten; the games are read no more.
Games.prototype.close = function () {
    this.module._velmora_games_close(this.number);
    this.status = unreadable;
};

Games.prototype.unreadable = unreadable;

// The statuses of a compressed file that gives no PGN (games_source.mjs
// names what went wrong), as games_binding.cpp numbers them.
var archiveStatuses = { "unreadable": unreadable, "damaged": 97, "no PGN": 96, "cannot unpack": 95,
                        "bzip2": 91, "xz": 92, "Zstandard": 93, "method": 94 };

Games.prototype.archiveStatus = function (problem) {
    var status = archiveStatuses[problem && problem.unsupported ? problem.unsupported : problem];
    return status !== undefined ? status : archiveStatuses.damaged;
};

// Runs call(address, size) on bytes copied into the module's heap, or
// answers failed when the heap has no room for them.
Games.prototype.withBytes = function (bytes, call, failed) {
    var module = this.use();
    var address = unsigned(module._malloc(bytes.length > 0 ? bytes.length : 1));
    if (!address) {
        return failed;
    }
    try {
        module.HEAPU8.set(bytes, address);
        return call(address, bytes.length);
    } finally {
        module._free(address);
    }
};

Games.prototype.texts = function (count) {
    var module = this.use();
    var texts = [];
    for (var i = 0; i < count; ++i) {
        var address = unsigned(module._velmora_games_text(i));
        var size = module._velmora_games_text_size(i);
        // The heap's view is replaced whenever memory grows: read it afresh.
        texts.push(decoder.decode(module.HEAPU8.subarray(address, address + size)));
    }
    return texts;
};

Games.prototype.read = function (bytes) {
    if (this.status !== 0) {
        return this.status;
    }
    var module = this.use();
    this.status = this.withBytes(bytes, function (address, size) {
        return module._velmora_games_read(address, size);
    }, outOfRoom);
    return this.status;
};

Games.prototype.finish = function () {
    if (this.status === 0) {
        this.status = this.use()._velmora_games_finish();
    }
    return this.status;
};

Games.prototype.players = function () {
    var module = this.use();
    var count = module._velmora_games_player_count();
    var names = new Array(count);
    var played = new Float64Array(count);
    for (var i = 0; i < count; ++i) {
        var address = unsigned(module._velmora_games_player_name(i));
        var size = module._velmora_games_player_name_size(i);
        names[i] = decoder.decode(module.HEAPU8.subarray(address, address + size));
        played[i] = module._velmora_games_player_played(i);
    }
    return { names: names, played: played };
};

Games.prototype.playerInEveryGame = function () {
    return this.use()._velmora_games_player_in_every_game();
};

Games.prototype.matching = function (typed) {
    var module = this.use();
    var count = this.withBytes(encoder.encode(String(typed)), function (address, size) {
        return module._velmora_games_filter(address, size);
    }, 0);
    // One copy out of the module's memory, which the next filter reuses.
    var address = unsigned(module._velmora_games_matches());
    return new Uint32Array(module.HEAPU8.buffer, address, count).slice();
};

Games.prototype.choose = function (index, fileName) {
    var module = this.use();
    var count = this.withBytes(encoder.encode(String(fileName)), function (address, size) {
        return module._velmora_games_choose(index, address, size);
    }, 0);
    var texts = this.texts(count);
    if (texts.length < 4) {
        return null;
    }
    return {
        fields: { games: texts[0], won: texts[1], draw: texts[2], opponent: texts[3] },
        summary: texts.slice(4),
    };
};

Games.prototype.message = function (status, fileName) {
    var module = this.use();
    var count = this.withBytes(encoder.encode(String(fileName)), function (address, size) {
        return module._velmora_games_message(status, address, size);
    }, 0);
    return count > 0 ? this.texts(count)[0] : "";
};

export function openGames(module) {
    return new Games(module);
}
