<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Открыть партии (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Этот браузер не может запустить Velmora: нужен WebAssembly, которого в нём нет или который здесь запрещён.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>В %1 больше игроков, чем помещается в память, которую этот браузер выделяет странице.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 сжат, и этот браузер не может его распаковать: сначала распакуйте его.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 сжат способом, который страница не может распаковать: сначала распакуйте его или откройте в Velmora на компьютере.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 сжат с помощью %2, который страница не может распаковать: сначала распакуйте его или откройте в Velmora на компьютере.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Оцените свой рейтинг по серии партий</translation>
    </message>
</context>
</TS>
