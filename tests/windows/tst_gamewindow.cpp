// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "gamefixture.h"

#include "components/bitbtn.h"
#include "components/keyrelease.h"
#include "helppi.h"
#include "keys.h"
#include "platform/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace {
// A returning player's game window (no help at its start), shown, with a help window to open.
struct WithHelp
{
    // The order of these members matters: help is built from printer and from the game's window,
    // and members are constructed in declaration order and destroyed in reverse, so both outlive
    // it.
    FakePrinter printer;
    GameFixture game;
    TForm4 help{printer, game.form.get()};

    WithHelp()
    {
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. The file must exist before show(), which is when the help would open
        // by itself.
        QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
        Form4 = &help;
        game.form->show();
    }
    // The destructor's body runs before the members are destroyed, so Form4 never points to a help
    // window that is gone.
    ~WithHelp() { Form4 = nullptr; }
    // Form4 holds the address of this object's own help, and a copy going out of scope would null
    // the pointer while the first object still needs it.
    WithHelp(const WithHelp &) = delete;
    WithHelp &operator=(const WithHelp &) = delete;
};
} // namespace

// QtTest runs each private slot as a test and fills its rows from the slot of the same name ending
// in _data. The class has no fields: every test builds its own game window, so nothing carries
// over in this object from one test or row to the next.
class TestGameWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame();
    void componentGeometry_data();
    void componentGeometry();
    void stackingOrder();
    void menu();
    void startUpState();
    void showKeyPegs_data();
    void showKeyPegs();
    void rowResultSoundOnlyBeforeLastRow();
    void clearOperations();
    void revealSecretShowsColours();
    void setUpLevelCoversOneRow();
    void exitClosesWindow();
    void firstRunOpensHelpBeforeSoundSetting();
    void noHelpWhenListFileExists();
    void f1OpensHelp();
    void windowsOpenOnceTheKeyIsLetGo_data();
    void windowsOpenOnceTheKeyIsLetGo();
    void keysTypedBeforeTheKeyIsLetGoReachTheWindow();
    void aKeyHeldDownOpensItsWindowAtLast();
    void aHeldKeyNeverActsInTheWindowItOpened_data();
    void aHeldKeyNeverActsInTheWindowItOpened();
    void twoWindowKeysAtOnce();
    void soundSettingSurvivesRestart();
    void escapingExceptionIsReported();
    void picturesRenderAtDevicePixelRatio();
    void trayTipsWrappedAndOnScreen_data();
    void trayTipsWrappedAndOnScreen();
};

// Title, client size and window flags are checked before the window is shown, the equal size
// limits only once it is exposed.
void TestGameWindow::windowFrame()
{
    GameFixture f;
    QCOMPARE(f.form->windowTitle(), QString("Quolip  v1.0"));
    QWidget *client = f.form->centralWidget();
    QCOMPARE(client->size(), QSize(281, 380));
    QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize()); // not resizable
}

void TestGameWindow::componentGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    // The name does double duty: it labels the test row and is the object name by which the test
    // finds the widget. Components are expected to be visible unless the last argument says
    // otherwise.
    auto add = [](const QString &name, const char *kind, QRect r, bool visible = true) {
        QTest::newRow(qPrintable(name)) << name << QString(kind) << r << visible;
    };
    add("Image6", "ImageView", {0, 0, 281, 380});
    add("Image7", "ImageView", {8, 94, 43, 244});
    add("Image5", "ImageView", {62, 5, 212, 333});
    add("keltnappi", "ImageView", {8, 94, 41, 42});
    add("mustnappi", "ImageView", {8, 214, 41, 42});
    add("pinknappi", "ImageView", {8, 174, 41, 41});
    add("sininappi", "ImageView", {8, 254, 41, 41});
    add("vihrnappi", "ImageView", {8, 294, 41, 42});
    add("punanappi", "ImageView", {8, 134, 41, 42});
    // Row 1 is the lowest on the board and y falls by 32 a row: row 1 is at 296, row 8 at 296 - 32
    // * 7 = 72. Columns start at x 72, 104, 136 and 168. The small key pegs share the row spacing,
    // 11 pixels further down (307 against 296), but stand only 16 apart.
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c <= 4; ++c) {
            add(QString("r%1p%2").arg(row).arg(c), "ImageView",
                {72 + 32 * (c - 1), 296 - 32 * (row - 1), 32, 32});
            add(QString("r%1n%2").arg(row).arg(c), "ImageView",
                {204 + 16 * (c - 1), 307 - 32 * (row - 1), 12, 12});
        }
    }
    for (int k = 1; k <= 4; ++k)
        add(QString("oikea%1").arg(k), "ImageView", {72 + 32 * (k - 1), 16, 32, 32});
    add("Level", "QLabel", {12, 24, 36, 75});
    // Wider than the 39 px it was drawn with: its word takes the room up to the board, which
    // "level:" in a wider face and several languages need.
    add("Label2", "QLabel", {12, 16, 50, 16});
    add("BitBtn1", "BitBtn", {8, 344, 265, 33});
    // The panel has exactly the button's rectangle, so the two never show side by side; it starts
    // hidden.
    add("f2panel", "QLabel", {8, 344, 265, 33}, false);
}

