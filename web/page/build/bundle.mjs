// The page's ES modules bundled into the scripts a browser runs: esbuild
// (pinned in this folder's package-lock.json) joins an entry and every
// module it imports into one classic script, a function that runs at once,
// so each module's names stay its own and the page adds none to the window's
// scope but those it sets itself. The syntax is lowered to what the
// WebAssembly browsers run, and terser (minify.mjs) makes it smaller. The
// same sources give the same script, byte for byte: esbuild names the
// modules by their paths from the repository, and terser drops those names
// with the comments.
import { createRequire } from "node:module";
import path from "node:path";

import { minified } from "./minify.mjs";

const esbuild = createRequire(import.meta.url)("esbuild");

// The first browsers with WebAssembly. Their destructuring, default arguments,
// for-of loops and template literals fall short of the standard only in
// corners the page does not use (esbuild would refuse to lower the first three
// otherwise, and the last it would write as calls): those stay as written.
const target = ["chrome57", "edge16", "firefox52", "safari11"];
const supported = { "default-argument": true, destructuring: true, "for-of": true, "template-literal": true };

// entry: a module's path, or { contents, name } for an entry written here
// (its imports relative to the page's folder). built: what the build puts in
// the place of two modules, as JSON: englishCatalog (english_catalog.mjs)
// and languages (language_list.mjs).
export async function bundled(repositoryRoot, entry, built) {
    const pageDir = path.join(repositoryRoot, "web/page");
    const builtModule = (file, name, json) => ({
        name: file,
        setup(build) {
            build.onLoad({ filter: new RegExp(`[/\\\\]${file.replace(".", "\\.")}$`) }, () => ({
                contents: `export const ${name} = ${json};\n`, loader: "js" }));
        },
    });
    const entryOptions = typeof entry === "string"
        ? { entryPoints: [path.join(pageDir, entry)] }
        : { stdin: { contents: entry.contents, resolveDir: pageDir, sourcefile: entry.name, loader: "js" } };
    const result = await esbuild.build({
        ...entryOptions,
        absWorkingDir: repositoryRoot,
        bundle: true,
        write: false,
        format: "iife",
        target,
        supported,
        charset: "utf8",
        legalComments: "none",
        logLevel: "silent",
        plugins: [builtModule("english_catalog.mjs", "englishCatalog", built.englishCatalog),
                  builtModule("language_list.mjs", "languages", built.languages)],
    });
    const name = typeof entry === "string" ? entry : entry.name;
    if (result.outputFiles.length !== 1) throw new Error(`${name}: esbuild gave ${result.outputFiles.length} files`);
    return minified(result.outputFiles[0].text, name);
}
