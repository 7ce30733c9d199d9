<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Estimates your chess rating from your games, typed in or read from a PGN file.</source>
        <translation>Stima il tuo punteggio Elo dalle tue partite, digitate o lette da un file PGN.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A file of games (PGN) to read. Put -- before a file whose name starts with a dash.</source>
        <translation>Un file di partite (PGN) da leggere. Metti -- prima di un file il cui nome inizia con un trattino.</translation>
    </message>
    <message>
        <source>[[--] FILE]</source>
        <translation>[[--] FILE]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per ulteriori informazioni.</translation>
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
        <translation>%1: si può aprire un solo file di partite alla volta.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Open Games</source>
        <translation>Apri partite</translation>
    </message>
    <message>
        <source>PGN games (%1);;All files (*)</source>
        <translation>Partite PGN (%1);;Tutti i file (*)</translation>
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
        <translation>Devi giocare almeno una partita!</translation>
    </message>
    <message>
        <source>Please make sure about the values entered, I smell something fishy!</source>
        <translation>Controlla i valori inseriti, qui qualcosa non torna!</translation>
    </message>
    <message>
        <source>You&apos;ve won %1% of your games.</source>
        <translation>Hai realizzato il %1% dei punti.</translation>
    </message>
    <message>
        <source>Your rating is at least %1 elo.</source>
        <translation>Il tuo punteggio Elo è almeno %1.</translation>
    </message>
    <message>
        <source>Your rating is at most %1 elo.</source>
        <translation>Il tuo punteggio Elo è al massimo %1.</translation>
    </message>
    <message>
        <source>Your rating is between %1 and %2 elo.</source>
        <translation>Il tuo punteggio Elo è tra %1 e %2.</translation>
    </message>
    <message>
        <source>Your rating is about the same as your opponent&apos;s.</source>
        <translation>Il tuo punteggio Elo è più o meno quello del tuo avversario.</translation>
    </message>
    <message>
        <source>You are at least %1 elo stronger than your opponent.</source>
        <translation>Hai almeno %1 punti Elo in più del tuo avversario.</translation>
    </message>
    <message>
        <source>You are at least %1 elo weaker than your opponent.</source>
        <translation>Hai almeno %1 punti Elo in meno del tuo avversario.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo stronger than your opponent.</source>
        <translation>Hai tra %1 e %2 punti Elo in più del tuo avversario.</translation>
    </message>
    <message>
        <source>You are at between %1 and %2 elo weaker than your opponent.</source>
        <translation>Hai tra %1 e %2 punti Elo in meno del tuo avversario.</translation>
    </message>
    <message>
        <source>You and your opponent are evenly matched.</source>
        <translation>Tu e il tuo avversario siete alla pari.</translation>
    </message>
    <message>
        <source>Not enough games for a meaningful comparison.</source>
        <translation>Troppo poche partite per un confronto significativo.</translation>
    </message>
    <message>
        <source>You need to play more games for a good elo estimate.</source>
        <translation>Devi giocare più partite per stimare bene il tuo punteggio Elo.</translation>
    </message>
    <message>
        <source>A few more games wouldn&apos;t hurt!</source>
        <translation>Qualche partita in più non guasterebbe!</translation>
    </message>
    <message>
        <source>Are you sure about your opponents rating?</source>
        <translation>Sei sicuro del punteggio Elo dei tuoi avversari?</translation>
    </message>
    <message>
        <source>Could you be our new world champion?</source>
        <translation>Sarai tu il nostro nuovo campione del mondo?</translation>
    </message>
    <message>
        <source>You play at Grandmaster strength!</source>
        <translation>Giochi a livello di Grande Maestro!</translation>
    </message>
    <message>
        <source>You play at International Master strength!</source>
        <translation>Giochi a livello di Maestro Internazionale!</translation>
    </message>
    <message>
        <source>You are good!</source>
        <translation>Giochi bene!</translation>
    </message>
    <message>
        <source>You&apos;re a strong club player!</source>
        <translation>Sei un forte giocatore di circolo!</translation>
    </message>
    <message>
        <source>You can get far with more practise.</source>
        <translation>Con più pratica puoi andare lontano.</translation>
    </message>
    <message>
        <source>You could do with more practise.</source>
        <translation>Un po&apos; di pratica in più ti farebbe bene.</translation>
    </message>
    <message>
        <source>You could do with a lot more practise.</source>
        <translation>Ti servirebbe molta più pratica.</translation>
    </message>
    <message>
        <source>The most important thing is to enjoy chess!</source>
        <translation>L&apos;importante è divertirsi giocando a scacchi!</translation>
    </message>
    <message>
        <source>Maybe you should choose an opponent that&apos;s more evenly matched to yourself...</source>
        <translation>Forse dovresti scegliere un avversario più vicino al tuo livello…</translation>
    </message>
    <message>
        <source>Why don&apos;t you play against stronger opposition?</source>
        <translation>Perché non giochi contro avversari più forti?</translation>
    </message>
    <message>
        <source>Please enter valid values!</source>
        <translation>Inserisci valori validi!</translation>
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
        <translation>Partite giocate:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Partite vinte:</translation>
    </message>
    <message>
        <source>Draws:</source>
        <translation>Patte:</translation>
    </message>
    <message>
        <source>Opponents Rating:</source>
        <translation>Elo degli avversari:</translation>
    </message>
    <message>
        <source>Tip: Enter 0 if you don&apos;t know your opponents 
