<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>Impression impossible. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>Aucune imprimante disponible. Installez une imprimante et choisissez une imprimante par défaut.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>L&apos;imprimante a refusé la tâche d&apos;impression. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>L&apos;imprimante a refusé la tâche d&apos;impression</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>La tâche d&apos;impression n&apos;a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 n’est pas un simple fichier texte d’au plus %2 kilooctets. Le jeu démarre avec ses réglages par défaut et laisse ce fichier tel quel.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>Essayons celle-là&#xa0;!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>Placez vos pions&#xa0;!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>Nouvelle partie&#xa0;!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>Appuyez sur F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;Top 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>Activés</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>Symboles sur les pions</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>bloquée</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>cachée</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>marqueur noir</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>marqueur blanc</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>Code, colonne %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>Rangée %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>Rangée %1. %2. %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n noir</numerusform>
            <numerusform>%n noirs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n blanc</numerusform>
            <numerusform>%n blancs</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>Rangée en cours, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>Niveau %1 réussi. Le code était %2.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>Partie terminée. Le code était %1. Appuyez sur F2 pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>pion %1</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>pion %1, touche %2. Un clic droit ou la touche %2 le pose dans la prochaine case vide de la rangée, vous pouvez aussi le faire glisser sur une case</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>Rangée %1. %2, %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Rangée %1, en jeu. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>Rangée %1, pas encore jouée.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>Niveau %1, %n rangée.</numerusform>
            <numerusform>Niveau %1, %n rangées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>Plateau.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>Plateau, niveau %1, rangée %2 sur %3.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>Touches 1 à 6, %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>Retiré, %1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>Haut et Bas lisent les rangées, Gauche et Droite les cases, Tab va au bouton quand la rangée est pleine.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Rangée %1 incomplète. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>Rangée %1 pleine. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>Rien à reprendre dans la rangée %1.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>Première colonne.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>Dernière colonne.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>Rangée la plus basse.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>Rangée la plus haute en jeu.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>Partie d&apos;entraînement, hors Top 20</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>Pas d&apos;indice. Aucun code ne convient aux rangées notées.</translation>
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
        <translation>1 code restant, trouvé</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>aucun code ne convient</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>%n code possible</numerusform>
            <numerusform>%n codes possibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>Partie d&apos;entraînement</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>Aides à l&apos;entraînement</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>Appuyez sur F2 pour une nouvelle partie.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, niveau %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>place %1 vide</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>places %1 à %2 vides</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Votre entrée n&apos;a pas été enregistrée. Une autre partie a gardé le Top 20 plus de %n seconde.</numerusform>
            <numerusform>Votre entrée n&apos;a pas été enregistrée. Une autre partie a gardé le Top 20 plus de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>En attente qu&apos;une autre partie finisse d&apos;enregistrer le Top 20.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>Votre entrée est enregistrée.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, niveau %3, non enregistrée</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>Le disque est plein. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>L&apos;écriture de %1 n&apos;est pas autorisée. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>Le Top 20 ne peut pas être verrouillé, %1 est un dossier. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>Le Top 20 ne peut pas être verrouillé, %1 est un lien symbolique. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>Le Top 20 ne peut pas être verrouillé, %1 n&apos;est pas un fichier ordinaire. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>Le Top 20 ne peut pas être verrouillé, l&apos;ouverture de %1 n&apos;est pas autorisée. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>%1 n&apos;a pas pu être écrit, %2. Le Top 20 n&apos;a pas été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>Enregistrement du Top 20. En attente qu&apos;une autre partie finisse d&apos;enregistrer, %n seconde au plus.</numerusform>
            <numerusform>Enregistrement du Top 20. En attente qu&apos;une autre partie finisse d&apos;enregistrer, %n secondes au plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>Votre entrée n&apos;a pas été enregistrée. Le jeu a été fermé pendant qu&apos;il attendait une autre partie.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, niveau %3, nouvelle</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip - AIDE&#xa0;!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>Fichier d&apos;aide introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Le fichier d&apos;aide est trop gros pour être affiché.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>La suite du fichier d&apos;aide n&apos;est pas affichée, il est trop long.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>Le fichier d&apos;aide est vide.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>Entrez votre nom...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK&#xa0;!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>Niveau %1 atteint. Votre nom pour le Top 20.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>Oui&#xa0;!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>Vous passez au niveau suivant&#xa0;!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>Trop fort, moi&#xa0;!</translation>
    </message>
</context>
</TS>
