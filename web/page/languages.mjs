// The page's words in the language shown. The texts it shares with the
// desktop window are the window's own translations, and the page's own texts
// are a set of their own (translations/page): the build turns both into one
// catalog a language. The rating logic and the games reader write English, as
// they do for the window; their lines are translated where they are shown, as
// the window does (ui/result_lines.cpp, ui/reading_texts_shown.cpp): names,
// file names and numbers in them isolated for the bidirectional algorithm.
// No document here: language_control.mjs shows the words on the page.
import { keyOf } from "./catalog_key.mjs";
import { pluralForm } from "./plural_forms.mjs";

// Marks the page's own texts for lupdate, which finds them here
// (translations/update.sh); each stands for its context and source.
function QT_TRANSLATE_NOOP(context, source) {
    return [context, source];
}

export const pageTexts = {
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
const reading = "velmora::ReadingTexts";
export const windowTexts = {
    games: ["TForm1", "Games Played:"],
    won: ["TForm1", "Games Won:"],
    draw: ["TForm1", "Draws:"],
    opponent: ["TForm1", "Opponents Rating:"],
    calculate: ["TForm1", "Calculate My Rating"],
    title: ["TForm1", "Velmora"],
    chooser: ["velmora::PlayerChooser", "Choose a Player"],
    whose: ["velmora::PlayerChooser", "&Whose games? Type to narrow the list:"],
    gamesCount: ["velmora::PlayerListModel", "%n games"],
    chooserRow: ["velmora::PlayerListModel", "%1, %2"],
    progress: ["velmora::ReadingProgress", "Reading %1\n%2 of %3"],
    summary: [reading, "%n games of %1 read from %2."],
    unfinished: [reading, "%n unfinished"],
    notPlayedOut: [reading, "%n not played out"],
    otherVariants: [reading, "%n of other variants"],
    leftOut: [reading, "%n left out: %1."],
    between: [reading, ", "],
    direction: ["QGuiApplication", "QT_LAYOUT_DIRECTION"],
    // Qt's own, from Qt's catalogs as the window's buttons show them.
    ok: ["QPlatformTheme", "OK"],
    cancel: ["QPlatformTheme", "Cancel"],
};

// The messages of the games reader and of the page's own reading, by
// what follows the file's name in English.
const readingMessages = [
    [" is empty.", [reading, "%1 is empty."]],
    [" holds no chess games in PGN.", [reading, "%1 holds no chess games in PGN."]],
    [" holds no finished game.", [reading, "%1 holds no finished game."]],
    [" holds more games than can be counted.", [reading, "%1 holds more games than can be counted."]],
    [" cannot be read.", [reading, "%1 cannot be read."]],
    [" holds no PGN file.", [reading, "%1 holds no PGN file."]],
    [" is a damaged archive.", [reading, "%1 is a damaged archive."]],
    [" holds more players than this browser gives the page room for.", pageTexts.outOfRoom],
    [" is compressed, and this browser cannot unpack it: unpack it first.", pageTexts.cannotUnpack],
    [" is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.",
     pageTexts.otherMethod],
];
const leftToDesktop = /^ is compressed with (bzip2|xz|Zstandard), which the page cannot unpack: unpack it first, or open it in Velmora on the desktop\.$/;

// The rating logic's fixed texts, numbers as %1 and %2 (ui/result_lines.cpp).
const resultTemplates = [
    "You need to play at least one game!",
    "Please make sure about the values entered, I smell something fishy!",
    "You've won %1% of your games.",
    "Your rating is at least %1 elo.",
    "Your rating is at most %1 elo.",
    "Your rating is between %1 and %2 elo.",
    "Your rating is about the same as your opponent's.",
    "You are at least %1 elo stronger than your opponent.",
    "You are at least %1 elo weaker than your opponent.",
    "You are at between %1 and %2 elo stronger than your opponent.",
    "You are at between %1 and %2 elo weaker than your opponent.",
    "You and your opponent are evenly matched.",
    "Not enough games for a meaningful comparison.",
    "You need to play more games for a good elo estimate.",
    "A few more games wouldn't hurt!",
    "Are you sure about your opponents rating?",
    "Could you be our new world champion?",
    "You play at Grandmaster strength!",
    "You play at International Master strength!",
    "You are good!",
    "You're a strong club player!",
    "You can get far with more practise.",
    "You could do with more practise.",
    "You could do with a lot more practise.",
    "The most important thing is to enjoy chess!",
    "Maybe you should choose an opponent that's more evenly matched to yourself...",
    "Why don't you play against stronger opposition?",
    "Please enter valid values!",
];

// Sets %1, %2 ... into text, each once, in one pass (so a name holding "%2"
// stays as it is), as QString's arg does.
export function withArguments(text, values) {
    return text.replace(/%([1-9])/g, (marker, digit) => values[Number(digit) - 1] ?? marker);
}

// A line of the rating logic matched against its fixed texts: its numbers, or
// null where it matches none.
function matchResult(pattern, line) {
    const numbers = [];
    let at = 0;
    for (let i = 0; i < pattern.length; ++i) {
        if (pattern.charAt(i) === "%" && (pattern.charAt(i + 1) === "1" || pattern.charAt(i + 1) === "2")) {
            const number = /^-?[0-9]+/.exec(line.slice(at));
            if (!number) return null;
            numbers[Number(pattern.charAt(i + 1)) - 1] = number[0];
            at += number[0].length;
            i += 1;
        } else if (line.charAt(at) === pattern.charAt(i)) {
            at += 1;
        } else {
            return null;
        }
    }
    return at === line.length ? numbers : null;
}

// The words of one language at a time, from the catalogs added: English's
// (its plural forms alone) from the start.
export class Wording {
    constructor(englishCatalog) {
        this.catalogs = { en: englishCatalog };
        this.current = "en";
    }

    has(language) {
        return language in this.catalogs;
    }

    add(language, catalog) {
        this.catalogs[language] = catalog;
    }

    // The language the words are in from now on; its catalog added before.
    use(language) {
        this.current = language;
    }

    // The text of context and source in the language shown, with %n in the
    // plural form count takes, and count in the digits 0-9 in its place.
    translate(context, source, count) {
        const catalog = this.catalogs[this.current] ?? this.catalogs.en;
        const key = keyOf(context, source);
        let text = catalog.texts[key];
        if (text === undefined) text = this.catalogs.en.texts[key] ?? source;
        if (typeof text !== "string") text = pluralForm(catalog === this.catalogs.en ? "en" : this.current, text, count);
        if (count !== undefined) text = text.replace(/%n/g, String(count));
        return text;
    }

    text([context, source], count) {
        return this.translate(context, source, count);
    }

    rightToLeft() {
        return this.current !== "en" && this.catalogs[this.current]?.direction === "rtl";
    }

    // A name, a file name or a number inside a translated line, isolated
    // (FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE); English lines are
    // left as they are.
    isolated(text) {
        return this.current === "en" ? text : `\u2068${text}\u2069`;
    }

    // A line of the rating logic (or its message) as the window shows it: its
    // numbers set into the translation; a line that matches none of the
    // logic's texts is shown as it is.
    resultLine(line) {
        for (const template of resultTemplates) {
            const numbers = matchResult(template, line);
            if (numbers) {
                const shown = numbers.map((number) => (this.rightToLeft() ? this.isolated(number) : number));
                return withArguments(this.translate("ResultLines", template), shown);
            }
        }
        return line;
    }

    // The games reader's message about fileName, as the window shows it.
    readingMessage(message, fileName) {
        if (this.current === "en" || message.slice(0, fileName.length) !== fileName) return message;
        const rest = message.slice(fileName.length);
        for (const [ending, text] of readingMessages) {
            if (rest === ending) return withArguments(this.text(text), [this.isolated(fileName)]);
        }
        const method = leftToDesktop.exec(rest);
        if (method) return withArguments(this.text(pageTexts.leftToDesktop), [this.isolated(fileName), method[1]]);
        return message;
    }

    // The reader's one or two lines in English (pgn/reading_texts.cpp) about
    // what was read of the player name from fileName, made again from their
    // numbers in the language shown.
    readingSummary(lines, name, fileName) {
        if (this.current === "en") return lines;
        const played = /^([0-9]+) games? of /.exec(lines[0] ?? "");
        if (!played) return lines;
        const shown = [withArguments(this.text(windowTexts.summary, Number(played[1])),
                                     [this.isolated(name), this.isolated(fileName)])];
        const leftOut = /^([0-9]+) left out: (.*)\.$/.exec(lines[1] ?? "");
        if (leftOut) {
            const why = [];
            const reasons = [[/([0-9]+) unfinished/, windowTexts.unfinished],
                             [/([0-9]+) not played out/, windowTexts.notPlayedOut],
                             [/([0-9]+) of (another variant|other variants)/, windowTexts.otherVariants]];
            for (const [pattern, text] of reasons) {
                const count = pattern.exec(leftOut[2]);
                if (count) why.push(this.text(text, Number(count[1])));
            }
            shown.push(withArguments(this.text(windowTexts.leftOut, Number(leftOut[1])),
                                     [why.join(this.text(windowTexts.between))]));
        }
        return shown;
    }

    // The chooser's "%n games" for a player's counted games.
    gamesCount(played) {
        return this.text(windowTexts.gamesCount, played);
    }

    // A chooser's row, as the window's list has it: the bare count drawn
    // beside the name, in the digits 0-9; for a screen reader, which has no
    // column to look down, the name and "%n games" in the list's "%1, %2".
    // Tested with the window's against tests/languages/chooser_count.json.
    chooserRow(name, played) {
        return {
            visible: String(played),
            accessible: withArguments(this.text(windowTexts.chooserRow), [this.isolated(name), this.gamesCount(played)]),
        };
    }

    // The first line of the window's progress ("Reading %1"), for the file's name.
    progressText(fileName) {
        return withArguments(this.text(windowTexts.progress).split("\n")[0], [this.isolated(fileName)]);
    }
}

// A caption's mnemonic (&W, or a translation's "(&W)") means nothing in the page.
export function withoutMnemonic(caption) {
    return caption.replace(/\s*\(&[^)]\)/, "").replace(/&(.)/g, "$1");
}
