// English's catalog, which holds only its plural forms: the build puts the
// one made from translations/velmora_en.ts in this module's place
// (build/bundle.mjs); without the build, English counts say "%n games" for one.
export const englishCatalog = { direction: "ltr", texts: {} };
