// Which of the page's languages to show: the first of the browser's languages
// (navigator.languages, in order) that the page speaks, English otherwise, or
// the one the address names (#lang=de).
import { languages } from "./language_list.mjs";

const known = new Set(languages.map(([language]) => language));

// Whether the page speaks this language ("de", "pt_BR").
export function speaks(language) {
    return known.has(language);
}

// The page's language from the browser's tags, in their order: a language the
// page speaks by its whole tag, or else by its language alone; Chinese as
// Simplified Chinese, Portuguese as Brazilian.
export function fromBrowser(tags) {
    for (const tag of tags) {
        const parts = String(tag).split(/[-_]/);
        const language = parts[0].toLowerCase();
        const region = parts.length > 1 ? parts[parts.length - 1].toUpperCase() : "";
        if (known.has(`${language}_${region}`)) return `${language}_${region}`;
        if (known.has(language)) return language;
        if (language === "zh") return "zh_CN";
        if (language === "pt") return "pt_BR";
    }
    return "en";
}

// The language an address's fragment names ("#lang=de"), or null.
export function fromAddress(hash) {
    const named = /(?:^#|&)lang=([A-Za-z_-]+)/.exec(hash);
    return named ? fromBrowser([named[1]]) : null;
}
