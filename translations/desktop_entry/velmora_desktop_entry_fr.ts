<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Estimez votre classement Elo à partir d’une série de parties</translation>
    </message>
    <message>
        <source>Velmora tells a chess player their rating on the Elo scale. Type the games you played, won and drew and your opponents&apos; average rating, and press &quot;Calculate My Rating&quot;.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora indique à un joueur d’échecs son classement sur l’échelle Elo. Saisissez le nombre de parties que vous avez jouées, gagnées et annulées ainsi que le classement moyen de vos adversaires, puis appuyez sur «&#xa0;Calculer mon classement&#xa0;».</translation>
    </message>
    <message>
        <source>It shows your score as a percentage, the band of ratings that score implies against opponents of that rating (or the band of rating differences when you do not know their rating), and a line or two of advice.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora affiche votre score en pourcentage, la fourchette de classements que ce score représente face à des adversaires de ce classement (ou la fourchette des écarts de classement si vous ne connaissez pas le leur), ainsi qu’un ou deux conseils.</translation>
    </message>
    <message>
        <source>It also reads your games from a PGN file, as online servers, tournaments and chess databases export them, and fills in the games, wins, draws and your opponents&apos; average rating for you. The file may be compressed as it was downloaded (gzip, bzip2, xz or Zstandard), or a zip archive of PGN files.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora lit aussi vos parties dans un fichier PGN, tel que l’exportent les serveurs de jeu en ligne, les tournois et les bases de données d’échecs, et remplit pour vous le nombre de parties, de victoires et de nulles ainsi que le classement moyen de vos adversaires. Le fichier peut rester compressé tel qu’il a été téléchargé (gzip, bzip2, xz ou Zstandard) ou être une archive ZIP de fichiers PGN.</translation>
    </message>
    <message>
        <source>The window after a typical press of &quot;Calculate My Rating&quot;</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>La fenêtre après un clic typique sur «&#xa0;Calculer mon classement&#xa0;»</translation>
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
        <translation>Estimation du classement Elo aux échecs</translation>
    </message>
    <message>
        <source>Estimate your chess Elo rating from a series of games</source>
        <comment>Comment</comment>
        <extracomment>The menu&apos;s tooltip: what the program does, as one short sentence.</extracomment>
        <translation>Estimez votre classement Elo à partir d’une série de parties d’échecs</translation>
    </message>
    <message>
        <source>chess;elo;rating;</source>
        <comment>Keywords</comment>
        <extracomment>Words a search of the desktop&apos;s menu finds the program by, each followed by a semicolon: the words a chess player of the language would type, not a word-for-word list.</extracomment>
        <translation>échecs;echecs;Elo;classement;partie;tournoi;</translation>
    </message>
</context>
<context>
    <name>MimeType</name>
    <message>
        <source>compressed PGN chess games</source>
        <comment>comment</comment>
        <extracomment>The name a file manager gives a file of this type.</extracomment>
        <translation>parties d’échecs PGN compressées</translation>
    </message>
</context>
</TS>
