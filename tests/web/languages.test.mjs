// The page in the user's language: which language it shows first, the
// control and the address that switch it without a reload, the German page
// typed into with the decimal comma, the Arabic page mirrored, Persian and
// Arabic-Indic digits read as 0-9, and nothing cut off at a phone's width in
// the longest languages and in Arabic. The single file carries every
// catalog; the site fetches the shown language's alone.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { engine, fieldValues, launchBrowser, openPage, resultLines, settle, singleFileUrl, siteDir, typicalLines,
         typicalPress } from "./browser.mjs";
import { serveFolder } from "./static_server.mjs";

async function shown(page) {
    return page.evaluate(() => window.velmoraLanguages.ready.then(() => ({
        language: window.velmoraLanguages.shown(), lang: document.documentElement.lang,
        dir: document.documentElement.dir, hash: location.hash,
        control: document.getElementById("language").value,
        games: document.querySelector("label[for=games]").textContent })));
}

// Types each text into its field with the keyboard and presses the button
// with the keyboard, as a user does.
async function typeAndPress(page, texts) {
    for (const [i, id] of ["games", "won", "draw", "opponent"].entries()) {
        await page.fill(`#${id}`, "");
        await page.focus(`#${id}`);
        await page.keyboard.type(texts[i]);
    }
    await page.focus("#calculate");
    await page.keyboard.press("Enter");
    await settle(page);
}

async function closeMessage(page) {
    if (await page.evaluate(() => document.getElementById("message").open)) await page.keyboard.press("Escape");
}

describe("the language shown first", () => {
    // The browser's languages reach the page, in their order. Which language
    // a list gives is the rule of tests/languages/language_choice.json, which
    // tests/web/unit/shared_rules.test.mjs proves of the page's code.
    const cases = [
        // the browser's languages in order, the page's language
        ["de-DE", "de"],
        ["ja-JP,uk-UA,de", "uk"],
    ];
    for (const [languages, expected] of cases) {
        const several = languages.includes(",");
        test(`${languages}: ${expected}`, { skip: several && engine.cannot("browser languages") }, async () => {
            const browser = await launchBrowser({ locale: languages });
            try {
                const { page, problems } = await openPage(browser, singleFileUrl);
                const state = await shown(page);
                assert.equal(state.language, expected);
                assert.equal(state.control, expected);
                assert.equal(state.lang, expected.replace("_", "-"));
                // The browser's own choice leaves the address as it is.
                assert.equal(state.hash, "");
                assert.deepEqual(problems, []);
            } finally {
                await browser.close();
            }
        });
    }
});

describe("switching the language", () => {
    let browser;
    let server;
    before(async () => {
        browser = await launchBrowser();
        server = await serveFolder(siteDir);
    });
    after(async () => {
        await browser?.close();
        await server?.close();
    });

    test("the control and the address switch at once, without a reload, and the lines follow", async () => {
        const { page, problems } = await openPage(browser, `${server.url}#lang=fr`);
        assert.equal((await shown(page)).games, "Parties jouées\u00a0:");
        await page.evaluate(() => { window.notReloaded = true; });
        await typeAndPress(page, typicalPress);
        const french = await resultLines(page);
        assert.equal(french[0], "Vous avez marqué 70\u00a0% des points.");

        // The control, as a user picks an entry from it.
        await page.evaluate(() => {
            const control = document.getElementById("language");
            control.value = "ru";
            control.dispatchEvent(new Event("change"));
        });
        await page.waitForFunction(() => window.velmoraLanguages.shown() === "ru");
        const russian = await shown(page);
        assert.deepEqual([russian.lang, russian.dir, russian.hash, russian.games],
                         ["ru", "ltr", "#lang=ru", "Сыграно партий:"]);
        assert.equal((await resultLines(page))[0], "Вы набрали 70\u00a0% очков.");
        assert.equal((await page.textContent("#calculate")).trim(), "Рассчитать мой рейтинг");

        // The address, as a bookmark or a link names it.
        await page.evaluate(() => { location.hash = "#lang=ar"; });
        await page.waitForFunction(() => window.velmoraLanguages.shown() === "ar");
        assert.equal((await shown(page)).dir, "rtl");
        await page.evaluate(() => window.velmoraLanguages.show("en"));
        assert.deepEqual(await resultLines(page), typicalLines);
        assert.equal((await shown(page)).hash, "#lang=en");
        assert.equal(await page.evaluate(() => window.notReloaded), true);

        // The site fetched the catalogs of the languages shown, none other.
        const catalogs = await page.evaluate(() => performance.getEntriesByType("resource")
            .map((entry) => new URL(entry.name).pathname).filter((name) => /^\/languages\/velmora_/.test(name)).sort());
        assert.deepEqual(catalogs, ["/languages/velmora_ar.json", "/languages/velmora_fr.json",
                                    "/languages/velmora_ru.json"]);
        assert.deepEqual(problems, []);
    });

    test("the licences page follows in the language shown, and leads back to it", async () => {
        const { page, problems } = await openPage(browser, `${server.url}#lang=ar`);
        await shown(page);
        await page.click("#licences-link");
        await page.waitForFunction(() => location.pathname.endsWith("/licences.html") && window.velmoraLanguages);
        const licences = await page.evaluate(() => window.velmoraLanguages.ready.then(() => ({
            dir: document.documentElement.dir, title: document.title,
            shown: [...document.querySelectorAll("[data-language]")].filter((block) => !block.hidden)
                .map((block) => block.querySelector("h1").textContent),
            licenceText: getComputedStyle(document.querySelector("pre")).direction,
            back: document.getElementById("back-link").getAttribute("href") })));
        assert.deepEqual(licences, { dir: "rtl", title: "Velmora: التراخيص", shown: ["التراخيص"], licenceText: "ltr",
                                     back: "./#lang=ar" });
        await page.click("#back-link");
        await page.waitForFunction(() => document.getElementById("games") && window.velmoraLanguages);
        assert.equal((await shown(page)).language, "ar");
        assert.deepEqual(problems, []);
    });

    test("an English first visit fetches no catalog, another language's its own alone", async () => {
        const catalogsFetched = (page) => page.evaluate(() => performance.getEntriesByType("resource")
            .map((entry) => new URL(entry.name).pathname).filter((name) => name.includes("/languages/velmora_")));
        const { page } = await openPage(browser, server.url);
        await page.evaluate(() => window.velmoraLanguages.ready);
        assert.deepEqual(await catalogsFetched(page), []);
        const german = await openPage(browser, `${server.url}#lang=de`);
        await german.page.evaluate(() => window.velmoraLanguages.ready);
        assert.deepEqual(await catalogsFetched(german.page), ["/languages/velmora_de.json"]);
    });
});

