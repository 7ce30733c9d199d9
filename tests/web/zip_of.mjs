// Zip archives for the page's tests, written here byte by byte.
import { crc32, deflateRawSync } from "node:zlib";

// A zip archive of these entries, as zip tools write one: each entry's local
// header and data, then the central directory; in ZIP64's form, where every
// size and offset is in the 64-bit records. An entry: { name, text, stored }
// (stored: as it is, else deflated), or with method, another method's number
// whose data is the text as it is, and flags (bit 0: encrypted).
export function zipOf(entries, { zip64 = false } = {}) {
    const parts = [];
    const directory = [];
    let offset = 0;
    const number = (size, value) => {
        const bytes = Buffer.alloc(size);
        if (size === 8) bytes.writeBigUInt64LE(BigInt(value));
        else if (size === 4) bytes.writeUInt32LE(value);
        else bytes.writeUInt16LE(value);
        return bytes;
    };
    const big = (value) => (zip64 ? 0xffffffff : value);
    for (const { name, text, stored = false, method = stored ? 0 : 8, flags = 0x0800 } of entries) {
        const data = Buffer.from(text);
        const packed = method === 8 ? deflateRawSync(data) : data;
        const fileName = Buffer.from(name);
        const common = [number(2, 45), number(2, flags), number(2, method), number(4, 0), number(4, crc32(data))];
        const extra = zip64 ? Buffer.concat([number(2, 1), number(2, 24), number(8, data.length), number(8, packed.length),
                                             number(8, offset)]) : Buffer.alloc(0);
        const local = Buffer.concat([number(4, 0x04034b50), ...common, number(4, packed.length), number(4, data.length),
                                     number(2, fileName.length), number(2, 0), fileName]);
        directory.push(Buffer.concat([number(4, 0x02014b50), number(2, 45), ...common, number(4, big(packed.length)),
                                      number(4, big(data.length)), number(2, fileName.length), number(2, extra.length),
                                      number(2, 0), number(2, 0), number(2, 0), number(4, 0), number(4, big(offset)),
                                      fileName, extra]));
        parts.push(local, packed);
        offset += local.length + packed.length;
    }
    const central = Buffer.concat(directory);
    const tail = [];
    if (zip64) {
        tail.push(number(4, 0x06064b50), number(8, 44), number(2, 45), number(2, 45), number(4, 0), number(4, 0),
                  number(8, entries.length), number(8, entries.length), number(8, central.length), number(8, offset),
                  number(4, 0x07064b50), number(4, 0), number(8, offset + central.length), number(4, 1));
    }
    const count = zip64 ? 0xffff : entries.length;
    tail.push(number(4, 0x06054b50), number(2, 0), number(2, 0), number(2, count), number(2, count),
              number(4, big(central.length)), number(4, big(offset)), number(2, 0));
    return Buffer.concat([...parts, central, ...tail]);
}
