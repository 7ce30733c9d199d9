<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>مجوزها</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>باز کردن بازی‌ها (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>این مرورگر نمی‌تواند Velmora را اجرا کند: Velmora به WebAssembly نیاز دارد که این مرورگر آن را ندارد یا اینجا اجازه نمی‌دهد.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>نتایج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 بیش از گنجایش حافظه‌ای که این مرورگر به صفحه می‌دهد بازیکن دارد.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 فشرده است و این مرورگر نمی‌تواند آن را از حالت فشرده خارج کند: ابتدا آن را از حالت فشرده خارج کنید.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 به روشی فشرده شده است که صفحه نمی‌تواند آن را باز کند: ابتدا آن را از حالت فشرده خارج کنید یا آن را با Velmora روی رایانه باز کنید.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 با %2 فشرده شده است که صفحه نمی‌تواند آن را باز کند: ابتدا آن را از حالت فشرده خارج کنید یا آن را با Velmora روی رایانه باز کنید.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>ریتینگ شطرنج خود را از روی مجموعه‌ای از بازی‌ها تخمین بزنید</translation>
    </message>
</context>
</TS>
