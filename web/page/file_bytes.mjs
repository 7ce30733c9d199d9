// A file's bytes, read a range at a time as the browser hands them over
// (FileReader in a page or worker; the Blob's own arrayBuffer where there is
// none, as under node). The last large range read stays at hand: a gzip file
// written in blocks has many members to a slice, each read from it.
//   fileBytes(file, largeRange) -> { size, read(start, end, keep) -> Promise<Uint8Array> }
//     a range of largeRange bytes or more is kept, as is one read with keep;
//     rejects with "unreadable" where the browser cannot read the file.
import { unreadable } from "./source_problems.mjs";

function readRange(blob) {
    if (typeof FileReader !== "function") return blob.arrayBuffer().then((buffer) => new Uint8Array(buffer));
    return new Promise((resolve, reject) => {
        const reader = new FileReader();
        reader.onload = () => resolve(new Uint8Array(reader.result));
        reader.onerror = () => reject(unreadable);
        reader.readAsArrayBuffer(blob);
    });
}

export function fileBytes(file, largeRange) {
    let kept = null;
    let keptAt = 0;
    return {
        size: file.size,
        read(start, end, keep = false) {
            if (kept && start >= keptAt && Math.min(end, file.size) <= keptAt + kept.length)
                return Promise.resolve(kept.subarray(start - keptAt, end - keptAt));
            let reading;
            try {
                reading = readRange(file.slice(start, end));
            } catch {
                return Promise.reject(unreadable);
            }
            return reading.then((bytes) => {
                // The slices of the data are kept, not the records of a zip's directory.
                if (keep || end - start >= largeRange) {
                    kept = bytes;
                    keptAt = start;
                }
                return bytes;
            }, () => {
                throw unreadable;
            });
        },
    };
}
