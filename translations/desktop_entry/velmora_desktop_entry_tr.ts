<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>Bir dizi oyundan Elo puanınızı tahmin edin</translation>
    </message>
    <message>
        <source>Velmora tells a chess player their rating on the Elo scale. Type the games you played, won and drew and your opponents&apos; average rating, and press &quot;Calculate My Rating&quot;.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora, bir satranç oyuncusuna Elo puanını söyler. Oynadığınız, kazandığınız ve berabere bitirdiğiniz oyunların sayısını ve rakiplerinizin ortalama Elo puanını girin, ardından “Elo puanımı hesapla” düğmesine basın.</translation>
    </message>
    <message>
        <source>It shows your score as a percentage, the band of ratings that score implies against opponents of that rating (or the band of rating differences when you do not know their rating), and a line or two of advice.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Velmora, skorunuzu yüzde olarak, bu skorun o Elo puanındaki rakiplere karşı gösterdiği Elo puanı aralığını (rakiplerinizin Elo puanını bilmiyorsanız Elo puanı farkının aralığını) ve bir iki öneri gösterir.</translation>
    </message>
    <message>
        <source>It also reads your games from a PGN file, as online servers, tournaments and chess databases export them, and fills in the games, wins, draws and your opponents&apos; average rating for you. The file may be compressed as it was downloaded (gzip, bzip2, xz or Zstandard), or a zip archive of PGN files.</source>
        <comment>p</comment>
        <extracomment>A paragraph of the program&apos;s description in software centres.</extracomment>
        <translation>Oyunlarınızı, çevrim içi satranç sunucularının, turnuvaların ve satranç veritabanlarının dışa aktardığı biçimde bir PGN dosyasından da okur ve oyun, galibiyet ve beraberlik sayılarını ve rakiplerinizin ortalama Elo puanını sizin yerinize doldurur. Dosya indirildiği gibi sıkıştırılmış olabilir (gzip, bzip2, xz veya Zstandard) ya da PGN dosyalarından oluşan bir ZIP arşivi olabilir.</translation>
    </message>
    <message>
        <source>The window after a typical press of &quot;Calculate My Rating&quot;</source>
        <comment>caption</comment>
        <extracomment>The caption of the screenshot in software centres.</extracomment>
        <translation>“Elo puanımı hesapla” düğmesine tipik bir basıştan sonra pencere</translation>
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
        <translation>Satranç Elo puanı hesaplayıcı</translation>
    </message>
    <message>
        <source>Estimate your chess Elo rating from a series of games</source>
        <comment>Comment</comment>
        <extracomment>The menu&apos;s tooltip: what the program does, as one short sentence.</extracomment>
        <translation>Bir dizi satranç oyunundan Elo puanınızı tahmin edin</translation>
    </message>
    <message>
        <source>chess;elo;rating;</source>
        <comment>Keywords</comment>
        <extracomment>Words a search of the desktop&apos;s menu finds the program by, each followed by a semicolon: the words a chess player of the language would type, not a word-for-word list.</extracomment>
        <translation>satranç;Elo;puan;reyting;rating;oyun;turnuva;</translation>
    </message>
</context>
<context>
    <name>MimeType</name>
    <message>
        <source>compressed PGN chess games</source>
        <comment>comment</comment>
        <extracomment>The name a file manager gives a file of this type.</extracomment>
        <translation>sıkıştırılmış PGN satranç oyunları</translation>
    </message>
</context>
</TS>
