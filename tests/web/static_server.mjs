// A static file server for the site folder on a free localhost port: what any
// static host does, with the content types a browser needs for the module.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";

const contentTypes = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm", ".png": "image/png", ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
};

// port: a port to listen on again, or a free one; refuse: paths answered
// "not found" as if they were missing (a file that cannot load); delay: ms
// each answer waits, as over a network rather than on this machine.
export async function serveFolder(folder, port = 0, { refuse = [], delay = 0 } = {}) {
    const served = [];
    const server = createServer(async (request, response) => {
        const url = new URL(request.url, "http://localhost");
        served.push(url.pathname);
        let name = decodeURIComponent(url.pathname);
        if (name.endsWith("/")) name += "index.html";
        const file = path.join(folder, path.normalize(name));
        try {
            if (!file.startsWith(folder + path.sep)) throw new Error("outside the folder");
            if (refuse.includes(url.pathname)) throw new Error("refused");
            const body = await readFile(file);
            if (delay > 0) await new Promise((resolve) => setTimeout(resolve, delay));
            response.writeHead(200, { "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream" });
            response.end(body);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain" });
            response.end("not found");
        }
    });
    await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
    const listening = server.address().port;
    return {
        url: `http://127.0.0.1:${listening}/`,
        port: listening,
        served,
        close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}
