<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>gorria</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>urdina</translation>
    </message>
    <message>
        <source>green</source>
        <translation>berdea</translation>
    </message>
    <message>
        <source>black</source>
        <translation>beltza</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>horia</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>arrosa</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore ezezaguna</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>Ezin da inprimatu. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>Ez dago inprimagailurik. Konfiguratu inprimagailu bat eta ezarri lehenetsi gisa.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>Inprimagailuak ez du inprimatze lana onartu. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>Inprimagailuak ez du inprimatze lana onartu</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>Ezin izan da inprimatze lana sortu.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>Ezin da %1 fitxategian idatzi</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 ez da gehienez %2 kilobyteko testu fitxategi arrunt bat. Jokoa bere ezarpen lehenetsiekin hasten da eta fitxategi hori dagoen bezala uzten du.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>maila:</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>Proba dezagun hau!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>Jarri zure ziriak!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Eskerrik asko!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>Joko berria!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>Sakatu F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Aukerak</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Soinuak</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Joko &amp;berria</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;Top 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>Aktibatuta</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>Desaktibatuta</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>Ziri ikurrak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>%1. maila</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>hutsik</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>blokeatuta</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>ezkutuan</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>markatzaile beltza</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>markatzaile zuria</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>Kodea, %1. zutabea, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>%1. errenkada, %2. zutabea, %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>%1. errenkada. %2. %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n beltz</numerusform>
            <numerusform>%n beltz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n zuri</numerusform>
            <numerusform>%n zuri</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>Uneko errenkada, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>%1. maila gaindituta. Kodea %2 zen.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>Jokoa amaitu da. Kodea %1 zen. Sakatu F2 joko berri bat hasteko.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>ziri %1</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>ziri %1, %2 tekla. Egin eskuineko klik edo sakatu %2 errenkadako hurrengo zulo hutsean jartzeko, edo arrastatu zulo batera</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>%1. errenkada. %2, %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>%1. errenkada, jokoan. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>%1. errenkada, oraindik jokatu gabe.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>%1. maila, errenkada %n.</numerusform>
            <numerusform>%1. maila, %n errenkada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>Taula.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>Taula, %1. maila, %2. errenkada, %3 guztira.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>Bat eta sei arteko teklak, %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1, %2. errenkada, %3. zutabea</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>Joko berria.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>Kenduta, %1, %2. errenkada, %3. zutabea</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>Gora eta behera geziek errenkadak irakurtzen dituzte, ezkerrera eta eskuinera zuloak, Tab botoira doa errenkada betetakoan.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>%1. errenkada ez dago beteta. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>%1. errenkada beteta dago. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>%1. errenkadan ez dago kentzekorik.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>Lehen zutabea.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>Azken zutabea.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>Beheko errenkada.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>Jokoko goiko errenkada.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>Praktika jokoa, ez da Top 20rako</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>Pistarik ez. Ez dago puntuatutako errenkadekin bat datorren koderik.</translation>
    </message>
    <message>
        <source>. </source>
        <comment>spoken between the pegs one hint places</comment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <comment>spoken: %1 is what happened (a sentence), %2 a note on it: how many codes are still possible, or that the game is a practice game</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>1 code left, you found it</source>
        <comment>practice aids: one code agrees with every scored row, the one the player has found; shown in the board&apos;s top right corner, room for three lines of 67 pixels of 12 px text</comment>
        <translation>Kode 1 da, aurkitu duzu</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>ez dago kode egokirik</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>%n kode posible oraindik</numerusform>
            <numerusform>%n kode posible oraindik</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>Praktika jokoa</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>Praktikarako laguntzak</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>Sakatu F2 joko berri baterako.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Top 20</source>
        <translation>Top 20</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Maila</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, %3. maila</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>«%1» ez da zenbaki oso baliozkoa</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>%1. postua hutsik</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>%1. postutik %2. postura hutsik</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Zure sarrera ez da gorde. Beste joko batek segundo bat baino gehiago eduki du Top 20 hartuta.</numerusform>
            <numerusform>Zure sarrera ez da gorde. Beste joko batek %n segundo baino gehiago eduki du Top 20 hartuta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>Beste joko batek Top 20 gordetzen amaitu arte itxaroten.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>Zure sarrera gorde da.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, %3. maila, gorde gabe</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>Diskoa beteta dago. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>Ez dago %1 idazteko baimenik. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>Ezin da Top 20 blokeatu, %1 karpeta bat da. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>Ezin da Top 20 blokeatu, %1 esteka sinboliko bat da. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>Ezin da Top 20 blokeatu, %1 ez da fitxategi arrunt bat. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>Ezin da Top 20 blokeatu, ez dago %1 irekitzeko baimenik. Top 20 ez da gorde.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>Ezin izan da %1 idatzi, %2. Top 20 ez da gorde.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>Top 20 gordetzen. Beste joko batek gordetzen amaitu arte itxaroten, gehienez segundo bat.</numerusform>
            <numerusform>Top 20 gordetzen. Beste joko batek gordetzen amaitu arte itxaroten, gehienez %n segundo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>Zure sarrera ez da gorde. Jokoa itxi egin da beste joko baten zain zegoela.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, %3. maila, berria</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip - LAGUNTZA!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>Ez da laguntza-fitxategia aurkitu!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Laguntza fitxategia handiegia da erakusteko.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>Laguntza fitxategiaren gainerakoa ez da erakusten, luzeegia da.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>Laguntza fitxategia hutsik dago.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>Zorionak!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>Idatzi zure izena...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>Ados!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>%1. maila lortu duzu. Zure izena Top 20rako.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>Bai!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>Hurrengo mailara iritsi zara!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>Ze ona naizen!</translation>
    </message>
</context>
</TS>
