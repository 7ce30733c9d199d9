// The king's drawings are paletted PNGs on a pink background (red 255, green
// 51, blue 153) that the desktop button draws as transparent. A browser draws
// every pixel, so the page's copies carry a transparency chunk (tRNS) that makes
// that palette entry transparent; the pixels themselves stay as drawn.

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const background = [255, 51, 153];

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const typeAndData = Buffer.concat([Buffer.from(type, "latin1"), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(typeAndData));
    return Buffer.concat([length, typeAndData, crc]);
}

function chunksOf(png) {
    if (!png.subarray(0, 8).equals(signature)) throw new Error("not a PNG file");
    const chunks = [];
    for (let at = 8; at < png.length; ) {
        const length = png.readUInt32BE(at);
        chunks.push({ type: png.toString("latin1", at + 4, at + 8), bytes: png.subarray(at, at + 12 + length),
                      data: png.subarray(at + 8, at + 8 + length) });
        at += 12 + length;
    }
    return chunks;
}

export function withTransparentBackground(png, name) {
    const chunks = chunksOf(png);
    if (chunks.some((c) => c.type === "tRNS")) throw new Error(`${name}: already has a transparency chunk`);
    const palette = chunks.find((c) => c.type === "PLTE");
    if (!palette) throw new Error(`${name}: not a paletted PNG`);
    const entries = palette.data.length / 3;
    const alpha = Buffer.alloc(entries, 255);
    let found = 0;
    for (let i = 0; i < entries; ++i) {
        if (background.every((value, channel) => palette.data[3 * i + channel] === value)) {
            alpha[i] = 0;
            ++found;
        }
    }
    if (found === 0) throw new Error(`${name}: no pink background in its palette`);
    // tRNS follows PLTE and comes before the image data.
    const out = [signature];
    for (const c of chunks) {
        out.push(c.bytes);
        if (c.type === "PLTE") out.push(chunk("tRNS", alpha));
    }
    return Buffer.concat(out);
}
