// How the fields' numbers are read in the language shown: the decimal
// separator, and the digits accepted besides 0-9.

// The locale the numbers are read in, as the window takes it: the regional
// one (the browser's first language) where the page speaks English or the
// regional locale is of the language shown, whatever its region (so a
// region keeps its separator: Portuguese of Portugal shown in Brazilian
// Portuguese keeps Portugal's), the shown language's own otherwise. Tested
// with the window's against tests/languages/decimal_separator.json.
//   regional: navigator.language ("de-AT", or "de_AT"); shown: the page's language ("de", "pt_BR")
export function numbersLocale(regional, shown) {
    const locale = (regional || "en").replace(/_/g, "-");
    if (shown === "en" || locale.split("-")[0].toLowerCase() === shown.split("_")[0]) return locale;
    return shown.replace("_", "-");
}

// The locale's decimal separator when it is one ASCII character, "." for
// anything else (Arabic's and Persian's own separator among them), as the
// window takes the locale's.
export function decimalSeparator(locale) {
    let separator = ".";
    try {
        for (const part of new Intl.NumberFormat(locale).formatToParts(1.5))
            if (part.type === "decimal") separator = part.value;
    } catch {
        return ".";
    }
    return separator.length === 1 && separator.charCodeAt(0) < 0x80 ? separator : ".";
}

// Persian digits (U+06F0..U+06F9), Arabic-Indic ones (U+0660..U+0669) and the
// Arabic decimal separator (U+066B) read as the fields' ASCII ones
// (ui/native_digits.cpp); every other character stays.
export function withAsciiDigits(text, separator) {
    return String(text).replace(/[\u0660-\u0669\u06f0-\u06f9\u066b]/g, (character) => {
        const code = character.charCodeAt(0);
        if (code === 0x066b) return separator;
        return String.fromCharCode(0x30 + (code >= 0x06f0 ? code - 0x06f0 : code - 0x0660));
    });
}
