// The texts the build writes in each language rather than the page at run
// time: the licences page's own sentences (licences.mjs; %1, %2 ... stand for
// versions, links and file names; the licence texts themselves and their
// titles stay as their authors wrote them) and the site's manifest's
// description. lupdate finds them here (translations/update.sh), and the
// build runs this plain script with QT_TRANSLATE_NOOP given.
var builtTexts = {
    description: QT_TRANSLATE_NOOP("Manifest", "Estimate your chess rating from a series of games"),
    freeSoftware: QT_TRANSLATE_NOOP("Licences",
        "Velmora %1 is free software: you can redistribute it and/or modify it under the terms of the %2 " +
        "as published by the Free Software Foundation, either version 3 of the License, or (at your option) " +
        "any later version. It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; " +
        "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE."),
    runs: QT_TRANSLATE_NOOP("Licences",
        "This page runs Velmora's rating logic compiled to WebAssembly together with these libraries and data:"),
    gmp: QT_TRANSLATE_NOOP("Licences",
        "GNU GMP %1, under the %2 (GMP may also be used under the GNU General Public License, version 2 or " +
        "later). %3"),
    mpfr: QT_TRANSLATE_NOOP("Licences", "GNU MPFR %1, under the %2 or later. %3"),
    emscripten: QT_TRANSLATE_NOOP("Licences",
        "Emscripten %1: the module's loader and the C and C++ runtime libraries compiled into it, under the %2, " +
        "with the C library from musl under %3. %4"),
    unicode: QT_TRANSLATE_NOOP("Licences",
        "The Unicode Character Database %1: the games reader compares players' names with tables made from " +
        "its %2 and %3, under %4. %5"),
    source: QT_TRANSLATE_NOOP("Licences",
        "Its exact source is Debian's source package %1, version %2 (%3, or from snapshot.debian.org)."),
    mit: QT_TRANSLATE_NOOP("Licences", "MIT licence"),
    musl: QT_TRANSLATE_NOOP("Licences", "its MIT licence"),
    unicodeLicence: QT_TRANSLATE_NOOP("Licences", "the Unicode data files' licence"),
    rebuild: QT_TRANSLATE_NOOP("Licences",
        "Velmora's source, with the script that builds this page, may be used to rebuild the page with " +
        "other versions of these libraries."),
};
