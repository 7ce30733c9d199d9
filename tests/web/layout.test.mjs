// How the page looks and reads: a phone's width with no sideways scrolling and
// fields large enough to touch, text at twice its size, the window's
// proportions at a desktop's width, the dark scheme, and axe-core's checks.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";

import { launchBrowser, openPage, press, resultLines, singleFileUrl, typicalLines,
         typicalPress } from "./browser.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const controls = ["#games", "#won", "#draw", "#opponent", "#results", "#calculate"];

// Everything a user needs, inside the viewport's width, with nothing to scroll sideways.
async function fitsTheWidth(page) {
    const width = await page.evaluate(() => ({
        document: document.documentElement.scrollWidth, viewport: document.documentElement.clientWidth }));
    assert.ok(width.document <= width.viewport, `the page is ${width.document} px wide in ${width.viewport} px`);
    for (const control of [...controls, "label[for=opponent]"]) {
        const box = await page.locator(control).boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= width.viewport, `${control} sticks out: ${JSON.stringify(box)}`);
    }
}

async function axeViolations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] }))
        .violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(", ")}`));
}

for (const phone of [{ name: "a phone's width", textSize: "100%" }, { name: "a phone's width at 200 % text", textSize: "200%" }]) {
    describe(phone.name, () => {
        let browser;
        before(async () => {
            browser = await launchBrowser({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                            isMobile: true, hasTouch: true });
        });
        after(() => browser?.close());

        test("fits with no sideways scroll, touch-size fields, and a press works", async () => {
            const { page, problems } = await openPage(browser, singleFileUrl);
            await page.evaluate((size) => { document.documentElement.style.fontSize = size; }, phone.textSize);
            await fitsTheWidth(page);
            for (const control of ["#games", "#won", "#draw", "#opponent", "#calculate"]) {
                const box = await page.locator(control).boundingBox();
                assert.ok(box.height >= 44, `${control} is ${box.height} px high`);
            }
            await press(page, typicalPress);
            assert.deepEqual(await resultLines(page), typicalLines);
            // The results area shows every line rather than hide one.
            assert.ok(await page.evaluate(() => {
                const results = document.getElementById("results");
                return results.scrollHeight <= results.clientHeight + 1;
            }));
            await fitsTheWidth(page);
            assert.deepEqual(problems, []);
        });
    });
}

describe("a desktop's width", () => {
    let browser;
    before(async () => {
        browser = await launchBrowser({ viewport: { width: 1280, height: 800 } });
    });
    after(() => browser?.close());

    test("keeps the window's proportions, each label beside its field", async () => {
        const { page } = await openPage(browser, singleFileUrl);
        const window = await page.locator(".window").boundingBox();
        // The desktop window is 249 x 301 with its frame and title bar.
        assert.ok(Math.abs(window.height / window.width - 301 / 249) < 0.12, JSON.stringify(window));
        for (const id of ["games", "won", "draw", "opponent"]) {
            const label = await page.locator(`label[for=${id}]`).boundingBox();
            const field = await page.locator(`#${id}`).boundingBox();
            // Boxes at fractions of a pixel: their sums are a float's rounding off.
            assert.ok(label.x + label.width <= field.x + 0.01 && Math.abs(label.y + label.height / 2 - (field.y + field.height / 2)) < 4,
                      id);
        }
    });
});

for (const colorScheme of ["light", "dark"]) {
    describe(`the ${colorScheme} scheme`, () => {
        let browser;
        before(async () => {
            browser = await launchBrowser({ colorScheme });
        });
        after(() => browser?.close());

        test("follows the system's scheme", async () => {
            const { page } = await openPage(browser, singleFileUrl);
            const lightness = await page.evaluate(() => {
                const [r, g, b] = getComputedStyle(document.documentElement).backgroundColor.match(/\d+/g).map(Number);
                return (r + g + b) / 3 / 255;
            });
            assert.ok(colorScheme === "dark" ? lightness < 0.3 : lightness > 0.8, String(lightness));
        });

        test("has no accessibility violations: at start, after a press and with the message shown", async () => {
            const { page } = await openPage(browser, singleFileUrl);
            assert.deepEqual(await axeViolations(page), []);
            await press(page, typicalPress);
            assert.deepEqual(await axeViolations(page), []);
            await press(page, ["x", "", "", ""]);
            assert.ok(await page.isVisible("#message"));
            assert.deepEqual(await axeViolations(page), []);
        });
    });
}
