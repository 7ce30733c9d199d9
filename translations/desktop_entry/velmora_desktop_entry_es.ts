<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Estima tu Elo a partir de una serie de partidas</translation>
    </message>
    <message>
        <source>Velmora tells a chess player their rating on the Elo scale. Type the games you played, won and drew and your opponents&apos; average rating, and press &quot;Calculate My Rating&quot;.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora le dice a un ajedrecista su Elo. Escribe cuántas partidas has jugado, ganado y entablado y el Elo medio de tus rivales, y pulsa «Calcular mi Elo».</translation>
    </message>
    <message>
        <source>It shows your score as a percentage, the band of ratings that score implies against opponents of that rating (or the band of rating differences when you do not know their rating), and a line or two of advice.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Muestra tu porcentaje de puntos, la franja de Elo que ese resultado supone frente a rivales de ese Elo (o la franja de diferencias de Elo si no conoces el suyo) y uno o dos consejos.</translation>
    </message>
    <message>
        <source>It also reads your games from a PGN file, as online servers, tournaments and chess databases export them, and fills in the games, wins, draws and your opponents&apos; average rating for you. The file may be compressed as it was downloaded (gzip, bzip2, xz or Zstandard), or a zip archive of PGN files.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>También lee tus partidas de un archivo PGN, tal como las exportan los servidores de ajedrez en línea, los torneos y las bases de datos de ajedrez, y rellena por ti las partidas, las victorias, las tablas y el Elo medio de tus rivales. El archivo puede seguir comprimido tal como se descargó (gzip, bzip2, xz o Zstandard) o ser un archivo ZIP con archivos PGN.</translation>
    </message>
    <message>
        <source>The window after a typical press of &quot;Calculate My Rating&quot;</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>La ventana tras pulsar «Calcular mi Elo» con unos datos típicos</translation>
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
        <translation>Calculadora de Elo de ajedrez</translation>
    </message>
    <message>
        <source>Estimate your chess Elo rating from a series of games</source>
        <comment>Comment</comment>
        <extracomment>The menu&apos;s tooltip: what the program does, as one short sentence.</extracomment>
        <translation>Estima tu Elo de ajedrez a partir de una serie de partidas</translation>
    </message>
    <message>
        <source>chess;elo;rating;</source>
        <comment>Keywords</comment>
        <extracomment>Words a search of the desktop&apos;s menu finds the program by, each followed by a semicolon: the words a chess player of the language would type, not a word-for-word list.</extracomment>
        <translation>ajedrez;Elo;rating;puntuación;partida;torneo;</translation>
    </message>
</context>
<context>
    <name>MimeType</name>
    <message>
        <source>compressed PGN chess games</source>
        <comment>comment</comment>
        <extracomment>The name a file manager gives a file of this type.</extracomment>
        <translation>partidas de ajedrez PGN comprimidas</translation>
    </message>
</context>
</TS>
