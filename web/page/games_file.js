// Reads a file the user gave into the games reader as its bytes come
// (games_source.js: slice by slice, and unpacked as they are read where the
// file is compressed), so that a collection of hundreds of megabytes is never
// held whole. Between two slices the thread is free (the browser reads each
// one asynchronously), so on the page's own thread the page keeps answering.
// Used by the reading worker and, where no worker can run, by the page itself.
//   readGamesFile(games, file, progress, done) -> { cancel() }
//     games: what openGames gave; progress(read, total) as the file's own
//     bytes are read (the compressed ones, for a compressed file);
//     done(status, method) once, with games.finish()'s status or the one that
//     ended the reading (games.statusOf's, for what games_source.js found);
//     method names the compression only the desktop unpacks.
(function (root) {
    "use strict";

    function readGamesFile(games, file, progress, done) {
        var cancelled = false;
        var status = 0;
        var source = readGamesSource(file, function (bytes) {
            status = games.read(bytes);
            return status === 0;
        }, function (read) {
            if (!cancelled) {
                progress(read, file.size);
            }
        });
        source.done.then(function (problem) {
            if (cancelled) {
                return;
            }
            if (problem === null) {
                done(games.finish());
            } else if (problem === "stopped") {
                done(status);
            } else if (problem.unsupported === "method") {
                done(games.statusOf("otherZipMethod"));
            } else if (problem.unsupported) {
                done(games.statusOf("leftToDesktop"), problem.unsupported);
            } else {
                done(games.statusOf(problem));
            }
        });
        return {
            cancel: function () {
                cancelled = true;
                source.cancel();
            },
        };
    }

    root.readGamesFile = readGamesFile;
})(typeof globalThis !== "undefined" ? globalThis : this);
