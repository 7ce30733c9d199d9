// The page's language without a browser: the language an address names, the
// plural form a count takes, and the wording of the lines (the rules shared
// with the window: shared_rules.test.mjs).
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { keyOf } from "../../../web/page/catalog_key.mjs";
import { fromAddress } from "../../../web/page/language_choice.mjs";
import { windowTexts, withArguments, withoutMnemonic, Wording } from "../../../web/page/languages.mjs";
import { pluralForm } from "../../../web/page/plural_forms.mjs";
import { spokenLanguages } from "./spoken_languages.mjs";

describe("the language named in the address", () => {
    test("from the address's fragment", () => {
        const cases = [["#lang=de", "de"], ["#x=1&lang=pt_BR", "pt_BR"], ["#lang=pt-BR", "pt_BR"],
                       ["#lang=xx", "en"], ["#slang=de", null], ["", null]];
        for (const [hash, language] of cases) assert.equal(fromAddress(hash, spokenLanguages), language, hash);
    });
});

describe("plural forms", () => {
    // Each form names its category, so the form chosen says which it was.
    const arabic = ["zero", "one", "two", "few", "many", "other"];
    const cases = [
        ["ar", arabic, [[0, "zero"], [1, "one"], [2, "two"], [3, "few"], [10, "few"], [11, "many"], [99, "many"],
                        [100, "other"], [101, "other"], [102, "other"], [103, "few"]]],
        ["ru", ["one", "few", "many"], [[1, "one"], [21, "one"], [2, "few"], [24, "few"], [5, "many"], [11, "many"],
                                        [1.5, "many"]]],
        ["pl", ["one", "few", "many"], [[1, "one"], [2, "few"], [12, "many"], [22, "few"], [25, "many"]]],
        ["fr", ["one", "other"], [[0, "one"], [1, "one"], [2, "other"], [1000000, "other"]]],
        ["de", ["one", "other"], [[1, "one"], [0, "other"], [2, "other"]]],
        ["pt_BR", ["one", "other"], [[0, "one"], [1, "one"], [2, "other"]]],
        ["zh_CN", ["other"], [[1, "other"], [2, "other"]]],
    ];
    for (const [language, forms, counts] of cases) {
        test(`in ${language}`, () => {
            for (const [count, form] of counts) assert.equal(pluralForm(language, forms, count), form, `${count}`);
        });
    }
});

describe("the wording", () => {
    const reading = "velmora::ReadingTexts";
    // The reader's source texts, as the module hands them over with a summary.
    const sources = ["%n games of %1 read from %2.", "%n unfinished", "%n not played out", "%n of other variants",
                     "%n left out: %1.", ", "];
    const english = {
        direction: "ltr",
        texts: {
            [keyOf(...windowTexts.gamesCount)]: ["%n game", "%n games"],
            [keyOf(reading, sources[0])]: ["%n game of %1 read from %2.", "%n games of %1 read from %2."],
            [keyOf(reading, sources[4])]: ["%n left out: %1.", "%n left out: %1."],
        },
    };
    const arabic = {
        direction: "rtl",
        texts: {
            [keyOf("ResultLines", "Your rating is between %1 and %2 elo.")]: "تصنيفك بين %1 و%2.",
            [keyOf(...windowTexts.gamesCount)]: ["%n صفر", "%n واحدة", "%n اثنتان", "%n قليلة", "%n كثيرة", "%n أخرى"],
            [keyOf(reading, "%1 is empty.")]: "%1 فارغ.",
        },
    };
    const wording = () => {
        const made = new Wording(english);
        made.add("ar", arabic);
        return made;
    };
    const between = (low, high) => ({ kind: 5, numbers: [low, high], source: "Your rating is between %1 and %2 elo." });

    test("English: the facts in the source texts, counts in their plural forms", () => {
        const made = wording();
        assert.equal(made.resultLine(between(1946, 1953)), "Your rating is between 1946 and 1953 elo.");
        assert.equal(made.resultLine({ kind: 19, numbers: [0, 0], source: "You are good!" }), "You are good!");
        assert.equal(made.readingMessage({ name: "empty", source: "%1 is empty." }, undefined, "a.pgn"),
                     "a.pgn is empty.");
        assert.equal(made.readingMessage({ name: "leftToDesktop", source: "" }, "xz", "a.pgn.xz"),
                     "a.pgn.xz is compressed with xz, which the page cannot unpack: unpack it first, or open it " +
                     "in Velmora on the desktop.");
        assert.equal(made.readingMessage({ name: "otherZipMethod", source: "" }, undefined, "a.zip"),
                     "a.zip is compressed in a way the page cannot unpack: unpack it first, or open it in " +
                     "Velmora on the desktop.");
        assert.deepEqual(made.readingSummary({ counts: [1, 0, 0, 0, 0], sources }, "Lee, Min", "a.pgn"),
                         ["1 game of Lee, Min read from a.pgn."]);
        assert.deepEqual(made.readingSummary({ counts: [3, 1, 0, 2, 3], sources }, "Lee, Min", "a.pgn"),
                         ["3 games of Lee, Min read from a.pgn.", "3 left out: 1 unfinished, 2 of other variants."]);
        assert.deepEqual([1, 2].map((count) => made.gamesCount(count)), ["1 game", "2 games"]);
        assert.equal(made.isolated("a.pgn"), "a.pgn");
    });

    test("a translation gets the numbers and names isolated", () => {
        const made = wording();
        made.use("ar");
        assert.equal(made.rightToLeft(), true);
        assert.equal(made.resultLine(between(-120, 1953)), "تصنيفك بين \u2068-120\u2069 و\u20681953\u2069.");
        assert.equal(made.readingMessage({ name: "empty", source: "%1 is empty." }, undefined, "ملف.pgn"),
                     "\u2068ملف.pgn\u2069 فارغ.");
        assert.deepEqual([0, 1, 2, 3, 11, 100].map((count) => made.gamesCount(count)),
                         ["0 صفر", "1 واحدة", "2 اثنتان", "3 قليلة", "11 كثيرة", "100 أخرى"]);
        // A text the catalog lacks is English's.
        assert.equal(made.resultLine({ kind: 19, numbers: [0, 0], source: "You are good!" }), "You are good!");
    });

    test("arguments are set in one pass; mnemonics go", () => {
        assert.equal(withArguments("%1 of %2", ["%2", "b"]), "%2 of b");
        assert.equal(withArguments("%1 and %3", ["a"]), "a and %3");
        assert.equal(withoutMnemonic("&Whose games? Type to narrow the list:"),
                     "Whose games? Type to narrow the list:");
        assert.equal(withoutMnemonic("谁的对局？(&W)"), "谁的对局？");
    });
});
