// The page in the user's language: the first of the browser's languages
// (navigator.languages, in order) that the page speaks, English otherwise,
// or the one the address names (#lang=de), which the language control beside
// "Licences" writes there, so a bookmark keeps it; the page stores nothing.
// The texts it shares with the desktop window are the window's own
// translations, and the page's own texts are a set of their own
// (translations/page): the build turns both into one catalog a language,
// which the site fetches for the language shown only (English needs none)
// and the single file carries for every language. The rating logic and the
// games reader hand over facts, with the source texts of the window's
// catalogs they are worded with (estimate/result_texts.h,
// pgn/reading_texts.h); the page words them as the window does
// (ui/result_lines.cpp, ui/reading_texts_shown.cpp): names, file names and
// numbers in them isolated for the bidirectional algorithm.
//
// For the page's other scripts, and for whoever drives the page (tests):
//   velmoraLanguages.show(language) -> Promise   the page in that language
//       ("de", "pt_BR", "en"; anything else is English), as the control
//       and the address do; resolves once every text on the page is shown
//       in it. The address's #lang= follows.
//   velmoraLanguages.shown() -> the language shown ("en", "de", ...)
//   velmoraLanguages.ready -> Promise   the first language shown
//   velmoraLanguages.translate(context, source[, count]) -> its text in the
//       language shown (context and source as in the .ts catalogs)
//   velmoraLanguages.resultLine(line) -> a line of the rating logic (or its
//       message), engine.press's { numbers, source }, as the window shows it
//   velmoraLanguages.readingMessage(problem, method, fileName) -> why
//       fileName gives nothing to count (games.problem's { name, source };
//       method: the compression's name, for one the desktop alone unpacks)
//   velmoraLanguages.readingSummary(summary, name, fileName) -> the lines
//       about what was read of the player name from fileName (games.choose's
//       summary: { counts, sources })
//   velmoraLanguages.gamesCount(played) -> the chooser's "%n games"
//   velmoraLanguages.decimalSeparator() -> the one the fields are read with
//   velmoraLanguages.withAsciiDigits(text, separator) -> text with Persian
//       and Arabic-Indic digits as 0-9 and U+066B as separator
//   velmoraLanguages.onChange(callback)   called after each change of language
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function (root) {
    "use strict";

    // Marks the page's own texts for lupdate, which finds them here
    // (translations/update.sh); each stands for its context and source.
    function QT_TRANSLATE_NOOP(context, source) {
        return [context, source];
    }

    var pageTexts = {
        licences: QT_TRANSLATE_NOOP("Page", "Licences"),
        language: QT_TRANSLATE_NOOP("Page", "Language"),
        openGames: QT_TRANSLATE_NOOP("Page", "Open games (PGN)…"),
        unsupported: QT_TRANSLATE_NOOP("Page", "This browser cannot run Velmora: it needs WebAssembly, " +
                                               "which it does not have or does not allow here."),
        results: QT_TRANSLATE_NOOP("Page", "Results"),
        outOfRoom: QT_TRANSLATE_NOOP("Page", "%1 holds more players than this browser gives the page room for."),
        cannotUnpack: QT_TRANSLATE_NOOP("Page", "%1 is compressed, and this browser cannot unpack it: " +
                                                "unpack it first."),
        otherMethod: QT_TRANSLATE_NOOP("Page", "%1 is compressed in a way the page cannot unpack: " +
                                               "unpack it first, or open it in Velmora on the desktop."),
        leftToDesktop: QT_TRANSLATE_NOOP("Page", "%1 is compressed with %2, which the page cannot unpack: " +
                                                 "unpack it first, or open it in Velmora on the desktop."),
    };

    // The window's texts the page shows too (translations/velmora_*.ts, and
    // Qt's catalogs for its buttons).
    var reading = "velmora::ReadingTexts";
    var windowTexts = {
        games: ["TForm1", "Games Played:"],
        won: ["TForm1", "Games Won:"],
        draw: ["TForm1", "Draws:"],
        opponent: ["TForm1", "Opponents Rating:"],
        calculate: ["TForm1", "Calculate My Rating"],
        title: ["TForm1", "Velmora"],
        chooser: ["velmora::PlayerChooser", "Choose a Player"],
        whose: ["velmora::PlayerChooser", "&Whose games? Type to narrow the list:"],
        gamesCount: ["velmora::PlayerListModel", "%n games"],
        progress: ["velmora::ReadingProgress", "Reading %1\n%2 of %3"],
        direction: ["QGuiApplication", "QT_LAYOUT_DIRECTION"],
        // Qt's own, from Qt's catalogs as the window's buttons show them.
        ok: ["QPlatformTheme", "OK"],
        cancel: ["QPlatformTheme", "Cancel"],
    };

    // The page's own problems (pgn/games_problem.h's names), which the
    // window never meets; %1 is the file's name, %2 the compression's.
    var ownProblems = {
        outOfRoom: pageTexts.outOfRoom,
        browserCannotUnpack: pageTexts.cannotUnpack,
        otherZipMethod: pageTexts.otherMethod,
        leftToDesktop: pageTexts.leftToDesktop,
    };

    // Every language, each named in itself (languages.cmake's, in its order).
    var languages = [
        ["en", "English"], ["es", "Español"], ["ru", "Русский"], ["de", "Deutsch"], ["fr", "Français"],
        ["pt_BR", "Português (Brasil)"], ["tr", "Türkçe"], ["it", "Italiano"], ["pl", "Polski"],
        ["uk", "Українська"], ["zh_CN", "简体中文"], ["ar", "العربية"], ["fa", "فارسی"],
    ];
    var known = {};
    languages.forEach(function (language) {
        known[language[0]] = true;
    });

    // The plural forms of the catalogs are in the order of Qt's rules, which
    // for these languages is that of Unicode's categories: Arabic's six are
    // zero, one, two, few, many, other; Russian's, Ukrainian's and Polish's
    // three one, few, many; the others' two one, other. A category a
    // language's catalog has no form for ("many" for a million in French and
    // Spanish, "other" for fractions in Russian) takes the last form, as Qt's
    // rules do; a language of one form always takes it.
    var pluralOrders = {
        2: ["one", "other"],
        3: ["one", "few", "many"],
        6: ["zero", "one", "two", "few", "many", "other"],
    };

    var catalogs = {};
    // English's catalog holds only its plural forms; the build puts it here.
    catalogs.en = /*@ENGLISH_CATALOG@*/{ direction: "ltr", texts: {} };
    var current = "en";
    var listeners = [];

    function bcp47(language) {
        return language.replace("_", "-");
    }

    function pluralForm(language, forms, count) {
        if (forms.length === 1) {
            return forms[0];
        }
        var category = "other";
        try {
            category = new Intl.PluralRules(bcp47(language)).select(count);
        } catch (error) {
            category = count === 1 ? "one" : "other";
        }
        var place = (pluralOrders[forms.length] || []).indexOf(category);
        return forms[place >= 0 ? place : forms.length - 1];
    }

    // The catalogs name each text by a short hash of its context and source
    // (FNV-1a over its UTF-16 units, in base 36), as the build does
    // (web/page/build/catalogs.mjs), which makes sure no two collide.
    function keyOf(context, source) {
        var text = context + "\u0004" + source;
        var hash = 0x811c9dc5;
        for (var i = 0; i < text.length; ++i) {
            hash ^= text.charCodeAt(i);
            hash = Math.imul(hash, 0x01000193) >>> 0;
        }
        return hash.toString(36);
    }

    // The text of context and source in the language shown, with %n in the
    // plural form count takes, and count in the digits 0-9 in its place.
    function translate(context, source, count) {
        var catalog = catalogs[current] || catalogs.en;
        var key = keyOf(context, source);
        var text = catalog.texts[key];
        if (text === undefined) {
            text = catalogs.en.texts[key] || source;
        }
        if (typeof text !== "string") {
            text = pluralForm(catalog === catalogs.en ? "en" : current, text, count);
        }
        if (count !== undefined) {
            text = text.replace(/%n/g, String(count));
        }
        return text;
    }

    function text(pair, count) {
        return translate(pair[0], pair[1], count);
    }

    // Sets %1, %2 ... into text, each once, in one pass (so a name holding
    // "%2" stays as it is), as QString's arg does.
    function withArguments(text, values) {
        return text.replace(/%([1-9])/g, function (marker, digit) {
            var value = values[Number(digit) - 1];
            return value === undefined ? marker : value;
        });
    }

    function rightToLeft() {
        return current !== "en" && catalogs[current] && catalogs[current].direction === "rtl";
    }

    // A name, a file name or a number inside a translated line, isolated
    // (FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE); English lines are
    // left as they are.
    function isolated(text) {
        return current === "en" ? text : "\u2068" + text + "\u2069";
    }

    // A line of the rating logic in the language shown: its kind's text with
    // its numbers set in, in the digits 0-9; isolated in a right-to-left
    // language, so that a minus sign stays before its digits.
    function resultLine(line) {
        var numbers = line.numbers.map(function (number) {
            return rightToLeft() ? isolated(String(number)) : String(number);
        });
        return withArguments(translate("ResultLines", line.source), numbers);
    }

    function readingMessage(problem, method, fileName) {
        var file = isolated(fileName);
        if (problem.source) {
            return withArguments(translate(reading, problem.source), [file]);
        }
        var own = ownProblems[problem.name] || pageTexts.otherMethod;
        return withArguments(text(own), [file, method || ""]);
    }

    // The reader's counts for one player, in the order of its source texts:
    // played, unfinished, not played out, other variants, left out; then the
    // text between the reasons.
    function readingSummary(summary, name, fileName) {
        var counts = summary.counts;
        var sources = summary.sources;
        var shown = [withArguments(translate(reading, sources[0], counts[0]),
                                   [isolated(name), isolated(fileName)])];
        if (counts[4] === 0) {
            return shown;
        }
        var why = [];
        for (var reason = 1; reason <= 3; ++reason) {
            if (counts[reason] !== 0) {
                why.push(translate(reading, sources[reason], counts[reason]));
            }
        }
        shown.push(withArguments(translate(reading, sources[4], counts[4]),
                                 [why.join(translate(reading, sources[5]))]));
        return shown;
    }

    function gamesCount(played) {
        return text(windowTexts.gamesCount, played);
    }

    // A caption's mnemonic (&W, or a translation's "(&W)") means nothing here.
    function withoutMnemonic(caption) {
        return caption.replace(/\s*\(&[^)]\)/, "").replace(/&(.)/g, "$1");
    }

    // The locale the numbers are read in, as the window takes it: the
    // browser's own where it is of the language shown or the page speaks
    // English (so a region keeps its separator), the language's otherwise.
    function numbersLocale() {
        var browser = navigator.language || "en";
        if (current === "en" || browser.split("-")[0].toLowerCase() === current.split("_")[0]) {
            return browser;
        }
        return bcp47(current);
    }

    // One ASCII character, or "." for anything else (Arabic's and Persian's
    // own separator among them), as the window takes the locale's.
    function decimalSeparator() {
        var separator = ".";
        try {
            var parts = new Intl.NumberFormat(numbersLocale()).formatToParts(1.5);
            for (var i = 0; i < parts.length; ++i) {
                if (parts[i].type === "decimal") {
                    separator = parts[i].value;
                }
            }
        } catch (error) {
            return ".";
        }
        return separator.length === 1 && separator.charCodeAt(0) < 0x80 ? separator : ".";
    }

    // Persian digits (U+06F0..U+06F9), Arabic-Indic ones (U+0660..U+0669) and
    // the Arabic decimal separator (U+066B) read as the fields' ASCII ones
    // (ui/native_digits.cpp); every other character stays.
    function withAsciiDigits(text, separator) {
        return String(text).replace(/[\u0660-\u0669\u06f0-\u06f9\u066b]/g, function (character) {
            var code = character.charCodeAt(0);
            if (code === 0x066b) {
                return separator;
            }
            return String.fromCharCode(0x30 + (code >= 0x06f0 ? code - 0x06f0 : code - 0x0660));
        });
    }

    // The page's language from the browser's, in their order: a language the
    // page speaks by its whole tag, or else by its language alone; Chinese
    // as Simplified Chinese, Portuguese as Brazilian.
    function fromBrowser(tags) {
        for (var i = 0; i < tags.length; ++i) {
            var parts = String(tags[i]).split(/[-_]/);
            var language = parts[0].toLowerCase();
            var region = parts.length > 1 ? parts[parts.length - 1].toUpperCase() : "";
            if (known[language + "_" + region]) {
                return language + "_" + region;
            }
            if (known[language]) {
                return language;
            }
            if (language === "zh") {
                return "zh_CN";
            }
            if (language === "pt") {
                return "pt_BR";
            }
        }
        return "en";
    }

    function fromAddress() {
        var named = /(?:^#|&)lang=([A-Za-z_-]+)/.exec(location.hash);
        return named ? fromBrowser([named[1]]) : null;
    }

    // The single file carries every catalog; the site has one file a
    // language beside the page.
    function catalog(language) {
        if (catalogs[language]) {
            return Promise.resolve(catalogs[language]);
        }
        var embedded = document.getElementById("velmora-catalogs");
        if (embedded) {
            var all = JSON.parse(embedded.textContent);
            Object.keys(all).forEach(function (name) {
                catalogs[name] = all[name];
            });
            return Promise.resolve(catalogs[language]);
        }
        return fetch("languages/velmora_" + language + ".json").then(function (response) {
            if (!response.ok) {
                throw new Error(language + ": " + response.status);
            }
            return response.json();
        }).then(function (loaded) {
            catalogs[language] = loaded;
            return loaded;
        });
    }

    function byId(id) {
        return document.getElementById(id);
    }

    function setText(element, value) {
        if (element && element.textContent !== value) {
            element.textContent = value;
        }
    }

    function setAttribute(element, name, value) {
        if (element) {
            element.setAttribute(name, value);
        }
    }

    // A button's text beside its picture.
    function setButtonText(button, value) {
        if (!button) {
            return;
        }
        var node = button.lastChild;
        if (node && node.nodeType === 3) {
            node.nodeValue = value;
        } else {
            button.appendChild(document.createTextNode(value));
        }
    }

    function showTexts() {
        var html = document.documentElement;
        html.lang = bcp47(current);
        html.dir = rightToLeft() ? "rtl" : "ltr";
        ["games", "won", "draw", "opponent"].forEach(function (field) {
            setText(document.querySelector("label[for=" + field + "]"), text(windowTexts[field]));
        });
        setButtonText(byId("calculate"), text(windowTexts.calculate));
        setAttribute(byId("results"), "aria-label", text(pageTexts.results));
        setText(byId("unsupported"), text(pageTexts.unsupported));
        setText(byId("open-games"), text(pageTexts.openGames));
        setText(byId("licences-link"), text(pageTexts.licences));
        setAttribute(byId("language"), "aria-label", text(pageTexts.language));
        if (byId("language")) {
            byId("language").value = current;
        }
        setText(byId("message-ok"), text(windowTexts.ok));
        setText(byId("chooser-ok"), text(windowTexts.ok));
        setText(byId("reading-cancel"), text(windowTexts.cancel));
        setText(byId("chooser-cancel"), text(windowTexts.cancel));
        setText(byId("chooser-caption"), text(windowTexts.chooser));
        setText(document.querySelector("label[for=chooser-filter]"), withoutMnemonic(text(windowTexts.whose)));
        var title = text(windowTexts.title);
        ["caption-text", "message-caption", "reading-caption", "back-link"].forEach(function (id) {
            setText(byId(id), title);
        });
        // The licences' own sentences: the build wrote them in every language.
        var blocks = document.querySelectorAll("[data-language]");
        for (var i = 0; i < blocks.length; ++i) {
            blocks[i].hidden = blocks[i].getAttribute("data-language") !== current;
        }
        var licences = document.querySelector(".licences");
        document.title = licences && byId("back-link") ? title + ": " + text(pageTexts.licences) : title;
        // The site's two pages carry the language shown between them.
        var inAddress = current === "en" ? "" : "#lang=" + current;
        if (byId("licences-link") && byId("licences-link").getAttribute("href").indexOf("licences.html") === 0) {
            byId("licences-link").setAttribute("href", "licences.html" + inAddress);
        }
        setAttribute(byId("back-link"), "href", "./" + inAddress);
        // The site's manifest in the language shown, for a browser that
        // installs the site; the single file has none.
        var manifest = document.querySelector("link[rel=manifest]");
        if (manifest) {
            manifest.setAttribute("href", current === "en" ? "manifest.webmanifest"
                : "languages/manifest_" + current + ".webmanifest");
        }
    }

    // The first line of the window's progress ("Reading %1"), for the file's name.
    function progressText(fileName) {
        return withArguments(text(windowTexts.progress).split("\n")[0], [isolated(fileName)]);
    }

    // inAddress: whether the choice is kept in the address (the control's
    // and the address's own are; the browser's languages' is not).
    var shownSerial = 0;
    function show(language, inAddress) {
        var wanted = known[language] ? language : "en";
        shownSerial += 1;
        var serial = shownSerial;
        return catalog(wanted).then(function () {
            return wanted;
        }, function () {
            // Without its catalog (offline before the worker kept it) the
            // page stays in the language it speaks.
            return current;
        }).then(function (chosen) {
            if (serial !== shownSerial) {
                return;
            }
            current = chosen;
            showTexts();
            var hash = "#lang=" + chosen;
            if (inAddress && location.hash !== hash && history.replaceState) {
                history.replaceState(null, "", hash);
            }
            listeners.forEach(function (listener) {
                listener(current);
            });
        });
    }

    var select = byId("language") || document.createElement("select");
    languages.forEach(function (language) {
        var option = document.createElement("option");
        option.value = language[0];
        option.textContent = language[1];
        option.lang = bcp47(language[0]);
        option.dir = language[0] === "ar" || language[0] === "fa" ? "rtl" : "ltr";
        select.appendChild(option);
    });
    select.value = current;
    select.addEventListener("change", function () {
        show(select.value, true);
    });
    window.addEventListener("hashchange", function () {
        var named = fromAddress();
        if (named && named !== current) {
            show(named, true);
        }
    });

    var named = fromAddress();
    var first = named || fromBrowser(navigator.languages && navigator.languages.length
        ? navigator.languages : [navigator.language || "en"]);
    root.velmoraLanguages = {
        show: function (language) {
            return show(language, true);
        },
        shown: function () {
            return current;
        },
        ready: first === "en" ? Promise.resolve(showTexts()) : show(first, Boolean(named)),
        translate: translate,
        resultLine: resultLine,
        readingMessage: readingMessage,
        readingSummary: readingSummary,
        progressText: progressText,
        gamesCount: gamesCount,
        isolated: isolated,
        decimalSeparator: decimalSeparator,
        withAsciiDigits: withAsciiDigits,
        onChange: function (listener) {
            listeners.push(listener);
        },
    };
})(typeof globalThis !== "undefined" ? globalThis : this);
