// Builds the page in its two forms from web/page and the built module:
//   OUT/site/      the page with its files apart, a manifest and a service worker
//   OUT/velmora.html  one self-contained file: loader, module, scripts, style and
//                     pictures inside, for opening from disk
// Usage: node web/page/build/build.mjs MODULE_DIR OUT_DIR
// MODULE_DIR holds velmora_module.js and velmora_module.wasm; the page's binding
// is web/module/engine.js. The folder above it holds page_inputs.json, which
// CMake configures (web/CMakeLists.txt): the version and the languages. The
// output depends on its inputs alone: no time stamps, files in a fixed order.

import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { catalogJson, keyOf, pageCatalogs } from "./catalogs.mjs";
import { builtTexts, escapeHtml, licencesHtml } from "./licences.mjs";
import { minified } from "./minify.mjs";

const pageDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const repositoryRoot = path.resolve(pageDir, "../..");
const [moduleDir, outDir] = process.argv.slice(2);
if (!moduleDir || !outDir) {
    console.error("usage: node build.mjs MODULE_DIR OUT_DIR");
    process.exit(2);
}

const read = (file) => readFileSync(file);
const readText = (file) => readFileSync(file, "utf8");
const sha256 = (data, encoding) => createHash("sha256").update(data).digest(encoding);

// Replaces each marker, which must occur exactly once, so a changed template
// cannot leave a part out unnoticed.
function fill(text, replacements, name) {
    for (const [marker, value] of replacements) {
        const parts = text.split(marker);
        if (parts.length !== 2) throw new Error(`${name}: "${marker}" occurs ${parts.length - 1} times, not once`);
        text = parts[0] + value + parts[1];
    }
    return text;
}

// The version of the CMake project and its languages, English first, each
// { code, name, direction }; and the results area's initial lines as the
// desktop window's layout has them, with the version in place of its %1.
const { version, languages } = JSON.parse(readText(`${moduleDir}/../page_inputs.json`));
const memo = /name="memoInfo">[\s\S]*?<property name="plainText">\s*<string(?: [^>]*)?>([\s\S]*?)<\/string>/
    .exec(readText(`${repositoryRoot}/ui/mainUnit.ui`));
if (!memo) throw new Error("ui/mainUnit.ui: no initial text of memoInfo");
const initialSource = memo[1].replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">").replace(/&amp;/g, "&");
const initialLines = initialSource.split("\n");
if (initialLines.length !== 7 || initialLines[5] !== "Velmora version %1")
    throw new Error("ui/mainUnit.ui: the initial lines do not name the version (%1) in their sixth line");
const initialText = initialSource.replace("%1", version);

const picture = (name) => read(`${repositoryRoot}/ui/pictures/${name}`);
const kingSides = [20, 25, 30, 35, 40];
const kings = new Map(kingSides.map((side) => [`king-${side}.png`, picture(`king-${side}.png`)]));
const icons = new Map(["velmora-32.png", "velmora-128.png", "velmora-256.png"].map((name) => [name, picture(name)]));
icons.set("velmora.svg", read(`${repositoryRoot}/packaging/velmora.svg`));

// Every script as it is downloaded: made smaller (minify.mjs).
const script = (file) => minified(readText(file), path.basename(file));
const loader = await script(`${moduleDir}/velmora_module.js`);
const wasm = read(`${moduleDir}/velmora_module.wasm`);
const engine = await script(`${repositoryRoot}/web/module/engine.js`);
const gamesInterface = await script(`${repositoryRoot}/web/module/games.js`);
// The catalogs of every language, from the .ts files; English's (its plural
// forms alone) goes into the page's language script itself.
const catalogs = pageCatalogs(repositoryRoot, languages.map((language) => language.code));
// The catalogs give the results area's first lines with %1 for the version;
// the page looks them up by the text it shows, the version in place.
const initialKey = keyOf("TForm1", initialSource);
for (const catalog of catalogs.values()) {
    catalog.texts = Object.fromEntries(Object.entries(catalog.texts).map(([key, text]) =>
        key === initialKey ? [keyOf("TForm1", initialText), text.replace("%1", version)] : [key, text]));
}
const translated = [...catalogs.keys()].filter((language) => language !== "en");
const languagesScript = await minified(fill(readText(`${pageDir}/languages.js`),
                                            [['/*@ENGLISH_CATALOG@*/{ direction: "ltr", texts: {} }',
                                              catalogJson(catalogs.get("en"))]], "languages.js"), "languages.js");
