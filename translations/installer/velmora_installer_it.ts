<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Installer</name>
    <message>
        <source>Welcome to the setup of Velmora %1</source>
        <comment>VelmoraWelcomeTitle</comment>
        <translation>Benvenuto nell&apos;installazione di Velmora %1</translation>
    </message>
    <message>
        <source>Velmora %1 is installed</source>
        <comment>VelmoraFinishTitle</comment>
        <translation>Velmora %1 è installato</translation>
    </message>
    <message>
        <source>Velmora is already installed.

Do you want to uninstall the old version before installing the new one?</source>
        <comment>VelmoraAlreadyInstalled</comment>
        <translation>Velmora è già installato.

Vuoi disinstallare la versione precedente prima di installare quella nuova?</translation>
    </message>
    <message>
        <source>Uninstall failed.</source>
        <comment>VelmoraUninstallFailed</comment>
        <translation>Disinstallazione non riuscita.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>VelmoraUninstallShortcut</comment>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Chess games (PGN)</source>
        <comment>VelmoraPgnFileType</comment>
        <translation>Partite a scacchi (PGN)</translation>
    </message>
</context>
</TS>