void TestGameWindow::componentGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    GameFixture f;
    // The window has to be shown for the visibility column to mean anything, since a child of a
    // window not yet shown never counts as visible.
    f.form->show();
    QWidget *w = f.widget(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(QString(w->metaObject()->className()), kind);
    // A widget's geometry is relative to its parent, so this check is what makes the rectangles in
    // the table client area coordinates.
    QCOMPARE(w->parentWidget(), f.form->centralWidget());
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isVisible(), visible);
}

// Qt keeps sibling widgets in their parent's child list from bottom to top, so a lower index means
// painted underneath. The expected order is the background pictures, the colour pegs, the board's
// slots, the secret row, then the key pegs; only members at the ends of the groups are compared.
void TestGameWindow::stackingOrder()
{
    GameFixture f;
    const QObjectList children = f.form->centralWidget()->children();
    auto at = [&](const char *name) { return children.indexOf(f.widget(name)); };
    QVERIFY(at("Image6") < at("Image7"));
    QVERIFY(at("Image7") < at("Image5"));
    QVERIFY(at("Image5") < at("keltnappi"));
    QVERIFY(at("punanappi") < at("r1p1"));
    QVERIFY(at("r8p4") < at("oikea1"));
    QVERIFY(at("oikea4") < at("r1n1"));
    QVERIFY(at("Label2") < at("BitBtn1"));
    QVERIFY(at("BitBtn1") < at("f2panel")); // the panel covers the button
    // The picture holders are hidden and outside the client area.
    for (const char *holder : {"pienvalk", "pienmust", "kysynap", "tasotyhja"}) {
        QWidget *w = f.widget(holder);
        // isHidden() is asked rather than isVisible() because this window is never shown:
        // isVisible() would be false for every child, hidden or not.
        QVERIFY(w->isHidden());
        QVERIFY(!QRect(0, 0, 281, 380).intersects(w->geometry()));
    }
    QVERIFY(f.widget("Button1")->isHidden());
    QCOMPARE(f.widget<QAbstractButton>("Button1")->text(), QString("Uusi peli!"));
}

void TestGameWindow::menu()
{
    GameFixture f;
    QMenuBar *bar = f.form->menuBar();
    QCOMPARE(bar->objectName(), QString("MainMenu1"));
    QStringList top;
    for (QAction *a : bar->actions())
        top << a->text();
    QCOMPARE(top, QStringList({"&File", "&Options", "&Help"}));
    QVERIFY(!bar->actions().last()->menu()); // Help has no submenu
    QStringList file;
    // Object name and text are joined into one string, so a single comparison settles the names,
    // the captions, their order and that nothing else is in the menu.
    for (QAction *a : f.widget<QMenu>("FileMenu")->actions())
        file << a->objectName() + "=" + a->text();
    QCOMPARE(file, QStringList({"NewGameMenu=&New Game", "TopMenu=&Top 20", "Exit=E&xit"}));
    QCOMPARE(f.action("NewGameMenu")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.widget<QMenu>("SoundsMenu")->title(), QString("&Sounds"));
    // The object names do not follow the titles: Help1 is the Options menu, while the action that
    // opens the help is Help2.
    QCOMPARE(f.widget<QMenu>("Help1")->title(), QString("&Options"));
    QVERIFY(f.action("ONSound")->isChecked());
    QVERIFY(!f.action("OFFSound")->isChecked());
}

