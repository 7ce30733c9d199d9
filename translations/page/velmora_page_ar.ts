<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>فتح مباريات (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>لا يستطيع هذا المتصفح تشغيل Velmora: فهو يحتاج إلى WebAssembly، وهي غير متوفرة فيه أو غير مسموح بها هنا.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>يحتوي %1 على لاعبين أكثر مما تتسع له الذاكرة التي يمنحها هذا المتصفح للصفحة.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 مضغوط، ولا يستطيع هذا المتصفح فك ضغطه: فُكّ ضغطه أولاً.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 مضغوط بطريقة لا تستطيع الصفحة فك ضغطها: فُكّ ضغطه أولاً، أو افتحه في Velmora على الحاسوب.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 مضغوط بصيغة %2 التي لا تستطيع الصفحة فك ضغطها: فُكّ ضغطه أولاً، أو افتحه في Velmora على الحاسوب.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>قدّر تصنيفك في الشطرنج من سلسلة من المباريات</translation>
    </message>
</context>
</TS>
