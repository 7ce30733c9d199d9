// Which of the page's languages to show: the first of the browser's languages
// (navigator.languages, in order) that the page speaks, English otherwise, or
// the one the address names (#lang=de). The rule is the window's too, and
// both are tested against tests/languages/language_choice.json.
import { languages } from "./language_list.mjs";

// The languages the page speaks: the build's list, or those a caller names.
const spokenLanguages = languages.map(([language]) => language);

// The script each catalog is written in, where its language is written in
// more than one; a tag in another script is another written language.
const catalogScripts = { zh_CN: "Hans" };
// The script a Chinese tag without one means, from its region.
const traditionalRegions = new Set(["TW", "HK", "MO"]);

// Whether the page speaks this language ("de", "pt_BR").
export function speaks(language, spoken = spokenLanguages) {
    return spoken.includes(language);
}

// A tag's parts, read case-blind with "-" or "_" between them: its language,
// its script (four letters) and its region (two letters or three digits),
// those it names.
export function tagParts(tag) {
    const parts = String(tag).split(/[-_]/);
    const language = parts[0].toLowerCase();
    let at = 1;
    let script = "";
    if (/^[A-Za-z]{4}$/.test(parts[at] ?? "")) {
        script = parts[at][0].toUpperCase() + parts[at].slice(1).toLowerCase();
        at += 1;
    }
    const region = /^([A-Za-z]{2}|[0-9]{3})$/.test(parts[at] ?? "") ? parts[at].toUpperCase() : "";
    return { language, script, region };
}

// The catalog of a language for this tag, or null: the language's by its
// region where the page has that region's, else its one catalog (Portuguese
// of any region is Brazilian's), where the script matches the catalog's.
function catalogFor({ language, script, region }, spoken) {
    const catalogs = spoken.filter((name) => name === language || name.startsWith(`${language}_`));
    const regional = catalogs.find((name) => name === `${language}_${region}`);
    const chosen = regional ?? (catalogs.includes(language) ? language : catalogs.length === 1 ? catalogs[0] : null);
    if (chosen === null) return null;
    const wanted = catalogScripts[chosen];
    return wanted === undefined || script === "" || script === wanted ? chosen : null;
}

// The page's language from the browser's tags, in their order; spoken: the
// languages to choose from.
export function fromBrowser(tags, spoken = spokenLanguages) {
    // The script of the list's last Chinese tag, for a bare zh after it.
    let chineseScript = "Hans";
    for (const tag of tags) {
        const parts = tagParts(tag);
        if (parts.language === "zh") {
            if (parts.script === "") {
                if (parts.region !== "") chineseScript = traditionalRegions.has(parts.region) ? "Hant" : "Hans";
                parts.script = chineseScript;
            } else {
                chineseScript = parts.script;
            }
        }
        const catalog = catalogFor(parts, spoken);
        if (catalog !== null) return catalog;
    }
    return "en";
}

// The language an address's fragment names ("#lang=de"), or null.
export function fromAddress(hash, spoken = spokenLanguages) {
    const named = /(?:^#|&)lang=([A-Za-z_-]+)/.exec(hash);
    return named ? fromBrowser([named[1]], spoken) : null;
}