void TestGameWindow::startUpState()
{
    GameFixture f;
    QCOMPARE(f.widget<QLabel>("Level")->text(), QString("1"));
    QCOMPARE(f.widget<QLabel>("Label2")->text(), QString("level:"));
    QCOMPARE(f.widget<QLabel>("f2panel")->text(), QString("Press F2"));
    QVERIFY(!f.widget("BitBtn1")->isEnabled());
    QCOMPARE(f.widget<BitBtn>("BitBtn1")->face(), BitBtn::Face::Disabled);
    // A covered secret is recognised by its picture: each of the four places shows the same one as
    // the kysynap holder.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(f.secretImage(k)->picture(), f.image("kysynap")->picture());
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c <= 4; ++c) {
            QVERIFY(!f.slot(row, c)->hasPicture());
            QVERIFY(!f.keyPeg(row, c)->hasPicture());
        }
    }
    // The window has not been shown, so the stored setting is not loaded yet: soundOn is still 0
    // although the menu already has ONSound ticked.
    QCOMPARE(f.form->soundOn, 0);
    QCOMPARE(GameWindowProbe::scorePending(*f.form), 0);
    // Two secrets are drawn at start-up: construction, then the new game.
    QCOMPARE(f.secrets.next, std::size_t(8));
}

// The first digit of a score is the number of black pegs, the second the number of white ones.
// Black pegs come first, then white, and the places left over stay empty: "13" gives B W W W, "30"
// gives B B B and one empty place.
void TestGameWindow::showKeyPegs_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("pegs");
    QTest::newRow("40") << "40" << QStringList{"B", "B", "B", "B"};
    QTest::newRow("04") << "04" << QStringList{"W", "W", "W", "W"};
    QTest::newRow("22") << "22" << QStringList{"B", "B", "W", "W"};
    QTest::newRow("13") << "13" << QStringList{"B", "W", "W", "W"};
    QTest::newRow("30") << "30" << QStringList{"B", "B", "B", "-"};
    QTest::newRow("01") << "01" << QStringList{"W", "-", "-", "-"};
    QTest::newRow("00") << "00" << QStringList{"-", "-", "-", "-"};
}

void TestGameWindow::showKeyPegs()
{
    QFETCH(QString, score);
    QFETCH(QStringList, pegs);
    GameFixture f;
    // On a fresh game the score goes to row 1, so row 2 has to stay empty.
    f.form->showKeyPegs(score);
    QCOMPARE(f.keyPegs(1), pegs);
    QCOMPARE(f.keyPegs(2), QStringList({"-", "-", "-", "-"}));
}

void TestGameWindow::rowResultSoundOnlyBeforeLastRow()
{
    GameFixture f;
    QFile(QDir::current().filePath("LOSTU5.DAT")).open(QIODevice::WriteOnly); // any letter case
    // soundOn is 0 in a window that was never shown, so the sound is switched on by calling the
    // menu's handler directly.
    f.form->ONSoundClick();
    f.form->showKeyPegs("12");
    QCOMPARE(f.sound.played, QStringList({"LOSTU5.DAT"}));
    // Level 8 has one row: row 1 is its last, so it plays nothing.
    for (int i = 0; i < 7; ++i)
        const_cast<cLauta &>(GameWindowProbe::board(*f.form)).nextLevel();
    // The seven steps above moved only the board, from level 1 to level 1 + 7 = 8. The name
    // recorded by the first call has to go, or the check below would find it.
    f.sound.played.clear();
    f.form->showKeyPegs("12");
    QVERIFY(f.sound.played.isEmpty());
}

void TestGameWindow::clearOperations()
{
    GameFixture f;
    // Everything is filled first, so that each clearing call shows both what it empties and what
    // it leaves alone.
    for (int row = 1; row <= 8; ++row) {
        for (int c = 1; c <= 4; ++c) {
            f.slot(row, c)->copyPictureFrom(*f.colour("keltnappi"));
            f.keyPeg(row, c)->copyPictureFrom(*f.image("pienmust"));
        }
    }
    f.form->revealSecret();
    // The argument is a level, not a row: level 8 has only row 1, so row 2 keeps its pegs. The
    // call also covers the secret again, which is why it was revealed just before.
    f.form->clearLevelPegs(8);
    QVERIFY(!f.slot(1, 1)->hasPicture() && !f.slot(1, 4)->hasPicture());
    QVERIFY(f.slot(2, 1)->hasPicture());
    QVERIFY(f.keyPeg(1, 1)->hasPicture()); // key pegs untouched
    QCOMPARE(f.secretImage(1)->picture(), f.image("kysynap")->picture());
    // Level 1 has all eight rows, so the top row is emptied as well.
    f.form->clearLevelPegs(1);
    QVERIFY(!f.slot(8, 4)->hasPicture());
    f.form->clearKeyPegs();
    for (int row = 1; row <= 8; ++row)
        QCOMPARE(f.keyPegs(row), QStringList({"-", "-", "-", "-"}));
    // Clearing must remove the picture of a blocked slot just as it does a colour peg. The secret
    // is revealed once more to show that this call covers it too.
    f.slot(5, 2)->copyPictureFrom(*f.image("tasotyhja"));
    f.form->revealSecret();
    f.form->clearLevelPegs(1);
    QVERIFY(!f.slot(5, 2)->hasPicture());
    QCOMPARE(f.secretImage(4)->picture(), f.image("kysynap")->picture());
}

