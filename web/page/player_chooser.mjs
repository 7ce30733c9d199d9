// The chooser of a player, as a modal dialog: a text field that narrows the
// list as the user types (the module decides which names hold the text), and
// the list of names with each one's counted games, most games first. The
// focus stays in the text field; the arrow keys and the page keys move
// through the list, which the field names as its active option, so a screen
// reader follows. Enter or a double click takes the player, Escape takes none.
//
// A collection may hold a million players: the list draws only the rows in
// its view (each option says its place among all of them), and a keystroke
// costs the module's search and the drawing of those few rows.
//
// A chooser opened while another is open (a second file opened meanwhile,
// see velmora_games.mjs) is shown in its place; once it is answered, the one
// beneath comes back as it was left.
//   choosePlayer(collection) -> Promise<index | -1>
//     collection: players { names: string[], played: number[] } and
//       matching(typed) -> Promise<indices> (an array or a typed array)
//   choosingPlayer() -> whether the chooser is open
import { languages } from "./language_control.mjs";
import { activePlace, everyone, geometry as listGeometry, pageSize as rowsInPage, placeOfPlayer, revealing,
     rowsInView } from "./chooser_model.mjs";

var dialog = document.getElementById("chooser");
var filter = document.getElementById("chooser-filter");
var list = document.getElementById("chooser-list");
var okButton = document.getElementById("chooser-ok");
var cancelButton = document.getElementById("chooser-cancel");

// The choice on screen: its players and what the list shows of them
// (player indices), the active one's place, the typed text's count of
// questions asked, and how to answer. Those it was opened over wait
// beneath it, each with its text and scroll.
var current = null;
var beneath = [];

// A row's height, measured once a row is drawn (chooser_model.mjs).
var rowHeight = 0;
// What the list holds now: the rows of which list, from which place.
var drawn = {};

function optionId(place) {
    return "chooser-option-" + place;
}

function measuredRowHeight() {
    if (rowHeight > 0) {
        return rowHeight;
    }
    var first = list.querySelector("[role=option]");
    if (first && first.offsetHeight > 0) {
        rowHeight = first.offsetHeight;
        return rowHeight;
    }
    return 20;
}

// The list's scroll range and how many rows' height each pixel of it stands for.
function geometry() {
    return listGeometry(current.shown.length, measuredRowHeight(), list.clientHeight);
}

function makeOption(place) {
    var index = current.shown[place];
    var option = document.createElement("li");
    option.id = optionId(place);
    option.setAttribute("role", "option");
    option.setAttribute("aria-selected", place === current.active ? "true" : "false");
    option.setAttribute("aria-setsize", String(current.shown.length));
    option.setAttribute("aria-posinset", String(place + 1));
    var player = current.players.names[index];
    var row = languages.wording.chooserRow(player, current.players.played[index]);
    // The row's name for a screen reader is its spoken text alone (its
    // content, not a label, so that it starts with the name drawn).
    var name = document.createElement("span");
    name.className = "chooser-name";
    name.setAttribute("aria-hidden", "true");
    name.textContent = player;
    // A name keeps its own order in a row of the other direction, as the
    // window isolates it in a translation.
    if (languages.shown() !== "en") {
        name.dir = "auto";
    }
    var count = document.createElement("span");
    count.className = "chooser-count";
    count.setAttribute("aria-hidden", "true");
    count.textContent = row.visible;
    var spoken = document.createElement("span");
    spoken.className = "chooser-spoken";
    spoken.textContent = row.accessible;
    option.appendChild(name);
    option.appendChild(count);
    option.appendChild(spoken);
    return option;
}

// The room above and below the rows drawn, which no screen reader reads.
function spacer(height) {
    var room = document.createElement("li");
    room.setAttribute("role", "none");
    room.setAttribute("aria-hidden", "true");
    room.className = "chooser-room";
    room.style.height = height + "px";
    return room;
}

// Draws the rows in view, a row more at either end, padded above and
// below to the list's whole height.
function draw() {
    var shown = current.shown;
    if (shown.length === 0) {
        list.textContent = "";
        drawn = {};
        return;
    }
    var at = geometry();
    var rows = rowsInView(shown.length, at, list.scrollTop);
    var first = rows.first;
    var count = rows.count;
    var above = rows.above;
    // The same rows as drawn last: only the marked one changes, and the
    // row under the pointer stays (a double click's two clicks on it).
    if (drawn.shown === shown && drawn.first === first && drawn.count === count && drawn.above === above) {
        var drawnOptions = list.querySelectorAll("[role=option]");
        for (var i = 0; i < drawnOptions.length; ++i) {
            drawnOptions[i].setAttribute("aria-selected", first + i === current.active ? "true" : "false");
        }
    } else {
        var options = document.createDocumentFragment();
        for (var place = first; place < first + count; ++place) {
            options.appendChild(makeOption(place));
        }
        list.textContent = "";
        list.appendChild(spacer(above));
        list.appendChild(options);
        list.appendChild(spacer(rows.below));
        drawn = { shown: shown, first: first, count: count, above: above };
    }
    var active = document.getElementById(optionId(current.active));
    if (active) {
        filter.setAttribute("aria-activedescendant", active.id);
    } else {
        filter.removeAttribute("aria-activedescendant");
    }
}

