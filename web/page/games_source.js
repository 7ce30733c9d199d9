// The bytes of a games file as the games reader takes them: a plain file
// slice by slice; a gzip file, or the PGN files of a zip archive, unpacked
// as they are read by the browser's own DecompressionStream. Nothing is held
// whole or unpacked whole. What a file is comes from its first bytes, not its
// name. Used by games_file.js, in the reading worker and on the page.
//   readGamesSource(file, take, progress) -> { done: Promise<problem | null>, cancel() }
//     take(bytes) -> whether to go on: the next bytes of PGN
//     progress(read): how many of the file's own bytes (compressed ones, for a
//       compressed file) have been read
//     done: null once every byte was taken, or what ended the reading:
//       "unreadable" (the browser could not read the file), "damagedArchive",
//       "archiveWithoutPgn" (a zip archive without a PGN file),
//       "browserCannotUnpack" (this browser has no DecompressionStream): the
//       module's names of these problems (pgn/games_problem.h); "stopped"
//       (take said no, or cancelled); or { unsupported: "bzip2" | "xz" |
//       "Zstandard" | "method" } for a compression the page does not unpack.
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function (root) {
    "use strict";

    // Each slice costs the browser a round of its own: 8 MiB slices read a
    // collection about twice as fast as 1 MiB ones, and the module parses one
    // in a few tens of milliseconds, short enough for the page's own thread.
    var sliceSize = 8 << 20;

    var unreadable = "unreadable";
    var damaged = "damagedArchive";
    var noPgn = "archiveWithoutPgn";
    var cannotUnpack = "browserCannotUnpack";
    var stopped = "stopped";

    function startsWith(bytes, at, signature) {
        if (at + signature.length > bytes.length) {
            return false;
        }
        for (var i = 0; i < signature.length; ++i) {
            if (bytes[at + i] !== signature[i]) {
                return false;
            }
        }
        return true;
    }

    // The compressions the desktop reads and the page leaves to it: no
    // decoder of them is part of the browser, and one of our own would
    // outweigh the rest of the page.
    var leftToTheDesktop = [
        { signature: [0x42, 0x5a, 0x68], format: "bzip2" },
        { signature: [0xfd, 0x37, 0x7a, 0x58, 0x5a, 0x00], format: "xz" },
        { signature: [0x28, 0xb5, 0x2f, 0xfd], format: "Zstandard" },
    ];
    var gzipSignature = [0x1f, 0x8b];
    var zipSignatures = [[0x50, 0x4b, 0x03, 0x04], [0x50, 0x4b, 0x05, 0x06]];

    function readGamesSource(file, take, progress) {
        var ended = false;
        var furthest = 0;
        // The last slice read, and where it starts: a gzip file written in
        // blocks has many members to a slice, each read from it.
        var kept = null;
        var keptAt = 0;

        function reached(offset) {
            if (offset > furthest) {
                furthest = offset;
                progress(Math.min(furthest, file.size));
            }
        }

        // The file's bytes from start to end.
        function readSlice(start, end) {
            if (kept && start >= keptAt && Math.min(end, file.size) <= keptAt + kept.length) {
                return Promise.resolve(kept.subarray(start - keptAt, end - keptAt));
            }
            return new Promise(function (resolve, reject) {
                var reader = new FileReader();
                reader.onload = function () {
                    var bytes = new Uint8Array(reader.result);
                    // The slices of the data are kept, not the records of a zip's directory.
                    if (end - start >= sliceSize) {
                        kept = bytes;
                        keptAt = start;
                    }
                    resolve(bytes);
                };
                reader.onerror = function () {
                    reject(unreadable);
                };
                try {
                    reader.readAsArrayBuffer(file.slice(start, end));
                } catch (error) {
                    reject(unreadable);
                }
            });
        }

        function give(bytes) {
            if (ended) {
                throw stopped;
            }
            if (bytes.length > 0 && !take(bytes)) {
                ended = true;
                throw stopped;
            }
        }

        // A plain file, or a zip entry stored as it is, from start to end.
        function readStored(start, end) {
            if (start >= end) {
                return Promise.resolve();
            }
            var to = Math.min(end, start + sliceSize);
            return readSlice(start, to).then(function (bytes) {
                if (ended) {
                    throw stopped;
                }
                // A file that shrank while being read ends where it ends.
                if (bytes.length === 0) {
                    reached(end);
                    return undefined;
                }
                reached(start + bytes.length);
                give(bytes);
                return readStored(start + bytes.length, end);
            });
        }

        // The bytes from start to end through a DecompressionStream of this
        // format; the first `skip` bytes unpacked are not given again. With
        // endsAt, each slice is asked where the compressed stream may end
        // first (from `from` on), and the stream is closed there. Resolves
        // with { unpacked, end }; rejects with { problem, unpacked }.
        function inflate(format, start, end, skip, endsAt, from) {
            var stream;
            try {
                stream = new DecompressionStream(format);
            } catch (error) {
                return Promise.reject({ problem: cannotUnpack, unpacked: 0 });
            }
            var writer = stream.writable.getWriter();
            var reader = stream.readable.getReader();
            var unpacked = 0;
            var closedAt = end;
            var failure = null;

            function fail(error) {
                if (failure === null) {
                    failure = error;
                }
            }

            function write(at) {
                if (ended) {
                    return Promise.reject(stopped);
                }
                if (at >= closedAt) {
                    return writer.close();
                }
                var to = Math.min(closedAt, at + sliceSize);
                // A few bytes past the slice, for a member's start at its end.
                return readSlice(at, endsAt ? Math.min(file.size, to + 16) : to).then(function (bytes) {
                    if (bytes.length === 0) {
                        closedAt = at;
                        return writer.close();
                    }
                    if (endsAt) {
                        var boundary = endsAt(bytes, at, Math.max(from, at), Math.min(to, at + bytes.length));
                        if (boundary >= 0) {
                            closedAt = boundary;
                            to = boundary;
                        }
                    }
                    to = Math.min(to, at + bytes.length);
                    reached(to);
                    return writer.write(bytes.subarray(0, to - at)).then(function () {
                        return write(to);
                    });
                });
            }

            function pump() {
                return reader.read().then(function (chunk) {
                    if (chunk.done) {
                        return undefined;
                    }
                    var bytes = chunk.value;
                    var seen = unpacked;
                    unpacked += bytes.length;
                    if (unpacked > skip) {
                        give(seen >= skip ? bytes : bytes.subarray(skip - seen));
                    }
                    return pump();
                });
            }

            var writing = write(start).then(null, function (error) {
                fail(error);
                return writer.abort(error).then(null, function () {});
            });
            var reading = pump().then(null, function (error) {
                fail(error);
                return reader.cancel(error).then(null, function () {});
            });
            return Promise.all([writing, reading]).then(function () {
                if (failure === null) {
                    return { unpacked: unpacked, end: closedAt };
                }
                // The stream's own errors are TypeErrors: the data is damaged.
                var problem = failure === unreadable || failure === stopped ? failure : damaged;
                throw { problem: problem, unpacked: unpacked, end: closedAt };
            });
        }

        // Where a gzip member may start, from `from` up to `to`: its magic
        // bytes, deflate, no reserved flags, and the extra flags and the
        // system that writers put there. Inside compressed data this is
        // about one place in 10^11; where it is one all the same, the member
        // is read again to the next such place.
        function memberStart(bytes, offset, from, to) {
            for (var at = from - offset; at + offset < to; ++at) {
                at = bytes.indexOf(0x1f, at);
                if (at < 0 || at + offset >= to) {
                    return -1;
                }
                if (at + 10 <= bytes.length && bytes[at + 1] === 0x8b && bytes[at + 2] === 0x08 &&
                    (bytes[at + 3] & 0xe0) === 0 && (bytes[at + 8] === 0 || bytes[at + 8] === 2 ||
                    bytes[at + 8] === 4) && (bytes[at + 9] <= 13 || bytes[at + 9] === 255)) {
                    return at + offset;
                }
            }
            return -1;
        }

        // A gzip file: one member after another (a file written in parts, or
        // by a tool that writes blocks), each through a stream of its own,
        // as a browser's stream takes one member and calls what follows it
        // damaged. The smallest member is 20 bytes.
        function readGzip(start, from, skip) {
            if (start >= file.size) {
                return Promise.resolve();
            }
            return inflate("gzip", start, file.size, skip, memberStart, from).then(function (member) {
                return readGzip(member.end, member.end + 20, 0);
            }, function (failure) {
                if (failure.problem !== damaged || failure.end >= file.size) {
                    throw failure.problem;
                }
                // Closed where no member started: the member again, to the
                // next such place, its bytes given so far not given again.
                return readGzip(start, failure.end + 1, Math.max(skip, failure.unpacked));
            });
        }

        // The little-endian numbers of a zip's records; a 64-bit one as far
        // as a number holds it exactly.
        function u16(bytes, at) {
            return bytes[at] | (bytes[at + 1] << 8);
        }
        function u32(bytes, at) {
            return (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24)) >>> 0;
        }
        function u64(bytes, at) {
            return u32(bytes, at) + u32(bytes, at + 4) * 4294967296;
        }

        function check(condition) {
            if (!condition) {
                throw damaged;
            }
        }

        // The zip's central directory: where it is, from the record at the
        // file's end (and the ZIP64 one where its numbers do not fit).
        function findDirectory() {
            var tailStart = Math.max(0, file.size - (0xffff + 22 + 20));
            return readSlice(tailStart, file.size).then(function (tail) {
                var at = tail.length - 22;
                while (at >= 0 && !startsWith(tail, at, [0x50, 0x4b, 0x05, 0x06])) {
                    --at;
                }
                check(at >= 0);
                var directory = { entries: u16(tail, at + 10), size: u32(tail, at + 12), offset: u32(tail, at + 16) };
                if (directory.entries !== 0xffff && directory.size !== 0xffffffff &&
                    directory.offset !== 0xffffffff) {
                    return directory;
                }
                var locator = at - 20;
                check(locator >= 0 && startsWith(tail, locator, [0x50, 0x4b, 0x06, 0x07]));
                var recordAt = u64(tail, locator + 8);
                check(recordAt + 56 <= file.size);
                return readSlice(recordAt, recordAt + 56).then(function (record) {
                    check(startsWith(record, 0, [0x50, 0x4b, 0x06, 0x06]));
                    return { entries: u64(record, 32), size: u64(record, 40), offset: u64(record, 48) };
                });
            });
        }

        var nameDecoder = new TextDecoder("utf-8");

        // Files named *.pgn, in any case and any folder, hold games; the
        // "._" files macOS adds beside each file hold its attributes.
        function holdsGames(name) {
            var base = name.slice(Math.max(name.lastIndexOf("/"), name.lastIndexOf("\\")) + 1);
            return base.slice(0, 2) !== "._" && /\.pgn$/i.test(base);
        }

        // The entries of the directory that hold games, in its order.
        function gamesEntries(directory) {
            check(directory.offset + directory.size <= file.size);
            return readSlice(directory.offset, directory.offset + directory.size).then(function (bytes) {
                var entries = [];
                var at = 0;
                for (var n = 0; n < directory.entries; ++n) {
                    check(at + 46 <= bytes.length && startsWith(bytes, at, [0x50, 0x4b, 0x01, 0x02]));
                    var nameSize = u16(bytes, at + 28);
                    var extraSize = u16(bytes, at + 30);
                    var next = at + 46 + nameSize + extraSize + u16(bytes, at + 32);
                    check(next <= bytes.length);
                    var entry = {
                        flags: u16(bytes, at + 8),
                        method: u16(bytes, at + 10),
                        size: u32(bytes, at + 20),
                        offset: u32(bytes, at + 42),
                        name: nameDecoder.decode(bytes.subarray(at + 46, at + 46 + nameSize)),
                    };
                    // ZIP64's sizes and offset, those that did not fit.
                    for (var extra = at + 46 + nameSize; extra + 4 <= at + 46 + nameSize + extraSize;) {
                        var id = u16(bytes, extra);
                        var length = u16(bytes, extra + 2);
                        if (id === 0x0001) {
                            var field = extra + 4;
                            if (u32(bytes, at + 24) === 0xffffffff) {
                                field += 8;
                            }
                            if (entry.size === 0xffffffff) {
                                entry.size = u64(bytes, field);
                                field += 8;
                            }
                            if (entry.offset === 0xffffffff) {
                                entry.offset = u64(bytes, field);
                            }
                        }
                        extra += 4 + length;
                    }
                    if (holdsGames(entry.name) && !/[\/\\]$/.test(entry.name)) {
                        entries.push(entry);
                    }
                    at = next;
                }
                if (entries.length === 0) {
                    throw noPgn;
                }
                return entries;
            });
        }

        var zipMethods = { 12: "bzip2", 14: "method", 93: "Zstandard", 95: "xz" };

        // One entry's bytes, unpacked; one file's last line, without its line
        // end, must not run into the next file's first.
        function readEntry(entry, index) {
            check(entry.offset + 30 <= file.size);
            return readSlice(entry.offset, entry.offset + 30).then(function (header) {
                check(startsWith(header, 0, [0x50, 0x4b, 0x03, 0x04]));
                check((entry.flags & 1) === 0);
                var start = entry.offset + 30 + u16(header, 26) + u16(header, 28);
                var end = start + entry.size;
                check(end <= file.size);
                if (index > 0) {
                    give(new Uint8Array([0x0a]));
                }
                if (entry.method === 0) {
                    return readStored(start, end);
                }
                if (entry.method !== 8) {
                    throw { unsupported: zipMethods[entry.method] || "method" };
                }
                return inflate("deflate-raw", start, end, 0, null, 0).then(null, function (failure) {
                    throw failure.problem;
                });
            });
        }

        function readZip() {
            return findDirectory().then(gamesEntries).then(function (entries) {
                var chain = Promise.resolve();
                entries.forEach(function (entry, index) {
                    chain = chain.then(function () {
                        return readEntry(entry, index);
                    });
                });
                return chain;
            });
        }

        function readAll() {
            return readSlice(0, Math.min(file.size, sliceSize)).then(function (bytes) {
                kept = bytes;
                keptAt = 0;
                for (var i = 0; i < leftToTheDesktop.length; ++i) {
                    if (startsWith(bytes, 0, leftToTheDesktop[i].signature)) {
                        throw { unsupported: leftToTheDesktop[i].format };
                    }
                }
                if (startsWith(bytes, 0, gzipSignature)) {
                    return readGzip(0, 20, 0);
                }
                if (startsWith(bytes, 0, zipSignatures[0]) || startsWith(bytes, 0, zipSignatures[1])) {
                    return readZip();
                }
                return readStored(0, file.size);
            });
        }

        var done = readAll().then(function () {
            return null;
        }, function (problem) {
            // A record out of its place is a damaged archive; anything else
            // thrown here is the reading's own.
            return typeof problem === "string" || (problem && problem.unsupported) ? problem : damaged;
        });
        return {
            done: done,
            cancel: function () {
                ended = true;
            },
        };
    }

    root.readGamesSource = readGamesSource;
})(typeof globalThis !== "undefined" ? globalThis : this);
