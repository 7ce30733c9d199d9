// One reading of a games file, wherever it runs: in the site's worker, off the
// page's thread; or on the page's thread in slices where no worker may run
// (the single file opened from disk: its Content Security Policy names no
// worker source, and a page from file:// may not start one), or where the
// worker could not load its module.
//   readGames(file, engine, progress) -> { done: Promise<collection>, cancel() }
//     engine: the page's engine (its module reads on the page's thread)
//     progress(read, total): after each slice
//     collection: { problem: { name, source }, method } for a file that gives
//       nothing to count (games.problem's, and the compression's name for
//       one only the desktop unpacks), or
//       { players: { names, played }, inEveryGame, matching(typed) -> Promise<Uint32Array>,
//         choose(index) -> Promise<{ fields, summary } | null>, close() }
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function (root) {
    "use strict";

    // The site has its files beside the page; the single file has none.
    function workerPossible() {
        return typeof Worker === "function" && !document.getElementById("velmora-wasm") &&
            location.protocol !== "file:";
    }

    // The reading's own scripts: part of the single file; in the site they
    // are the worker's, and the page loads them only when it reads itself.
    function readingScripts() {
        if (typeof readGamesFile === "function") {
            return Promise.resolve(true);
        }
        return Promise.all(["games_source.js", "games_file.js"].map(function (name) {
            return new Promise(function (resolve) {
                var script = document.createElement("script");
                script.src = name;
                script.onload = function () {
                    resolve(true);
                };
                script.onerror = function () {
                    resolve(false);
                };
                document.head.appendChild(script);
            });
        })).then(function (loaded) {
            return loaded.indexOf(false) < 0;
        });
    }

    function readOnPage(file, engine, progress) {
        var games = null;
        var reading = null;
        var cancelled = false;
        var done = Promise.all([engine, readingScripts()]).then(function (ready) {
            var loaded = ready[0];
            return new Promise(function (resolve) {
                if (cancelled) {
                    return;
                }
                if (!ready[1]) {
                    games = openGames(loaded.module);
                    var unreadable = games.problem(games.statusOf("unreadable"));
                    games.close();
                    resolve({ problem: unreadable });
                    return;
                }
                games = openGames(loaded.module);
                reading = readGamesFile(games, file, progress, function (status, method) {
                    if (status !== 0) {
                        var problem = games.problem(status);
                        games.close();
                        resolve({ problem: problem, method: method });
                        return;
                    }
                    resolve({
                        players: games.players(),
                        inEveryGame: games.playerInEveryGame(),
                        matching: function (typed) {
                            return Promise.resolve(games.matching(typed));
                        },
                        choose: function (index) {
                            return Promise.resolve(games.choose(index));
                        },
                        close: function () {
                            games.close();
                        },
                    });
                });
            });
        });
        return {
            done: done,
            cancel: function () {
                cancelled = true;
                if (reading) {
                    reading.cancel();
                    games.close();
                }
            },
        };
    }

    function readInWorker(file, engine, progress) {
        var worker;
        try {
            worker = new Worker("games_worker.js");
        } catch (error) {
            return readOnPage(file, engine, progress);
        }
        var fallback = null;
        var serial = 0;
        var waiting = {};
        var answered = false;
        var done = new Promise(function (resolve) {
            function onPage() {
                worker.terminate();
                fallback = readOnPage(file, engine, progress);
                fallback.done.then(resolve);
            }
            worker.onerror = function (event) {
                event.preventDefault();
                if (!answered) {
                    onPage();
                }
            };
            worker.onmessage = function (event) {
                var answer = event.data;
                if (answer.progress !== undefined) {
                    progress(answer.progress, answer.total);
                } else if (answer.failed) {
                    onPage();
                } else if (answer.status !== undefined) {
                    answered = true;
                    if (answer.status !== 0) {
                        worker.terminate();
                        resolve({ problem: answer.problem, method: answer.method });
                        return;
                    }
                    resolve({
                        players: answer.players,
                        inEveryGame: answer.inEveryGame,
                        matching: function (typed) {
                            serial += 1;
                            var asked = serial;
                            worker.postMessage({ filter: typed, serial: asked });
                            return new Promise(function (answer) {
                                waiting[asked] = answer;
                            });
                        },
                        choose: function (index) {
                            worker.postMessage({ choose: index });
                            return new Promise(function (answer) {
                                waiting.chosen = answer;
                            });
                        },
                        close: function () {
                            worker.terminate();
                        },
                    });
                } else if (answer.matching !== undefined) {
                    // Only the answer to the latest text counts.
                    var matched = waiting[answer.serial];
                    delete waiting[answer.serial];
                    if (matched && answer.serial === serial) {
                        matched(answer.matching);
                    }
                } else if (answer.chosen !== undefined) {
                    waiting.chosen(answer.chosen);
                }
            };
            worker.postMessage({ read: file });
        });
        return {
            done: done,
            cancel: function () {
                worker.terminate();
                if (fallback) {
                    fallback.cancel();
                }
            },
        };
    }

    root.readGames = function (file, engine, progress) {
        return workerPossible() ? readInWorker(file, engine, progress) : readOnPage(file, engine, progress);
    };
})(typeof globalThis !== "undefined" ? globalThis : this);
