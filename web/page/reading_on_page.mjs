// The reading's own code on the page's thread (games_file.mjs and what it
// reads with), for where no worker reads. The site's page loads it as a
// script of its own (reading.js) only then, so that a first visit does not
// fetch it; the single file holds it. It hands itself over here, the one
// name it gives the page's scope.
import { readGamesFile } from "./games_file.mjs";

globalThis.velmoraReading = { readGamesFile };
