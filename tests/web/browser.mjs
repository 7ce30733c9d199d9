// Debian's chromium, headless and shut off from every network service of its
// own, driven by playwright-core (which never downloads a browser here), and
// the page's two built forms.
import { chromium } from "playwright-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

// The folder scripts/web.sh builds the page into (velmora.html and site/).
export const pageBuild = path.resolve(process.env.VELMORA_PAGE_BUILD ?? "build-web/page");
export const singleFileUrl = pathToFileURL(path.join(pageBuild, "velmora.html")).href;
export const siteDir = path.join(pageBuild, "site");

const chromiumFlags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync", "--disable-default-apps",
                       "--disable-domain-reliability", "--no-default-browser-check"];

// A browser with a profile of its own in a fresh folder, removed on close.
export async function launchBrowser(options = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), "velmora-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        // Chromium's sandbox cannot start as root; playwright then passes --no-sandbox.
        chromiumSandbox: process.getuid?.() !== 0,
        args: [...chromiumFlags, ...(options.args ?? [])],
        viewport: options.viewport ?? { width: 1024, height: 768 },
        locale: options.locale ?? "en-US",
        colorScheme: options.colorScheme ?? "light",
        deviceScaleFactor: options.deviceScaleFactor ?? 1,
        isMobile: options.isMobile ?? false,
        hasTouch: options.hasTouch ?? false,
        serviceWorkers: options.serviceWorkers ?? "allow",
    });
    const requests = [];
    context.on("request", (request) => requests.push(request.url()));
    const close = async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { context, requests, close };
}

// Opens a page and collects what should never happen in it: a script error, a
// console error (a refused Content Security Policy among them) or a page crash.
export async function openPage(context, url) {
    // A fresh tab each time, so one case's page cannot leak into the next.
    for (const old of context.pages()) await old.close();
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warning") problems.push(`console: ${message.text()}`);
    });
    page.on("crash", () => problems.push("the page crashed"));
    await page.goto(url);
    await waitUntilReady(page);
    return { page, problems };
}

// The page is ready when its module has loaded (or failed to).
export async function waitUntilReady(page) {
    await page.waitForSelector("html[data-module]", { state: "attached" });
}

export async function resultLines(page) {
    const text = await page.locator("#results").textContent();
    return text === "" ? [] : text.split("\n");
}

export async function fieldValues(page) {
    return page.evaluate(() => ["games", "won", "draw", "opponent"].map((id) => document.getElementById(id).value));
}

// Types the four texts as a user does and presses the button.
export async function press(page, texts) {
    const ids = ["games", "won", "draw", "opponent"];
    for (let i = 0; i < ids.length; ++i) await page.fill(`#${ids[i]}`, texts[i]);
    await page.click("#calculate");
    await settle(page);
}

// Lets the press's answer (a promise's continuation) be written.
export async function settle(page) {
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

export const typicalPress = ["20", "12", "4", "1800"];
export const typicalLines = ["You've won 70% of your games.", "Your rating is between 1946 and 1953 elo.",
                             "You're a strong club player!"];
export const initialLines = ["Tip: Enter 0 if you don't know your opponents ", "rating", "", "", "",
                             "Velmora version 0.1", "Free software: GNU GPL v3 or later"];