rating



Velmora version %1
Free software: GNU GPL v3 or later</source>
        <extracomment>%1 is the program&apos;s version number</extracomment>
        <translation>Suggerimento: inserisci 0 se non conosci il punteggio Elo dei tuoi avversari.


Velmora versione %1
Software libero: GNU GPL v3 o successiva</translation>
    </message>
    <message>
        <source>Calculate My Rating</source>
        <translation>Calcola il mio Elo</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerChooser</name>
    <message>
        <source>Choose a Player</source>
        <translation>Scegli un giocatore</translation>
    </message>
    <message>
        <source>&amp;Whose games? Type to narrow the list:</source>
        <translation>&amp;Di chi sono le partite? Digita per restringere l&apos;elenco:</translation>
    </message>
</context>
<context>
    <name>velmora::PlayerListModel</name>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partita</numerusform>
            <numerusform>%n partite</numerusform>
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
        <translation>Lettura di %1
%2 di %3</translation>
    </message>
    <message>
        <source>Reading %1
%2 read</source>
        <translation>Lettura di %1
%2 letti</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingTexts</name>
    <message numerus="yes">
        <source>%n games of %1 read from %2.</source>
        <translation>
            <numerusform>%n partita di %1 letta da %2.</numerusform>
            <numerusform>%n partite di %1 lette da %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unfinished</source>
        <translation>
            <numerusform>%n non terminata</numerusform>
            <numerusform>%n non terminate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not played out</source>
        <translation>
            <numerusform>%n interrotta</numerusform>
            <numerusform>%n interrotte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of other variants</source>
        <translation>
            <numerusform>%n di un&apos;altra variante</numerusform>
            <numerusform>%n di altre varianti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out: %1.</source>
        <translation>
            <numerusform>%n esclusa: %1.</numerusform>
            <numerusform>%n escluse: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the reasons games were left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 holds no chess games in PGN.</source>
        <translation>%1 non contiene partite di scacchi in PGN.</translation>
    </message>
    <message>
        <source>%1 holds no finished game.</source>
        <translation>%1 non contiene nessuna partita finita.</translation>
    </message>
    <message>
        <source>%1 holds more games than can be counted.</source>
        <translation>%1 contiene più partite di quante se ne possano contare.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 holds no PGN file.</source>
        <translation>%1 non contiene nessun file PGN.</translation>
    </message>
    <message>
        <source>%1 is a damaged archive.</source>
        <translation>%1 è un archivio danneggiato.</translation>
    </message>
</context>
</TS>
