<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Ліцензії</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Відкрити партії (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Цей браузер не може запустити Velmora: потрібен WebAssembly, якого в ньому немає або який тут заборонено.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>У %1 більше гравців, ніж уміщує пам&apos;ять, яку цей браузер виділяє сторінці.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 стиснуто, і цей браузер не може його розпакувати: спершу розпакуйте його.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 стиснуто способом, який сторінка не може розпакувати: спершу розпакуйте його або відкрийте у Velmora на комп&apos;ютері.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 стиснуто за допомогою %2, який сторінка не може розпакувати: спершу розпакуйте його або відкрийте у Velmora на комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Оцініть свій рейтинг за серією партій</translation>
    </message>
</context>
</TS>