const pageScript = await script(`${pageDir}/velmora.js`);
// The games reader's scripts in the page, in the order the page runs them;
// the worker's script runs only in the site. The reading's own scripts are
// the worker's in the site, and the page's only where no worker reads (loaded
// then, so that a first visit does not fetch them); the single file holds
// them all.
const gamesScriptNames = ["games_reading.js", "player_chooser.js", "velmora_games.js"];
const readingScriptNames = ["games_source.js", "games_file.js"];
const gamesScripts = await Promise.all(gamesScriptNames.map(async (name) => [name, await script(`${pageDir}/${name}`)]));
const readingScripts = await Promise.all(readingScriptNames.map(async (name) => [name,
                                                                                await script(`${pageDir}/${name}`)]));
const gamesWorker = await script(`${pageDir}/games_worker.js`);
const style = readText(`${pageDir}/velmora.css`);
const licences = licencesHtml(repositoryRoot, version,
                              [...catalogs].map(([language, catalog]) => [language, catalog.translate,
                                                                          catalog.direction]));

// The king in every drawn size; the browser picks the one its screen needs.
const kingSrcset = (source) => kingSides.map((side) => `${source(`king-${side}.png`)} ${side}w`).join(", ");
const kingImage = (source) =>
    `<img src="${source("king-20.png")}" srcset="${kingSrcset(source)}" sizes="1.82em" alt="" width="20" height="20">`;

const indexTemplate = readText(`${pageDir}/index.html`);
const common = [
    ["@INITIAL_LINES@", escapeHtml(initialText)],
];
const kingMarkup = '<img src="king-20.png" alt="" width="20" height="20">';

// ---- The site ----
const policy = (directives) => directives.join("; ");
const sitePolicy = policy(["default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'",
                           "img-src 'self'", "connect-src 'self'", "manifest-src 'self'", "worker-src 'self'",
                           "base-uri 'none'", "form-action 'none'"]);
const licencesPolicy = policy(["default-src 'none'", "script-src 'self'", "style-src 'self'", "img-src 'self'",
                               "connect-src 'self'",
                               "base-uri 'none'", "form-action 'none'"]);

const siteFiles = new Map();
siteFiles.set("index.html", fill(indexTemplate, [...common, ["@CONTENT_SECURITY_POLICY@", sitePolicy],
                                                 [kingMarkup, kingImage((name) => name)]], "index.html"));
siteFiles.set("licences.html", fill(readText(`${pageDir}/licences.html`),
                                    [["@CONTENT_SECURITY_POLICY@", licencesPolicy], ["@LICENCES@", licences]],
                                    "licences.html"));
siteFiles.set("velmora.css", style);
siteFiles.set("languages.js", languagesScript);
siteFiles.set("velmora.js", pageScript);
// A catalog a language, fetched for the language shown only; the service
// worker keeps them all.
for (const language of translated)
    siteFiles.set(`languages/velmora_${language}.json`, catalogJson(catalogs.get(language)));
siteFiles.set("engine.js", engine);
siteFiles.set("games.js", gamesInterface);
for (const [name, code] of [...readingScripts, ...gamesScripts]) siteFiles.set(name, code);
siteFiles.set("games_worker.js", gamesWorker);
siteFiles.set("velmora_module.js", loader);
siteFiles.set("velmora_module.wasm", wasm);
const manifest = readText(`${pageDir}/manifest.webmanifest`);
siteFiles.set("manifest.webmanifest", manifest);
// The manifest of each language: its description translated, the language
// and its direction named; the page links the one of the language shown.
// Beside the catalogs, so its addresses are one folder up.
const describedIn = (language) => {
    const fields = JSON.parse(manifest);
    const catalog = catalogs.get(language);
    if (fields.description !== builtTexts.description)
        throw new Error("manifest.webmanifest: its description is not the one built_texts.js translates");
    const description = catalog.translate("Manifest", fields.description);
    const up = (address) => (address.startsWith("./") ? `.${address}` : `../${address}`);
    return `${JSON.stringify({ lang: language.replace("_", "-"), dir: catalog.direction, ...fields, description,
                               start_url: up(fields.start_url), scope: up(fields.scope),
                               file_handlers: fields.file_handlers.map((handler) => ({ ...handler,
                                                                                     action: up(handler.action) })),
                               icons: fields.icons.map((icon) => ({ ...icon, src: up(icon.src) })) }, null, 2)}\n`;
};
for (const language of translated)
    siteFiles.set(`languages/manifest_${language}.webmanifest`, describedIn(language));
for (const [name, bytes] of [...kings, ...icons]) siteFiles.set(name, bytes);

