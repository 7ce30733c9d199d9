<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Estimates your chess rating from your games, typed in or read from a PGN file.</source>
        <translation>Оцінює ваш рейтинг Ело за вашими партіями, введеними вручну або прочитаними з файлу PGN.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>A file of games (PGN) to read. Put -- before a file whose name starts with a dash.</source>
        <translation>Файл з партіями (PGN) для читання. Поставте -- перед файлом, назва якого починається з дефіса.</translation>
    </message>
    <message>
        <source>[[--] FILE]</source>
        <translation>[[--] ФАЙЛ]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Докладніше: «%1 --help».</translation>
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
        <translation>%1: за один раз можна відкрити лише один файл з партіями.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open Games</source>
        <translation>Відкрити партії</translation>
    </message>
    <message>
        <source>PGN games (%1);;All files (*)</source>
        <translation>Партії PGN (%1);;Усі файли (*)</translation>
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
        <translation>Потрібно зіграти хоча б одну партію!</translation>
    </message>
    <message>
        <source>Please make sure about the values entered, I smell something fishy!</source>
        <translation>Перевірте введені значення, тут щось не сходиться!</translation>
    </message>
    <message>
        <source>You&apos;ve won %1% of your games.</source>
        <translation>Ви набрали %1 % очок.</translation>
    </message>
    <message>
        <source>Your rating is at least %1 elo.</source>
        <translation>Ваш рейтинг Ело — щонайменше %1.</translation>
    </message>
    <message>
        <source>Your rating is at most %1 elo.</source>
        <translation>Ваш рейтинг Ело — щонайбільше %1.</translation>
    </message>
    <message>
        <source>Your rating is between %1 and %2 elo.</source>
        <translation>Ваш рейтинг Ело — від %1 до %2.</translation>
    </message>
    <message>
        <source>Your rating is about the same as your opponent&apos;s.</source>
        <translation>Ваш рейтинг Ело приблизно такий самий, як у суперника.</translation>
    </message>
    <message>
        <source>You are at least %1 elo stronger than your opponent.</source>
        <translation>Ваш рейтинг вищий за рейтинг суперника щонайменше на %1.</translation>
    </message>
    <message>
        <source>You are at least %1 elo weaker than your opponent.</source>
        <translation>Ваш рейтинг нижчий за рейтинг суперника щонайменше на %1.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo stronger than your opponent.</source>
        <translation>Ваш рейтинг вищий за рейтинг суперника на %1–%2.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo weaker than your opponent.</source>
        <translation>Ваш рейтинг нижчий за рейтинг суперника на %1–%2.</translation>
    </message>
    <message>
        <source>You and your opponent are evenly matched.</source>
        <translation>Ви з суперником рівні за силою.</translation>
    </message>
    <message>
        <source>Not enough games for a meaningful comparison.</source>
        <translation>Замало партій для надійного порівняння.</translation>
    </message>
    <message>
        <source>You need to play more games for a good elo estimate.</source>
        <translation>Для точної оцінки рейтингу треба зіграти більше партій.</translation>
    </message>
    <message>
        <source>A few more games wouldn&apos;t hurt!</source>
        <translation>Ще кілька партій не завадять!</translation>
    </message>
    <message>
        <source>Are you sure about your opponents rating?</source>
        <translation>Ви впевнені, що рейтинг суперників указано правильно?</translation>
    </message>
    <message>
        <source>Could you be our new world champion?</source>
        <translation>Може, ви наш новий чемпіон світу?</translation>
    </message>
    <message>
        <source>You play at Grandmaster strength!</source>
        <translation>Ви граєте в силу гросмейстера!</translation>
    </message>
    <message>
        <source>You play at International Master strength!</source>
        <translation>Ви граєте в силу міжнародного майстра!</translation>
    </message>
    <message>
        <source>You are good!</source>
        <translation>Ви добре граєте!</translation>
    </message>
    <message>
        <source>You&apos;re a strong club player!</source>
        <translation>Ви сильний клубний шахіст!</translation>
    </message>
    <message>
        <source>You can get far with more practise.</source>
        <translation>Більше ігрової практики — і ви далеко підете.</translation>
    </message>
    <message>
        <source>You could do with more practise.</source>
        <translation>Вам бракує ігрової практики.</translation>
    </message>
    <message>
        <source>You could do with a lot more practise.</source>
        <translation>Вам дуже бракує ігрової практики.</translation>
    </message>
    <message>
        <source>The most important thing is to enjoy chess!</source>
        <translation>Головне — отримувати задоволення від шахів!</translation>
    </message>
    <message>
        <source>Maybe you should choose an opponent that&apos;s more evenly matched to yourself...</source>
        <translation>Можливо, варто обирати суперника, ближчого до вас за силою…</translation>
    </message>
    <message>
        <source>Why don&apos;t you play against stronger opposition?</source>
        <translation>Чому б вам не зіграти із сильнішими суперниками?</translation>
    </message>
    <message>
        <source>Please enter valid values!</source>
        <translation>Введіть правильні значення!</translation>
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
        <translation>Зіграно партій:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Виграно партій:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Нічиїх:</translation>
    </message>
    <message>
        <source>Opponents Rating:</source>
        <translation>Рейтинг суперників:</translation>
    </message>
    <message>
        <source>Tip: Enter 0 if you don&apos;t know your opponents 
