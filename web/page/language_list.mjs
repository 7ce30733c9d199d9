// Every language the page speaks, English first, in the order of
// translations/languages.tsv, the one list of languages: [code, its name
// written in it, "ltr" | "rtl"]. The build puts the list here
// (build/bundle.mjs), from the page_inputs.json that CMake configures from
// that list; without the build the list is empty.
export const languages = [];
