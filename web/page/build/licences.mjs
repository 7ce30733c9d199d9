// The licences of what the page carries: Velmora itself, and GNU GMP, GNU MPFR,
// Emscripten's runtime and Unicode's case folding data compiled into its
// module, each with its version, where its exact source is, and the licence
// texts in full.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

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

function sourceNote(source) {
    return `Its exact source is Debian's source package <code>${escapeHtml(source.name)}</code>, version ` +
           `<code>${escapeHtml(source.version)}</code> (<code>apt-get source ${escapeHtml(source.name)}=` +
           `${escapeHtml(source.version)}</code>, or from snapshot.debian.org).`;
}

function licenceText(id, title, text) {
    return `<h2 id="${id}">${escapeHtml(title)}</h2>\n<pre>${escapeHtml(text.trimEnd())}</pre>\n`;
}

// repositoryRoot: for the project's LICENSE; version: Velmora's.
export function licencesHtml(repositoryRoot, version) {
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
    return `<h1>Licences</h1>
<p>Velmora ${escapeHtml(version)} is free software: you can redistribute it and/or modify it under the
terms of the <a href="#gpl-3">GNU General Public License</a> as published by the Free Software
Foundation, either version 3 of the License, or (at your option) any later version. It is
distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the
implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.</p>
<p>This page runs Velmora's rating logic compiled to WebAssembly together with these libraries and data:</p>
<ul>
<li>GNU GMP ${escapeHtml(gmp.upstream)}, under the <a href="#lgpl-3">GNU Lesser General Public
License, version 3</a> (GMP may also be used under the GNU General Public License, version 2 or
later). ${sourceNote(gmp)}</li>
<li>GNU MPFR ${escapeHtml(mpfr.upstream)}, under the <a href="#lgpl-3">GNU Lesser General Public
License, version 3</a> or later. ${sourceNote(mpfr)}</li>
<li>Emscripten ${escapeHtml(emscripten.upstream)}: the module's loader and the C and C++ runtime
libraries compiled into it, under the <a href="#mit">MIT licence</a>, with the C library from
musl under <a href="#musl">its MIT licence</a>. ${sourceNote(emscripten)}</li>
<li>The Unicode Character Database ${escapeHtml(unicodeData.upstream)}: the games reader compares
players' names with tables made from its <code>CaseFolding.txt</code> and <code>UnicodeData.txt</code>, under
<a href="#unicode">the Unicode data files' licence</a>. ${sourceNote(unicodeData)}</li>
</ul>
<p>Velmora's source, with the script that builds this page, may be used to rebuild the page with
other versions of these libraries.</p>
${licenceText("gpl-3", "GNU General Public License, version 3", gpl3)}${licenceText("lgpl-3", "GNU Lesser General Public License, version 3", lgpl3)}${licenceText("mit", "Emscripten: MIT licence", mit)}${licenceText("musl", "musl", musl)}${licenceText("unicode", "Unicode data files", unicode)}`;
}
