// The page shows what the window shows, in every language: the same table of
// cases (tests/languages/agreement_cases.json: presses of the button, games
// files opened, players chosen) is given to the page as a user gives it, and
// every line, field, message and chooser text the page shows must be the
// window's, exactly. The window's side is written by the native build's
// window_lines_in_every_language (tests/ui), which scripts/web.sh runs before
// the page's tests; VELMORA_WINDOW_LINES names its JSON.
//
// The page is compared in one engine, Chromium: what it shows comes from its
// own scripts and catalogs, the same in every engine, and the engines' own
// differences are the other tests' (page.test.mjs, games.test.mjs).
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { engine, fieldValues, launchBrowser, openPage, resultLines, settle, singleFileUrl } from "./browser.mjs";

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const cases = JSON.parse(readFileSync(path.join(repository, "tests/languages/agreement_cases.json"), "utf8"));
const windowLinesFile = path.resolve(process.env.VELMORA_WINDOW_LINES ?? "build-web/window_lines.json");

// The window's lines, checked to be for this table: a file written from an
// older table would compare the page against the wrong cases. Read when the
// tests are made, as they are one a language; what is wrong with it fails
// the run.
function windowLines() {
    if (!existsSync(windowLinesFile)) {
        throw new Error(`${windowLinesFile} is missing: the window's lines are written by the native build's ` +
                        "tests/ui/window_lines_in_every_language (scripts/web.sh runs it from build/, " +
                        "which scripts/test.sh builds)");
    }
    const written = JSON.parse(readFileSync(windowLinesFile, "utf8"));
    for (const language of written.languages) {
        const shown = written.shown[language];
        assert.deepEqual(shown.presses.map((seen) => seen.name), cases.presses.map((press) => press.name),
                         `${windowLinesFile} was written from another table of presses`);
        assert.deepEqual(shown.files.map((seen) => seen.name), cases.files.map((file) => file.name),
                         `${windowLinesFile} was written from another table of files`);
    }
    return written;
}

// ---- What the page shows, in the window's JSON's form ----

async function startingState(page) {
    return {
        captions: await page.evaluate(() => ["games", "won", "draw", "opponent"].map((id) =>
            document.querySelector(`label[for="${id}"]`).textContent)),
        button: (await page.textContent("#calculate")).trim(),
        lines: await resultLines(page),
    };
}

async function messageShown(page) {
    return page.evaluate(() => document.getElementById("message").open ? {
        text: document.getElementById("message-text").textContent,
        buttons: [document.getElementById("message-ok").textContent],
    } : null);
}

async function closeMessage(page) {
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("message").open, undefined, 5000);
}

// Each row as shown and as told: its name, the count drawn beside it and
// what a screen reader is told of it, as the window's side records them.
function chooserRows(page) {
    return page.evaluate(() => [...document.querySelectorAll("#chooser-list [role=option]")].map((option) =>
        [".chooser-name", ".chooser-count", ".chooser-spoken"].map((part) => option.querySelector(part).textContent)));
}

// Whatever a case left the page showing.
async function shown(page, name, { message, chooser }) {
    return { name, lines: await resultLines(page), fields: await fieldValues(page), message, chooser };
}

async function press(page, { name, fields }) {
    for (const [i, id] of ["games", "won", "draw", "opponent"].entries()) await page.fill(`#${id}`, fields[i]);
    await page.click("#calculate");
    await settle(page);
    const message = await messageShown(page);
    if (message) await closeMessage(page);
    return shown(page, name, { message, chooser: null });
}

