// Which of the page's languages to show: the first of the browser's languages
// (navigator.languages, in order) that the page speaks, English otherwise, or
// the one the address names (#lang=de). The rule is the window's too
// (ui/language_choice.cpp), and both are tested against
// tests/languages/language_choice.json.
import { languages } from "./language_list.mjs";

// The languages the page speaks: the build's list, or those a caller names.
const spokenLanguages = languages.map(([language]) => language);

// Whether the page speaks this language ("de", "pt_BR").
export function speaks(language, spoken = spokenLanguages) {
    return spoken.includes(language);
}

// A tag's language (lower case), script and region (upper case), those it
// writes: read case-blind with "-" or "_" between its parts; variants and
// extensions are left out, and so are a Linux name's encoding and modifier
// ("de_DE.UTF-8@euro").
export function tagParts(tag) {
    const parts = String(tag).replace(/[.@].*$/, "").split(/[-_]/);
    const parsed = { language: parts[0].toLowerCase(), script: "", region: "" };
    for (const part of parts.slice(1)) {
        if (/^[A-Za-z]{4}$/.test(part) && parsed.script === "" && parsed.region === "")
            parsed.script = part[0].toUpperCase() + part.slice(1).toLowerCase();
        else if (/^([A-Za-z]{2}|[0-9]{3})$/.test(part) && parsed.region === "")
            parsed.region = part.toUpperCase();
    }
    return parsed;
}

// Where the browser has no Intl.Locale to add a tag's likely subtags (and
// none spells its list out), the one language of the page written in two
// scripts is told apart here, and the others' scripts are unknown.
const traditionalRegions = new Set(["TW", "HK", "MO"]);

// The locale a tag stands for once its likely subtags are added ("zh" is
// zh-Hans-CN, "zh-TW" zh-Hant-TW), as CLDR's data tell them: { language,
// script, region }; null for no language the data know ("und", "C", "xx").
function likelyLocale({ language, script, region }) {
    if (typeof Intl.Locale !== "function") {
        if (language !== "zh") return null;
        return { language, script: script || (traditionalRegions.has(region) ? "Hant" : "Hans"), region };
    }
    let likely;
    try {
        likely = new Intl.Locale([language, script, region].filter(Boolean).join("-")).maximize();
    } catch {
        return null;
    }
    if (language === "und" || likely.script === undefined) return null;
    return { language: likely.language, script: likely.script, region: likely.region ?? "" };
}

// The script a tag is written in: the one it names, else the one its
// language is written in in its region, else its language's usual one.
function scriptOf(tag) {
    return tag.script || (likelyLocale(tag)?.script ?? "");
}

// Two scripts agree where they are the same or one is unknown ("").
const scriptsAgree = (a, b) => a === b || a === "" || b === "";

const sameLocale = (a, b) => a !== null && b !== null && a.language === b.language && a.script === b.script &&
    a.region === b.region;

// The page's language from the browser's tags, in their order; spoken: the
// languages to choose from.
export function fromBrowser(tags, spoken = spokenLanguages) {
    const catalogs = spoken.map((name) => {
        const tag = tagParts(name);
        return { name, tag, script: scriptOf(tag) };
    });
    // The script of the last tag of each language met, for a later bare tag.
    const scriptsMet = new Map();
    let previous = null;
    for (const written of tags) {
        const tag = tagParts(written);
        // A list may spell an entry out after it (Qt lists "zh" as zh,
        // zh-Hans-CN, zh-CN): such a spelling goes with the entry, which was
        // not taken.
        const locale = likelyLocale(tag);
        const spelledOut = sameLocale(previous, locale);
        previous = locale;
        if (spelledOut) continue;
        const bare = tag.script === "" && tag.region === "";
        const script = (bare ? scriptsMet.get(tag.language) : undefined) ?? scriptOf(tag);
        scriptsMet.set(tag.language, script);
        let chosen = null;
        for (const catalog of catalogs) {
            if (catalog.tag.language !== tag.language || !scriptsAgree(catalog.script, script)) continue;
            if (chosen === null || (tag.region !== "" && catalog.tag.region === tag.region)) chosen = catalog;
        }
        if (chosen !== null) return chosen.name;
    }
    return "en";
}

// The language an address's fragment names ("#lang=de"), or null.
export function fromAddress(hash, spoken = spokenLanguages) {
    const named = /(?:^#|&)lang=([A-Za-z_-]+)/.exec(hash);
    return named ? fromBrowser([named[1]], spoken) : null;
}
