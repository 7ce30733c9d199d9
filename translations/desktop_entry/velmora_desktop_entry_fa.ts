<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Velmora</source>
        <comment>name</comment>
        <extracomment>The program&apos;s name in software centres; keep it unless the language writes it in its own letters.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <comment>summary</comment>
        <extracomment>One line under the name in software centres, without a full stop.</extracomment>
        <translation>ریتینگ شطرنج خود را از روی مجموعه‌ای از بازی‌ها تخمین بزنید</translation>
    </message>
    <message>
        <source>Velmora tells a chess player their rating on the Elo scale. Type the games you played, won and drew and your opponents&apos; average rating, and press &quot;Calculate My Rating&quot;.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora ریتینگ هر شطرنج‌باز را در مقیاس الو به او می‌گوید. تعداد بازی‌هایی را که انجام داده‌اید، برده‌اید و مساوی کرده‌اید و میانگین ریتینگ حریفانتان را وارد کنید و «محاسبهٔ ریتینگ من» را بزنید.</translation>
    </message>
    <message>
        <source>It shows your score as a percentage, the band of ratings that score implies against opponents of that rating (or the band of rating differences when you do not know their rating), and a line or two of advice.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>درصد امتیازتان، بازهٔ ریتینگی که این نتیجه در برابر حریفانی با آن ریتینگ نشان می‌دهد (یا بازهٔ اختلاف ریتینگ، وقتی ریتینگ حریفان را نمی‌دانید) و یکی دو توصیه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>It also reads your games from a PGN file, as online servers, tournaments and chess databases export them, and fills in the games, wins, draws and your opponents&apos; average rating for you. The file may be compressed as it was downloaded (gzip, bzip2, xz or Zstandard), or a zip archive of PGN files.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>همچنین بازی‌هایتان را از فایل PGN می‌خواند، همان‌طور که سرورهای آنلاین شطرنج، مسابقات و پایگاه‌های دادهٔ شطرنج آن‌ها را صادر می‌کنند، و تعداد بازی‌ها، بردها، تساوی‌ها و میانگین ریتینگ حریفانتان را برایتان پر می‌کند. فایل می‌تواند همان‌طور که دانلود شده فشرده بماند (gzip، bzip2، xz یا Zstandard) یا یک بایگانی ZIP از فایل‌های PGN باشد.</translation>
    </message>
    <message>
        <source>The window after a typical press of &quot;Calculate My Rating&quot;</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>پنجره پس از یک بار زدن معمولی «محاسبهٔ ریتینگ من»</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Velmora</source>
        <comment>Name</comment>
        <extracomment>The program&apos;s name in the desktop&apos;s menu; keep it as it is unless the language writes it in its own letters.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Chess Rating Estimator</source>
        <comment>GenericName</comment>
        <extracomment>What the program is, shown beside or below its name in menus.</extracomment>
        <translation>محاسبه‌گر ریتینگ شطرنج</translation>
    </message>
    <message>
        <source>Estimate your chess Elo rating from a series of games</source>
        <comment>Comment</comment>
        <extracomment>The menu&apos;s tooltip: what the program does, as one short sentence.</extracomment>
        <translation>ریتینگ الوی شطرنج خود را از روی مجموعه‌ای از بازی‌ها تخمین بزنید</translation>
    </message>
    <message>
        <source>chess;elo;rating;</source>
        <comment>Keywords</comment>
        <extracomment>Words a search of the desktop&apos;s menu finds the program by, each followed by a semicolon: the words a chess player of the language would type, not a word-for-word list.</extracomment>
        <translation>شطرنج;ریتینگ;الو;Elo;بازی;مسابقه;</translation>
    </message>
</context>
<context>
    <name>MimeType</name>
    <message>
        <source>compressed PGN chess games</source>
        <comment>comment</comment>
        <extracomment>The name a file manager gives a file of this type.</extracomment>
        <translation>بازی‌های شطرنج PGN فشرده</translation>
    </message>
</context>
</TS>
