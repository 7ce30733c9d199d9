// The page's script: its language, the rating logic's press and the games
// reader, each module running once in the order of their imports. Bundled
// into one script (build/bundle.mjs) after the module's loader.
import { languages } from "./language_control.mjs";
import { ratingPage } from "./rating_page.mjs";
import "./velmora_games.mjs";

// For whoever drives the page (tests, the benchmark): its language and its
// module, the page's only names in the window's scope.
globalThis.velmoraLanguages = languages;
globalThis.velmoraEngine = ratingPage.engine;
