<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Installer</name>
    <message>
        <source>Welcome to the setup of Velmora %1</source>
        <comment>VelmoraWelcomeTitle</comment>
        <translation>Witamy w instalatorze programu Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1 is installed</source>
        <comment>VelmoraFinishTitle</comment>
        <translation>Program Velmora %1 został zainstalowany</translation>
    </message>
    <message>
        <source>Velmora is already installed.

Do you want to uninstall the old version before installing the new one?</source>
        <comment>VelmoraAlreadyInstalled</comment>
        <translation>Program Velmora jest już zainstalowany.

Czy odinstalować starą wersję przed zainstalowaniem nowej?</translation>
    </message>
    <message>
        <source>Uninstall failed.</source>
        <comment>VelmoraUninstallFailed</comment>
        <translation>Odinstalowanie nie powiodło się.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>VelmoraUninstallShortcut</comment>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Chess games (PGN)</source>
        <comment>VelmoraPgnFileType</comment>
        <translation>Partie szachowe (PGN)</translation>
    </message>
</context>
</TS>