rating



Velmora version %1
Free software: GNU GPL v3 or later</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>Порада: введіть 0, якщо не знаєте рейтингу суперників.


Velmora, версія %1
Вільна програма: GNU GPL v3 або новіша</translation>
    </message>
    <message>
        <source>Calculate My Rating</source>
        <translation>Обчислити мій рейтинг</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerChooser</name>
    <message>
        <source>Choose a Player</source>
        <translation>Вибір гравця</translation>
    </message>
    <message>
        <source>&amp;Whose games? Type to narrow the list:</source>
        <translation>&amp;Чиї це партії? Почніть вводити ім&apos;я, щоб звузити список:</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerListModel</name>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n партія</numerusform>
            <numerusform>%n партії</numerusform>
            <numerusform>%n партій</numerusform>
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
        <translation>Читання %1
%2 з %3</translation>
    </message>
    <message>
        <source>Reading %1
%2 read</source>
        <translation>Читання %1
прочитано %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingTexts</name>
    <message numerus="yes">
        <source>%n games of %1 read from %2.</source>
        <translation>
            <numerusform>Прочитано %n партію гравця %1 з файлу %2.</numerusform>
            <numerusform>Прочитано %n партії гравця %1 з файлу %2.</numerusform>
            <numerusform>Прочитано %n партій гравця %1 з файлу %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished</source>
        <translation>
            <numerusform>%n незакінчена</numerusform>
            <numerusform>%n незакінчені</numerusform>
            <numerusform>%n незакінчених</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not played out</source>
        <translation>
            <numerusform>%n перервана</numerusform>
            <numerusform>%n перервані</numerusform>
            <numerusform>%n перерваних</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of other variants</source>
        <translation>
            <numerusform>%n іншого варіанта шахів</numerusform>
            <numerusform>%n інших варіантів шахів</numerusform>
            <numerusform>%n інших варіантів шахів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out: %1.</source>
        <translation>
            <numerusform>Не враховано %n: %1.</numerusform>
            <numerusform>Не враховано %n: %1.</numerusform>
            <numerusform>Не враховано %n: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the reasons games were left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>Файл %1 порожній.</translation>
    </message>
    <message>
        <source>%1 holds no chess games in PGN.</source>
        <translation>У файлі %1 немає шахових партій у форматі PGN.</translation>
    </message>
    <message>
        <source>%1 holds no finished game.</source>
        <translation>У файлі %1 немає жодної закінченої партії.</translation>
    </message>
    <message>
        <source>%1 holds more games than can be counted.</source>
        <translation>У файлі %1 більше партій, ніж можна порахувати.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не вдається прочитати %1.</translation>
    </message>
    <message>
        <source>%1 holds no PGN file.</source>
        <translation>В архіві %1 немає файлу PGN.</translation>
    </message>
    <message>
        <source>%1 is a damaged archive.</source>
        <translation>Архів %1 пошкоджено.</translation>
    </message>
</context>
</TS>
