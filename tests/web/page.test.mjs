// What a user does with the page, in both its forms: the single file opened
// from disk and the site served on localhost. Both forms run the same script
// against the same module, so every case runs on each.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { engine, fieldValues, initialLines, launchBrowser, openPage, pageForm, pageForms, press, resultLines, settle,
         siteDir, typicalLines, typicalPress } from "./browser.mjs";

const invalidValues = "Please enter valid values!";

// Puts text on the clipboard as a page's own copy does: Ctrl+C on a selection
// (the results area's), the text given in place of the selected one.
async function copy(page, text) {
    await page.evaluate((text) => {
        document.addEventListener("copy", (event) => {
            event.clipboardData.setData("text/plain", text);
            event.preventDefault();
        }, { once: true });
        const results = document.getElementById("results");
        results.focus();
        getSelection().selectAllChildren(results);
    }, text);
    await page.keyboard.press("Control+C");
}

async function dialogState(page) {
    return page.evaluate(() => {
        const dialog = document.getElementById("message");
        return { open: dialog.open, text: document.getElementById("message-text").textContent,
                 focus: document.activeElement.id };
    });
}

for (const formName of pageForms) {
    describe(`the page (${formName})`, () => {
        const form = pageForm(formName);
        before(form.start);
        after(form.stop);
        const open = form.open;

        test("starts with empty fields, the focus in the games field and the seven initial lines", async () => {
            const { page, problems } = await open();
            assert.equal(await page.title(), "Velmora");
            assert.deepEqual(await fieldValues(page), ["", "", "", ""]);
            // Autofocus acts when the browser next renders the page, which may
            // come after the module is ready (in WebKit it does).
            await page.waitForFunction(() => document.activeElement.id === "games", undefined, 5000);
            assert.deepEqual(await resultLines(page), initialLines);
            for (const [id, label] of [["games", "Games Played:"], ["won", "Games Won:"], ["draw", "Draws:"],
                                       ["opponent", "Opponents Rating:"]]) {
                assert.equal(await page.locator(`label[for="${id}"]`).textContent(), label);
            }
            assert.equal((await page.locator("#calculate").textContent()).trim(), "Calculate My Rating");
            assert.deepEqual(problems, []);
        });

        test("the typical press gives its three lines", async () => {
            const { page, problems } = await open();
            await press(page, typicalPress);
            assert.deepEqual(await resultLines(page), typicalLines);
            assert.deepEqual(await fieldValues(page), typicalPress);
            assert.equal((await dialogState(page)).open, false);
            assert.deepEqual(problems, []);
        });

        test("empty fields become 0 and ask for one game at least", async () => {
            const { page } = await open();
            await page.click("#calculate");
            await settle(page);
            assert.deepEqual(await fieldValues(page), ["0", "0", "0", "0"]);
            assert.deepEqual(await resultLines(page), ["You need to play at least one game!"]);
        });

        test("invalid input shows the modal message, Enter and Escape close it and the results stay empty",
             async () => {
            const { page, problems } = await open();
            for (const closingKey of ["Enter", "Escape"]) {
                await press(page, ["20", "twelve", "4", "1800"]);
                assert.deepEqual(await dialogState(page), { open: true, text: invalidValues, focus: "message-ok" });
                assert.equal((await page.locator("#message-ok").textContent()), "OK");
                assert.deepEqual(await resultLines(page), []);
                // Modal: the page behind it takes no click.
                await assert.rejects(page.click("#calculate"));
                await page.keyboard.press(closingKey);
                assert.deepEqual(await dialogState(page), { open: false, text: invalidValues, focus: "calculate" });
                assert.deepEqual(await resultLines(page), []);
                assert.deepEqual(await fieldValues(page), ["20", "twelve", "4", "1800"]);
            }
            assert.deepEqual(problems, []);
        });

        test("keyboard alone: Tab order as the window's, Space and Enter press the button", async () => {
            const { page } = await open();
            const order = [];
            for (const text of typicalPress) {
                order.push(await page.evaluate(() => document.activeElement.id));
                await page.keyboard.type(text);
                await page.keyboard.press("Tab");
            }
            order.push(await page.evaluate(() => document.activeElement.id));
            await page.keyboard.press("Tab");
            order.push(await page.evaluate(() => document.activeElement.id));
            assert.deepEqual(order, ["games", "won", "draw", "opponent", "results", "calculate"]);
            // Enter in a field does not press the button.
            await page.focus("#opponent");
            await page.keyboard.press("Enter");
            await settle(page);
            assert.deepEqual(await resultLines(page), initialLines);
            for (const key of ["Space", "Enter"]) {
                await page.evaluate(() => { document.getElementById("results").textContent = ""; });
                await page.focus("#calculate");
                await page.keyboard.press(key);
                await settle(page);
                assert.deepEqual(await resultLines(page), typicalLines, key);
            }
            // Entering a field by keyboard selects its whole text.
            await page.focus("#results");
            await page.keyboard.press("Shift+Tab");
            assert.equal(await page.evaluate(() => {
                const field = document.activeElement;
                return field.value.slice(field.selectionStart, field.selectionEnd);
            }), "1800");
        });

        test("the results area is announced when it changes, and read-only", async () => {
            const { page } = await open();
            assert.equal(await page.getAttribute("#results", "aria-live"), "polite");
            await page.focus("#results");
            await page.keyboard.type("x");
            assert.deepEqual(await resultLines(page), initialLines);
        });

        // Pasted text keeps its first line, in place of the selection: the
        // browser's own paste, Ctrl+V, which alone would join the lines, of
        // text put on the clipboard by Ctrl+C exactly as given (line breaks of
        // every kind). Synthetic paste events would not do: Firefox hands an
        // untrusted one's data to no page.
        const pastes = [
            { name: "a number and more lines", before: "", select: [0, 0], pasted: "20\n12\n4", after: "20" },
            { name: "a Windows line break", before: "", select: [0, 0], pasted: "1800\r\n", after: "1800" },
            { name: "into a selection", before: "1x5", select: [1, 2], pasted: "2\rjunk", after: "125" },
            { name: "a break first", before: "4", select: [1, 1], pasted: "\n99", after: "4" },
        ];
        for (const paste of pastes) {
            test(`a paste with a line break: ${paste.name}`, async () => {
                const { page } = await open();
                await copy(page, paste.pasted);
                await page.evaluate(({ before, select }) => {
                    const field = document.getElementById("won");
                    field.focus();
                    field.value = before;
                    field.setSelectionRange(select[0], select[1]);
                }, paste);
                await page.keyboard.press("Control+V");
                assert.equal(await page.inputValue("#won"), paste.after);
            });
        }

        test("a megabyte pasted into a field leaves the page working", async () => {
            const { page, problems } = await open();
            await copy(page, "7".repeat(1 << 20) + "x\nmore");
            await page.focus("#games");
            await page.keyboard.press("Control+V");
            // WebKit keeps no more than 524,288 characters in a text field.
            assert.equal((await fieldValues(page))[0].length, engine.name === "webkit" ? 524288 : (1 << 20) + 1);
            await page.click("#calculate");
            await settle(page);
            assert.deepEqual(await dialogState(page), { open: true, text: invalidValues, focus: "message-ok" });
            await page.keyboard.press("Enter");
            await press(page, typicalPress);
            assert.deepEqual(await resultLines(page), typicalLines);
            assert.deepEqual(problems, []);
        });

        test("a German browser reads a decimal comma, and speaks German", async () => {
            const german = await launchBrowser({ locale: "de-DE" });
            let page;
            try {
                ({ page } = await openPage(german, form.url));
                assert.equal(await page.evaluate(() => navigator.language), "de-DE");
                await page.evaluate(() => window.velmoraLanguages.ready);
                await press(page, ["2,5", "1", "1", "1800"]);
                assert.deepEqual((await resultLines(page))[0], "Ihre Punkteausbeute beträgt 60\u00a0%.");
                await press(page, ["2.5", "1", "1", "1800"]);
                assert.deepEqual(await dialogState(page),
                                 { open: true, text: "Bitte geben Sie gültige Werte ein!", focus: "message-ok" });
            } finally {
                await german.close();
            }
        });

        // Every request the page's documents make, as the page itself sees
        // them, and for the site every one its server answered (the service
        // worker's too).
        test("nothing is stored, and no request follows the page's own files", async () => {
            const { page } = await open();
            // The service worker's first fetch of the site's files over first.
            if (formName === "site") await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
            // The browser fetches the icons the site's manifest names when it
            // sees fit (Chromium for the app it could install, at times only
            // after the page has loaded), and checks the service worker's
            // script for a new version (Firefox a while after a visit): those
            // requests are the browser's rather than the page's, and may follow.
            const browserOwn = formName === "site"
                ? ["/service-worker.js", ...JSON.parse(readFileSync(path.join(siteDir, "manifest.webmanifest"), "utf8"))
                    .icons.map((icon) => `/${icon.src}`)]
                : [];
            const pagesOwn = (urls) =>
                urls.filter((url) => !browserOwn.includes(new URL(url, "http://localhost").pathname));
            const requests = async () => pagesOwn(await page.evaluate(() => [location.href,
                ...performance.getEntriesByType("resource").map((entry) => entry.name)]));
            const loaded = await requests();
            const served = form.server?.served.length;
            await press(page, typicalPress);
            await press(page, ["20", "twelve", "4", "1800"]);
            await page.keyboard.press("Escape");
            assert.deepEqual(await requests(), loaded);
            assert.deepEqual(form.server && pagesOwn(form.server.served.slice(served)), form.server && []);
            const origin = new URL(form.url).origin;
            for (const request of loaded) {
                const requested = new URL(request);
                assert.ok(requested.protocol === "data:" ||
                          (formName === "site" ? requested.origin === origin : requested.protocol === "file:"), request);
            }
            assert.deepEqual(await page.evaluate(async () => ({
                cookies: document.cookie,
                local: window.localStorage?.length ?? 0,
                session: window.sessionStorage?.length ?? 0,
                databases: (await indexedDB.databases()).length,
            })), { cookies: "", local: 0, session: 0, databases: 0 });
        });

    });
}
