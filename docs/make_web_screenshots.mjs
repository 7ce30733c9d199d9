// The page's screenshots in docs/: after a typical press, at a desktop's and
// a phone's width, in the light and the dark scheme.
//   node docs/make_web_screenshots.mjs [PAGE_BUILD]   (default build-web/page)
import path from "node:path";
import { fileURLToPath } from "node:url";

const docs = path.dirname(fileURLToPath(import.meta.url));
if (process.argv[2]) process.env.VELMORA_PAGE_BUILD = process.argv[2];
const { launchBrowser, openPage, press, singleFileUrl, typicalPress } = await import("../tests/web/browser.mjs");

const sizes = {
    desktop: { viewport: { width: 720, height: 560 }, deviceScaleFactor: 1 },
    phone: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
for (const [size, options] of Object.entries(sizes)) {
    for (const colorScheme of ["light", "dark"]) {
        const browser = await launchBrowser({ ...options, colorScheme });
        try {
            const { page } = await openPage(browser.context, singleFileUrl);
            await press(page, typicalPress);
            await page.locator("#calculate").blur();
            const file = path.join(docs, `web-${size}-${colorScheme}.png`);
            await page.screenshot({ path: file, fullPage: true });
            console.log(file);
        } finally {
            await browser.close();
        }
    }
}