describe("the German page", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser({ locale: "de-DE" });
    });
    after(() => browser?.close());

    test("typed into with real keys reads the decimal comma, and refuses the point", async () => {
        const { page, problems } = await openPage(browser, singleFileUrl);
        assert.equal((await shown(page)).language, "de");
        await typeAndPress(page, ["2,5", "1", "1", "1800"]);
        assert.equal((await resultLines(page))[0], "Ihre Punkteausbeute beträgt 60\u00a0%.");
        await typeAndPress(page, ["2.5", "1", "1", "1800"]);
        assert.equal(await page.textContent("#message-text"), "Bitte geben Sie gültige Werte ein!");
        assert.equal(await page.textContent("#message-ok"), "OK");
        await closeMessage(page);
        assert.deepEqual(problems, []);
    });
});

describe("digits of Persian and Arabic keyboards", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser();
    });
    after(() => browser?.close());

    // Each typed as a user does, against the same numbers in 0-9.
    const cases = [
        ["fa", ["۲۰", "۱۲", "۴", "۱۸۰۰"], ["20", "12", "4", "1800"]],
        ["ar", ["٢٠", "١٢", "٤", "١٨٠٠"], ["20", "12", "4", "1800"]],
        ["fa", ["۲٫۵", "۱", "۱", "۱۸۰۰"], ["2.5", "1", "1", "1800"]],
        ["de", ["٢٫٥", "١", "١", "١٨٠٠"], ["2,5", "1", "1", "1800"]],
        ["fa", ["۲۰", "x۱", "۴", "۱۸۰۰"], ["20", "x1", "4", "1800"]],
    ];
    for (const [language, typed, ascii] of cases) {
        test(`${language}: ${typed.join(" ")} reads as ${ascii.join(" ")}`, async () => {
            const { page, problems } = await openPage(browser, `${singleFileUrl}#lang=${language}`);
            await shown(page);
            await typeAndPress(page, ascii);
            const expected = { lines: await resultLines(page), message: await page.textContent("#message-text") };
            await closeMessage(page);
            await page.evaluate(() => { document.getElementById("message-text").textContent = ""; });
            await typeAndPress(page, typed);
            assert.deepEqual({ lines: await resultLines(page), message: await page.textContent("#message-text") },
                             expected);
            // The fields keep what was typed; the results are in 0-9.
            assert.deepEqual(await fieldValues(page), typed);
            assert.doesNotMatch((await resultLines(page)).join(""), /[\u0660-\u0669\u06f0-\u06f9]/);
            await closeMessage(page);
            assert.deepEqual(problems, []);
        });
    }
});

