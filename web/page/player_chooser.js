// The chooser of a player, as a modal dialog: a text field that narrows the
// list as the user types (the module decides which names hold the text), and
// the list of names with each one's counted games, most games first. The
// focus stays in the text field; the arrow keys move through the list, which
// the field names as its active option, so a screen reader follows. Enter or a
// double click takes the player, Escape takes none.
//   choosePlayer(collection) -> Promise<index | -1>
//     collection: players [{ name, played }] and matching(typed) -> Promise<indices>
// Written for any browser that has WebAssembly, so no newer syntax than that.
(function (root) {
    "use strict";

    var dialog = document.getElementById("chooser");
    var filter = document.getElementById("chooser-filter");
    var list = document.getElementById("chooser-list");
    var okButton = document.getElementById("chooser-ok");
    var cancelButton = document.getElementById("chooser-cancel");

    // What the list shows now: player indices, and the active one's place.
    var shown = [];
    var active = -1;
    var players = [];
    var matching = null;
    var finish = null;
    var asked = 0;

    function gamesText(played) {
        return played === 1 ? "1 game" : played + " games";
    }

    function optionId(place) {
        return "chooser-option-" + place;
    }

    function setActive(place) {
        if (active >= 0 && active < list.children.length) {
            list.children[active].setAttribute("aria-selected", "false");
        }
        active = shown.length === 0 ? -1 : Math.max(0, Math.min(place, shown.length - 1));
        if (active < 0) {
            filter.removeAttribute("aria-activedescendant");
            okButton.disabled = true;
            return;
        }
        var option = list.children[active];
        option.setAttribute("aria-selected", "true");
        filter.setAttribute("aria-activedescendant", option.id);
        okButton.disabled = false;
        var top = option.offsetTop;
        if (top < list.scrollTop) {
            list.scrollTop = top;
        } else if (top + option.offsetHeight > list.scrollTop + list.clientHeight) {
            list.scrollTop = top + option.offsetHeight - list.clientHeight;
        }
    }

    // Shows the players at these indices, keeping the active one where it stays.
    function show(indices) {
        var kept = active >= 0 ? shown[active] : -1;
        shown = indices;
        active = -1;
        var options = document.createDocumentFragment();
        for (var place = 0; place < indices.length; ++place) {
            var player = players[indices[place]];
            var option = document.createElement("li");
            option.id = optionId(place);
            option.setAttribute("role", "option");
            option.setAttribute("aria-selected", "false");
            var name = document.createElement("span");
            name.className = "chooser-name";
            name.textContent = player.name;
            var count = document.createElement("span");
            count.className = "chooser-count";
            count.textContent = gamesText(player.played);
            option.appendChild(name);
            option.appendChild(count);
            options.appendChild(option);
        }
        list.textContent = "";
        list.appendChild(options);
        var keptPlace = indices.indexOf(kept);
        setActive(keptPlace >= 0 ? keptPlace : 0);
    }

    // A browser without the dialog element's methods shows the chooser in
    // the page, not modal, and Escape is answered here.
    var modal = typeof dialog.showModal === "function";

    function take(index) {
        if (finish) {
            var done = finish;
            finish = null;
            if (modal) {
                dialog.close();
            } else {
                dialog.removeAttribute("open");
            }
            done(index);
        }
    }

    function takeActive() {
        if (active >= 0) {
            take(shown[active]);
        }
    }

    // The options that fit in the list's height, for Page Up and Page Down.
    function pageSize() {
        var first = list.children[0];
        return first && first.offsetHeight > 0 ? Math.max(1, Math.floor(list.clientHeight / first.offsetHeight)) : 10;
    }

    // The list for the text typed last, once the module has answered: Enter
    // typed before that takes from the new list, not the old.
    var answered = Promise.resolve();

    filter.addEventListener("input", function () {
        asked += 1;
        var mine = asked;
        answered = matching(filter.value).then(function (indices) {
            if (mine === asked && finish) {
                show(indices);
            }
        });
    });

    filter.addEventListener("keydown", function (event) {
        var moves = { ArrowDown: 1, ArrowUp: -1, PageDown: pageSize(), PageUp: -pageSize() };
        if (moves[event.key] !== undefined && !event.altKey) {
            event.preventDefault();
            setActive(active + moves[event.key]);
        } else if (event.key === "Enter") {
            event.preventDefault();
            answered.then(takeActive);
        } else if ((event.key === "Escape" || event.key === "Esc") && !modal) {
            take(-1);
        }
    });

    list.addEventListener("click", function (event) {
        var option = event.target.closest ? event.target.closest("[role=option]") : null;
        if (option) {
            setActive(Array.prototype.indexOf.call(list.children, option));
            filter.focus();
        }
    });
    list.addEventListener("dblclick", function (event) {
        if (event.target.closest && event.target.closest("[role=option]")) {
            takeActive();
        }
    });
    okButton.addEventListener("click", takeActive);
    cancelButton.addEventListener("click", function () {
        take(-1);
    });
    // Escape closes the dialog by itself; so does anything else that closes it.
    dialog.addEventListener("close", function () {
        take(-1);
    });

    root.choosePlayer = function (collection) {
        players = collection.players;
        matching = collection.matching;
        asked += 1;
        answered = Promise.resolve();
        filter.value = "";
        active = -1;
        var all = [];
        for (var i = 0; i < players.length; ++i) {
            all.push(i);
        }
        return new Promise(function (resolve) {
            finish = resolve;
            if (modal) {
                dialog.showModal();
            } else {
                dialog.setAttribute("open", "");
            }
            show(all);
            list.scrollTop = 0;
            filter.focus();
        });
    };
})(typeof globalThis !== "undefined" ? globalThis : this);
