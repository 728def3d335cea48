<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>roze</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>Afdrukken is niet mogelijk. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>Er is geen printer. Stel een printer in en maak hem de standaardprinter.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>De printer heeft de afdruktaak geweigerd. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>De printer heeft de afdruktaak geweigerd</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>De afdruktaak kon niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 is geen gewoon tekstbestand van hoogstens %2 kilobyte. Het spel start met zijn standaardinstellingen en laat dat bestand zoals het is.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>level:</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>Deze probeer ik!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>Plaats je pinnen!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Bedankt!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>Nieuw spel!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>Druk op F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;Top 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>Pinsymbolen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>geblokkeerd</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>zwarte scorepin</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>witte scorepin</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>Code, kolom %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>Rij %1, kolom %2, %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>Rij %1. %2. %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n zwarte</numerusform>
            <numerusform>%n zwarte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n witte</numerusform>
            <numerusform>%n witte</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>Huidige rij, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>Level %1 gehaald. De code was %2.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>Spel voorbij. De code was %1. Druk op F2 voor een nieuw spel.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>pin %1</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>pin %1, toets %2. Klik er met rechts op of druk op %2 om hem in het volgende lege gat van de rij te zetten, of sleep hem naar een gat</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>Rij %1. %2, %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Rij %1, in spel. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>Rij %1, nog niet gespeeld.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>Level %1, %n rij.</numerusform>
            <numerusform>Level %1, %n rijen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>Speelbord.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>Speelbord, level %1, rij %2 van %3.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>Toetsen 1 tot 6, %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>Nieuw spel.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>Teruggenomen, %1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>Pijl omhoog en omlaag lezen de rijen, links en rechts de gaten, Tab gaat naar de knop als de rij vol is.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Rij %1 niet vol. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>Rij %1 vol. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>Niets terug te nemen in rij %1.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>Eerste kolom.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>Laatste kolom.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>Onderste rij.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>Bovenste rij in het spel.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>Oefenspel, niet voor de Top 20</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>Geen tip. Geen code past bij de beoordeelde rijen.</translation>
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
        <translation>1 code over, gevonden</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>geen code past</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>%n code nog mogelijk</numerusform>
            <numerusform>%n codes nog mogelijk</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>Oefenspel</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>Oefenhulp</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>Druk op F2 voor een nieuw spel.</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, level %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>plaats %1 leeg</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>plaatsen %1 tot %2 leeg</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Je resultaat is niet opgeslagen. Een ander spel hield de Top 20 langer dan een seconde bezet.</numerusform>
            <numerusform>Je resultaat is niet opgeslagen. Een ander spel hield de Top 20 langer dan %n seconden bezet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>Wachten tot een ander spel klaar is met het opslaan van de Top 20.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>Je resultaat is opgeslagen.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, level %3, niet opgeslagen</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>De schijf is vol. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>Geen toestemming om naar %1 te schrijven. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>De Top 20 kan niet worden vergrendeld, %1 is een map. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>De Top 20 kan niet worden vergrendeld, %1 is een symbolische koppeling. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>De Top 20 kan niet worden vergrendeld, %1 is geen gewoon bestand. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>De Top 20 kan niet worden vergrendeld, geen toestemming om %1 te openen. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>%1 kon niet worden geschreven, %2. De Top 20 is niet opgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>De Top 20 wordt opgeslagen. Wachten tot een ander spel klaar is met opslaan, hoogstens een seconde.</numerusform>
            <numerusform>De Top 20 wordt opgeslagen. Wachten tot een ander spel klaar is met opslaan, hoogstens %n seconden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>Je resultaat is niet opgeslagen. Het spel werd gesloten terwijl het wachtte tot een ander spel klaar was met opslaan.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, level %3, nieuw</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip - HELP!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>Helpbestand niet gevonden!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Het helpbestand is te groot om te tonen.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>De rest van het helpbestand is weggelaten, het is te lang om te tonen.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>Het helpbestand is leeg.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>Vul je naam in...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>Level %1 bereikt. Vul je naam in voor de Top 20.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>Door naar het volgende level!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>Ik ben goed, zeg!</translation>
    </message>
</context>
</TS>
