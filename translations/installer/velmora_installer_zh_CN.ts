<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Installer</name>
    <message>
        <source>Welcome to the setup of Velmora %1</source>
        <comment>VelmoraWelcomeTitle</comment>
        <translation>欢迎安装 Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1 is installed</source>
        <comment>VelmoraFinishTitle</comment>
        <translation>Velmora %1 已安装</translation>
    </message>
    <message>
        <source>Velmora is already installed.

Do you want to uninstall the old version before installing the new one?</source>
        <comment>VelmoraAlreadyInstalled</comment>
        <translation>Velmora 已经安装。

要在安装新版本之前卸载旧版本吗？</translation>
    </message>
    <message>
        <source>Uninstall failed.</source>
        <comment>VelmoraUninstallFailed</comment>
        <translation>卸载失败。</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>VelmoraUninstallShortcut</comment>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Chess games (PGN)</source>
        <comment>VelmoraPgnFileType</comment>
        <translation>国际象棋对局 (PGN)</translation>
    </message>
</context>
</TS>
