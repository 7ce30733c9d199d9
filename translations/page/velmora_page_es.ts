<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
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
        <translation>Este navegador no puede ejecutar Velmora: necesita WebAssembly, que el navegador no tiene o no permite aquí.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 contiene más jugadores de los que caben en la memoria que este navegador da a la página.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 está comprimido y este navegador no puede descomprimirlo: descomprímelo primero.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 está comprimido de una forma que la página no puede descomprimir: descomprímelo primero o ábrelo en Velmora para escritorio.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 está comprimido con %2, que la página no puede descomprimir: descomprímelo primero o ábrelo en Velmora para escritorio.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Calcula tu Elo a partir de una serie de partidas</translation>
    </message>
</context>
</TS>
