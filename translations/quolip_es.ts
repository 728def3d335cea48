<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>No se puede imprimir. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>No hay ninguna impresora. Configura una y ponla como predeterminada.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>La impresora no aceptó el trabajo de impresión. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>La impresora no aceptó el trabajo de impresión</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>No se pudo crear el trabajo de impresión.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 no es un archivo de texto normal de %2 kilobytes como mucho. El juego empieza con sus ajustes predeterminados y deja ese archivo como está.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>nivel:</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>¡Probemos esta!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>¡Coloca tus fichas!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>¡Nueva partida!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>Pulsa F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;Top 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>Activados</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>Símbolos en las fichas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>bloqueada</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>oculta</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>marcador negro</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>marcador blanco</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>Código, columna %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>Fila %1. %2. %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n negro</numerusform>
            <numerusform>%n negros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n blanco</numerusform>
            <numerusform>%n blancos</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>Fila actual, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>Nivel %1 superado. El código era %2.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>Fin de la partida. El código era %1. Pulsa F2 para una nueva partida.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>ficha %1</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>ficha %1, tecla %2. Haz clic derecho o pulsa %2 para ponerla en la siguiente casilla libre de la fila, o arrástrala a una casilla</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>Fila %1. %2, %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Fila %1, en juego. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>Fila %1, aún sin jugar.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>Nivel %1, %n fila.</numerusform>
            <numerusform>Nivel %1, %n filas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>Tablero.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>Tablero, nivel %1, fila %2 de %3.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>Teclas 1 a 6, %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>Retirada, %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>Arriba y Abajo leen las filas, Izquierda y Derecha las casillas, Tab va al botón cuando la fila está llena.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Fila %1 incompleta. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>Fila %1 llena. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>Nada que quitar en la fila %1.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>Primera columna.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>Última columna.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>Fila más baja.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>Fila más alta en juego.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>Partida de práctica, fuera del Top 20</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>No hay pista. Ningún código encaja con las filas puntuadas.</translation>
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
        <translation>Queda 1 código, lo hallaste</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>ningún código encaja</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>aún %n código posible</numerusform>
            <numerusform>aún %n códigos posibles</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>Partida de práctica</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>Ayudas de práctica</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>Pulsa F2 para una nueva partida.</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, nivel %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>puesto %1 vacío</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>puestos %1 a %2 vacíos</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Tu entrada no se guardó. Otra partida retuvo el Top 20 más de un segundo.</numerusform>
            <numerusform>Tu entrada no se guardó. Otra partida retuvo el Top 20 más de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>Esperando a que otra partida termine de guardar el Top 20.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>Tu entrada está guardada.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, nivel %3, sin guardar</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>El disco está lleno. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>No hay permiso para escribir en %1. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>No se puede bloquear el Top 20, %1 es una carpeta. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>No se puede bloquear el Top 20, %1 es un enlace simbólico. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>No se puede bloquear el Top 20, %1 no es un archivo normal. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>No se puede bloquear el Top 20, no hay permiso para abrir %1. El Top 20 no se guardó.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>No se pudo escribir %1, %2. El Top 20 no se guardó.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>Guardando el Top 20. Esperando a que otra partida termine de guardar, un segundo como máximo.</numerusform>
            <numerusform>Guardando el Top 20. Esperando a que otra partida termine de guardar, %n segundos como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>Tu entrada no se guardó. El juego se cerró mientras esperaba a otra partida.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, nivel %3, nueva</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip - ¡AYUDA!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>¡Archivo de ayuda no encontrado!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>El archivo de ayuda es demasiado grande para mostrarlo.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>El resto del archivo de ayuda no se muestra, es demasiado largo.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>El archivo de ayuda está vacío.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>Escribe tu nombre...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>¡Vale!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>Nivel %1 alcanzado. Tu nombre para el Top 20.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>¡Has pasado al siguiente nivel!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>¡Qué bueno soy!</translation>
    </message>
</context>
</TS>
