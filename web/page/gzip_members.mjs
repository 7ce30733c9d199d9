// A gzip file is one member after another (a file written in parts, or by a
// tool that writes blocks); a browser's DecompressionStream takes one member
// and calls what follows it damaged, so each member is unpacked by a stream of
// its own, from where it may start.

// The smallest member: its header and trailer around an empty deflate block.
export const smallestMember = 20;

// Where in the file a gzip member may start, from `from` up to `to` (file
// offsets; bytes is the file's from offset on): its magic bytes, deflate, no
// reserved flags, and the extra flags and the system that writers put there;
// -1 where none may. Inside compressed data this is about one place in
// 10^11; where it is one all the same, the member is read again to the next
// such place (games_source.mjs).
export function memberStart(bytes, offset, from, to) {
    for (let at = from - offset; at + offset < to; ++at) {
        at = bytes.indexOf(0x1f, at);
        if (at < 0 || at + offset >= to) return -1;
        if (at + 10 <= bytes.length && bytes[at + 1] === 0x8b && bytes[at + 2] === 0x08 &&
            (bytes[at + 3] & 0xe0) === 0 && (bytes[at + 8] === 0 || bytes[at + 8] === 2 || bytes[at + 8] === 4) &&
            (bytes[at + 9] <= 13 || bytes[at + 9] === 255)) {
            return at + offset;
        }
    }
    return -1;
}
