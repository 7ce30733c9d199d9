// The games reader's speed in the page against the native reader, on the same
// PGN collection: in the site (read in its worker) and in the single file
// (read on the page's thread in slices), each from the file chosen to the
// chooser shown, against pgn_print_tally reading the whole file and printing
// every player's tally. Medians of a few runs, the three taking turns, in one
// browser engine (tests/web/browser.mjs; webkit under xvfb-run -a).
//   VELMORA_BROWSER=ENGINE node bench/web_games_bench.mjs PAGE_BUILD PGN_PRINT_TALLY FILE.pgn [RUNS]
// FILE.pgn: e.g. pgn_collection_generator --megabytes 100 > FILE.pgn, or for a
// million players --players 1000000 --every-player --megabytes 100 --seed 3.
//
// With the chooser shown, each page also times keystrokes in its filter:
// from the key's event to the list drawn again with the module's answer
// (its rows replaced), and to the frame after that. And the browser's memory
// is sampled throughout (the resident memory of all its processes, which are
// this program's descendants): its peak, and its rise over the page before
// the file was chosen.
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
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

// The resident memory of this program's descendants (the browser's
// processes), in bytes.
function browserMemory() {
    const children = new Map();
    for (const entry of readdirSync("/proc")) {
        if (!/^[0-9]+$/.test(entry)) continue;
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
            const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
            if (!children.has(parent)) children.set(parent, []);
            children.get(parent).push(Number(entry));
        } catch {
            // gone meanwhile
        }
    }
    let total = 0;
    const pending = [...(children.get(process.pid) ?? [])];
    while (pending.length > 0) {
        const pid = pending.pop();
        try {
            const rss = /VmRSS:\s+([0-9]+) kB/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
            if (rss) total += Number(rss[1]) * 1024;
        } catch {
            // gone meanwhile
        }
        pending.push(...(children.get(pid) ?? []));
    }
    return total;
}

// The keystrokes timed: keys typed into an empty filter, the last one timed
// (the list before it is everyone, or what the keys before it left).
const keystrokes = [["a"], ["a", "n"], ["b", "e"], ["z", "z"]];

function watchTheList() {
    const list = document.getElementById("chooser-list");
    document.getElementById("chooser-filter").addEventListener("input", () => {
        window.keyAt = performance.now();
        window.drawnAt = undefined;
        window.paintedAt = undefined;
    }, true);
    new MutationObserver(() => {
        if (window.keyAt === undefined || window.drawnAt !== undefined) return;
        window.drawnAt = performance.now();
        requestAnimationFrame(() => { window.paintedAt = performance.now(); });
    }).observe(list, { childList: true });
}

async function keystrokeTimes(page) {
    await page.evaluate(watchTheList);
    const times = [];
    for (const keys of keystrokes) {
        for (const key of keys) {
            await page.keyboard.type(key);
            await page.waitForFunction(() => window.paintedAt !== undefined, undefined, 60000);
        }
        const answer = await page.evaluate(() => ({
            drawn: window.drawnAt - window.keyAt, painted: window.paintedAt - window.keyAt,
            rows: Number(document.querySelector("#chooser-list [role=option]")?.getAttribute("aria-setsize") ?? 0) }));
        times.push({ keys: keys.join(""), ...answer });
        for (const _ of keys) {
            await page.keyboard.press("Backspace");
            await page.waitForFunction(() => window.paintedAt !== undefined, undefined, 60000);
        }
        // Backspace to everyone again, timed as the others.
        if (keys.length === 1) {
            times.push({ keys: "Backspace", ...(await page.evaluate(() => ({
                drawn: window.drawnAt - window.keyAt, painted: window.paintedAt - window.keyAt,
                rows: Number(document.querySelector("#chooser-list [role=option]")?.getAttribute("aria-setsize") ?? 0) }))) });
        }
    }
    return times;
}

const browser = await launchBrowser();
// The server refuses the service worker, so that every engine reads the site alike.
const server = await serveFolder(siteDir, 0, { refuse: ["/service-worker.js"] });

// Chromium's alone: the JavaScript heaps of the page and of its workers once
// collected, which is what the page's scripts hold (the module's memory is
// apart from them).
async function heapsAfterCollection(page) {
    if ((process.env.VELMORA_BROWSER ?? "chromium") !== "chromium") return undefined;
    const sessions = [await page.tab.createCDPSession(), ...page.tab.workers().map((worker) => worker.client)];
    let used = 0;
    for (const session of sessions) {
        await session.send("HeapProfiler.collectGarbage");
        used += (await session.send("Runtime.getHeapUsage")).usedSize;
    }
    return used;
}

async function pageRun(url) {
    const { page } = await openPage(browser, url);
    await page.evaluate(timeTheReading);
    const before = browserMemory();
    let peak = before;
    const sampler = setInterval(() => { peak = Math.max(peak, browserMemory()); }, 50);
    await page.chooseFile("#open-games", "#games-file", { path: path.resolve(file) });
    await page.waitForFunction(() => window.answeredAt !== undefined || document.getElementById("message").open,
                               undefined, 600000);
    const message = await page.evaluate(() => document.getElementById("message").open &&
        document.getElementById("message-text").textContent);
    if (message) throw new Error(`the page answered: ${message}`);
    const seconds = await page.evaluate(() => (window.answeredAt - window.chosenAt) / 1000);
    const keys = await keystrokeTimes(page);
    clearInterval(sampler);
    peak = Math.max(peak, browserMemory());
    const heaps = await heapsAfterCollection(page);
    await page.close();
    return { seconds, keys, before, peak, heaps };
}

function nativeSeconds() {
    const start = process.hrtime.bigint();
    execFileSync(printTally, [file], { stdio: ["ignore", "ignore", "inherit"] });
    return Number(process.hrtime.bigint() - start) / 1e9;
}

const times = { native: [], site: [], single: [] };
const pages = { site: [], single: [] };
const loads = [];
for (let run = 0; run < runs; ++run) {
    loads.push(loadavg()[0]);
    times.native.push(nativeSeconds());
    for (const [name, url] of [["site", server.url], ["single", singleFileUrl]]) {
        const result = await pageRun(url);
        times[name].push(result.seconds);
        pages[name].push(result);
    }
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

// The keystrokes and the memory, medians over the runs.
const mib = (bytes) => (bytes / (1 << 20)).toFixed(0);
for (const [name, label] of [["site", "the site"], ["single", "velmora.html"]]) {
    const results = pages[name];
    console.log(`  ${label}: browser's memory at its peak ${mib(median(results.map((r) => r.peak)))} MiB, ` +
                `${mib(median(results.map((r) => r.peak - r.before)))} MiB over the page before the file` +
                (results[0].heaps === undefined ? "" :
                 `; the scripts' heaps once collected ${mib(median(results.map((r) => r.heaps)))} MiB`));
    for (let i = 0; i < results[0].keys.length; ++i) {
        const key = results[0].keys[i];
        console.log(`    keystroke ${JSON.stringify(key.keys).padEnd(12)} ${String(key.rows).padStart(8)} listed: ` +
                    `drawn ${median(results.map((r) => r.keys[i].drawn)).toFixed(1)} ms, ` +
                    `next frame ${median(results.map((r) => r.keys[i].painted)).toFixed(1)} ms`);
    }
}
