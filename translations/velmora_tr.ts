<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Estimates your chess rating from your games, typed in or read from a PGN file.</source>
        <translation>Elle girilen ya da bir PGN dosyasından okunan oyunlarınızdan Elo puanınızı tahmin eder.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DOSYA</translation>
    </message>
    <message>
        <source>A file of games (PGN) to read. Put -- before a file whose name starts with a dash.</source>
        <translation>Okunacak bir oyun dosyası (PGN). Adı tireyle başlayan bir dosyanın önüne -- koyun.</translation>
    </message>
    <message>
        <source>[[--] FILE]</source>
        <translation>[[--] DOSYA]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>%1: Only one games file can be opened at a time.</source>
        <translation>%1: Aynı anda yalnızca bir oyun dosyası açılabilir.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open Games</source>
        <translation>Oyunları aç</translation>
    </message>
    <message>
        <source>PGN games (%1);;All files (*)</source>
        <translation>PGN oyunları (%1);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>You need to play at least one game!</source>
        <translation>En az bir oyun oynamanız gerekiyor!</translation>
    </message>
    <message>
        <source>Please make sure about the values entered, I smell something fishy!</source>
        <translation>Lütfen girdiğiniz değerleri kontrol edin, bir şeyler tutmuyor!</translation>
    </message>
    <message>
        <source>You&apos;ve won %1% of your games.</source>
        <translation>Skorunuz: %%1.</translation>
    </message>
    <message>
        <source>Your rating is at least %1 elo.</source>
        <translation>Elo puanınız en az %1.</translation>
    </message>
    <message>
        <source>Your rating is at most %1 elo.</source>
        <translation>Elo puanınız en fazla %1.</translation>
    </message>
    <message>
        <source>Your rating is between %1 and %2 elo.</source>
        <translation>Elo puanınız %1 ile %2 arasında.</translation>
    </message>
    <message>
        <source>Your rating is about the same as your opponent&apos;s.</source>
        <translation>Elo puanınız rakibinizinkiyle aşağı yukarı aynı.</translation>
    </message>
    <message>
        <source>You are at least %1 elo stronger than your opponent.</source>
        <translation>Elo puanınız rakibinizinkinden en az %1 puan yüksek.</translation>
    </message>
    <message>
        <source>You are at least %1 elo weaker than your opponent.</source>
        <translation>Elo puanınız rakibinizinkinden en az %1 puan düşük.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo stronger than your opponent.</source>
        <translation>Elo puanınız rakibinizinkinden %1–%2 puan yüksek.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo weaker than your opponent.</source>
        <translation>Elo puanınız rakibinizinkinden %1–%2 puan düşük.</translation>
    </message>
    <message>
        <source>You and your opponent are evenly matched.</source>
        <translation>Rakibinizle denk güçtesiniz.</translation>
    </message>
    <message>
        <source>Not enough games for a meaningful comparison.</source>
        <translation>Anlamlı bir karşılaştırma için oyun sayısı yetersiz.</translation>
    </message>
    <message>
        <source>You need to play more games for a good elo estimate.</source>
        <translation>İyi bir Elo tahmini için daha fazla oyun oynamanız gerekiyor.</translation>
    </message>
    <message>
        <source>A few more games wouldn&apos;t hurt!</source>
        <translation>Birkaç oyun daha fena olmazdı!</translation>
    </message>
    <message>
        <source>Are you sure about your opponents rating?</source>
        <translation>Rakiplerinizin Elo puanından emin misiniz?</translation>
    </message>
    <message>
        <source>Could you be our new world champion?</source>
        <translation>Yeni dünya şampiyonumuz siz olabilir misiniz?</translation>
    </message>
    <message>
        <source>You play at Grandmaster strength!</source>
        <translation>Büyükusta seviyesinde oynuyorsunuz!</translation>
    </message>
    <message>
        <source>You play at International Master strength!</source>
        <translation>Uluslararası Usta seviyesinde oynuyorsunuz!</translation>
    </message>
    <message>
        <source>You are good!</source>
        <translation>İyi oynuyorsunuz!</translation>
    </message>
    <message>
        <source>You&apos;re a strong club player!</source>
        <translation>Güçlü bir kulüp oyuncususunuz!</translation>
    </message>
    <message>
        <source>You can get far with more practise.</source>
        <translation>Daha fazla pratikle çok ilerleyebilirsiniz.</translation>
    </message>
    <message>
        <source>You could do with more practise.</source>
        <translation>Biraz daha pratik yapmalısınız.</translation>
    </message>
    <message>
        <source>You could do with a lot more practise.</source>
        <translation>Çok daha fazla pratik yapmalısınız.</translation>
    </message>
    <message>
        <source>The most important thing is to enjoy chess!</source>
        <translation>En önemlisi satrançtan keyif almak!</translation>
    </message>
    <message>
        <source>Maybe you should choose an opponent that&apos;s more evenly matched to yourself...</source>
        <translation>Belki de kendinize daha denk bir rakip seçmelisiniz…</translation>
    </message>
    <message>
        <source>Why don&apos;t you play against stronger opposition?</source>
        <translation>Neden daha güçlü rakiplerle oynamıyorsunuz?</translation>
    </message>
    <message>
        <source>Please enter valid values!</source>
        <translation>Lütfen geçerli değerler girin!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Oynanan oyunlar:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Kazanılan oyunlar:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Beraberlikler:</translation>
    </message>
    <message>
        <source>Opponents Rating:</source>
        <translation>Rakiplerin Elo puanı:</translation>
    </message>
    <message>
        <source>Tip: Enter 0 if you don&apos;t know your opponents 
