// Every language the page speaks, each named in itself, in
// translations/languages.cmake's order, English first.
export const languages = [
    ["en", "English"], ["es", "Español"], ["ru", "Русский"], ["de", "Deutsch"], ["fr", "Français"],
    ["pt_BR", "Português (Brasil)"], ["tr", "Türkçe"], ["it", "Italiano"], ["pl", "Polski"],
    ["uk", "Українська"], ["zh_CN", "简体中文"], ["ar", "العربية"], ["fa", "فارسی"],
];
