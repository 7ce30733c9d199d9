// The page's screenshots in docs/: after a typical press, at a phone's width
// in the light and the dark scheme in each browser engine, and at a desktop's
// width in Chromium.
//   VELMORA_BROWSER=ENGINE node docs/make_web_screenshots.mjs [PAGE_BUILD]
// ENGINE: chromium (the default), firefox or webkit (under xvfb-run); see
// tests/web/browser.mjs. PAGE_BUILD defaults to build-web/page. Chromium's are
// web-SIZE-SCHEME.png, the other engines' web-phone-SCHEME-ENGINE.png.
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
        } finally {
            await browser.close();
        }
    }
}
