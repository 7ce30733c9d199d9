// The page's scripts made smaller for the download: terser (pinned in this
// folder's package-lock.json) drops the comments and the white space and
// shortens local names. The scripts share their top-level names with one
// another (classic scripts of one page), so those stay as written; so does
// what they may run on: nothing newer than the WebAssembly browsers' syntax.
// The same code gives the same output, so the build stays reproducible.
import { createRequire } from "node:module";

const { minify } = createRequire(import.meta.url)("terser");

export async function minified(code, name) {
    const result = await minify(code, { ecma: 5, compress: { passes: 2 }, mangle: true,
                                        format: { comments: false } });
    if (typeof result.code !== "string") throw new Error(`${name}: terser gave no code`);
    return result.code + "\n";
}
