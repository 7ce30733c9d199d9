// The page's language without a browser: the language an address names, the
// plural form a count takes, and the wording of the lines (the rules shared
// with the window: shared_rules.test.mjs).
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { keyOf } from "../../../web/page/catalog_key.mjs";
import { fromAddress } from "../../../web/page/language_choice.mjs";
import { windowTexts, withArguments, withoutMnemonic, Wording } from "../../../web/page/languages.mjs";
import { pluralForm } from "../../../web/page/plural_forms.mjs";

describe("the language named in the address", () => {
    test("from the address's fragment", () => {
        const cases = [["#lang=de", "de"], ["#x=1&lang=pt_BR", "pt_BR"], ["#lang=pt-BR", "pt_BR"],
                       ["#lang=xx", "en"], ["#slang=de", null], ["", null]];
        for (const [hash, language] of cases) assert.equal(fromAddress(hash), language, hash);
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
    const english = { direction: "ltr", texts: { [keyOf(...windowTexts.gamesCount)]: ["%n game", "%n games"] } };
    const arabic = {
        direction: "rtl",
        texts: {
            [keyOf("ResultLines", "Your rating is between %1 and %2 elo.")]: "تصنيفك بين %1 و%2.",
            [keyOf(...windowTexts.gamesCount)]: ["%n صفر", "%n واحدة", "%n اثنتان", "%n قليلة", "%n كثيرة", "%n أخرى"],
            [keyOf("velmora::ReadingTexts", "%1 is empty.")]: "%1 فارغ.",
        },
    };
    const wording = () => {
        const made = new Wording(english);
        made.add("ar", arabic);
        return made;
    };

    test("English stays as the logic wrote it, counts in its plural forms", () => {
        const made = wording();
        assert.equal(made.resultLine("Your rating is between 1946 and 1953 elo."),
                     "Your rating is between 1946 and 1953 elo.");
        assert.equal(made.resultLine("Not a line of the logic's"), "Not a line of the logic's");
        assert.equal(made.readingMessage("a.pgn is empty.", "a.pgn"), "a.pgn is empty.");
        assert.deepEqual([1, 2].map((count) => made.gamesCount(count)), ["1 game", "2 games"]);
        assert.equal(made.isolated("a.pgn"), "a.pgn");
    });

    test("a translation gets the numbers and names isolated", () => {
        const made = wording();
        made.use("ar");
        assert.equal(made.rightToLeft(), true);
        assert.equal(made.resultLine("Your rating is between -120 and 1953 elo."),
                     "تصنيفك بين \u2068-120\u2069 و\u20681953\u2069.");
        assert.equal(made.readingMessage("ملف.pgn is empty.", "ملف.pgn"), "\u2068ملف.pgn\u2069 فارغ.");
        assert.deepEqual([0, 1, 2, 3, 11, 100].map((count) => made.gamesCount(count)),
                         ["0 صفر", "1 واحدة", "2 اثنتان", "3 قليلة", "11 كثيرة", "100 أخرى"]);
        // A text the catalog lacks is English's.
        assert.equal(made.resultLine("You are good!"), "You are good!");
    });

    test("arguments are set in one pass; mnemonics go", () => {
        assert.equal(withArguments("%1 of %2", ["%2", "b"]), "%2 of b");
        assert.equal(withArguments("%1 and %3", ["a"]), "a and %3");
        assert.equal(withoutMnemonic("&Whose games? Type to narrow the list:"), "Whose games? Type to narrow the list:");
        assert.equal(withoutMnemonic("谁的对局？(&W)"), "谁的对局？");
    });
});