void TestGameWindow::revealSecretShowsColours()
{
    GameFixture f; // secret: puna sini vihr must
    f.form->revealSecret();
    // These are the holders of the fixture's secret in column order; the array starts at 0 and the
    // columns at 1, hence k - 1 below.
    const char *expected[] = {"punanappi", "sininappi", "vihrnappi", "mustnappi"};
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(f.secretImage(k)->picture(), f.colour(expected[k - 1])->picture());
    QCOMPARE(f.secretImage(1)->accessibleName(), QString("Secret, column 1, red"));
}

void TestGameWindow::setUpLevelCoversOneRow()
{
    GameFixture f;
    f.form->setUpLevel(1);
    QCOMPARE(f.widget<QLabel>("Level")->text(), QString("1"));
    for (int row = 1; row <= 8; ++row)
        QVERIFY(!f.slot(row, 1)->hasPicture());
    // The 7 is a marker that does not belong to level 1: if setUpLevel(1) wrote the label at all,
    // the 7 would be gone.
    f.widget<QLabel>("Level")->setText("7");
    f.form->setUpLevel(1);
    QCOMPARE(f.widget<QLabel>("Level")->text(), QString("7")); // level 1 changes nothing
    f.form->setUpLevel(2);
    QCOMPARE(f.widget<QLabel>("Level")->text(), QString("2"));
    // The row blocked for a level is 10 - level: level 2 blocks row 8 and leaves row 7 free, level
    // 8 blocks row 2 and leaves row 1.
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(f.slot(8, c)->picture(), f.image("tasotyhja")->picture());
    QVERIFY(!f.slot(7, 1)->hasPicture());
    f.form->setUpLevel(8);
    QCOMPARE(f.slot(2, 3)->picture(), f.image("tasotyhja")->picture());
    QVERIFY(!f.slot(1, 3)->hasPicture());
    QCOMPARE(f.slot(2, 3)->accessibleName(), QString("Row 2, column 3, blocked"));
}

void TestGameWindow::exitClosesWindow()
{
    GameFixture f;
    // With the list file in place, show() opens no help window that would wait to be closed.
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(f.form->isVisible());
    // trigger() runs the action's handler before it returns, so the window must be gone right
    // away, without a wait.
    f.action("Exit")->trigger();
    QVERIFY(!f.form->isVisible());
}

void TestGameWindow::firstRunOpensHelpBeforeSoundSetting()
{
    FakePrinter printer;
    GameFixture f;
    TForm4 help(printer, f.form.get());
    Form4 = &help;
    // Both starting values are ones the checks below reject, so the test also fails if onOpen is
    // never called.
    int soundOnWhileHelpOpen = -1;
    bool gameWindowVisibleFirst = true;
    Modals modals;
    modals.onOpen = [&](QWidget *) {
        soundOnWhileHelpOpen = f.form->soundOn;
        // isVisible() has to come first: windowHandle() is null until the window has a native
        // window, and && keeps it from being used before then.
        gameWindowVisibleFirst = f.form->isVisible() && f.form->windowHandle()->isExposed();
    };
    // The help opens from within show(), so the game window's own start is still under way while
    // onOpen looks at it.
    modals.run([&] { f.form->show(); });
    QCOMPARE(modals.seen, QStringList({"Form4"}));
    QCOMPARE(soundOnWhileHelpOpen, 0); // the setting is loaded only after the help closed
    QVERIFY(!gameWindowVisibleFirst);
    QCOMPARE(f.form->soundOn, 1);
    Form4 = nullptr;
}

