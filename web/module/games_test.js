// games.js and the built module under node, as the page drives them: a
// collection read in chunks, its players, the chooser's filter, the texts for
// the chosen player and the messages for a file that gives nothing to count.
//   node web/module/games_test.js <build folder>/velmora_module.js
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { createEngine } = require("./engine.js");
const { openGames, unreadable } = require("./games.js");

const game = (tags, result) =>
    Object.entries(tags).map(([name, value]) => `[${name} "${value}"]\n`).join("") + `\n1. e4 e5 ${result}\n\n`;

// A club's tournament: nobody plays in every game, one game is unfinished,
// one name is written in capitals with two blanks.
const tournament =
    game({ White: "Müller, Jürgen", Black: "Smith, Anna", Result: "1-0", WhiteElo: "2000", BlackElo: "1800" }, "1-0") +
    game({ White: "Smith, Anna", Black: "MÜLLER,  JÜRGEN", Result: "1/2-1/2", WhiteElo: "1900" }, "1/2-1/2") +
    game({ White: "Doe, John", Black: "Smith, Anna", Result: "0-1" }, "0-1") +
    game({ White: "Doe, John", Black: "Müller, Jürgen", Result: "*" }, "*");
const tournamentPlayers = [{ name: "Smith, Anna", played: 3 }, { name: "Müller, Jürgen", played: 2 },
                           { name: "Doe, John", played: 1 }];

// One player's own games, as a server exports them.
const ownGames =
    game({ White: "Kowalski, Ewa", Black: "Lee, Min", Result: "1-0", BlackElo: "1500" }, "1-0") +
    game({ White: "Park, Jin", Black: "Kowalski, Ewa", Result: "1-0", WhiteElo: "1700" }, "1-0");

const encode = (text) => new TextEncoder().encode(text);
// The players as a list of names with their counts.
const listed = (players) => players.names.map((name, i) => ({ name, played: players.played[i] }));
const latin1 = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// Reads bytes in chunks of the given size; returns the games or the status.
function readInChunks(module, bytes, chunkSize) {
    const games = openGames(module);
    for (let start = 0; start < bytes.length; start += chunkSize) {
        const status = games.read(bytes.subarray(start, start + chunkSize));
        if (status !== 0) return { games, status };
    }
    return { games, status: games.finish() };
}

async function main() {
    const loader = path.resolve(process.argv[2]);
    const createVelmoraModule = require(loader);
    const wasmBinary = fs.readFileSync(loader.replace(/\.js$/, ".wasm"));
    const engine = await createEngine({ wasmBinary }, createVelmoraModule);
    const module = engine.module;

    // The same players however the file is cut, in UTF-8 or in Latin-1.
    const readings = [
        ["whole", encode(tournament), Infinity],
        ["byte by byte", encode(tournament), 1],
        ["in chunks of 7", encode(tournament), 7],
        ["Latin-1, in chunks of 5", latin1(tournament), 5],
        ["with a byte order mark, byte by byte", encode("\ufeff" + tournament), 1],
    ];
    for (const [name, bytes, chunkSize] of readings) {
        const { games, status } = readInChunks(module, bytes, chunkSize);
        assert.equal(status, 0, name);
        assert.deepEqual(listed(games.players()), tournamentPlayers, name);
        assert.equal(games.playerInEveryGame(), -1, name);
    }

    // The chooser's filter: case ignored beyond ASCII, blanks collapsed.
    const { games } = readInChunks(module, encode(tournament), 64);
    const filters = [["", [0, 1, 2]], ["müller", [1]], ["JÜRGEN", [1]], ["ü", [1]], ["n", [0, 1, 2]],
                     ["anna", [0]], ["smith,   anna", [0]], ["xyz", []]];
    for (const [typed, indices] of filters) assert.deepEqual([...games.matching(typed)], indices, typed);

    // The chosen player's fields and the lines about what was read.
    assert.deepEqual(games.choose(1, "club.pgn"), {
        fields: { games: "2", won: "1", draw: "1", opponent: "1850" },
        summary: ["2 games of Müller, Jürgen read from club.pgn.", "1 left out: 1 unfinished."],
    });
    assert.deepEqual(games.choose(0, "club.pgn"), {
        fields: { games: "3", won: "1", draw: "1", opponent: "2000" },
        summary: ["3 games of Smith, Anna read from club.pgn."],
    });
    assert.equal(games.choose(3, "club.pgn"), null);

    // A player's own games need no choosing.
    const own = readInChunks(module, encode(ownGames), 1 << 20).games;
    assert.equal(own.playerInEveryGame(), 0);
    assert.deepEqual(own.choose(0, "mine.pgn").fields, { games: "2", won: "1", draw: "0", opponent: "1600" });

    // A file that gives nothing to count ends the reading with the program's message.
    const bad = [
        ["empty.pgn", new Uint8Array(0), "empty.pgn is empty."],
        ["blank.pgn", encode(" \r\n\n\t"), "blank.pgn is empty."],
        ["picture.pgn", Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13),
         "picture.pgn holds no chess games in PGN."],
        ["unfinished.pgn", encode(game({ White: "A", Black: "B", Result: "*" }, "*")),
         "unfinished.pgn holds no finished game."],
    ];
    for (const [fileName, bytes, message] of bad) {
        for (const chunkSize of [1, 1 << 20]) {
            const reading = readInChunks(module, bytes, chunkSize);
            assert.notEqual(reading.status, 0, fileName);
            assert.equal(reading.games.message(reading.status, fileName), message, fileName);
            // Once ended, the reading stays ended.
            assert.equal(reading.games.read(encode(tournament)), reading.status, fileName);
            assert.equal(reading.games.finish(), reading.status, fileName);
        }
    }
    assert.equal(openGames(module).message(unreadable, "gone.pgn"), "gone.pgn cannot be read.");

    // Whose games a file holds, or whether the chooser asks: the rule the
    // window applies too, from their one table of cases.
    const oneOrAsk = JSON.parse(fs.readFileSync(path.join(__dirname, "../../tests/languages/one_player_or_ask.json"),
                                                "utf8")).cases;
    const answered = oneOrAsk.map(({ name, pgn }) => {
        const { games, status } = readInChunks(module, encode(pgn), 1 << 20);
        assert.equal(status, 0, name);
        const player = games.playerInEveryGame();
        const taken = player < 0 ? "ask" : games.players().names[player];
        games.close();
        return { name, taken };
    });
    assert.deepEqual(answered, oneOrAsk.map(({ name, expected }) => ({ name, taken: expected })));

    // The module keeps working: another reading, and a press.
    assert.deepEqual(listed(readInChunks(module, encode(tournament), 3).games.players()), tournamentPlayers);
    assert.deepEqual(engine.press({ games: "20", won: "12", draw: "4", opponent: "1800" }, ".").results[0],
                     "You've won 70% of your games.");

    console.log(`games.js: ${readings.length} readings, ${filters.length} filters, ${bad.length} bad files and ` +
                `${oneOrAsk.length} files of one player or more answered as the reader answers them`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
