// The games reader's speed in the page against the native reader, on the same
// PGN collection: in the site (read in its worker) and in the single file
// (read on the page's thread in slices), each from the file chosen to the
// chooser shown, against pgn_print_tally reading the whole file and printing
// every player's tally. Medians of a few runs, the three taking turns, in one
// browser engine (tests/web/browser.mjs; webkit under xvfb-run -a).
//   VELMORA_BROWSER=ENGINE node bench/web_games_bench.mjs PAGE_BUILD PGN_PRINT_TALLY FILE.pgn [RUNS]
// FILE.pgn: e.g. pgn_collection_generator --megabytes 100 > FILE.pgn
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { loadavg } from "node:os";
import path from "node:path";

const [pageBuild, printTally, file, runsText] = process.argv.slice(2);
if (!pageBuild || !printTally || !file) {
    console.error("usage: node bench/web_games_bench.mjs PAGE_BUILD PGN_PRINT_TALLY FILE.pgn [RUNS]");
    process.exit(2);
}
process.env.VELMORA_PAGE_BUILD = pageBuild;
const { launchBrowser, openPage, siteDir, singleFileUrl } = await import("../tests/web/browser.mjs");
const { serveFolder } = await import("../tests/web/static_server.mjs");

const runs = Number(runsText ?? 5);
const megabytes = statSync(file).size / 1e6;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The time from the file chosen to the reading's outcome on the screen (the
// chooser shown), taken in the page once it has loaded.
function timeTheReading() {
    document.addEventListener("change", () => { window.chosenAt = performance.now(); }, true);
    const chooser = document.getElementById("chooser");
    new MutationObserver(() => {
        if (chooser.open) window.answeredAt = performance.now();
    }).observe(chooser, { attributes: true, attributeFilter: ["open"] });
}

const browser = await launchBrowser();
// The server refuses the service worker, so that every engine reads the site alike.
const server = await serveFolder(siteDir, 0, { refuse: ["/service-worker.js"] });

async function pageSeconds(url) {
    const { page } = await openPage(browser, url);
    await page.evaluate(timeTheReading);
    await page.chooseFile("#open-games", "#games-file", { path: path.resolve(file) });
    await page.waitForFunction(() => window.answeredAt !== undefined, undefined, 600000);
    const seconds = await page.evaluate(() => (window.answeredAt - window.chosenAt) / 1000);
    await page.close();
    return seconds;
}

function nativeSeconds() {
    const start = process.hrtime.bigint();
    execFileSync(printTally, [file], { stdio: ["ignore", "ignore", "inherit"] });
    return Number(process.hrtime.bigint() - start) / 1e9;
}

const times = { native: [], site: [], single: [] };
const loads = [];
for (let run = 0; run < runs; ++run) {
    loads.push(loadavg()[0]);
    times.native.push(nativeSeconds());
    times.site.push(await pageSeconds(server.url));
    times.single.push(await pageSeconds(singleFileUrl));
}
await browser.close();
await server.close();

const native = median(times.native);
console.log(`${file}: ${megabytes.toFixed(1)} MB; median of ${runs}; load average ${Math.min(...loads).toFixed(1)} ` +
            `to ${Math.max(...loads).toFixed(1)}`);
for (const [name, label] of [["native", "native, pgn_print_tally"], ["site", "the site, in its worker"],
                             ["single", "velmora.html, on the page's thread"]]) {
    const seconds = median(times[name]);
    console.log(`  ${label.padEnd(36)} ${seconds.toFixed(2).padStart(6)} s ${(megabytes / seconds).toFixed(1).padStart(7)} MB/s` +
                `  ${(seconds / native).toFixed(2)} × native   (runs: ${times[name].map((t) => t.toFixed(2)).join(", ")})`);
}
