<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>Lisanslar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>Oyunları aç (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>Bu tarayıcı Velmora&apos;yı çalıştıramıyor: Velmora için WebAssembly gerekir, bu tarayıcıda yok ya da burada izin verilmiyor.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1, bu tarayıcının sayfaya ayırdığı belleğe sığmayacak kadar çok oyuncu içeriyor.</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 sıkıştırılmış ve bu tarayıcı onu açamıyor: önce dosyayı sıkıştırmadan çıkarın.</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1, sayfanın açamadığı bir yöntemle sıkıştırılmış: önce dosyayı sıkıştırmadan çıkarın ya da bilgisayardaki Velmora ile açın.</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1, sayfanın açamadığı %2 ile sıkıştırılmış: önce dosyayı sıkıştırmadan çıkarın ya da bilgisayardaki Velmora ile açın.</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>Bir dizi oyundan satranç reytinginizi tahmin edin</translation>
    </message>
</context>
</TS>
