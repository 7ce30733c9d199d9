// What may end the reading of a games file before its last byte
// (games_source.mjs); games.js turns each into the reading's status.
export const unreadable = "unreadable"; // the browser could not read the file
export const damaged = "damaged"; // an archive or compressed stream out of order
export const noPgn = "no PGN"; // a zip archive without a PGN file
export const cannotUnpack = "cannot unpack"; // this browser has no DecompressionStream
export const stopped = "stopped"; // the reader said no more, or the reading was cancelled
// A compression the page leaves to the desktop: { unsupported: "bzip2" |
// "xz" | "Zstandard" | "method" (any other of a zip's methods) }.
export const leftToDesktop = (format) => ({ unsupported: format });
