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

// The logic's facts in the English window's words: the kind's source text with
// its numbers set in.
const english = (line) => line.source.replace("%1", line.numbers[0]).replace("%2", line.numbers[1]);

function fieldsOf(games, won, draw, opponent) {
    return { games, won, draw, opponent };
}

// The presses the rating logic's own tests make (one table for both), through
// the page's interface: the fields, the separator, and the lines (none: the
// message, with an empty results area).
const presses = JSON.parse(fs.readFileSync(
    path.join(__dirname, "..", "..", "tests", "estimate", "press_cases.json"), "utf8")).presses;
const press = (name) => presses.find((c) => c.name === name);

async function main() {
    const loader = path.resolve(process.argv[2]);
    const createVelmoraModule = require(loader);
    // The module's bytes are handed over: the loader's own fetch of a file
    // path fails under recent node.
    const wasmBinary = fs.readFileSync(loader.replace(/\.js$/, ".wasm"));
    const engine = await createEngine({ wasmBinary }, createVelmoraModule);
    const pressed = (fields, separator) => {
        const answer = engine.press(fields, separator);
        return { fields: answer.fields, results: answer.results.map(english),
                 message: answer.message && english(answer.message) };
    };

    for (const { name, fields, separator, lines } of presses) {
        const result = pressed(fieldsOf(...fields), separator || ".");
        assert.deepEqual(result.results, lines, name);
        assert.equal(result.message, lines.length === 0 ? invalidValues : null, name);
        assert.deepEqual(result.fields, fieldsOf(...fields.map((t) => (t === "" ? "0" : t))), name);
    }

    // Empty fields become "0"; the others stay as they were typed.
    assert.deepEqual(pressed(fieldsOf("", "x", "", "junk"), ".").fields,
        fieldsOf("0", "x", "0", "junk"));

    // After a message the results area is empty, even after a press with lines.
    pressed(fieldsOf("20", "12", "4", "1800"), ".");
    const invalid = pressed(fieldsOf("20", "twelve", "4", "1800"), ".");
    assert.deepEqual(invalid.results, []);
    assert.equal(invalid.message, invalidValues);

    // A separator the logic cannot read counts as ".", as on the desktop.
    assert.deepEqual(pressed(fieldsOf("3", "0.9", "0", "1500"), "\u066b").results,
        press("SinglePrecisionCountsRating").lines);

    // Fields of a megabyte are answered, and the engine keeps working after them.
    const megabyte = "1" + "0".repeat(1 << 20);
    const huge = pressed(fieldsOf(megabyte, megabyte + "x", "0", "0"), ".");
    assert.equal(huge.message, invalidValues);
    assert.equal(huge.fields.won, megabyte + "x");
    const zeros = pressed(fieldsOf("0." + "0".repeat(1 << 20) + "1e1048578", "2", "0",
        "0".repeat(1 << 20) + "7"), ".");
    assert.deepEqual(zeros.results, ["You've won 20% of your games.",
        "Your rating is between -238 and -229 elo.", fewMoreGames]);
    assert.deepEqual(pressed(fieldsOf("20", "12", "4", "1800"), ".").results,
        press("TypicalPress").lines);

    // Texts cross into the module and back by hand when short and ASCII, and
    // through the encoder and decoder otherwise: both ways keep every text,
    // either side of the length where they meet.
    for (const length of [255, 256, 257, 1000]) {
        const draws = "0".repeat(length - 1) + "4";
        assert.deepEqual(pressed(fieldsOf("20", "12", draws, "1800"), ".").results, press("TypicalPress").lines,
            `${length} characters`);
        for (const text of ["ä".repeat(length), "x".repeat(length - 1) + "\u{1F600}", "\ud800" + "1".repeat(length)]) {
            const beyondAscii = pressed(fieldsOf("20", text, "4", "1800"), ".");
            assert.equal(beyondAscii.message, invalidValues);
            // A lone surrogate is no text UTF-8 can hold: it comes back as U+FFFD.
            assert.equal(beyondAscii.fields.won, text.replace("\ud800", "\ufffd"), `${length} characters`);
        }
    }

    // Each line is a kind with its numbers, as the window words it.
    assert.deepEqual(engine.press(fieldsOf("20", "12", "4", "1800"), ".").results.map((line) => line.numbers),
        [[70, 0], [1946, 1953], [0, 0]]);

    console.log(`engine.js: ${presses.length + 7} kinds of press gave the desktop's answers`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
