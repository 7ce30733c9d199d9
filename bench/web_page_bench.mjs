// The page in figures: its transfer size (gzipped, as a static host serves
// it), the time until it answers a first press against the same page without
// the module (and with an empty module), served from this machine and with a
// network's round trip before each answer, and one press's time in the page
// against the native build, in the browser engine that VELMORA_BROWSER names
// (chromium, the default, firefox or webkit; see tests/web/browser.mjs;
// webkit under xvfb-run).
//   VELMORA_BROWSER=firefox node bench/web_page_bench.mjs [PAGE_BUILD [NATIVE_EVALUATION_BENCH]]
// PAGE_BUILD defaults to build-web/page; NATIVE_EVALUATION_BENCH is the native
// build's evaluation_bench, whose TypicalPress the page's press is set against.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";

if (process.argv[2]) process.env.VELMORA_PAGE_BUILD = process.argv[2];
const nativeBench = process.argv[3];
const { engine, launchBrowser, pageBuild, siteDir, singleFileUrl } = await import("../tests/web/browser.mjs");
const { serveFolder } = await import("../tests/web/static_server.mjs");

const runs = 21;
const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const kB = (bytes) => (bytes / 1000).toFixed(1);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// ---- Transfer size ----
// What a first visit to the site loads (at one device pixel per CSS pixel the
// browser picks the 30-pixel king for its 29-pixel place), and what its service
// worker then keeps for offline use: every file of the site, the licences too.
// The page's script (velmora.js, the games reader's part of the page in it)
// loads with the page; the reading worker, and the script that reads a file
// on the page itself (reading.js), only when a file is read. English, the page's source language, fetches no
// catalog; another language adds its own (languages/velmora_LANGUAGE.json).
const firstVisit = ["index.html", "velmora.css", "velmora_module.js", "velmora.js", "velmora_module.wasm", "velmora-32.png", "king-30.png", "manifest.webmanifest",
                    "service-worker.js"];
console.log(`In ${engine.name}.\n\nTransfer, gzipped -9:`);
const sizes = Object.fromEntries(readdirSync(siteDir, { recursive: true })
    .filter((name) => statSync(path.join(siteDir, name)).isFile())
    .map((name) => [name, gzipped(path.join(siteDir, name))]));
for (const name of Object.keys(sizes).sort()) console.log(`  site/${name.padEnd(24)} ${kB(sizes[name]).padStart(7)} kB`);
const visit = firstVisit.reduce((sum, name) => sum + sizes[name], 0);
const everything = Object.values(sizes).reduce((sum, size) => sum + size, 0);
console.log(`  the site's page on a first visit  ${kB(visit)} kB`);
console.log(`  every file of the site           ${kB(everything)} kB (what the service worker fetches once more)`);
console.log(`  velmora.html                     ${kB(gzipped(path.join(pageBuild, "velmora.html")))} kB`);

// ---- Time until the page answers a first press ----
// Before any of the page's scripts runs, a press is set up for as soon as the
// document is parsed, the earliest a user could press; the time is when its
// answer stands in the results area, from the start of the navigation. In the
// site the press comes from a script of its own, first in the page (every
// engine runs it, and the site's policy allows the site's own scripts); in
// the single file, whose policy allows its own scripts alone, from a script
// the browser runs first, where the engine can.
function pressAsSoonAsParsed() {
    // Once, where both the browser and the site bring it.
    if (window.pressSetUp) return;
    window.pressSetUp = true;
    document.addEventListener("DOMContentLoaded", () => {
        const results = document.getElementById("results");
        new MutationObserver(() => { window.answeredAt = performance.now(); }).observe(results, { childList: true });
        for (const [id, text] of [["games", "20"], ["won", "12"], ["draw", "4"], ["opponent", "1800"]])
            document.getElementById(id).value = text;
        document.getElementById("calculate").click();
    });
}