// F1 opens the help, as the Help menu does; the keys are the
// game's again once it closes.
void TestGameWindow::f1OpensHelp()
{
    WithHelp withHelp;
    GameFixture &f = withHelp.game;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(f.action("Help2")->shortcut(), QKeySequence(Qt::Key_F1));
    QWidget *board = f.widget("board");
    // The second round repeats the first to show that closing the help gave the focus back to the
    // board and that F1 works again. The focus may return a little later, hence the waiting
    // comparison.
    for (int i = 0; i < 2; ++i) {
        QTRY_COMPARE(QApplication::focusWidget(), board);
        const QStringList modals = closingModals([&] { QTest::keyClick(board, Qt::Key_F1); });
        QCOMPARE(modals, QStringList({"Form4"}));
    }
}

// A screen reader asks which window is active as it handles a key; a window the key opened on
// its press is active before the answer, and the reader speaks the key over it. So a window a key
// opens waits for that key's release, however long its repeats keep coming; they open nothing
// more. With a screen reader listening, Qt delivers each key a second time.
void TestGameWindow::windowsOpenOnceTheKeyIsLetGo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wonRows"); // rows won before the key, -1: all eight rows lost
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("screenReader");

    // Each of the three cases runs without and with the second delivery, which makes six rows; the
    // suffix keeps their names apart.
    for (const bool reader : {false, true}) {
        const QString with = reader ? ", a screen reader listening" : "";
        QTest::addRow("F1: the help%s", qPrintable(with))
            << int(Qt::Key_F1) << 0 << QStringList({"Form4"}) << reader;
        QTest::addRow("Enter winning a level: its dialog%s", qPrintable(with))
            << int(Qt::Key_Return) << 1 << QStringList({"TasoForm"}) << reader;
        QTest::addRow("Enter on the last row: the Top 20%s", qPrintable(with))
            << int(Qt::Key_Return) << -1 << QStringList({"Form2"}) << reader;
    }
}

void TestGameWindow::windowsOpenOnceTheKeyIsLetGo()
{
    QFETCH(int, key);
    QFETCH(int, wonRows);
    QFETCH(QStringList, opened);
    QFETCH(bool, screenReader);
    WithHelp withHelp;
    GameFixture &f = withHelp.game;
    // The second delivery lasts as long as this object, so it is created only for the rows that
    // ask for it and ends with the test.
    std::unique_ptr<KeysDeliveredAgain> reader;
    if (screenReader)
        reader = std::make_unique<KeysDeliveredAgain>();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // A negative count sets up a lost game on its last row and a positive one places the secret
    // itself, which wins the level. With 0 the board is left as it is, since F1 needs no pegs.
    if (wonRows < 0)
        f.placeLastRowOfLevel(1);
    else if (wonRows > 0)
        f.placeRow(f.secrets.secret);
    QWidget *board = f.widget("board");
    QTRY_COMPARE(QApplication::focusWidget(), board);

    const PhysicalKey k = key == Qt::Key_F1 ? keys::f1 : keys::enter;
    // The key is held past the longest hold on purpose. Its repeats show that it is still down, so
    // nothing may open yet; aKeyHeldDownOpensItsWindowAtLast sends no repeats and does get its
    // window.
    QCOMPARE(closingModals([&] {
                 keys::press(board, k);
                 keys::holdFor(k, KeyRelease::longestHold + 200);
             }),
             QStringList());
    QCOMPARE(closingModals([&] {
                 keys::release(board, k);
                 QCoreApplication::processEvents(); // the release the screen reader delivers
             }),
             opened);
    // A release delivered twice could open the window a second time, after the first was closed.
    // This short wait would catch it.
    QCOMPARE(closingModals([&] { QTest::qWait(50); }), QStringList());
}

// Keys that come before the release are the player going on: the window opens at once and
// gets them.
void TestGameWindow::keysTypedBeforeTheKeyIsLetGoReachTheWindow()
{
    GameFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.placeLastRowOfLevel(2); // a game over at level 2 asks for a name
    QWidget *board = f.widget("board");
    QTRY_COMPARE(QApplication::focusWidget(), board);

    QString typed;
    Modals modals;
    modals.onOpen = [&](QWidget *modal) {
        // onOpen is called for the Top 20 as well, so the dialog is checked by its name besides
        // having the edit.
        if (auto *edit = modal->findChild<QLineEdit *>("Edit1"); edit && modal->objectName() == "FormNimi") {
            // A failed check leaves only this lambda. typed then stays empty, and the wait at the
            // end of the run fails the test itself.
            QTRY_COMPARE(edit->text().right(2), QString("Zo"));
            typed = edit->text();
        }
    };
    modals.run([&] {
        // Return stays down while Z and o are sent to the board. The first of them makes the
        // window open, and both must end up in its edit; the release comes last and must not
        // confirm the dialog.
        QTest::keyPress(board, Qt::Key_Return);
        QTest::keyClick(board, 'Z');
        QTest::keyClick(board, 'o');
        QTest::keyRelease(board, Qt::Key_Return);
        QTRY_VERIFY(!typed.isEmpty());
    });
    QCOMPARE(modals.seen, QStringList({"FormNimi", "Form2"}));
}

