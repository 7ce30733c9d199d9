<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Ouvrir des parties (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Ce navigateur ne peut pas exécuter Velmora : il faut WebAssembly, que ce navigateur n&apos;a pas ou n&apos;autorise pas ici.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 contient plus de joueurs que n&apos;en peut contenir la mémoire que ce navigateur accorde à la page.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 est compressé, et ce navigateur ne peut pas le décompresser : décompressez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 est compressé d&apos;une manière que la page ne peut pas décompresser : décompressez-le d&apos;abord, ou ouvrez-le dans Velmora sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 est compressé avec %2, que la page ne peut pas décompresser : décompressez-le d&apos;abord, ou ouvrez-le dans Velmora sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Estimez votre classement Elo à partir d&apos;une série de parties</translation>
    </message>
</context>
</TS>
