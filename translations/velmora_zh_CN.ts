<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Estimates your chess rating from your games, typed in or read from a PGN file.</source>
        <translation>根据你的对局估算国际象棋等级分，对局可手动输入，也可从 PGN 文件读取。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>A file of games (PGN) to read. Put -- before a file whose name starts with a dash.</source>
        <translation>要读取的对局文件（PGN）。文件名以短横线开头时，请在前面加上 --。</translation>
    </message>
    <message>
        <source>[[--] FILE]</source>
        <translation>[[--] 文件]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>运行“%1 --help”了解更多信息。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Velmora %1</source>
        <translation>Velmora %1</translation>
    </message>
    <message>
        <source>%1: Only one games file can be opened at a time.</source>
        <translation>%1：一次只能打开一个对局文件。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open Games</source>
        <translation>打开对局</translation>
    </message>
    <message>
        <source>PGN games (%1);;All files (*)</source>
        <translation>PGN 对局 (%1);;所有文件 (*)</translation>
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
        <translation>你至少要下一盘棋！</translation>
    </message>
    <message>
        <source>Please make sure about the values entered, I smell something fishy!</source>
        <translation>请检查输入的数值，好像有点不对劲！</translation>
    </message>
    <message>
        <source>You&apos;ve won %1% of your games.</source>
        <translation>你的得分率为 %1%。</translation>
    </message>
    <message>
        <source>Your rating is at least %1 elo.</source>
        <translation>你的等级分至少为 %1。</translation>
    </message>
    <message>
        <source>Your rating is at most %1 elo.</source>
        <translation>你的等级分至多为 %1。</translation>
    </message>
    <message>
        <source>Your rating is between %1 and %2 elo.</source>
        <translation>你的等级分在 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>Your rating is about the same as your opponent&apos;s.</source>
        <translation>你的等级分与对手大致相当。</translation>
    </message>
    <message>
        <source>You are at least %1 elo stronger than your opponent.</source>
        <translation>你的等级分至少比对手高 %1 分。</translation>
    </message>
    <message>
        <source>You are at least %1 elo weaker than your opponent.</source>
        <translation>你的等级分至少比对手低 %1 分。</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo stronger than your opponent.</source>
        <translation>你的等级分比对手高 %1 至 %2 分。</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo weaker than your opponent.</source>
        <translation>你的等级分比对手低 %1 至 %2 分。</translation>
    </message>
    <message>
        <source>You and your opponent are evenly matched.</source>
        <translation>你和对手旗鼓相当。</translation>
    </message>
    <message>
        <source>Not enough games for a meaningful comparison.</source>
        <translation>对局太少，无法进行有意义的比较。</translation>
    </message>
    <message>
        <source>You need to play more games for a good elo estimate.</source>
        <translation>需要下更多对局才能较好地估算等级分。</translation>
    </message>
    <message>
        <source>A few more games wouldn&apos;t hurt!</source>
        <translation>再多下几盘也无妨！</translation>
    </message>
    <message>
        <source>Are you sure about your opponents rating?</source>
        <translation>你确定对手的等级分没错吗？</translation>
    </message>
    <message>
        <source>Could you be our new world champion?</source>
        <translation>你会是我们的新世界冠军吗？</translation>
    </message>
    <message>
        <source>You play at Grandmaster strength!</source>
        <translation>你的棋力达到了特级大师水平！</translation>
    </message>
    <message>
        <source>You play at International Master strength!</source>
        <translation>你的棋力达到了国际大师水平！</translation>
    </message>
    <message>
        <source>You are good!</source>
        <translation>你下得很好！</translation>
    </message>
    <message>
        <source>You&apos;re a strong club player!</source>
        <translation>你是一名实力很强的俱乐部棋手！</translation>
    </message>
    <message>
        <source>You can get far with more practise.</source>
        <translation>多加练习，你大有可为。</translation>
    </message>
    <message>
        <source>You could do with more practise.</source>
        <translation>你还需要多加练习。</translation>
    </message>
    <message>
        <source>You could do with a lot more practise.</source>
        <translation>你还需要大量练习。</translation>
    </message>
    <message>
        <source>The most important thing is to enjoy chess!</source>
        <translation>最重要的是享受下棋的乐趣！</translation>
    </message>
    <message>
        <source>Maybe you should choose an opponent that&apos;s more evenly matched to yourself...</source>
        <translation>也许你应该找实力更接近的对手……</translation>
    </message>
    <message>
        <source>Why don&apos;t you play against stronger opposition?</source>
        <translation>为什么不找更强的对手下棋呢？</translation>
    </message>
    <message>
        <source>Please enter valid values!</source>
        <translation>请输入有效的数值！</translation>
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
        <translation>对局数：</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>胜局数：</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>和棋数：</translation>
    </message>
    <message>
        <source>Opponents Rating:</source>
        <translation>对手等级分：</translation>
    </message>
    <message>
        <source>Tip: Enter 0 if you don&apos;t know your opponents 
rating



Velmora version %1
Free software: GNU GPL v3 or later</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>提示：如果不知道对手的等级分，请输入 0。


Velmora 版本 %1
自由软件：GNU GPL v3 或更高版本</translation>
    </message>
    <message>
        <source>Calculate My Rating</source>
        <translation>计算我的等级分</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerChooser</name>
    <message>
        <source>Choose a Player</source>
        <translation>选择棋手</translation>
    </message>
    <message>
        <source>&amp;Whose games? Type to narrow the list:</source>
        <translation>谁的对局(&amp;W)？输入姓名以筛选列表：</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerListModel</name>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n 局</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingProgress</name>
    <message>
        <source>Reading %1
%2 of %3</source>
        <translation>正在读取 %1
%2 / %3</translation>
    </message>
    <message>
        <source>Reading %1
%2 read</source>
        <translation>正在读取 %1
已读取 %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingTexts</name>
    <message numerus="yes">
        <source>%n games of %1 read from %2.</source>
        <translation>
            <numerusform>已从 %2 读取 %1 的 %n 盘对局。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished</source>
        <translation>
            <numerusform>%n 盘未结束</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not played out</source>
        <translation>
            <numerusform>%n 盘中途中止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of other variants</source>
        <translation>
            <numerusform>%n 盘属于其他变体</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out: %1.</source>
        <translation>
            <numerusform>未计入 %n 盘：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the reasons games were left out</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 是空文件。</translation>
    </message>
    <message>
        <source>%1 holds no chess games in PGN.</source>
        <translation>%1 中没有 PGN 格式的国际象棋对局。</translation>
    </message>
    <message>
        <source>%1 holds no finished game.</source>
        <translation>%1 中没有已结束的对局。</translation>
    </message>
    <message>
        <source>%1 holds more games than can be counted.</source>
        <translation>%1 中的对局多到无法计数。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 holds no PGN file.</source>
        <translation>%1 中没有 PGN 文件。</translation>
    </message>
    <message>
        <source>%1 is a damaged archive.</source>
        <translation>%1 是损坏的压缩包。</translation>
    </message>
</context>
</TS>