describe("the Arabic page", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser({ viewport: { width: 1280, height: 800 } });
    });
    after(() => browser?.close());

    test("is mirrored: labels right of their fields, lines from the right, numbers isolated", async () => {
        const { page, problems } = await openPage(browser, `${singleFileUrl}#lang=ar`);
        const state = await shown(page);
        assert.deepEqual([state.lang, state.dir], ["ar", "rtl"]);
        for (const id of ["games", "won", "draw", "opponent"]) {
            const label = await page.locator(`label[for=${id}]`).boundingBox();
            const field = await page.locator(`#${id}`).boundingBox();
            assert.ok(label.x >= field.x + field.width - 0.01, `${id}: ${JSON.stringify({ label, field })}`);
        }
        // The caption's icon at the right of its text, "Open games" right of
        // "Licences", the fields' text from their right edge.
        const icon = await page.locator("#caption img").boundingBox();
        const caption = await page.locator("#caption-text").boundingBox();
        assert.ok(icon.x > caption.x, "the caption's icon");
        const open = await page.locator("#open-games").boundingBox();
        const licences = await page.locator("#licences-link").boundingBox();
        assert.ok(open.x > licences.x, "Open games and Licences");
        await typeAndPress(page, typicalPress);
        const lines = await resultLines(page);
        assert.equal(lines[0], "حصلت على \u206870\u2069% من النقاط.");
        assert.deepEqual(await page.evaluate(() => {
            const style = getComputedStyle(document.getElementById("results"));
            const field = getComputedStyle(document.getElementById("games"));
            return [style.direction, style.textAlign, field.direction];
        }), ["rtl", "start", "rtl"]);
        assert.deepEqual(problems, []);
    });
});

describe("a phone's width in the longest languages and in Arabic", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                        isMobile: true, hasTouch: true });
    });
    after(() => browser?.close());

    for (const language of ["de", "ru", "ar"]) {
        test(`${language}: nothing sticks out or is cut off`, async () => {
            const { page, problems } = await openPage(browser, `${singleFileUrl}#lang=${language}`);
            await shown(page);
            await typeAndPress(page, typicalPress);
            const faults = await page.evaluate(() => {
                const width = document.documentElement.clientWidth;
                const found = [];
                if (document.documentElement.scrollWidth > width) found.push(`the page: ${document.documentElement.scrollWidth}`);
                for (const element of document.querySelectorAll("main *, footer, footer *")) {
                    const box = element.getBoundingClientRect();
                    if (box.width === 0) continue;
                    if (box.left < -0.5 || box.right > width + 0.5) found.push(`${element.id || element.tagName}: sticks out`);
                    // A text cut short inside its box.
                    if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== "visible")
                        found.push(`${element.id || element.tagName}: cut off`);
                }
                const results = document.getElementById("results");
                if (results.scrollHeight > results.clientHeight + 1) found.push("results: a line hidden");
                return found;
            });
            assert.deepEqual(faults, []);
            assert.deepEqual(problems, []);
        });
    }
});

describe("a games file read in Russian", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser();
    });
    after(() => browser?.close());

    const game = (white, black, result) =>
        `[White "${white}"]\n[Black "${black}"]\n[Result "${result}"]\n[BlackElo "1500"]\n\n1. e4 e5 ${result}\n\n`;

    // A file dropped on the page, as the browser hands it over.
    async function drop(page, name, text) {
        await page.evaluate(({ name, text }) => {
            const transfer = new DataTransfer();
            transfer.items.add(new File([text], name));
            const target = document.querySelector(".window");
            for (const type of ["dragenter", "dragover", "drop"]) {
                target.dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
            }
        }, { name, text });
    }

    test("says what was read in Russian's plural forms, the name and the file isolated, and its message", async () => {
        const { page, problems } = await openPage(browser, `${singleFileUrl}#lang=ru`);
        await shown(page);
        const games = game("Kowalski, Ewa", "Lee, Min", "1-0") + game("Kowalski, Ewa", "Park, Jin", "0-1") +
            game("Kowalski, Ewa", "Lee, Min", "*");
        await drop(page, "mine.pgn", games);
        await page.waitForFunction(() => document.getElementById("results").textContent.includes("mine.pgn"));
        assert.deepEqual(await resultLines(page), [
            "Прочитаны 2 партии игрока \u2068Kowalski, Ewa\u2069 из файла \u2068mine.pgn\u2069.",
            "Не учтена 1: 1 незаконченная."]);
        assert.deepEqual(await fieldValues(page), ["2", "1", "0", "1500"]);
        // The lines follow a change of language, as the press's do.
        await page.evaluate(() => window.velmoraLanguages.show("en"));
        assert.deepEqual(await resultLines(page), ["2 games of Kowalski, Ewa read from mine.pgn.",
                                                   "1 left out: 1 unfinished."]);
        await page.evaluate(() => window.velmoraLanguages.show("ru"));
        await drop(page, "пусто.pgn", "");
        await page.waitForFunction(() => document.getElementById("message").open);
        assert.equal(await page.textContent("#message-text"), "Файл \u2068пусто.pgn\u2069 пуст.");
        await closeMessage(page);
        assert.deepEqual(problems, []);
    });
});
