// The page's scripts made smaller for the download: terser (pinned in this
// folder's package-lock.json) drops the comments and the white space and
// shortens names. A bundle (bundle.mjs) is one function that runs at once, so
// its names are all local; the service worker's top-level names stay as
// written (mangle's default). The same code gives the same output, so the
// build stays reproducible.
import { createRequire } from "node:module";

const { minify } = createRequire(import.meta.url)("terser");

export async function minified(code, name) {
    const result = await minify(code, { ecma: 2015, compress: { passes: 2 }, mangle: true,
                                        format: { comments: false } });
    if (typeof result.code !== "string") throw new Error(`${name}: terser gave no code`);
    return result.code + "\n";
}