// Opens the case's games file with "Open games (PGN)…", and answers what
// follows as the window's side does: a message closed with Escape, the
// chooser narrowed with the case's text (as many rows as the window's
// chooser narrowed to are waited for, a while) and closed with Enter.
async function open(page, { name, file, choose }, windowNarrowed) {
    await page.chooseFile("#open-games", "#games-file",
                          { name: file, type: "application/x-chess-pgn", contents: cases.games_files[file] });
    const answered = () => document.getElementById("chooser").open || document.getElementById("message").open ||
        document.activeElement.id === "calculate";
    await page.waitForFunction(answered, undefined, 30000);
    const message = await messageShown(page);
    if (message) {
        await closeMessage(page);
        return shown(page, name, { message, chooser: null });
    }
    let chooser = null;
    if (await page.evaluate(() => document.getElementById("chooser").open)) {
        chooser = await page.evaluate(() => ({
            title: document.getElementById("chooser-caption").textContent,
            label: document.querySelector(".chooser-label").textContent,
            buttons: [document.getElementById("chooser-ok").textContent,
                      document.getElementById("chooser-cancel").textContent],
        }));
        chooser.rows = await chooserRows(page);
        await page.focus("#chooser-filter");
        await page.keyboard.type(choose ?? "");
        await page.waitForFunction((count) => document.querySelectorAll("#chooser-list [role=option]").length === count,
                                   windowNarrowed?.length ?? 0, 5000).catch(() => {});
        chooser.narrowed = await chooserRows(page);
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.getElementById("chooser").open &&
                                         document.activeElement.id === "calculate", undefined, 30000);
    }
    return shown(page, name, { message: null, chooser });
}

// ---- The comparison ----

// Cases compared one after the other, every difference kept, so that a
// failure lists all of them.
function comparison() {
    const differences = [];
    const compare = (what, pageShows, windowShows) => {
        try {
            assert.deepEqual(pageShows, windowShows);
        } catch {
            differences.push({ case: what, page: pageShows, window: windowShows });
        }
    };
    return { differences, compare };
}

const skip = engine.name !== "chromium" && "the page is compared with the window in Chromium alone";

// The page in language, as the address names it (what the language control
// writes there, and a bookmark keeps).
async function openIn(browser, language) {
    const opened = await openPage(browser, `${singleFileUrl}#lang=${language}`);
    const shown = await opened.page.evaluate(() => window.velmoraLanguages.ready.then(() =>
        window.velmoraLanguages.shown()));
    assert.equal(shown, language, `the page asked for ${language} shows ${shown}`);
    return opened;
}

describe("the page shows what the window shows", { skip }, () => {
    let written;
    let unreadable;
    try {
        written = windowLines();
    } catch (error) {
        unreadable = error;
    }
    if (unreadable) {
        test("the window's lines", () => { throw unreadable; });
        return;
    }
    let browser;
    before(async () => { browser = await launchBrowser(); });
    after(() => browser?.close());

    for (const language of written.languages) {
        test(`in ${language}`, async () => {
            const expected = written.shown[language];
            const { page, problems } = await openIn(browser, language);
            const { differences, compare } = comparison();
            compare("the page as it starts", await startingState(page), expected.start);
            for (const [i, pressCase] of cases.presses.entries()) {
                compare(`press: ${pressCase.name}`, await press(page, pressCase), expected.presses[i]);
            }
            for (const [i, fileCase] of cases.files.entries()) {
                compare(`file: ${fileCase.name}`, await open(page, fileCase, expected.files[i].chooser?.narrowed),
                        expected.files[i]);
            }
            await page.close();
            assert.deepEqual(differences, [], `the page in ${language} differs from the window:\n` +
                             JSON.stringify(differences, null, 1));
            assert.deepEqual(problems, []);
        });
    }

    // A page open in English and switched to each language, as the language
    // control switches it, without a reload: its texts, a press's lines, the
    // message box and the decimal separator are the language's at once.
    test("switched on a page already open", async () => {
        const { differences, compare } = comparison();
        const pressed = ["typical", "a word for a count", "decimal comma"].map((name) =>
            cases.presses.findIndex((press) => press.name === name));
        for (const language of written.languages) {
            const expected = written.shown[language];
            const { page, problems } = await openPage(browser, singleFileUrl);
            await page.evaluate((language) => window.velmoraLanguages.show(language), language);
            compare(`${language}: the page as it starts`, await startingState(page), expected.start);
            for (const i of pressed) {
                compare(`${language}: press: ${cases.presses[i].name}`, await press(page, cases.presses[i]),
                        expected.presses[i]);
            }
            await page.close();
            assert.deepEqual(problems, [], language);
        }
        assert.deepEqual(differences, [], "the page switched differs from the window:\n" +
                         JSON.stringify(differences, null, 1));
    });
});
