<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёная</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрная</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>розовая</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>Печать недоступна. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>Принтер не найден. Подключи принтер и сделай его принтером по умолчанию.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>Принтер не принял задание печати. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>Принтер не принял задание печати</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>Не удалось создать задание печати.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 не является обычным текстовым файлом размером не более %2 килобайт. Игра запускается с настройками по умолчанию и не трогает этот файл.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>этап:</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>Пробуем этот ряд!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>Расставь фишки!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>Новая игра!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>Нажми F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;Топ 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>Включён</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>Выключен</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>Символы на фишках</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>Этап %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>закрыто</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>скрыто</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>чёрная метка</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>белая метка</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>Код, столбец %1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>Ряд %1, столбец %2, %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>Ряд %1. %2. %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n чёрная</numerusform>
            <numerusform>%n чёрные</numerusform>
            <numerusform>%n чёрных</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n белая</numerusform>
            <numerusform>%n белые</numerusform>
            <numerusform>%n белых</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>Текущий ряд, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>Этап %1 пройден. Код был %2.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>Игра окончена. Код был %1. Нажми F2, чтобы начать новую игру.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>%1 фишка</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>%1 фишка, клавиша %2. Щёлкни правой кнопкой или нажми %2, чтобы поставить её в следующую пустую лунку ряда, или перетащи её на лунку</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>Ряд %1. %2, %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Ряд %1, в игре. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>Ряд %1, ещё не сыгран.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>Этап %1, %n ряд.</numerusform>
            <numerusform>Этап %1, %n ряда.</numerusform>
            <numerusform>Этап %1, %n рядов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>Доска.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>Доска, этап %1, ряд %2 из %3.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>Клавиши с 1 по 6, %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1, ряд %2, столбец %3</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>Убрана, %1, ряд %2, столбец %3</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>Стрелки вверх и вниз читают ряды, влево и вправо лунки, Tab переходит к кнопке, когда ряд заполнен.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>Ряд %1 не заполнен. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>Ряд %1 заполнен. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>В ряду %1 нечего убрать.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>Первый столбец.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>Последний столбец.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>Нижний ряд.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>Верхний ряд в игре.</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>Нажми F2, чтобы начать новую игру.</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>Помощь в тренировке</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>Тренировочная игра, не для Топ 20</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>Подсказки нет. Ни один код не подходит к оценённым рядам.</translation>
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
        <translation>Остался 1 код, он найден</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>ни один код не подходит</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>возможен %n код</numerusform>
            <numerusform>возможны %n кода</numerusform>
            <numerusform>возможны %n кодов</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>Тренировка</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Top 20</source>
        <translation>Топ 20</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Этап</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, этап %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>место %1 пусто</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>места с %1 по %2 пусты</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>Твоя запись не сохранена. Другая игра удерживала Топ 20 дольше %n секунды.</numerusform>
            <numerusform>Твоя запись не сохранена. Другая игра удерживала Топ 20 дольше %n секунд.</numerusform>
            <numerusform>Твоя запись не сохранена. Другая игра удерживала Топ 20 дольше %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>Ожидание, пока другая игра закончит сохранять Топ 20.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>Твоя запись сохранена.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, этап %3, запись не сохранена</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>Диск заполнен. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>Нет прав на запись в %1. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>Топ 20 нельзя заблокировать, %1 является папкой. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>Топ 20 нельзя заблокировать, %1 является символической ссылкой. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>Топ 20 нельзя заблокировать, %1 не обычный файл. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>Топ 20 нельзя заблокировать, нет прав на открытие %1. Топ 20 не сохранён.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>Не удалось записать %1, %2. Топ 20 не сохранён.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>Сохранение Топ 20. Ожидание, пока другая игра закончит сохранение, не более %n секунды.</numerusform>
            <numerusform>Сохранение Топ 20. Ожидание, пока другая игра закончит сохранение, не более %n секунд.</numerusform>
            <numerusform>Сохранение Топ 20. Ожидание, пока другая игра закончит сохранение, не более %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>Твоя запись не сохранена. Игру закрыли, пока она ждала, когда другая игра закончит сохранение.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1, %2, этап %3, новая запись</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip — СПРАВКА!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>Файл справки не найден!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Файл справки слишком велик для показа.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>Остальная часть файла справки не показана, файл слишком длинный.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>Файл справки пуст.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>Введи своё имя...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>Достигнут этап %1. Впиши своё имя в Топ 20.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>Да!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>Ты прошёл на следующий этап!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>Чёрт, а я хорош!</translation>
    </message>
</context>
</TS>
