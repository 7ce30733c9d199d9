// engine.js and the built module under node, as the page drives them: one
// press at a time, with the texts the page would hand over.
//   node web/module/engine_test.js <build folder>/velmora_module.js
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { createEngine } = require("./engine.js");

const invalidValues = "Please enter valid values!";
const fewMoreGames = "A few more games wouldn't hurt!";
const notEnoughGames = "Not enough games for a meaningful comparison.";
const fishy = "Please make sure about the values entered, I smell something fishy!";
const playStronger = "Why don't you play against stronger opposition?";
const chooseEvenOpponents =
    "Maybe you should choose an opponent that's more evenly matched to yourself...";

function fieldsOf(games, won, draw, opponent) {
    return { games, won, draw, opponent };
}

// Presses of the logic's own tests, through the page's interface: the fields,
// the separator, and the lines (none: the message, with an empty results area).
const presses = [
    ["typical press", ["20", "12", "4", "1800"], ".",
        ["You've won 70% of your games.", "Your rating is between 1946 and 1953 elo.",
            "You're a strong club player!"]],
    ["all fields empty", ["", "", "", ""], ".", ["You need to play at least one game!"]],
    ["comma separator", ["3", "0,9", "0", "1500"], ",",
        ["You've won 29% of your games.", "Your rating is between 1338 and 1346 elo.",
            notEnoughGames]],
    ["German press", ["20", "2,5", "0", "1800"], ",",
        ["You've won 12% of your games.", "Your rating is between 1456 and 1471 elo.",
            "You could do with more practise."]],
    ["wrong separator", ["20", "1,5", "4", "1800"], ".", []],
    ["decimal to extended, then single", ["1", "1.0000000596046447753906250001", "0", "0"], ".",
        ["You've won 100% of your games.", "You are at least 735 elo stronger than your opponent.",
            notEnoughGames]],
    ["sum in extended precision",
        ["1073741824", "1073741824", "0.000000000931322574615478515625", "0"], ".",
        [fishy, playStronger]],
    ["fishy percent wraps to 32 bits", ["10", "3e9", "0", "0"], ".",
        [fishy, fewMoreGames, chooseEvenOpponents]],
    ["denormal games", ["1e-45", "1", "0", "0"], ".", [fishy, notEnoughGames]],
    ["rating sum wraps in 32 bits", ["20", "20", "0", "2147483647"], ".",
        ["You've won 100% of your games.", "Your rating is at least -2147482914 elo.",
            "Are you sure about your opponents rating?", playStronger]],
    ["hex rating, trailing blank in a count", ["20 ", "10", "0", "$7D0"], ".",
        ["You've won 50% of your games.", "Your rating is about the same as your opponent's.",
            "You're a strong club player!"]],
    ["largest single count", ["3.4028235e38", "1e38", "0", "0"], ".",
        ["You've won 29% of your games.",
            "You are at between 154 and 162 elo weaker than your opponent."]],
    ["division by zero", ["0.0", "1", "0", "0"], ".", []],
    ["count beyond extended", ["20", "1e5000", "0", "0"], ".", []],
    ["not a number", ["20", "twelve", "4", "1800"], ".", []],
    ["non-ASCII text", ["20", "zwölf", "4", "1800"], ".", []],
    ["rating too large", ["20", "12", "4", "2147483648"], ".", []],
];

async function main() {
    const loader = path.resolve(process.argv[2]);
    const createVelmoraModule = require(loader);
    // The module's bytes are handed over: the loader's own fetch of a file
    // path fails under recent node.
    const wasmBinary = fs.readFileSync(loader.replace(/\.js$/, ".wasm"));
    const engine = await createEngine({ wasmBinary }, createVelmoraModule);

    for (const [name, fields, separator, lines] of presses) {
        const result = engine.press(fieldsOf(...fields), separator);
        assert.deepEqual(result.results, lines, name);
        assert.equal(result.message, lines.length === 0 ? invalidValues : null, name);
        assert.deepEqual(result.fields, fieldsOf(...fields.map((t) => (t === "" ? "0" : t))), name);
    }

    // Empty fields become "0"; the others stay as they were typed.
    assert.deepEqual(engine.press(fieldsOf("", "x", "", "junk"), ".").fields,
        fieldsOf("0", "x", "0", "junk"));

    // After a message the results area is empty, even after a press with lines.
    engine.press(fieldsOf("20", "12", "4", "1800"), ".");
    const invalid = engine.press(fieldsOf("20", "twelve", "4", "1800"), ".");
    assert.deepEqual(invalid.results, []);
    assert.equal(invalid.message, invalidValues);

    // A separator the logic cannot read counts as ".", as on the desktop.
    assert.deepEqual(engine.press(fieldsOf("3", "0.9", "0", "1500"), "\u066b").results,
        presses[2][3]);

    // Fields of a megabyte are answered, and the engine keeps working after them.
    const megabyte = "1" + "0".repeat(1 << 20);
    const huge = engine.press(fieldsOf(megabyte, megabyte + "x", "0", "0"), ".");
    assert.equal(huge.message, invalidValues);
    assert.equal(huge.fields.won, megabyte + "x");
    const zeros = engine.press(fieldsOf("0." + "0".repeat(1 << 20) + "1e1048578", "2", "0",
        "0".repeat(1 << 20) + "7"), ".");
    assert.deepEqual(zeros.results, ["You've won 20% of your games.",
        "Your rating is between -238 and -229 elo.", fewMoreGames]);
    assert.deepEqual(engine.press(fieldsOf("20", "12", "4", "1800"), ".").results,
        presses[0][3]);

    // Texts cross into the module and back by hand when short and ASCII, and
    // through the encoder and decoder otherwise: both ways keep every text,
    // either side of the length where they meet.
    for (const length of [255, 256, 257, 1000]) {
        const draws = "0".repeat(length - 1) + "4";
        assert.deepEqual(engine.press(fieldsOf("20", "12", draws, "1800"), ".").results, presses[0][3],
            `${length} characters`);
        for (const text of ["ä".repeat(length), "x".repeat(length - 1) + "\u{1F600}", "\ud800" + "1".repeat(length)]) {
            const beyondAscii = engine.press(fieldsOf("20", text, "4", "1800"), ".");
            assert.equal(beyondAscii.message, invalidValues);
            // A lone surrogate is no text UTF-8 can hold: it comes back as U+FFFD.
            assert.equal(beyondAscii.fields.won, text.replace("\ud800", "\ufffd"), `${length} characters`);
        }
    }

    console.log(`engine.js: ${presses.length + 6} kinds of press gave the desktop's answers`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
