// The page's catalogs, made from the Qt Linguist catalogs at each build, so
// that the window and the page speak from one source: the window's set
// (translations/velmora_<language>.ts) for the texts the page shares with it,
// and the page's own set (translations/page/velmora_page_<language>.ts).
// One catalog a language: { direction: "ltr" | "rtl", texts: { "context\u0004
// source": translation, or its plural forms in the catalog's order } }.

import { readFileSync } from "node:fs";

// The window's contexts whose texts the page shows: its captions and button,
// the rating logic's lines, the games reader's lines, the chooser and the
// progress; its direction.
const sharedContexts = new Set(["TForm1", "ResultLines", "velmora::PlayerChooser", "velmora::PlayerListModel",
                                "velmora::ReadingProgress", "velmora::ReadingTexts", "QGuiApplication"]);

function unescapeXml(text) {
    return text.replace(/&(lt|gt|amp|apos|quot|#x([0-9a-fA-F]+)|#([0-9]+));/g, (entity, name, hex, decimal) => {
        if (hex) return String.fromCodePoint(parseInt(hex, 16));
        if (decimal) return String.fromCodePoint(parseInt(decimal, 10));
        return { lt: "<", gt: ">", amp: "&", apos: "'", quot: '"' }[name];
    });
}

// The messages of a .ts file as lupdate writes it: context, source and
// translation (a string, or the plural forms), and whether it is finished.
function messagesOf(file) {
    const text = readFileSync(file, "utf8");
    const messages = [];
    for (const context of text.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = /<name>([\s\S]*?)<\/name>/.exec(context[1]);
        if (!name) throw new Error(`${file}: a context without a name`);
        for (const message of context[1].matchAll(/<message( numerus="yes")?[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = /<source>([\s\S]*?)<\/source>/.exec(message[2]);
            const translation = /<translation( type="[^"]*")?(?:\/>|>([\s\S]*?)<\/translation>)/.exec(message[2]);
            if (!source || !translation) throw new Error(`${file}: a message without its source or translation`);
            const forms = [...(translation[2] ?? "").matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)]
                .map((form) => unescapeXml(form[1]));
            messages.push({
                context: unescapeXml(name[1]),
                source: unescapeXml(source[1]),
                translation: message[1] ? forms : unescapeXml(translation[2] ?? ""),
                unfinished: Boolean(translation[1]),
            });
        }
    }
    return messages;
}

function addMessages(texts, messages, file, wanted) {
    for (const message of messages) {
        if (!wanted(message)) continue;
        const key = `${message.context}\u0004${message.source}`;
        if (message.unfinished) throw new Error(`${file}: ${message.context} "${message.source}" is unfinished`);
        if (key in texts) throw new Error(`${file}: ${message.context} "${message.source}" twice`);
        texts[key] = message.translation;
    }
}

// languages: languages.cmake's, English first. Returns Map language -> catalog.
export function pageCatalogs(repositoryRoot, languages) {
    const catalogs = new Map();
    for (const language of languages) {
        const texts = {};
        const windowFile = `${repositoryRoot}/translations/velmora_${language}.ts`;
        const pageFile = `${repositoryRoot}/translations/page/velmora_page_${language}.ts`;
        addMessages(texts, messagesOf(windowFile), windowFile, (message) => sharedContexts.has(message.context));
        addMessages(texts, messagesOf(pageFile), pageFile, () => true);
        const direction = texts["QGuiApplication\u0004QT_LAYOUT_DIRECTION"];
        delete texts["QGuiApplication\u0004QT_LAYOUT_DIRECTION"];
        if (language !== "en" && direction !== "LTR" && direction !== "RTL")
            throw new Error(`${windowFile}: no QT_LAYOUT_DIRECTION`);
        catalogs.set(language, { direction: direction === "RTL" ? "rtl" : "ltr", texts });
    }
    return catalogs;
}

export function languagesOf(repositoryRoot) {
    const list = /^set\(VELMORA_LANGUAGES (.*)\)$/m.exec(
        readFileSync(`${repositoryRoot}/translations/languages.cmake`, "utf8"));
    if (!list) throw new Error("translations/languages.cmake: no VELMORA_LANGUAGES");
    return ["en", ...list[1].trim().split(/\s+/)];
}

// A catalog as JSON that may stand inside a script element.
export function catalogJson(catalog) {
    return JSON.stringify(catalog).replace(/</g, "\\u003c");
}
