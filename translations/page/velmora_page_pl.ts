<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Otwórz partie (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Ta przeglądarka nie może uruchomić programu Velmora: potrzebuje on WebAssembly, którego przeglądarka nie ma albo na który tu nie pozwala.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>Plik %1 zawiera więcej graczy, niż pomieści pamięć, którą ta przeglądarka daje stronie.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>Plik %1 jest skompresowany, a ta przeglądarka nie umie go rozpakować: najpierw go rozpakuj.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>Plik %1 jest skompresowany w sposób, którego strona nie umie rozpakować: najpierw go rozpakuj albo otwórz w programie Velmora na komputerze.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>Plik %1 jest skompresowany formatem %2, którego strona nie umie rozpakować: najpierw go rozpakuj albo otwórz w programie Velmora na komputerze.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Oszacuj swój ranking na podstawie serii partii</translation>
    </message>
</context>
</TS>
