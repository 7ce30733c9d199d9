// Every language the page speaks, in translations/languages.cmake's order,
// English first: [language, its name written in it, "ltr" | "rtl"]. The
// build puts the list here (build/bundle.mjs), made from languages.cmake and
// each language's catalog, which holds its name ("English" in the context
// "Page") and its direction; so adding a language is adding it to that list
// with its catalogs. Without the build the list is empty.
export const languages = [];
