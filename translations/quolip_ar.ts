<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Colour</name>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>وردي</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available. %1</source>
        <comment>%1 is why the printing module could not be loaded</comment>
        <translation>الطباعة غير متاحة. %1</translation>
    </message>
    <message>
        <source>There is no printer to print on. Set up a printer and make it the default one.</source>
        <translation>لا توجد طابعة. أعدّ طابعة واجعلها الطابعة الافتراضية.</translation>
    </message>
    <message>
        <source>The printer did not take the print job. %1</source>
        <comment>%1 is the print service&apos;s own reason</comment>
        <translation>لم تقبل الطابعة مهمة الطباعة. %1</translation>
    </message>
    <message>
        <source>The printer did not take the print job</source>
        <translation>لم تقبل الطابعة مهمة الطباعة</translation>
    </message>
    <message>
        <source>The print job could not be made.</source>
        <translation>تعذّر إنشاء مهمة الطباعة.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <comment>%1 is the settings file&apos;s path</comment>
        <translation>تعذّرت الكتابة إلى %1</translation>
    </message>
    <message>
        <source>%1 is not a plain text file of at most %2 kilobytes. The game starts with its default settings and leaves that file as it is.</source>
        <comment>%1 is the settings file&apos;s path, %2 its largest size</comment>
        <translation>%1 ليس ملفًا نصيًا عاديًا حجمه %2 كيلوبايت على الأكثر. تبدأ اللعبة بإعداداتها الافتراضية وتترك ذلك الملف كما هو.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>level:</source>
        <extracomment>Above the level number; room for about 50 pixels of bold text.</extracomment>
        <translation>جولة:</translation>
    </message>
    <message>
        <source>Let&apos;s try this one!</source>
        <translation>لنجرّب هذه!</translation>
    </message>
    <message>
        <source>Place your buttons !</source>
        <translation>ضع أوتادك!</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا!</translation>
    </message>
    <message>
        <source>Uusi peli!</source>
        <extracomment>A hidden button; the text means &quot;New game!&quot;.</extracomment>
        <translation>لعبة جديدة!</translation>
    </message>
    <message>
        <source>Press F2</source>
        <extracomment>Covers the submit button when the game is over: F2 starts a new game.</extracomment>
        <translation>اضغط F2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;الأصوات</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>لعبة &amp;جديدة</translation>
    </message>
    <message>
        <source>&amp;Top 20</source>
        <translation>&amp;أفضل 20</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>Sounds on.</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>Sounds off.</extracomment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Peg symbols</source>
        <extracomment>Draws a symbol on each peg, so colours can be told apart without colour vision.</extracomment>
        <translation>رموز على الأوتاد</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>%1 is the level number</comment>
        <translation>الجولة %1</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a slot with no peg</comment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>blocked</source>
        <comment>a slot of a row taken out of play</comment>
        <translation>محجوبة</translation>
    </message>
    <message>
        <source>hidden</source>
        <comment>a peg of the secret not yet shown</comment>
        <translation>مخفية</translation>
    </message>
    <message>
        <source>black key peg</source>
        <translation>وتد تقييم أسود</translation>
    </message>
    <message>
        <source>white key peg</source>
        <translation>وتد تقييم أبيض</translation>
    </message>
    <message>
        <source>Secret, column %1, %2</source>
        <comment>%1 is the column 1 to 4, %2 the colour or hidden</comment>
        <translation>الشيفرة، العمود %1، %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <comment>%1 is the row 1 to 8, %2 the column 1 to 4, %3 the colour, empty or blocked</comment>
        <translation>الصف %1، العمود %2، %3</translation>
    </message>
    <message>
        <source>Row %1. %2. %3, %4</source>
        <comment>a row&apos;s result: %1 is the row, %2 its four colours, %3 the black and %4 the white key pegs</comment>
        <translation>الصف %1. %2. %3، %4</translation>
    </message>
    <message numerus="yes">
        <source>%n black</source>
        <comment>black key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n أوتاد سوداء</numerusform>
            <numerusform>وتد أسود واحد</numerusform>
            <numerusform>وتدان أسودان</numerusform>
            <numerusform>%n أوتاد سوداء</numerusform>
            <numerusform>%n وتدًا أسود</numerusform>
            <numerusform>%n وتد أسود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n white</source>
        <comment>white key pegs of a row&apos;s result</comment>
        <translation>
            <numerusform>%n أوتاد بيضاء</numerusform>
            <numerusform>وتد أبيض واحد</numerusform>
            <numerusform>وتدان أبيضان</numerusform>
            <numerusform>%n أوتاد بيضاء</numerusform>
            <numerusform>%n وتدًا أبيض</numerusform>
            <numerusform>%n وتد أبيض</numerusform>
        </translation>
    </message>
    <message>
        <source>Current row, %1</source>
        <comment>%1 is the row 1 to 8</comment>
        <translation>الصف الحالي، %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the colours of a spoken row or code</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Level %1 won. The code was %2.</source>
        <comment>spoken; %1 is the level, %2 the four colours of the code</comment>
        <translation>اجتزت الجولة %1. كانت الشيفرة %2.</translation>
    </message>
    <message>
        <source>Game over. The code was %1. Press F2 for a new game.</source>
        <comment>spoken; %1 is the four colours of the code</comment>
        <translation>انتهت اللعبة. كانت الشيفرة %1. اضغط F2 لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>%1 peg</source>
        <comment>a peg of the tray; %1 is its colour</comment>
        <translation>وتد %1</translation>
    </message>
    <message>
        <source>%1 peg, key %2. Right click it or press %2 to place it in the next empty slot of the row, or drag it onto a slot</source>
        <comment>tooltip of a peg of the tray; %1 is its colour, %2 its key 1 to 6</comment>
        <translation>وتد %1، المفتاح %2. انقر بالزر الأيمن أو اضغط %2 لوضعه في الخانة الفارغة التالية من الصف، أو اسحبه إلى خانة</translation>
    </message>
    <message>
        <source>Row %1. %2, %3. %4.</source>
        <comment>spoken, result first: %1 is the row, %2 the black and %3 the white key pegs, %4 its four colours</comment>
        <translation>الصف %1. %2، %3. %4.</translation>
    </message>
    <message>
        <source>Row %1, in play. %2.</source>
        <comment>spoken; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>الصف %1، قيد اللعب. %2.</translation>
    </message>
    <message>
        <source>Row %1, not played yet.</source>
        <comment>spoken; %1 is the row</comment>
        <translation>الصف %1، لم يُلعب بعد.</translation>
    </message>
    <message numerus="yes">
        <source>Level %1, %n rows.</source>
        <comment>spoken; %1 is the level, %n its rows in play</comment>
        <translation>
            <numerusform>الجولة %1، %n صفوف.</numerusform>
            <numerusform>الجولة %1، صف واحد.</numerusform>
            <numerusform>الجولة %1، صفّان.</numerusform>
            <numerusform>الجولة %1، %n صفوف.</numerusform>
            <numerusform>الجولة %1، %n صفًا.</numerusform>
            <numerusform>الجولة %1، %n صف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board.</source>
        <comment>spoken as the board gets the keyboard focus</comment>
        <translation>اللوحة.</translation>
    </message>
    <message>
        <source>Board, level %1, row %2 of %3.</source>
        <comment>spoken as the board gets the keyboard focus; %1 is the level, %2 the row in play, %3 the rows in play</comment>
        <translation>اللوحة، الجولة %1، الصف %2 من %3.</translation>
    </message>
    <message>
        <source>Keys 1 to 6, %1.</source>
        <comment>spoken; %1 the six colours in the order of their keys</comment>
        <translation>المفاتيح من 1 إلى 6، %1.</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <comment>spoken as a peg is placed: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>%1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>New game.</source>
        <comment>spoken</comment>
        <translation>لعبة جديدة.</translation>
    </message>
    <message>
        <source>Taken back, %1, row %2, column %3</source>
        <comment>spoken as Backspace takes a peg back: %1 is its colour, %2 the row, %3 the column</comment>
        <translation>أُزيل، %1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>Up and Down read the rows, Left and Right the slots, Tab goes to the button when the row is full.</source>
        <comment>spoken once at the first start: the arrow keys move a reading cursor over the board, Tab moves the keyboard focus to the submit button, which takes it only once the row is full</comment>
        <translation>السهمان لأعلى ولأسفل يقرآن الصفوف، ولليسار ولليمين الخانات، وTab ينتقل إلى الزر حين يمتلئ الصف.</translation>
    </message>
    <message>
        <source>Row %1 not full. %2.</source>
        <comment>spoken as Enter is pressed on a row that is not full; %1 is the row, %2 its four slots: colours or empty</comment>
        <translation>الصف %1 غير ممتلئ. %2.</translation>
    </message>
    <message>
        <source>Row %1 full. %2.</source>
        <comment>spoken as a peg key is pressed with the row full; %1 is the row, %2 its four colours</comment>
        <translation>الصف %1 ممتلئ. %2.</translation>
    </message>
    <message>
        <source>Nothing to take back in row %1.</source>
        <comment>spoken as Backspace is pressed on a row with no peg; %1 is the row</comment>
        <translation>لا شيء لإزالته في الصف %1.</translation>
    </message>
    <message>
        <source>First column.</source>
        <comment>spoken as Left is pressed on the first slot of a row</comment>
        <translation>العمود الأول.</translation>
    </message>
    <message>
        <source>Last column.</source>
        <comment>spoken as Right is pressed on the last slot of a row</comment>
        <translation>العمود الأخير.</translation>
    </message>
    <message>
        <source>Lowest row.</source>
        <comment>spoken as Down is pressed on row 1</comment>
        <translation>أدنى صف.</translation>
    </message>
    <message>
        <source>Highest row in play.</source>
        <comment>spoken as Up is pressed on the highest row the level has</comment>
        <translation>أعلى صف في اللعب.</translation>
    </message>
    <message>
        <source>Press F2 for a new game.</source>
        <comment>spoken as the board gets the focus back after the game over and its dialogs</comment>
        <translation>اضغط F2 للعبة جديدة.</translation>
    </message>
    <message>
        <source>Practice aids</source>
        <extracomment>Shows after each scored row how many codes are still possible, and offers a hint; a game with it on does not enter the Top 20.</extracomment>
        <translation>مساعدات التدريب</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Fills the row in play with a code that agrees with every scored row. Shown only with Practice aids on.</extracomment>
        <translation>&amp;تلميح</translation>
    </message>
    <message>
        <source>Practice game, not for the Top 20</source>
        <comment>shown and spoken: practice aids were on in this game</comment>
        <translation>لعبة تدريب، لا تدخل أفضل 20</translation>
    </message>
    <message>
        <source>No hint. No code fits the scored rows.</source>
        <comment>spoken when no code agrees with every scored row</comment>
        <translation>لا تلميح. لا شيفرة تناسب الصفوف المقيَّمة.</translation>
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
        <translation>بقيت شيفرة واحدة، لقد وجدتها</translation>
    </message>
    <message>
        <source>no code fits</source>
        <comment>practice aids: no code agrees with every scored row; room as for the count</comment>
        <translation>لا شيفرة تناسب</translation>
    </message>
    <message numerus="yes">
        <source>%n codes still possible</source>
        <comment>practice aids: %n codes (2 to 1296) agree with every scored row; room as for one code left</comment>
        <translation>
            <numerusform>ما زالت %n شيفرة ممكنة</numerusform>
            <numerusform>ما زالت %n شيفرة ممكنة</numerusform>
            <numerusform>ما زالت شيفرتان ممكنتان</numerusform>
            <numerusform>ما زالت %n شيفرات ممكنة</numerusform>
            <numerusform>ما زالت %n شيفرة ممكنة</numerusform>
            <numerusform>ما زالت %n شيفرة ممكنة</numerusform>
        </translation>
    </message>
    <message>
        <source>Practice game</source>
        <comment>shown at the right end of the menu bar in the menu&apos;s font: one line in the room the menus leave</comment>
        <translation>لعبة تدريب</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Top 20</source>
        <translation>أفضل 20</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>جولة</translation>
    </message>
    <message>
        <source>%1, %2, level %3</source>
        <comment>a line of the list: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1، %2، الجولة %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <comment>%1 is a level read from the list file</comment>
        <translation>القيمة «%1» ليست عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>entry %1 empty</source>
        <comment>spoken; %1 is the place</comment>
        <translation>المركز %1 شاغر</translation>
    </message>
    <message>
        <source>entries %1 to %2 empty</source>
        <comment>spoken; %1 to %2 are places</comment>
        <translation>المراكز من %1 إلى %2 شاغرة</translation>
    </message>
    <message numerus="yes">
        <source>Your entry was not saved. Another game held the Top 20 for more than %n seconds.</source>
        <translation>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من %n ثانية.</numerusform>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من ثانية واحدة.</numerusform>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من ثانيتين.</numerusform>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من %n ثوانٍ.</numerusform>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من %n ثانية.</numerusform>
            <numerusform>لم يُحفظ إدخالك. احتفظت لعبة أخرى بقائمة أفضل 20 أكثر من %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another game to finish saving the Top 20.</source>
        <translation>في انتظار أن تنتهي لعبة أخرى من حفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>Your entry is saved.</source>
        <translation>حُفظ إدخالك.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, not saved</source>
        <comment>a line of the list whose entry could not be saved: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1، %2، الجولة %3، لم يُحفظ</translation>
    </message>
    <message>
        <source>The disk is full. The Top 20 was not saved.</source>
        <translation>القرص ممتلئ. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>%1 may not be written. The Top 20 was not saved.</source>
        <translation>لا يُسمح بالكتابة في %1. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a folder. The Top 20 was not saved.</source>
        <translation>تعذّر قفل قائمة أفضل 20، %1 مجلد. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is a symbolic link. The Top 20 was not saved.</source>
        <translation>تعذّر قفل قائمة أفضل 20، %1 رابط رمزي. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 is not a plain file. The Top 20 was not saved.</source>
        <translation>تعذّر قفل قائمة أفضل 20، %1 ليس ملفًا عاديًا. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>The Top 20 cannot be locked, %1 may not be opened. The Top 20 was not saved.</source>
        <translation>تعذّر قفل قائمة أفضل 20، لا يُسمح بفتح %1. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message>
        <source>%1 could not be written, %2. The Top 20 was not saved.</source>
        <comment>%2 is the system&apos;s reason</comment>
        <translation>تعذّرت كتابة %1، %2. لم تُحفظ قائمة أفضل 20.</translation>
    </message>
    <message numerus="yes">
        <source>Saving the Top 20. Waiting for another game to finish saving, at most %n seconds.</source>
        <translation>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، %n ثانية على الأكثر.</numerusform>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، ثانية واحدة على الأكثر.</numerusform>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، ثانيتين على الأكثر.</numerusform>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، %n ثوانٍ على الأكثر.</numerusform>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، %n ثانية على الأكثر.</numerusform>
            <numerusform>جارٍ حفظ قائمة أفضل 20. في انتظار أن تنتهي لعبة أخرى من الحفظ، %n ثانية على الأكثر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your entry was not saved. The game was closed while it waited for another game to finish saving.</source>
        <translation>لم يُحفظ إدخالك. أُغلقت اللعبة بينما كانت تنتظر لعبة أخرى.</translation>
    </message>
    <message>
        <source>%1, %2, level %3, new</source>
        <comment>a line of the list holding the entry just added: %1 is the place, %2 the name, %3 the level</comment>
        <translation>%1، %2، الجولة %3، جديد</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Quolip - HELP!</source>
        <translation>Quolip - مساعدة!</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Help file not founded!</source>
        <translation>لم يُعثر على ملف المساعدة!</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>ملف المساعدة أكبر من أن يُعرض.</translation>
    </message>
    <message>
        <source>The rest of the help file is left out, it is too long to show.</source>
        <translation>لم يُعرض باقي ملف المساعدة، إنه طويل جدًا.</translation>
    </message>
    <message>
        <source>The help file is empty.</source>
        <translation>ملف المساعدة فارغ.</translation>
    </message>
</context>
<context>
    <name>TFormNimi</name>
    <message>
        <source>Congratulations !</source>
        <translation>تهانينا!</translation>
    </message>
    <message>
        <source>Please enter your name...</source>
        <translation>أدخل اسمك...</translation>
    </message>
    <message>
        <source>OK !</source>
        <translation>موافق!</translation>
    </message>
    <message>
        <source>Level %1 reached. Your name for the Top 20.</source>
        <comment>read by a screen reader for the name box; %1 is the level the game reached</comment>
        <translation>وصلت إلى الجولة %1. اسمك لقائمة أفضل 20.</translation>
    </message>
</context>
<context>
    <name>TTasoForm</name>
    <message>
        <source>Yes!</source>
        <translation>نعم!</translation>
    </message>
    <message>
        <source>You made it to the next level !</source>
        <translation>لقد وصلت إلى الجولة التالية!</translation>
    </message>
    <message>
        <source>Damn, I&apos;m good!</source>
        <extracomment>Closes the level-up dialog; room for about 100 pixels of text.</extracomment>
        <translation>يا لي من بارع!</translation>
    </message>
</context>
</TS>
