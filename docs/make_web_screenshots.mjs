// The page's screenshots in docs/: after a typical press, at a phone's width
// in the light and the dark scheme in each browser engine, and at a desktop's
// width in Chromium; and the chooser of a player at a phone's width, opened on
// a tournament's games, in each engine; and in Chromium the page at a phone's
// width in German, Russian, Arabic and Chinese after a typical press
// (web-phone-LANGUAGE.png), with the Arabic chooser (web-phone-chooser-ar.png).
//   VELMORA_BROWSER=ENGINE node docs/make_web_screenshots.mjs [PAGE_BUILD]
// ENGINE: chromium (the default), firefox or webkit (under xvfb-run); see
// tests/web/browser.mjs. PAGE_BUILD defaults to build-web/page. Chromium's are
// web-SIZE-SCHEME.png and web-phone-chooser-SCHEME.png, the other engines'
// web-phone-SCHEME-ENGINE.png and web-phone-chooser-SCHEME-ENGINE.png.
import path from "node:path";
import { fileURLToPath } from "node:url";

const docs = path.dirname(fileURLToPath(import.meta.url));
if (process.argv[2]) process.env.VELMORA_PAGE_BUILD = process.argv[2];
const { engine, launchBrowser, openPage, press, singleFileUrl, typicalPress } =
    await import("../tests/web/browser.mjs");

const sizes = {
    desktop: { viewport: { width: 720, height: 560 }, deviceScaleFactor: 1 },
    phone: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
if (engine.name !== "chromium") delete sizes.desktop;
const suffix = engine.name === "chromium" ? "" : `-${engine.name}`;

// A club tournament of eight players, everyone playing everyone once.
const players = ["Novak, Petra", "Okafor, Daniel", "Lindqvist, Sofia", "Moreau, Julien", "Tanaka, Hiro",
                 "Álvarez, Lucía", "Brennan, Sean", "Kowalczyk, Marta"];
function tournament() {
    let text = "";
    let round = 0;
    for (let white = 0; white < players.length; ++white) {
        for (let black = white + 1; black < players.length; ++black) {
            const result = ["1-0", "1/2-1/2", "0-1"][(white + 2 * black + round++) % 3];
            text += `[Event "Club championship"]\n[White "${players[white]}"]\n[Black "${players[black]}"]\n` +
                    `[Result "${result}"]\n[WhiteElo "${1500 + 40 * white}"]\n[BlackElo "${1500 + 40 * black}"]\n\n` +
                    `1. e4 e5 ${result}\n\n`;
        }
    }
    // Games against a visitor, three for the first player, two for the second, one for the third.
    for (let i = 0; i < 3; ++i)
        for (let game = i; game < 3; ++game)
            text += `[White "${players[i]}"]\n[Black "Visitor, Alex"]\n[Result "1-0"]\n\n1. d4 d5 1-0\n\n`;
    return text;
}

for (const [size, options] of Object.entries(sizes)) {
    for (const colorScheme of ["light", "dark"]) {
        const browser = await launchBrowser({ ...options, colorScheme });
        try {
            const { page } = await openPage(browser, singleFileUrl);
            // Autofocus first (WebKit's comes late), then no focus ring in the picture.
            await page.waitForFunction(() => document.activeElement.id === "games");
            await press(page, typicalPress);
            await page.evaluate(() => document.activeElement.blur());
            const file = path.join(docs, `web-${size}-${colorScheme}${suffix}.png`);
            await page.screenshot(file);
            console.log(file);
            if (size === "phone") {
                await page.chooseFile("#open-games", "#games-file",
                                      { name: "club.pgn", type: "application/x-chess-pgn", contents: tournament() });
                await page.waitForFunction(() => document.getElementById("chooser").open);
                await page.keyboard.press("ArrowDown");
                const chooserFile = path.join(docs, `web-phone-chooser-${colorScheme}${suffix}.png`);
                await page.screenshot(chooserFile);
                console.log(chooserFile);
            }
        } finally {
            await browser.close();
        }
    }
}

// The languages whose texts are longest, the right-to-left one and the one in
// other letters, each as its users see it.
if (engine.name === "chromium") {
    const browser = await launchBrowser(sizes.phone);
    try {
        for (const language of ["de", "ru", "ar", "zh_CN"]) {
            const { page } = await openPage(browser, `${singleFileUrl}#lang=${language}`);
            await page.evaluate(() => window.velmoraLanguages.ready);
            await page.waitForFunction(() => document.activeElement.id === "games");
            await press(page, typicalPress);
            await page.evaluate(() => document.activeElement.blur());
            const file = path.join(docs, `web-phone-${language}.png`);
            await page.screenshot(file);
            console.log(file);
            if (language === "ar") {
                await page.chooseFile("#open-games", "#games-file",
                                      { name: "club.pgn", type: "application/x-chess-pgn", contents: tournament() });
                await page.waitForFunction(() => document.getElementById("chooser").open);
                await page.keyboard.press("ArrowDown");
                const chooserFile = path.join(docs, "web-phone-chooser-ar.png");
                await page.screenshot(chooserFile);
                console.log(chooserFile);
            }
        }
    } finally {
        await browser.close();
    }
}