rating



Velmora version %1
Free software: GNU GPL v3 or later</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>İpucu: Rakiplerinizin Elo puanını bilmiyorsanız 0 girin.


Velmora sürüm %1
Özgür yazılım: GNU GPL v3 veya sonrası</translation>
    </message>
    <message>
        <source>Calculate My Rating</source>
        <translation>Elo puanımı hesapla</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerChooser</name>
    <message>
        <source>Choose a Player</source>
        <translation>Oyuncu seçin</translation>
    </message>
    <message>
        <source>&amp;Whose games? Type to narrow the list:</source>
        <translation>&amp;Kimin oyunları? Listeyi daraltmak için yazın:</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerListModel</name>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n oyun</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingProgress</name>
    <message>
        <source>Reading %1
%2 of %3</source>
        <translation>%1 okunuyor
%2 / %3</translation>
    </message>
    <message>
        <source>Reading %1
%2 read</source>
        <translation>%1 okunuyor
%2 okundu</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingTexts</name>
    <message numerus="yes">
        <source>%n games of %1 read from %2.</source>
        <translation>
            <numerusform>%2 dosyasından %1 oyuncusunun %n oyunu okundu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished</source>
        <translation>
            <numerusform>%n bitmemiş</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not played out</source>
        <translation>
            <numerusform>%n yarıda bırakılmış</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of other variants</source>
        <translation>
            <numerusform>%n başka bir satranç türünden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out: %1.</source>
        <translation>
            <numerusform>%n oyun sayılmadı: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the reasons games were left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 boş.</translation>
    </message>
    <message>
        <source>%1 holds no chess games in PGN.</source>
        <translation>%1 PGN biçiminde satranç oyunu içermiyor.</translation>
    </message>
    <message>
        <source>%1 holds no finished game.</source>
        <translation>%1 bitmiş bir oyun içermiyor.</translation>
    </message>
    <message>
        <source>%1 holds more games than can be counted.</source>
        <translation>%1 sayılabilecek olandan fazla oyun içeriyor.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 okunamıyor.</translation>
    </message>
    <message>
        <source>%1 holds no PGN file.</source>
        <translation>%1 bir PGN dosyası içermiyor.</translation>
    </message>
    <message>
        <source>%1 is a damaged archive.</source>
        <translation>%1 hasarlı bir arşiv.</translation>
    </message>
</context>
</TS>
