// The page against the tables of the rules it shares with the window
// (tests/languages/, which the window's tests read too): the language chosen
// from a list of languages, the decimal separator, the digits read, what a
// field keeps of a paste, and the chooser's count in every language, worded
// from the catalogs the build makes.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";

import { catalogJson, pageCatalogs } from "../../../web/page/build/catalogs.mjs";
import { firstLine } from "../../../web/page/first_line.mjs";
import { fromBrowser } from "../../../web/page/language_choice.mjs";
import { Wording } from "../../../web/page/languages.mjs";
import { decimalSeparator, numbersLocale, withAsciiDigits } from "../../../web/page/numbers.mjs";
import { repositoryRoot, spokenLanguages as spoken } from "./spoken_languages.mjs";

const table = (name) => JSON.parse(readFileSync(`${repositoryRoot}tests/languages/${name}.json`, "utf8")).cases;

// Every case's difference, so that a failure lists all of them.
function differences(cases, outcome, expected) {
    return cases.map((one) => ({ name: one.name, page: outcome(one), table: expected(one) }))
        .filter(({ page, table: wanted }) => JSON.stringify(page) !== JSON.stringify(wanted));
}

describe("the rules shared with the window", () => {
    test("the language chosen from a list of languages", () => {
        assert.deepEqual(differences(table("language_choice"), (one) => fromBrowser(one.languages, spoken),
                                     (one) => one.language), []);
    });

    test("the decimal separator", () => {
        assert.deepEqual(differences(table("decimal_separator"),
                                     (one) => decimalSeparator(numbersLocale(one.regional, one.shown)),
                                     (one) => one.separator), []);
    });

    test("the digits read", () => {
        assert.deepEqual(differences(table("native_digits"), (one) => withAsciiDigits(one.text, one.separator),
                                     (one) => one.ascii), []);
    });

    // The field takes the kept line as the browser's setRangeText(line,
    // start, end, "end") puts it in, or the whole text where it is one line.
    test("what a field keeps of a paste", () => {
        const pasted = ({ before, selection: [start, end], pasted: text }) => {
            const kept = firstLine(text) ?? text;
            return { after: before.slice(0, start) + kept + before.slice(end), cursor: start + kept.length };
        };
        assert.deepEqual(differences(table("paste_first_line"), pasted,
                                     ({ after, cursor }) => ({ after, cursor })), []);
    });

    test("the chooser's count, for the eye and for a screen reader", () => {
        const catalogs = pageCatalogs(repositoryRoot, spoken);
        const wording = new Wording(JSON.parse(catalogJson(catalogs.get("en"))));
        for (const [language, catalog] of catalogs) wording.add(language, JSON.parse(catalogJson(catalog)));
        const cases = table("chooser_count").map((one) => ({ ...one, name: `${one.language}: ${one.games}` }));
        assert.deepEqual(differences(cases, (one) => {
            wording.use(one.language);
            return wording.chooserRow(one.player, one.games);
        }, ({ visible, accessible }) => ({ visible, accessible })), []);
    });
});
