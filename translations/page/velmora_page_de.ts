<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Partien öffnen (PGN) …</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Dieser Browser kann Velmora nicht ausführen: Velmora benötigt WebAssembly, das dieser Browser nicht hat oder hier nicht zulässt.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 enthält mehr Spieler, als der Speicher fasst, den dieser Browser der Seite zugesteht.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 ist komprimiert, und dieser Browser kann die Datei nicht entpacken: Entpacken Sie sie zuerst.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 ist auf eine Weise komprimiert, die die Seite nicht entpacken kann: Entpacken Sie die Datei zuerst oder öffnen Sie sie in Velmora auf dem Desktop.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 ist mit %2 komprimiert, das die Seite nicht entpacken kann: Entpacken Sie die Datei zuerst oder öffnen Sie sie in Velmora auf dem Desktop.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Schätzen Sie Ihre Elo-Zahl aus einer Reihe von Partien</translation>
    </message>
</context>
</TS>
