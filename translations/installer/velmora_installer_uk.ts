<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Installer</name>
    <message>
        <source>Welcome to the setup of Velmora %1</source>
        <comment>VelmoraWelcomeTitle</comment>
        <translation>Вітаємо у програмі встановлення Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1 is installed</source>
        <comment>VelmoraFinishTitle</comment>
        <translation>Velmora %1 встановлено</translation>
    </message>
    <message>
        <source>Velmora is already installed.

Do you want to uninstall the old version before installing the new one?</source>
        <comment>VelmoraAlreadyInstalled</comment>
        <translation>Velmora вже встановлено.

Видалити стару версію перед встановленням нової?</translation>
    </message>
    <message>
        <source>Uninstall failed.</source>
        <comment>VelmoraUninstallFailed</comment>
        <translation>Не вдалося видалити програму.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>VelmoraUninstallShortcut</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Chess games (PGN)</source>
        <comment>VelmoraPgnFileType</comment>
        <translation>Шахові партії (PGN)</translation>
    </message>
</context>
</TS>