// Scrolls the list so that the row at this place is in view, then draws.
function reveal(place) {
    var top = revealing(place, geometry(), list.scrollTop);
    if (top !== list.scrollTop) {
        list.scrollTop = top;
    }
    draw();
}

function setActive(place) {
    var shown = current.shown;
    current.active = activePlace(place, shown.length);
    okButton.disabled = current.active < 0;
    if (current.active < 0) {
        filter.removeAttribute("aria-activedescendant");
        draw();
        return;
    }
    reveal(current.active);
}

// Shows the players at these indices, keeping the active one where it stays.
function show(indices) {
    var kept = current.active >= 0 ? current.shown[current.active] : -1;
    current.shown = indices;
    current.active = -1;
    drawn = {};
    var keptPlace = placeOfPlayer(kept, indices);
    if (keptPlace < 0) {
        list.scrollTop = 0;
    }
    setActive(keptPlace >= 0 ? keptPlace : 0);
}

// A browser without the dialog element's methods shows the chooser in
// the page, not modal, and Escape is answered here.
var modal = typeof dialog.showModal === "function";

function openDialog() {
    if (dialog.open) {
        return;
    }
    if (modal) {
        dialog.showModal();
    } else {
        dialog.setAttribute("open", "");
    }
}

// Puts this choice on screen: its text, its list where it was scrolled.
function bring(choice) {
    current = choice;
    drawn = {};
    filter.value = choice.typed;
    openDialog();
    list.scrollTop = choice.scrollTop;
    if (choice.active >= 0) {
        reveal(choice.active);
    } else {
        draw();
    }
    okButton.disabled = choice.active < 0;
    filter.focus();
}

function take(index) {
    if (!current) {
        return;
    }
    var done = current.finish;
    current = null;
    if (beneath.length > 0) {
        bring(beneath.pop());
    } else if (modal) {
        dialog.close();
    } else {
        dialog.removeAttribute("open");
    }
    done(index);
}

function takeActive() {
    if (current && current.active >= 0) {
        take(current.shown[current.active]);
    }
}

// The options that fit in the list's height, for Page Up and Page Down.
function pageSize() {
    return rowsInPage(list.clientHeight, measuredRowHeight());
}

filter.addEventListener("input", function () {
    var choice = current;
    choice.typed = filter.value;
    choice.asked += 1;
    var mine = choice.asked;
    // No text is everyone, as at the start.
    if (filter.value === "") {
        choice.answered = Promise.resolve();
        show(choice.all);
        return;
    }
    // The list for the text typed last, once the module has answered:
    // Enter typed before that takes from the new list, not the old.
    choice.answered = choice.matching(filter.value).then(function (indices) {
        if (mine === choice.asked && current === choice) {
            show(indices);
        } else if (mine === choice.asked) {
            choice.shown = indices;
            choice.active = indices.length > 0 ? 0 : -1;
            choice.scrollTop = 0;
        }
    });
});

filter.addEventListener("keydown", function (event) {
    var moves = { ArrowDown: 1, ArrowUp: -1, PageDown: pageSize(), PageUp: -pageSize() };
    if (moves[event.key] !== undefined && !event.altKey) {
        event.preventDefault();
        setActive(current.active + moves[event.key]);
    } else if (event.key === "Enter") {
        event.preventDefault();
        var choice = current;
        choice.answered.then(function () {
            if (current === choice) {
                takeActive();
            }
        });
    } else if ((event.key === "Escape" || event.key === "Esc") && !modal) {
        take(-1);
    }
});

list.addEventListener("scroll", function () {
    if (current) {
        current.scrollTop = list.scrollTop;
        draw();
    }
});

function placeOf(target) {
    var option = target.closest ? target.closest("[role=option]") : null;
    return option ? Number(option.getAttribute("aria-posinset")) - 1 : -1;
}

list.addEventListener("click", function (event) {
    var place = placeOf(event.target);
    if (place >= 0) {
        setActive(place);
        filter.focus();
    }
});
list.addEventListener("dblclick", function (event) {
    if (placeOf(event.target) >= 0) {
        takeActive();
    }
});
okButton.addEventListener("click", takeActive);
cancelButton.addEventListener("click", function () {
    take(-1);
});
// Escape answers the chooser on screen by itself (closing the dialog);
// so does anything else that closes it. A chooser brought back from
// beneath opens the dialog again.
dialog.addEventListener("cancel", function (event) {
    if (beneath.length > 0) {
        event.preventDefault();
        take(-1);
    }
});
dialog.addEventListener("close", function () {
    if (!dialog.open) {
        take(-1);
    }
});

export function choosePlayer(collection) {
    return new Promise(function (resolve) {
        var all = everyone(collection.players.names.length);
        var choice = {
            players: collection.players,
            matching: collection.matching,
            all: all,
            shown: all,
            active: all.length > 0 ? 0 : -1,
            typed: "",
            asked: 0,
            answered: Promise.resolve(),
            scrollTop: 0,
            finish: resolve,
        };
        if (current) {
            current.scrollTop = list.scrollTop;
            beneath.push(current);
        }
        bring(choice);
    });
}

export function choosingPlayer() {
    return current !== null;
}