// A release that never comes here (the keyboard taken by another program) keeps nothing shut.
void TestGameWindow::aKeyHeldDownOpensItsWindowAtLast()
{
    WithHelp withHelp;
    GameFixture &f = withHelp.game;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QWidget *board = f.widget("board");
    QTRY_COMPARE(QApplication::focusWidget(), board);
    Modals modals;
    modals.run([&] {
        // Only the press is sent, with neither repeats nor a release, so nothing but the time
        // limit can open the window.
        QTest::keyPress(board, Qt::Key_F1);
        QTRY_COMPARE(modals.seen, QStringList({"Form4"}));
    });
    // The release that comes late, after the help has opened and closed, must not open it again.
    QTest::keyRelease(board, Qt::Key_F1);
    QCOMPARE(closingModals([&] { QApplication::processEvents(); }), QStringList());
}

// A window opened at the bound, its key still down (its release lost, or repeats that start later
// than the bound): the key's repeats and its release never act in it, however long; pressed
// again, it does.
void TestGameWindow::aHeldKeyNeverActsInTheWindowItOpened_data()
{
    QTest::addColumn<int>("level"); // the game lost on this level's last row, 0: level 1 won
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QByteArray>("list"); // the list file's first line

    // Winning a level writes no list, so this row expects an empty array, which is what the test
    // reads when there is no file.
    QTest::newRow("the level-up dialog") << 0 << QStringList({"TasoForm"}) << QByteArray();
    QTest::newRow("the name dialog") << 2 << QStringList({"FormNimi", "Form2"}) << QByteArray("2|Zo|\r");
}

void TestGameWindow::aHeldKeyNeverActsInTheWindowItOpened()
{
    QFETCH(int, level);
    QFETCH(QStringList, opened);
    QFETCH(QByteArray, list);
    GameFixture f;
    f.form->show();
    KeysDeliveredAgain reader;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    if (level > 0)
        f.placeLastRowOfLevel(level);
    else
        f.placeRow(f.secrets.secret);
    QWidget *board = f.widget("board");
    QTRY_COMPARE(QApplication::focusWidget(), board);

    // The checks inside onOpen return only from the lambda. This flag is set on its last line, so
    // the test can tell that the whole sequence ran for the dialog.
    bool actedOnOwn = false;
    Modals modals;
    modals.onOpen = [&](QWidget *modal) {
        // The Top 20 that follows the name dialog gets no keys from this test.
        if (modal->objectName() == "Form2")
            return;
        QVERIFY(QTest::qWaitForWindowActive(modal));
        // The key that opened the dialog goes on repeating for a second and is then released
        // inside it. The dialog must stay open, and its edit, if it has one, empty.
        keys::holdFor(keys::enter, 1000);
        keys::release(QApplication::focusWidget(), keys::enter);
        QTest::qWait(50);
        QVERIFY2(modal->isVisible(), "the held key acted in the window it opened");
        if (auto *edit = modal->findChild<QLineEdit *>("Edit1")) {
            QCOMPARE(edit->text(), QString());
            QTest::keyClicks(edit, "Zo");
        }
        // A fresh press of the same key is the player's own and must confirm: the dialog closes,
        // and the name typed above goes into the list.
        keys::press(QApplication::focusWidget(), keys::enter);
        keys::release(QApplication::focusWidget(), keys::enter);
        QTRY_VERIFY(!modal->isVisible());
        actedOnOwn = true;
    };
    modals.run([&] {
        keys::press(board, keys::enter);
        // No repeats or release are sent to the board here, so the window opens at the time limit
        // while the key is still down.
        QTRY_COMPARE(modals.seen, opened);
    });
    QVERIFY(actedOnOwn);
    QFile file("tulpex.dat");
    // trimmed() takes off whatever line ending the file has and a single "\r" is put back, so the
    // expected value is "2|Zo|\r". A file that cannot be opened gives an empty array; an existing
    // but empty file would give "\r" and fail the first row.
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() + "\r" : QByteArray(), list);
}

