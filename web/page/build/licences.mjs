// The licences of what the page carries: Velmora itself, and GNU GMP, GNU MPFR,
// Emscripten's runtime and Unicode's case folding data compiled into its
// module, each with its version, where its exact source is, and the licence
// texts in full.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { runInNewContext } from "node:vm";

// The texts the build translates, as built_texts.js holds them for lupdate.
export const builtTexts = runInNewContext(`${readFileSync(new URL("built_texts.js", import.meta.url), "utf8")}
builtTexts`, { QT_TRANSLATE_NOOP: (context, source) => source });
const texts = builtTexts;

export function escapeHtml(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// The Debian source package a library's development package was built from,
// with its version ("gmp 2:6.2.1+dfsg1-1.1"), and the upstream version in it.
function debianSource(binaryPackage) {
    // One line per installed architecture of the package; all name one source.
    const source = execFileSync("dpkg-query", ["-W", "-f=${source:Package} ${source:Version}\n", binaryPackage],
                                { encoding: "utf8" }).split("\n")[0];
    const [name, version] = source.split(" ");
    if (!name || !version) throw new Error(`${binaryPackage}: no source package known to dpkg`);
    const upstream = version.replace(/^\d+:/, "").replace(/-[^-]*$/, "").replace(/[+~]dfsg.*$/, "");
    return { name, version, upstream };
}

// A translated sentence, escaped, with HTML for %1, %2 ...
function sentence(translated, ...parts) {
    return escapeHtml(translated).replace(/%([1-9])/g, (marker, digit) => parts[Number(digit) - 1] ?? marker);
}

function sourceNote(tr, source) {
    const code = (text) => `<code dir="ltr">${escapeHtml(text)}</code>`;
    return sentence(tr(texts.source), code(source.name), code(source.version),
                    code(`apt-get source ${source.name}=${source.version}`));
}

function licenceText(id, title, text) {
    // In English whatever the page's language, read left to right.
    return `<h2 id="${id}" lang="en" dir="ltr">${escapeHtml(title)}</h2>\n` +
           `<pre lang="en" dir="ltr">${escapeHtml(text.trimEnd())}</pre>\n`;
}

// repositoryRoot: for the project's LICENSE; version: Velmora's; languages:
// [language, translate(context, source), direction], English first: the
// page's own sentences in each, one block a language, every block but
// English's hidden until the page's language script shows its own.
export function licencesHtml(repositoryRoot, version, languages) {
    const gmp = debianSource("libgmp-dev");
    const mpfr = debianSource("libmpfr-dev");
    const emscripten = debianSource("emscripten");
    const gpl3 = readFileSync(`${repositoryRoot}/LICENSE`, "utf8");
    const lgpl3 = readFileSync("/usr/share/common-licenses/LGPL-3", "utf8");
    const musl = readFileSync("/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT", "utf8");
    const unicodeData = debianSource("unicode-data");
    const unicode = readFileSync("/usr/share/doc/unicode-data/copyright", "utf8");
    const mit = `Copyright 2010-2022 The Emscripten Authors

Permission is hereby granted, free of charge, to any person obtaining a copy of
this software and associated documentation files (the "Software"), to deal in
the Software without restriction, including without limitation the rights to
use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of
the Software, and to permit persons to whom the Software is furnished to do so,
subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
`;
    // Names, file names and commands keep their own order inside a sentence
    // of the other direction: an element with a direction is isolated.
    const link = (id, text) => `<a href="#${id}">${escapeHtml(text)}</a>`;
    const named = (id, text) => `<a href="#${id}" dir="ltr">${escapeHtml(text)}</a>`;
    const intro = ([language, translate, direction]) => {
        const tr = (source) => translate("Licences", source);
        const lang = language.replace("_", "-");
        return `<div class="licences-intro" data-language="${language}" lang="${lang}" dir="${direction}"` +
               `${language === "en" ? "" : " hidden"}>
<h1>${escapeHtml(translate("Page", "Licences"))}</h1>
<p>${sentence(tr(texts.freeSoftware), escapeHtml(version), named("gpl-3", "GNU General Public License"))}</p>
<p>${sentence(tr(texts.runs))}</p>
<ul>
<li>${sentence(tr(texts.gmp), escapeHtml(gmp.upstream),
               named("lgpl-3", "GNU Lesser General Public License, version 3"), sourceNote(tr, gmp))}</li>
<li>${sentence(tr(texts.mpfr), escapeHtml(mpfr.upstream),
               named("lgpl-3", "GNU Lesser General Public License, version 3"), sourceNote(tr, mpfr))}</li>
<li>${sentence(tr(texts.emscripten), escapeHtml(emscripten.upstream), link("mit", tr(texts.mit)),
               link("musl", tr(texts.musl)), sourceNote(tr, emscripten))}</li>
<li>${sentence(tr(texts.unicode), escapeHtml(unicodeData.upstream), "<code dir=\"ltr\">CaseFolding.txt</code>",
               "<code dir=\"ltr\">UnicodeData.txt</code>", link("unicode", tr(texts.unicodeLicence)),
               sourceNote(tr, unicodeData))}</li>
</ul>
<p>${sentence(tr(texts.rebuild))}</p>
</div>
`;
    };
    return `${languages.map(intro).join("")}${licenceText("gpl-3", "GNU General Public License, version 3", gpl3)}${licenceText("lgpl-3", "GNU Lesser General Public License, version 3", lgpl3)}${licenceText("mit", "Emscripten: MIT licence", mit)}${licenceText("musl", "musl", musl)}${licenceText("unicode", "Unicode data files", unicode)}`;
}
