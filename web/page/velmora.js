// Binds the page to the rating module: one press of "Calculate My Rating"
// hands the four field texts and the decimal separator to the module, writes
// back what it answers, and shows its message in a modal dialog, each in the
// language shown (languages.js).
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function () {
    "use strict";

    var fieldNames = ["games", "won", "draw", "opponent"];
    var fields = {};
    fieldNames.forEach(function (name) {
        fields[name] = document.getElementById(name);
    });
    var results = document.getElementById("results");
    var button = document.getElementById("calculate");
    var dialog = document.getElementById("message");
    var messageText = document.getElementById("message-text");
    var unsupported = document.getElementById("unsupported");

    var languages = window.velmoraLanguages;

    // A field holds one line: text pasted or dropped into it keeps its first
    // line, where the browser's own handling would join the lines instead.
    function firstLineOnly(event, transfer) {
        if (!transfer) {
            return;
        }
        var text = transfer.getData("text/plain");
        var lineBreak = text.search(/[\r\n]/);
        if (lineBreak < 0) {
            return;
        }
        event.preventDefault();
        var field = event.target;
        field.focus();
        field.setRangeText(text.slice(0, lineBreak), field.selectionStart, field.selectionEnd, "end");
    }

    fieldNames.forEach(function (name) {
        fields[name].addEventListener("paste", function (event) {
            firstLineOnly(event, event.clipboardData);
        });
        fields[name].addEventListener("drop", function (event) {
            firstLineOnly(event, event.dataTransfer);
        });
    });

    // The form of the page that carries the module's bytes inside itself has
    // them in a data element; the site fetches them from beside the page. The
    // page's head preloads the module, and the request here is made as the
    // preload's is, a plain same-origin one with its cookies, so that the
    // browser hands over the preloaded response instead of fetching the
    // module again: WebKit does so only when the two requests carry the same
    // headers, and a CORS preload sends an Origin header that a same-origin
    // fetch does not.
    function moduleBytes() {
        var embedded = document.getElementById("velmora-wasm");
        if (embedded) {
            var text = atob(embedded.textContent.replace(/\s+/g, ""));
            var bytes = new Uint8Array(text.length);
            for (var i = 0; i < text.length; ++i) {
                bytes[i] = text.charCodeAt(i);
            }
            return Promise.resolve(bytes);
        }
        return fetch("velmora_module.wasm", { mode: "no-cors", credentials: "include" }).then(function (response) {
            if (!response.ok) {
                throw new Error("velmora_module.wasm: " + response.status);
            }
            return response.arrayBuffer();
        }).then(function (buffer) {
            return new Uint8Array(buffer);
        });
    }

    // The module's state stands on the page's root element ("ready" or
    // "unavailable") for whoever drives the page, tests among them.
    function cannotRun() {
        unsupported.hidden = false;
        button.disabled = true;
        document.documentElement.setAttribute("data-module", "unavailable");
    }

    var engine = typeof WebAssembly === "object" && typeof createEngine === "function"
        ? moduleBytes().then(function (bytes) {
            return createEngine({ wasmBinary: bytes });
        })
        : Promise.reject(new Error("no WebAssembly"));
    engine.then(function () {
        document.documentElement.setAttribute("data-module", "ready");
    }, cannotRun);

    // What the results area and the message dialog show, kept as the facts
    // the rating logic and the games reader handed over, so that a change of
    // language words them again in the new one.
    var initialText = results.textContent;
    var shownResults = function () {
        return languages.translate("TForm1", initialText);
    };
    var shownMessage = null;

    function showResults(lines) {
        shownResults = lines;
        var shown = lines();
        results.textContent = typeof shown === "string" ? shown : shown.join("\n");
    }

    // message: a line of the logic (engine.press's), or a function that gives
    // the text in the language shown.
    function showMessage(message) {
        shownMessage = typeof message === "function" ? message : function () {
            return languages.resultLine(message);
        };
        messageText.textContent = shownMessage();
        if (typeof dialog.showModal === "function") {
            // A second file's message, while the first's is still shown, replaces its text.
            if (!dialog.open) {
                dialog.showModal();
            }
        } else {
            window.alert(messageText.textContent);
        }
    }

    // answer: the fields, the results' lines (or a function that gives them
    // in the language shown) and the message, as engine.press answers.
    function show(answer) {
        fieldNames.forEach(function (name) {
            if (fields[name].value !== answer.fields[name]) {
                fields[name].value = answer.fields[name];
            }
        });
        var lines = answer.results;
        showResults(typeof lines === "function" ? lines : function () {
            return lines.map(languages.resultLine);
        });
        if (answer.message !== null) {
            showMessage(answer.message);
        }
    }

    languages.onChange(function () {
        showResults(shownResults);
        if (shownMessage) {
            messageText.textContent = shownMessage();
        }
    });
    languages.ready.then(function () {
        showResults(shownResults);
    });

    button.addEventListener("click", function () {
        // Read with the separator of the language shown, Persian and
        // Arabic-Indic digits as 0-9, as the window reads its fields.
        var separator = languages.decimalSeparator();
        var typed = {};
        fieldNames.forEach(function (name) {
            typed[name] = languages.withAsciiDigits(fields[name].value, separator);
        });
        engine.then(function (loaded) {
            var answer = loaded.press(typed, separator);
            // A field the logic left as it read it keeps its digits as typed.
            fieldNames.forEach(function (name) {
                if (answer.fields[name] === typed[name]) {
                    answer.fields[name] = fields[name].value;
                }
            });
            show(answer);
        });
    });

    // What the page's other scripts (the games reader's) build on: the
    // module once loaded, the fields and the results area as an answer
    // writes them, and the message dialog.
    window.velmoraPage = { engine: engine, show: show, showMessage: showMessage };

    // The dialog's one button is both its default and its cancel button:
    // Enter presses it, and Escape closes the dialog by itself.
    document.getElementById("message-ok").addEventListener("click", function () {
        dialog.close();
    });

    if ("serviceWorker" in navigator && !document.getElementById("velmora-wasm")) {
        navigator.serviceWorker.register("service-worker.js").catch(function () {
            // Without the worker the page still works; only not offline.
        });
    }
})();