// A copy of the site that presses as soon as parsed.
function siteThatPresses() {
    const folder = mkdtempSync(path.join(tmpdir(), "velmora-site-"));
    cpSync(siteDir, folder, { recursive: true });
    writeFileSync(path.join(folder, "press-as-soon-as-parsed.js"), `(${pressAsSoonAsParsed})();\n`);
    const index = path.join(folder, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace("<script ",
        '<script src="press-as-soon-as-parsed.js"></script>\n<script '));
    return folder;
}
const withModule = siteThatPresses();
// The same site with the module taken out: the page's script answers from a
// stand-in of the module, its loader written here, whose press answers one
// line (kind 2, 70%) and leaves the fields empty; the module's file is empty.
const standInLoader = (loading) => `var createVelmoraModule = function (options) {
    var heap = new Uint8Array(65536);
    // The source texts of the two kinds the page may ask for, NUL-terminated.
    var sources = { 2: [32768, "You've won %1% of your games."], 27: [40960, "Please enter valid values!"] };
    Object.keys(sources).forEach(function (kind) {
        var text = sources[kind][1];
        for (var i = 0; i < text.length; ++i) heap[sources[kind][0] + i] = text.charCodeAt(i);
    });
    var module = {
        HEAPU8: heap,
        _malloc: function () { return 8; },
        _free: function () {},
        _velmora_invalid_values: function () { return 27; },
        _velmora_result_source: function (kind) { return sources[kind][0]; },
        _velmora_press: function () { return 0; },
        _velmora_field: function () { return 0; },
        _velmora_field_size: function () { return 0; },
        _velmora_line_count: function () { return 1; },
        _velmora_line_kind: function () { return 2; },
        _velmora_line_number: function (line, number) { return number === 0 ? 70 : 0; },
        _velmora_message_kind: function () { return -1; },
    };
    return ${loading}.then(function () { return module; });
};`;
const withoutModule = siteThatPresses();
writeFileSync(path.join(withoutModule, "velmora_module.js"), standInLoader("Promise.resolve()"));
writeFileSync(path.join(withoutModule, "velmora_module.wasm"), "");
// The same again, but the stand-in answers once it has instantiated an empty
// module: one function and the real module's 16 MiB of memory, 44 bytes. What
// any WebAssembly costs the first answer, whatever the module holds.
const emptyModule = siteThatPresses();
writeFileSync(path.join(emptyModule, "velmora_module.wasm"), Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic and version
    0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7f, // type: () -> i32
    0x03, 0x02, 0x01, 0x00, // one function of that type
    0x05, 0x04, 0x01, 0x00, 0x80, 0x02, // memory: 256 pages of 64 KiB
    0x07, 0x09, 0x02, 0x01, 0x6d, 0x02, 0x00, 0x01, 0x66, 0x00, 0x00, // exports "m" and "f"
    0x0a, 0x06, 0x01, 0x04, 0x00, 0x41, 0x2a, 0x0b, // f returns 42
]));
writeFileSync(path.join(emptyModule, "velmora_module.js"), standInLoader("WebAssembly.instantiate(options.wasmBinary)"));

// Every visit is a first visit: from a server of its own on a new port, a new
// origin that the browser has cached nothing for (WebKit keeps the files of
// one origin between pages, whatever the server says), and with no service
// worker. Each copy is visited both straight from this machine and with every
// answer held back for a network's round trip, as a visitor's browser would
// wait for it.
const roundTrip = 40;
const copies = { site: withModule, without: withoutModule, empty: emptyModule };
const delays = { local: 0, network: roundTrip };
const browser = await launchBrowser();
const singleFile = !engine.cannot("init script");
if (singleFile) browser.addInitScript(pressAsSoonAsParsed);
// Each visit in a page of its own, closed after it: pages left open slow the
// later visits down and so the page without the module most, which waits for
// nothing else.
async function answerTime(url) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.answeredAt !== undefined);
    const answeredAt = await page.evaluate(() => window.answeredAt);
    await page.close();
    return answeredAt;
}
async function firstVisitAnswer(folder, delay) {
    const server = await serveFolder(folder, 0, { refuse: ["/service-worker.js"], delay });
    try {
        return await answerTime(server.url);
    } finally {
        await server.close();
    }
}
const times = { local: { site: [], without: [], empty: [] }, network: { site: [], without: [], empty: [] },
                single: [] };
