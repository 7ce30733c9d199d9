<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Die eigene Elo-Zahl aus einer Reihe von Partien schätzen</translation>
    </message>
    <message>
        <source>Velmora tells a chess player their rating on the Elo scale. Type the games you played, won and drew and your opponents&apos; average rating, and press &quot;Calculate My Rating&quot;.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora nennt Schachspielern ihre Elo-Zahl. Geben Sie ein, wie viele Partien Sie gespielt, gewonnen und remis gespielt haben und wie hoch die durchschnittliche Elo-Zahl Ihrer Gegner ist, und klicken Sie auf „Meine Elo-Zahl berechnen“.</translation>
    </message>
    <message>
        <source>It shows your score as a percentage, the band of ratings that score implies against opponents of that rating (or the band of rating differences when you do not know their rating), and a line or two of advice.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora zeigt Ihre Punkteausbeute in Prozent, den Bereich der Elo-Zahlen, den diese Ausbeute gegen Gegner dieser Stärke ergibt (oder den Bereich der Elo-Differenzen, wenn Sie die Elo-Zahl Ihrer Gegner nicht kennen), und ein oder zwei Ratschläge.</translation>
    </message>
    <message>
        <source>It also reads your games from a PGN file, as online servers, tournaments and chess databases export them, and fills in the games, wins, draws and your opponents&apos; average rating for you. The file may be compressed as it was downloaded (gzip, bzip2, xz or Zstandard), or a zip archive of PGN files.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora liest Ihre Partien auch aus einer PGN-Datei, wie Online-Schachserver, Turniere und Schachdatenbanken sie exportieren, und trägt die Zahl der Partien, Siege und Remis sowie die durchschnittliche Elo-Zahl Ihrer Gegner für Sie ein. Die Datei darf so komprimiert sein, wie sie heruntergeladen wurde (gzip, bzip2, xz oder Zstandard), oder ein ZIP-Archiv mit PGN-Dateien.</translation>
    </message>
    <message>
        <source>The window after a typical press of &quot;Calculate My Rating&quot;</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>Das Fenster nach einem typischen Klick auf „Meine Elo-Zahl berechnen“</translation>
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
        <translation>Elo-Rechner für Schach</translation>
    </message>
    <message>
        <source>Estimate your chess Elo rating from a series of games</source>
        <comment>Comment</comment>
        <extracomment>The menu&apos;s tooltip: what the program does, as one short sentence.</extracomment>
        <translation>Die eigene Elo-Zahl aus einer Reihe von Schachpartien schätzen</translation>
    </message>
    <message>
        <source>chess;elo;rating;</source>
        <comment>Keywords</comment>
        <extracomment>Words a search of the desktop&apos;s menu finds the program by, each followed by a semicolon: the words a chess player of the language would type, not a word-for-word list.</extracomment>
        <translation>Schach;Elo;Elo-Zahl;Wertungszahl;Wertung;Partie;Turnier;</translation>
    </message>
</context>
<context>
    <name>MimeType</name>
    <message>
        <source>compressed PGN chess games</source>
        <comment>comment</comment>
        <extracomment>The name a file manager gives a file of this type.</extracomment>
        <translation>komprimierte Schachpartien im PGN-Format</translation>
    </message>
</context>
</TS>
