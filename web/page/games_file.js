// Reads a file the user gave into the games reader slice by slice, so that a
// collection of hundreds of megabytes is never held whole: each slice is read
// by the browser, handed to the module and dropped. Between two slices the
// thread is free (the browser reads each one asynchronously), so on the
// page's own thread the page keeps answering. Used by the reading worker and,
// where no worker can run, by the page itself.
//   readGamesFile(games, file, progress, done) -> { cancel() }
//     games: what openGames gave; progress(read, total) after each slice;
//     done(status) once, with games.finish()'s status or the one that ended
//     the reading (games.unreadable when the browser could not read the file).
(function (root) {
    "use strict";

    // Each slice costs the browser a round of its own: 8 MiB slices read a
    // collection about twice as fast as 1 MiB ones, and the module parses one
    // in a few tens of milliseconds, short enough for the page's own thread.
    var sliceSize = 8 << 20;

    function readGamesFile(games, file, progress, done) {
        var offset = 0;
        var cancelled = false;

        function next() {
            if (offset >= file.size) {
                done(games.finish());
                return;
            }
            var reader = new FileReader();
            reader.onload = function () {
                if (cancelled) {
                    return;
                }
                var bytes = new Uint8Array(reader.result);
                var status = games.read(bytes);
                // A file that shrank while being read ends where it ends.
                offset = bytes.length > 0 ? offset + bytes.length : file.size;
                progress(Math.min(offset, file.size), file.size);
                if (status !== 0) {
                    done(status);
                } else {
                    next();
                }
            };
            reader.onerror = function () {
                if (!cancelled) {
                    done(games.unreadable);
                }
            };
            try {
                reader.readAsArrayBuffer(file.slice(offset, offset + sliceSize));
            } catch (error) {
                done(games.unreadable);
            }
        }

        next();
        return {
            cancel: function () {
                cancelled = true;
            },
        };
    }

    root.readGamesFile = readGamesFile;
})(typeof globalThis !== "undefined" ? globalThis : this);
