// The licences page's script: its texts in the language the address names or
// the browser's, as the page's (language_control.mjs).
import { languages } from "./language_control.mjs";

globalThis.velmoraLanguages = languages;
