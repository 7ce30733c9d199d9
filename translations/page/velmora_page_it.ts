<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Apri partite (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Questo browser non può eseguire Velmora: serve WebAssembly, che il browser non ha o qui non consente.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 contiene più giocatori di quanti ne possa contenere la memoria che questo browser concede alla pagina.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 è compresso e questo browser non può decomprimerlo: decomprimilo prima.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 è compresso in un modo che la pagina non può decomprimere: decomprimilo prima o aprilo in Velmora sul computer.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 è compresso con %2, che la pagina non può decomprimere: decomprimilo prima o aprilo in Velmora sul computer.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Stima il tuo punteggio Elo da una serie di partite</translation>
    </message>
</context>
</TS>