// Two window keys at once: the window opens as the second comes, which goes to it; neither acts
// in the window behind, nor twice.
void TestGameWindow::twoWindowKeysAtOnce()
{
    {
        // F1 held, F2 pressed: the help, and no new game behind it.
        WithHelp withHelp;
        GameFixture &f = withHelp.game;
        KeysDeliveredAgain reader;
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // One peg is enough to notice a new game: starting one would clear it from slot 1, 1,
        // which is checked at the end.
        f.placeRow({"puna"});
        QWidget *board = f.widget("board");
        QTRY_COMPARE(QApplication::focusWidget(), board);
        Modals modals;
        modals.run([&] {
            keys::press(board, keys::f1);
            // The pause lets F1 be handled on its own, so that F2 clearly comes second while the
            // help is still waiting to open.
            QTest::qWait(20);
            keys::press(board, keys::f2);
            keys::release(board, keys::f2);
            QTRY_COMPARE(modals.seen, QStringList({"Form4"}));
            keys::holdFor(keys::f1, 200);
            keys::release(board, keys::f1);
            QTest::qWait(50);
        });
        // Compared once more after F1's repeats and release, since these could have opened the
        // help a second time.
        QCOMPARE(modals.seen, QStringList({"Form4"}));
        QVERIFY2(!f.slot(1, 1)->picture().isEmpty(), "F2 started a new game behind the help");
    }
    // Enter held on the last row of level 2, F1 pressed: the name dialog, which neither key acts in.
    GameFixture f;
    // The block above has ended and Form4 is null again, so this half runs without a help window.
    f.form->show();
    KeysDeliveredAgain reader;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.placeLastRowOfLevel(2);
    QWidget *board = f.widget("board");
    QTRY_COMPARE(QApplication::focusWidget(), board);
    Modals modals;
    bool asked = false;
    modals.onOpen = [&](QWidget *modal) {
        if (modal->objectName() != "FormNimi")
            return;
        // Both keys went down before the dialog opened, so F1's release and Enter's repeats and
        // release all reach it without acting. The edit would take a stray Enter as confirmation
        // and close the dialog.
        keys::release(QApplication::focusWidget(), keys::f1);
        keys::holdFor(keys::enter, 600);
        keys::release(QApplication::focusWidget(), keys::enter);
        QTest::qWait(50);
        QVERIFY2(modal->isVisible(), "a key held before the name dialog acted in it");
        asked = true;
    };
    modals.run([&] {
        keys::press(board, keys::enter);
        QTest::qWait(20);
        keys::press(board, keys::f1);
        QTRY_COMPARE(modals.seen, QStringList({"FormNimi", "Form2"}));
    });
    QVERIFY(asked);
}

void TestGameWindow::noHelpWhenListFileExists()
{
    FakePrinter printer;
    GameFixture f;
    QFile(QDir::current().filePath("Tulpex.Dat")).open(QIODevice::WriteOnly); // any letter case
    TForm4 help(printer, f.form.get());
    Form4 = &help;
    const QStringList modals = closingModals([&] { f.form->show(); });
    // The help is watched a little longer, in case it were to open only after show() has returned.
    QVERIFY(nothingWithin(50, [&] { return help.isVisible(); }));
    Form4 = nullptr;
    QCOMPARE(modals, QStringList());
    QCOMPARE(f.form->soundOn, 1);
}

void TestGameWindow::soundSettingSurvivesRestart()
{
    GameFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QCOMPARE(f.form->soundOn, 1); // no settings file: on
    f.action("OFFSound")->trigger();
    QVERIFY(f.action("OFFSound")->isChecked() && !f.action("ONSound")->isChecked());
    // The old window has to go before the new one is made. Assigning alone would construct the new
    // window first and destroy the old one, which stores the setting, only afterwards.
    f.form.reset(); // destroying the window stores the setting
    f.form = std::make_unique<TForm1>(f.sound);
    f.form->show();
    QCOMPARE(f.form->soundOn, 0);
    QVERIFY(f.action("OFFSound")->isChecked() && !f.action("ONSound")->isChecked());
    // Neither storing nor loading the setting may have reported an error.
    QVERIFY(f.reporter.messages.isEmpty());
}

