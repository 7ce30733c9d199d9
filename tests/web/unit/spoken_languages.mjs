// The codes of the languages Velmora speaks, English first, from the one list
// (translations/languages.tsv), which the page's build gets through CMake.
import { readFileSync } from "node:fs";

export const repositoryRoot = new URL("../../../", import.meta.url).pathname;

export const spokenLanguages = readFileSync(`${repositoryRoot}translations/languages.tsv`, "utf8").split("\n")
    .filter((line) => line !== "" && !line.startsWith("#")).map((line) => line.split("\t")[0]);
