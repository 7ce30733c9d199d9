<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>Installer</name>
    <message>
        <source>Welcome to the setup of Velmora %1</source>
        <comment>VelmoraWelcomeTitle</comment>
        <translation>به برنامهٔ نصب Velmora %1 خوش آمدید</translation>
    </message>
    <message>
        <source>Velmora %1 is installed</source>
        <comment>VelmoraFinishTitle</comment>
        <translation>Velmora %1 نصب شد</translation>
    </message>
    <message>
        <source>Velmora is already installed.

Do you want to uninstall the old version before installing the new one?</source>
        <comment>VelmoraAlreadyInstalled</comment>
        <translation>Velmora از پیش نصب شده است.

می‌خواهید پیش از نصب نسخهٔ جدید، نسخهٔ قدیمی را حذف کنید؟</translation>
    </message>
    <message>
        <source>Uninstall failed.</source>
        <comment>VelmoraUninstallFailed</comment>
        <translation>حذف برنامه ناموفق بود.</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>VelmoraUninstallShortcut</comment>
        <translation>حذف Velmora</translation>
    </message>
    <message>
        <source>Chess games (PGN)</source>
        <comment>VelmoraPgnFileType</comment>
        <translation>بازی‌های شطرنج (PGN)</translation>
    </message>
</context>
</TS>
