// A second way to fill the four fields: a PGN file of the user's games,
// chosen with "Open games (PGN)…", dropped on the page, or handed over by the
// system to the installed site. The file is read in the browser and goes
// nowhere. A reading that lasts shows how far it is after a second, with a
// way to cancel; a collection of several players asks whose games to count.
// After the choice the fields hold the tally and the results area says what
// was read; the user presses "Calculate My Rating" as always. A file that
// gives nothing to count leaves the fields and the results as they were and
// shows the reader's message.
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function () {
    "use strict";

    var page = window.velmoraPage;
    var openButton = document.getElementById("open-games");
    var fileInput = document.getElementById("games-file");
    var progressDialog = document.getElementById("reading");
    var progressLabel = document.getElementById("reading-label");
    var progressBar = document.getElementById("reading-progress");
    var cancelButton = document.getElementById("reading-cancel");

    var progressDelay = 1000;
    var busy = false;
    var reading = null;
    var progressTimer = 0;

    function closeProgress() {
        clearTimeout(progressTimer);
        if (progressDialog.open) {
            progressDialog.close();
        }
    }

    function showProgress(read, total) {
        progressBar.max = total > 0 ? total : 1;
        progressBar.value = read;
    }

    function finished() {
        closeProgress();
        reading = null;
        busy = false;
    }

    function cancel() {
        if (reading) {
            reading.cancel();
            finished();
            openButton.focus();
        }
    }

    function apply(collection, index) {
        if (index < 0) {
            collection.close();
            finished();
            return;
        }
        collection.choose(index).then(function (chosen) {
            collection.close();
            finished();
            if (chosen === null) {
                return;
            }
            page.show({ fields: chosen.fields, results: chosen.summary, message: null });
            document.getElementById("calculate").focus();
        });
    }

    // A file the browser would not even hand over, said in the reader's words.
    function unreadable(fileName) {
        page.engine.then(function (loaded) {
            if (!busy) {
                var games = openGames(loaded.module);
                page.showMessage(games.message(games.unreadable, fileName));
            }
        });
    }

    function open(file) {
        if (busy || !file) {
            return;
        }
        busy = true;
        progressLabel.textContent = "Reading " + file.name;
        showProgress(0, file.size);
        progressTimer = setTimeout(function () {
            if (reading && typeof progressDialog.showModal === "function") {
                progressDialog.showModal();
            }
        }, progressDelay);
        var current = readGames(file, page.engine, showProgress);
        reading = current;
        current.done.then(function (collection) {
            if (reading !== current) {
                return;
            }
            reading = null;
            closeProgress();
            if (collection.message !== undefined) {
                finished();
                page.showMessage(collection.message);
            } else if (collection.inEveryGame >= 0) {
                apply(collection, collection.inEveryGame);
            } else {
                choosePlayer(collection).then(function (index) {
                    apply(collection, index);
                });
            }
        });
    }

    page.engine.then(function () {
        openButton.disabled = false;
    }, function () {
        openButton.disabled = true;
    });

    openButton.addEventListener("click", function () {
        fileInput.value = "";
        fileInput.click();
    });
    fileInput.addEventListener("change", function () {
        open(fileInput.files && fileInput.files[0]);
    });

    cancelButton.addEventListener("click", cancel);
    progressDialog.addEventListener("cancel", function (event) {
        event.preventDefault();
        cancel();
    });

    // A file dragged over the page may be dropped anywhere on it; text dragged
    // into a field is the field's own business.
    function carriesFiles(event) {
        var types = event.dataTransfer ? event.dataTransfer.types : null;
        return !!types && Array.prototype.indexOf.call(types, "Files") >= 0;
    }
    document.addEventListener("dragover", function (event) {
        if (carriesFiles(event)) {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        }
    });
    document.addEventListener("drop", function (event) {
        if (carriesFiles(event)) {
            event.preventDefault();
            open(event.dataTransfer.files[0]);
        }
    });

    // The installed site opens the PGN files the system hands it.
    if ("launchQueue" in window) {
        window.launchQueue.setConsumer(function (parameters) {
            if (parameters.files && parameters.files.length > 0) {
                var handle = parameters.files[0];
                handle.getFile().then(open, function () {
                    unreadable(handle.name);
                });
            }
        });
    }
})();