void TestGameWindow::escapingExceptionIsReported()
{
    GameFixture f;
    class Throwing : public QObject
    {
    public:
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("'x' is not a valid integer value");
            return QObject::event(e);
        }
    } target;
    // postEvent takes ownership of the event, so it is allocated with new and not deleted here.
    // The throw happens inside processEvents; if it got out of there, the test would end on that
    // line and never reach the comparison.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(f.reporter.messages, QStringList({"'x' is not a valid integer value"}));
}

void TestGameWindow::picturesRenderAtDevicePixelRatio()
{
    GameFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QImage shot = f.form->centralWidget()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // The grabbed image is in device pixels while the coordinates are those of the form, so they
    // are scaled first: at a ratio of 2, point (88, 34) is read at (176, 68).
    auto pixel = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * ratio); };
    // Question peg in the secret row, and the disabled button's brown field.
    const QColor question = pixel(72 + 16, 16 + 18);
    QVERIFY2(qAbs(question.red() - 95) < 50 && qAbs(question.green() - 140) < 50,
             qPrintable(question.name()));
    // The button starts at (8, 344), so this point lies 6 pixels in and 16 down, about halfway
    // down its 33 pixels. Its colour is compared exactly, unlike the question peg's, which may
    // differ by up to 49 in red and green.
    QCOMPARE(pixel(14, 360), QColor(128, 64, 0));
}

void TestGameWindow::trayTipsWrappedAndOnScreen_data()
{
    QTest::addColumn<bool>("atEdge"); // the tray peg at the screen's right edge
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("middle of the screen") << false << false;
    QTest::newRow("at the right edge") << true << false;
    QTest::newRow("at the bottom right") << true << true;
}

void TestGameWindow::trayTipsWrappedAndOnScreen()
{
    QFETCH(bool, atEdge);
    QFETCH(bool, atBottom);
    GameFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    const QRect screen = f.form->screen()->availableGeometry();
    ImageView *peg = f.colour("keltnappi");
    if (atEdge) {
        // the peg's top left at the screen's edge, however far the window has to go
        const QPoint at(screen.right() - 2, atBottom ? screen.bottom() - 2 : screen.top() + 2);
        // The window moves by the distance from where the peg is to where it should be: a peg at x
        // 500 that belongs at 1917 moves the window 1417 to the right.
        f.form->move(f.form->pos() + at - peg->mapToGlobal(QPoint(0, 0)));
    }
    // The peg's corner was put 2 pixels short of the edge, so adding 2 places the pointer on the
    // screen's last column, and for the bottom row on its last line too. The tip has no room
    // beyond it there.
    const QPoint pointer = peg->mapToGlobal(QPoint(2, 2));
    // The event is built by hand and sent straight to the peg, so the test needs no real mouse and
    // no hover delay. It carries the same point twice, in the peg's coordinates and in the
    // screen's.
    QHelpEvent hover(QEvent::ToolTip, peg->mapFromGlobal(pointer), pointer);
    QApplication::sendEvent(peg, &hover);
    const auto shownTip = []() -> QWidget * {
        // Qt shows tooltips in a private class of its own, so the tip can only be recognised by
        // its class name among the top level windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return nullptr;
    };
    QTRY_VERIFY(shownTip());
    QWidget *tip = shownTip();
    const int line = tip->fontMetrics().lineSpacing();
    QVERIFY2(tip->width() <= 40 * tip->fontMetrics().averageCharWidth(),
             qPrintable(QString::number(tip->width())));
    // At least two lines prove that the text was wrapped, and six are the most allowed: with a
    // line spacing of 16 the height has to be from 32 to 96.
    QVERIFY2(tip->height() >= 2 * line && tip->height() <= 6 * line,
             qPrintable(QString::number(tip->height())));
    QVERIFY2(
        screen.contains(tip->geometry()),
        qPrintable(QString("%1,%2 %3x%4").arg(tip->x()).arg(tip->y()).arg(tip->width()).arg(tip->height())));
    // A tip left open could be taken for the next row's own by shownTip, so it is hidden before
    // the test ends.
    QToolTip::hideText();
}

// QTEST_MAIN would create a plain QApplication; the tests here run under the program's own
// application class instead. It has to exist before any widget is made. qExec returns 0 when every
// test passes, which becomes the exit code.
int main(int argc, char *argv[])
{
    QuolipApplication app(argc, argv);
    TestGameWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gamewindow.moc"
