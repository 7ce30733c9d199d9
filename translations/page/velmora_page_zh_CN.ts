<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Open games (PGN)…</source>
        <translation>打开对局 (PGN)…</translation>
    </message>
    <message>
        <source>This browser cannot run Velmora: it needs WebAssembly, which it does not have or does not allow here.</source>
        <translation>此浏览器无法运行 Velmora：它需要 WebAssembly，而此浏览器不支持或在此处不允许使用。</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 holds more players than this browser gives the page room for.</source>
        <translation>%1 中的棋手太多，超出了此浏览器给本页面的内存。</translation>
    </message>
    <message>
        <source>%1 is compressed, and this browser cannot unpack it: unpack it first.</source>
        <translation>%1 已压缩，此浏览器无法解压：请先解压。</translation>
    </message>
    <message>
        <source>%1 is compressed in a way the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 的压缩方式本页面无法解压：请先解压，或在电脑上用 Velmora 打开。</translation>
    </message>
    <message>
        <source>%1 is compressed with %2, which the page cannot unpack: unpack it first, or open it in Velmora on the desktop.</source>
        <translation>%1 使用 %2 压缩，本页面无法解压：请先解压，或在电脑上用 Velmora 打开。</translation>
    </message>
    <message>
        <source>Estimate your chess rating from a series of games</source>
        <translation>根据一系列对局估算你的等级分</translation>
    </message>
</context>
</TS>
