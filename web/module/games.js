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
//   games.players()     -> [{ name, played }]   most counted games first
//   games.playerInEveryGame() -> index | -1     the player who needs no choosing
//   games.matching(typed) -> index[]            the names that hold the text
//   games.choose(index, fileName) -> { fields: { games, won, draw, opponent },
//                                      summary: string[] } | null (no room)
//
// A classic script in a page or a worker, and a CommonJS module under node.
(function (root) {
    "use strict";

    var unreadable = 99; // as games_binding.cpp names it
    var encoder = new TextEncoder();
    var decoder = new TextDecoder("utf-8");

    function Games(module) {
        this.module = module;
        this.status = module._velmora_games_open();
    }

    Games.prototype.unreadable = unreadable;

    // Runs call(address, size) on bytes copied into the module's heap, or
    // answers failed when the heap has no room for them.
    Games.prototype.withBytes = function (bytes, call, failed) {
        var module = this.module;
        var address = module._malloc(bytes.length > 0 ? bytes.length : 1);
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
        var module = this.module;
        var texts = [];
        for (var i = 0; i < count; ++i) {
            var address = module._velmora_games_text(i);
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
        var module = this.module;
        this.status = this.withBytes(bytes, function (address, size) {
            return module._velmora_games_read(address, size);
        }, unreadable);
        return this.status;
    };

    Games.prototype.finish = function () {
        if (this.status === 0) {
            this.status = this.module._velmora_games_finish();
        }
        return this.status;
    };

    Games.prototype.players = function () {
        var names = this.texts(this.module._velmora_games_names());
        var players = [];
        for (var i = 0; i < names.length; ++i) {
            players.push({ name: names[i], played: this.module._velmora_games_player_played(i) });
        }
        return players;
    };

    Games.prototype.playerInEveryGame = function () {
        return this.module._velmora_games_player_in_every_game();
    };

    Games.prototype.matching = function (typed) {
        var module = this.module;
        var count = this.withBytes(encoder.encode(String(typed)), function (address, size) {
            return module._velmora_games_filter(address, size);
        }, 0);
        var indices = [];
        for (var i = 0; i < count; ++i) {
            indices.push(module._velmora_games_match(i));
        }
        return indices;
    };

    Games.prototype.choose = function (index, fileName) {
        var module = this.module;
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
        var module = this.module;
        var count = this.withBytes(encoder.encode(String(fileName)), function (address, size) {
            return module._velmora_games_message(status, address, size);
        }, 0);
        return count > 0 ? this.texts(count)[0] : "";
    };

    function openGames(module) {
        return new Games(module);
    }

    if (typeof module !== "undefined" && module.exports) {
        module.exports = { openGames: openGames, unreadable: unreadable };
    } else {
        root.openGames = openGames;
    }
})(typeof globalThis !== "undefined" ? globalThis : this);
