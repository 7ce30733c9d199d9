// What a games file is, from its first bytes, not its name: PGN as it is, a
// gzip file, a zip archive, or a compression the page leaves to the desktop.
import { leftToDesktop } from "./source_problems.mjs";

// Whether bytes hold signature at at.
export function startsWith(bytes, at, signature) {
    if (at + signature.length > bytes.length) return false;
    return signature.every((byte, i) => bytes[at + i] === byte);
}

// The compressions the desktop reads and the page leaves to it: no decoder of
// them is part of the browser, and one of our own would outweigh the rest of
// the page.
const leftToTheDesktop = [
    { signature: [0x42, 0x5a, 0x68], format: "bzip2" },
    { signature: [0xfd, 0x37, 0x7a, 0x58, 0x5a, 0x00], format: "xz" },
    { signature: [0x28, 0xb5, 0x2f, 0xfd], format: "Zstandard" },
];
const gzipSignature = [0x1f, 0x8b];
export const zipLocalHeader = [0x50, 0x4b, 0x03, 0x04];
export const zipEndRecord = [0x50, 0x4b, 0x05, 0x06];

// "plain", "gzip" or "zip"; or the problem of a compression left to the desktop.
export function containerOf(firstBytes) {
    for (const { signature, format } of leftToTheDesktop)
        if (startsWith(firstBytes, 0, signature)) return leftToDesktop(format);
    if (startsWith(firstBytes, 0, gzipSignature)) return "gzip";
    // An empty archive is its end record alone.
    if (startsWith(firstBytes, 0, zipLocalHeader) || startsWith(firstBytes, 0, zipEndRecord)) return "zip";
    return "plain";
}