// The worker's cache is named after the version and every other file's
// contents, so any change to the site makes a new worker and a new cache.
const cachedNames = [...siteFiles.keys()].sort();
const contents = createHash("sha256");
for (const name of cachedNames) contents.update(name).update("\0").update(sha256(siteFiles.get(name), "hex"));
const cacheName = `velmora-${version}-${contents.digest("hex").slice(0, 16)}`;
siteFiles.set("service-worker.js", await minified(fill(readText(`${pageDir}/service-worker.js`),
                                                      [["@CACHE_NAME@", cacheName],
                                                       ["@SITE_FILES@", JSON.stringify(cachedNames)]],
                                                      "service-worker.js"), "service-worker.js"));

// ---- The single file ----
const dataUri = (name, bytes) =>
    `data:${name.endsWith(".svg") ? "image/svg+xml" : "image/png"};base64,${bytes.toString("base64")}`;
const embedded = (name) => dataUri(name, kings.get(name) ?? icons.get(name));
const inlineScript = (code, name) => {
    if (/<\/script/i.test(code) || /<!--/.test(code)) throw new Error(`${name} cannot stand inside a script element`);
    return code;
};
// Three scripts: the loader, the module's interfaces and the page's own, each
// of the two last the site's files one after the other (each is a function
// that runs at once, so joined they run as they would apart).
const joined = (codes) => codes.map((code) => code.replace(/\n*$/, "\n")).join("");
const scripts = [inlineScript(loader, "velmora_module.js"),
                 inlineScript(joined([engine, gamesInterface]), "engine.js and games.js"),
                 inlineScript(joined([languagesScript, pageScript,
                                      ...[...readingScripts, ...gamesScripts].map(([, code]) => code)]),
                              "languages.js, velmora.js and the games scripts")];
// Every language's catalog, read by languages.js (data, which the browser
// does not run).
const allCatalogs = `{${translated.map((language) =>
    `${JSON.stringify(language)}:${catalogJson(catalogs.get(language))}`).join(",\n")}}`;
const scriptHashes = scripts.map((code) => `'sha256-${sha256(code, "base64")}'`);
const singlePolicy = policy(["default-src 'none'", `script-src ${scriptHashes.join(" ")} 'wasm-unsafe-eval'`,
                             `style-src 'sha256-${sha256(style, "base64")}'`, "img-src data:",
                             "base-uri 'none'", "form-action 'none'"]);
const wasmBase64 = wasm.toString("base64").replace(/.{1,76}/g, "$&\n");
const single = fill(indexTemplate, [
    ...common,
    ["@CONTENT_SECURITY_POLICY@", singlePolicy],
    ['<link rel="icon" href="velmora-32.png" sizes="32x32">',
     `<link rel="icon" href="${embedded("velmora-32.png")}" sizes="32x32">`],
    ['<link rel="apple-touch-icon" href="velmora-256.png">\n', ""],
    ['<link rel="manifest" href="manifest.webmanifest">\n', ""],
    ['<link rel="preload" href="velmora_module.wasm" as="fetch">\n', ""],
    ['<link rel="stylesheet" href="velmora.css">', `<style>${style}</style>`],
    ['<script src="velmora_module.js" defer></script>\n<script src="engine.js" defer></script>\n' +
     '<script src="languages.js" defer></script>\n<script src="velmora.js" defer></script>\n<script src="games.js" defer></script>\n' +
     gamesScriptNames.map((name) => `<script src="${name}" defer></script>\n`).join(""), ""],
    ['<img src="velmora-32.png"', `<img src="${embedded("velmora-32.png")}"`],
    [kingMarkup, kingImage(embedded)],
    ['<a id="licences-link" href="licences.html">', '<a id="licences-link" href="#licences">'],
    ["</body>", `<section id="licences" class="licences">
<p><a href="#">Velmora</a></p>
${licences}</section>
<script type="application/json" id="velmora-catalogs">
${allCatalogs}</script>
<script type="application/octet-stream" id="velmora-wasm">
${wasmBase64}</script>
${scripts.map((code) => `<script>${code}</script>`).join("\n")}
</body>`],
], "velmora.html");

rmSync(outDir, { recursive: true, force: true });
mkdirSync(`${outDir}/site/languages`, { recursive: true });
for (const [name, data] of siteFiles) writeFileSync(`${outDir}/site/${name}`, data);
writeFileSync(`${outDir}/velmora.html`, single);
console.log(`Built ${outDir}/velmora.html and ${outDir}/site/ (${siteFiles.size} files, cache ${cacheName})`);
