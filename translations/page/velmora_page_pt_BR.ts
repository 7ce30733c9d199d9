<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Abrir partidas (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Este navegador não consegue executar o Velmora: ele precisa de WebAssembly, que o navegador não tem ou não permite aqui.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 tem mais jogadores do que cabe na memória que este navegador dá à página.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 está compactado, e este navegador não consegue descompactá-lo: descompacte-o primeiro.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 está compactado de um jeito que a página não consegue descompactar: descompacte-o primeiro ou abra-o no Velmora para computador.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 está compactado com %2, que a página não consegue descompactar: descompacte-o primeiro ou abra-o no Velmora para computador.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Estime seu rating a partir de uma série de partidas</translation>
    </message>
</context>
</TS>