for (let run = 0; run < runs; ++run) {
    for (const where of ["local", "network"]) {
        for (const name of Object.keys(copies))
            times[where][name].push(await firstVisitAnswer(copies[name], delays[where]));
    }
    if (singleFile) times.single.push(await answerTime(singleFileUrl));
}
const ms = (value) => `${value.toFixed(1)} ms`;
const ratio = (where, name) => (median(times[where][name]) / median(times[where].without)).toFixed(2);
console.log(`\nFirst press answered, from the start of the navigation (median of ${runs}):`);
for (const [where, heading] of [["local", "on localhost"], ["network", `with ${roundTrip} ms to each answer`]]) {
    console.log(`  the site ${heading}:`);
    console.log(`    the site                          ${ms(median(times[where].site))}, ratio ${ratio(where, "site")}`);
    console.log(`    without the module                ${ms(median(times[where].without))}`);
    console.log(`    with an empty module instead      ${ms(median(times[where].empty))}, ratio ${ratio(where, "empty")}`);
}
console.log(`  velmora.html from file://           ${singleFile ? ms(median(times.single)) : engine.cannot("init script")}`);

// ---- One press in the page ----
// The module's own press (engine.press, text in and lines out; the best of
// five rounds of 20,000), and the whole
// press through the button: reading the fields, the press, writing the fields
// and the results (without the browser's layout and painting, which follow).
const server = await serveFolder(withModule, 0, { refuse: ["/service-worker.js"] });
const page = await browser.newPage();
await page.goto(server.url);
await page.waitForFunction(() => document.documentElement.getAttribute("data-module") === "ready");
const inPage = await page.evaluate(async () => {
    const bytes = new Uint8Array(await (await fetch("velmora_module.wasm")).arrayBuffer());
    // The module's own start-up: compiling, instantiating and initialising it.
    const startups = [];
    for (let i = 0; i < 11; ++i) {
        const start = performance.now();
        await createVelmoraModule({ wasmBinary: bytes });
        startups.push(performance.now() - start);
    }
    const engine = await velmoraEngine;
    const fields = { games: "20", won: "12", draw: "4", opponent: "1800" };
    // The best of five rounds: the engines compile the module's hot functions
    // again, optimised, while it runs, and a round may see a timer tick or a
    // garbage collection.
    const perPress = (count, press) => {
        for (let i = 0; i < count / 10; ++i) press();
        let best = Infinity;
        for (let round = 0; round < 5; ++round) {
            const start = performance.now();
            for (let i = 0; i < count; ++i) press();
            best = Math.min(best, (performance.now() - start) * 1000 / count);
        }
        return best;
    };
    const module = perPress(20000, () => engine.press(fields, "."));
    const button = document.getElementById("calculate");
    const clicks = 2000;
    const start = performance.now();
    for (let i = 0; i < clicks; ++i) {
        button.click();
        await Promise.resolve();
        await Promise.resolve();
    }
    return { module, button: (performance.now() - start) * 1000 / clicks,
             startup: startups.sort((a, b) => a - b)[5] };
});
console.log(`\nThe module's start-up in the page (compile, instantiate, initialise; median of 11): ${ms(inPage.startup)}`);
console.log("\nOne typical press (20, 12, 4, 1800):");
console.log(`  in the page, the module's press     ${inPage.module.toFixed(2)} µs`);
console.log(`  in the page, through the button     ${inPage.button.toFixed(2)} µs`);
if (nativeBench) {
    const report = JSON.parse(execFileSync(nativeBench, ["--benchmark_filter=^TypicalPress$", "--benchmark_format=json",
                                                         "--benchmark_repetitions=5",
                                                         "--benchmark_report_aggregates_only=true"],
                                           { encoding: "utf8" }));
    const native = report.benchmarks.find((b) => b.aggregate_name === "median");
    const nativeUs = native.real_time / (native.time_unit === "ns" ? 1000 : 1);
    console.log(`  native (evaluation_bench)           ${nativeUs.toFixed(2)} µs`);
    console.log(`  ratio, module's press / native      ${(inPage.module / nativeUs).toFixed(1)}`);
}

await browser.close();
await server.close();
for (const folder of Object.values(copies)) rmSync(folder, { recursive: true, force: true });
