// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Playing without the mouse, with a screen reader, and without telling colours apart.
#include "gamefixture.h"

#include "components/artwork.h"
#include "components/spokenline.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

#include <random>

namespace {
// The secret of every fixture game: red, blue, green, black.
const std::vector<std::string> &wrong = GameFixture::wrongRow;

// What a key places: the tray read from the top down (yellow at 94 to green at 294).
const char *const trayFromTop[] = {"keltnappi", "punanappi", "pinknappi",
                                   "mustnappi", "sininappi", "vihrnappi"};

// A key as the keyboard delivers it: to an open menu, else to the focus widget, else the window.
void press(QWidget *window, Qt::Key key)
{
    QWidget *to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    // Nothing has the focus while the window is not active, so the tests that only show the form
    // send their keys to the window itself.
    QTest::keyClick(to ? to : window, key);
}

class AccessFixture : public GameFixture
{
public:
    // Opening for writing leaves an empty tulpex.dat in the current directory, and the temporary
    // QFile closes it at once. The base class is constructed before this runs, so the directory is
    // the one current after that.
    AccessFixture() { QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly); }
    // The symbol setting belongs to the whole process and not to the form. Left on, it would
    // change the pictures of the next test.
    ~AccessFixture() { artwork::setSymbols(false); }

    // Keys typed as a script: digits, B(ackspace), E(nter), F(2), Up, Dn, Lf, Rt, Tab, D<column>
    // drops red there, L loses the game. What each key announces is said before the next one.
    void type(const QString &script)
    {
        static const QHash<QString, Qt::Key> named = {{"F", Qt::Key_F2},     {"Up", Qt::Key_Up},
                                                      {"Dn", Qt::Key_Down},  {"Lf", Qt::Key_Left},
                                                      {"Rt", Qt::Key_Right}, {"Tab", Qt::Key_Tab}};
        for (const QString &token : script.split(' ', Qt::SkipEmptyParts)) {
            if (named.contains(token))
                reactivate(closingModals([&] { press(form.get(), named[token]); }));
            else if (token == "B")
                press(form.get(), Qt::Key_Backspace);
            else if (token == "E")
                reactivate(closingModals([this] { press(form.get(), Qt::Key_Return); }));
            else if (token == "L")
                while (widget("f2panel")->isHidden())
                    reactivate(playRow(wrong));
            else if (token.startsWith('D'))
                GameWindowProbe::drop(
                    *form, slot(GameWindowProbe::board(*form).getCurrentRow(), token.mid(1).toInt()),
                    colour("punanappi"));
            else
                press(form.get(), Qt::Key(Qt::Key_0 + token.toInt()));
            QCoreApplication::processEvents();
        }
    }

    // A window manager gives the focus back to the game window as a dialog closes; here it is asked for.
    void reactivate(const QStringList &modals)
    {
        // Without a closed dialog the window never lost the focus, and waiting for a hidden window
        // to become active would only time out.
        if (modals.isEmpty() || !form->isVisible())
            return;
        form->activateWindow();
        // A failure here leaves only this function. It is recorded, but the script that called it
        // goes on.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Shown and active, so the keyboard reaches the board as a player's would.
    void showActive()
    {
        form->show();
        // Keys sent before the window is active would find no focus widget and go to the window
        // instead of the board.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // What a screen reader reads as the board's name.
    QString boardName() const
    {
        return QAccessible::queryAccessibleInterface(widget("board"))->text(QAccessible::Name);
    }

    const BoardSpeech &speech() const { return GameWindowProbe::speech(*form); }

    QString currentDigits() const
    {
        const cLauta &board = GameWindowProbe::board(*form);
        QString digits;
        for (int c = 0; c < 4; ++c)
            digits += QString::fromStdString(board.row(board.getCurrentRow()).pegDigit(c));
        return digits;
    }

    // Every picture, the board and what a screen reader hears say the same.
    void verifyAgreement() const
    {
        const cLauta &board = GameWindowProbe::board(*form);
        for (int row = 1; row <= 8; ++row) {
            QStringList shown;
            for (int c = 1; c <= 4; ++c) {
                QString shows = "empty";
                for (const Colour &each : colours) {
                    if (slot(row, c)->picture() == colour(each.image)->picture())
                        shows = each.shown;
                }
                if (slot(row, c)->picture() == image("tasotyhja")->picture())
                    shows = "blocked";
                shown << shows;
                QCOMPARE(slot(row, c)->accessibleName(),
                         QString("Row %1, column %2, %3").arg(row).arg(c).arg(shows));
                if (row == board.getCurrentRow() && shows != "blocked")
                    QCOMPARE(board.row(row).peg(c - 1).colourNumber() == 0, shows == "empty");
            }
            int black = 0, white = 0;
            for (int k = 1; k <= 4; ++k) {
                const QString pic = keyPeg(row, k)->picture();
                const QString name = keyPeg(row, k)->accessibleName();
                black += pic == image("pienvalk")->picture();
                white += pic == image("pienmust")->picture();
                QCOMPARE(name, pic.isEmpty()                         ? QString("empty")
                               : pic == image("pienvalk")->picture() ? QString("black key peg")
                                                                     : QString("white key peg"));
            }
            auto *summary = widget<SpokenLine>(QStringLiteral("r%1summary").arg(row));
            if (!summary->text().isEmpty()) {
                QCOMPARE(summary->text(), QString("Row %1. %2. %3 black, %4 white")
                                              .arg(row)
                                              .arg(shown.join(", "))
                                              .arg(black)
                                              .arg(white));
            } else {
                QCOMPARE(black + white, 0);
            }
        }
        QCOMPARE(widget("BitBtn1")->isEnabled(),
                 board.currentRowComplete() == 1 && widget("f2panel")->isHidden());
    }
};
} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void keysFollowTheTray_data();
    void keysFollowTheTray();
    void backspace_data();
    void backspace();
    void enterAfterMenu_data();
    void enterAfterMenu();
    void menuBarLetsTheFocusGo_data();
    void menuBarLetsTheFocusGo();
    void levelUpDialogFromKeyboard_data();
    void levelUpDialogFromKeyboard();
    void screenReaderTreeAfterScoredRow();
    void announcements_data();
    void announcements();
    void boardTakesTheFocus();
    void tabWithNowhereToGo_data();
    void tabWithNowhereToGo();
    void nothingSaidBetweenTheEndOfGameWindows();
    void boardNameIsNeverStale_data();
    void boardNameIsNeverStale();
    void quickAnnouncementsKeepTheirTexts();
    void readingCursorFrame();
    void symbolSetting_data();
    void symbolSetting();
    void aSettingThatCannotBeWrittenIsSaidOnce();
    void symbolsTellPegsApartByShape();
    void dragImageIsThePegAlone();
    void rowMarkerFollowsCurrentRow();
    void randomKeysKeepEverythingAgreed_data();
    void randomKeysKeepEverythingAgreed();
};

void TestAccess::keysFollowTheTray_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("colourName");
    // In the order of trayFromTop, since both are read with k - 1: key 4 is "mustnappi" and
    // "Black".
    const char *names[] = {"Yellow", "Red", "Pink", "Black", "Blue", "Green"};
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("key %d", k) << k << trayFromTop[k - 1] << names[k - 1];
}

void TestAccess::keysFollowTheTray()
{
    QFETCH(int, key);
    QFETCH(QString, image);
    QFETCH(QString, colourName);
    AccessFixture f;
    f.form->show();
    f.type(QString::number(key));
    QCOMPARE(f.slot(1, 1)->picture(), f.image(image)->picture());
    // Tray order on screen is what the keys count.
    for (int k = 1; k < 6; ++k)
        QVERIFY(f.image(trayFromTop[k - 1])->y() < f.image(trayFromTop[k])->y());
    const QString tip = f.image(image)->toolTip();
    QVERIFY2(tip.contains(colourName) && tip.contains(QString("key %1").arg(key)) &&
                 tip.contains("Right click"),
             qPrintable(tip));
}

void TestAccess::backspace_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("digits"); // the current row's colour digits afterwards

    // Keys: 1 yellow (5), 2 red (1), 3 pink (6), 4 black (4).
    QTest::newRow("filling a row") << "1 2 B" << 1 << "5000";
    // The four keys make "5164"; Backspace clears the black peg placed last.
    QTest::newRow("the full row goes back to filling") << "1 2 3 4 B" << 1 << "5160";
    QTest::newRow("one peg per press, latest first") << "1 2 3 B B" << 1 << "5000";
    QTest::newRow("more presses than pegs") << "1 B B B" << 1 << "0000";
    // Red is dropped into column 3, then key 1 fills the first free column. The yellow peg is the
    // later one and goes, although red stands further right.
    QTest::newRow("by order of placing, not of columns") << "D3 1 B" << 1 << "0010";
    // Red dropped on column 1 replaces the yellow peg. That makes column 1 the latest, so it is
    // emptied while the red peg in column 2 stays; the yellow one does not return.
    QTest::newRow("a replaced peg counts as placed last") << "1 2 D1 B" << 1 << "0100";
    QTest::newRow("a refilled slot after taking back") << "1 2 B 3 B" << 1 << "5000";
    // After Enter the current row is 2 and empty, so Backspace has nothing to take there and must
    // leave row 1 alone.
    QTest::newRow("never back into a submitted row") << "1 2 3 4 E B" << 2 << "0000";
    // L fills the rows with yellow, digit 5, up to row 8. The last row must still be full after
    // Backspace.
    QTest::newRow("refused at game over") << "L B" << 8 << "5555";
    QTest::newRow("on an empty row nothing happens") << "B" << 1 << "0000";
}

void TestAccess::backspace()
{
    QFETCH(QString, script);
    QFETCH(int, row);
    QFETCH(QString, digits);
    AccessFixture f;
    f.form->show();
    f.sound.played.clear();
    f.type(script);
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), row);
    QCOMPARE(f.currentDigits(), digits);
    f.verifyAgreement();
    if (row == 2)
        QCOMPARE(GameWindowProbe::board(*f.form).row(1).isComplete(), 1);
}

void TestAccess::enterAfterMenu_data()
{
    QTest::addColumn<QString>("path"); // menus opened by keys, then closed with Escape each
    QTest::newRow("Options") << "Help1";
    QTest::newRow("Options > Sounds") << "Help1 SoundsMenu";
    QTest::newRow("File") << "FileMenu";
}

void TestAccess::enterAfterMenu()
{
    QFETCH(QString, path);
    AccessFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.type("1 2 3 4");
    auto *bar = f.widget<QMenuBar>("MainMenu1");
    const QStringList menus = path.split(' ');
    for (const QString &name : menus) {
        auto *menu = f.form->findChild<QMenu *>(name);
        if (QMenu *open = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            open->setActiveAction(menu->menuAction()); // opens the submenu
        } else {
            bar->setActiveAction(menu->menuAction());
        }
        QTRY_VERIFY(menu->isVisible());
    }
    for (int i = 0; i < menus.size(); ++i)
        press(f.form.get(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Digits reach the board too.
    f.type("B 4");
    press(f.form.get(), Qt::Key_Return);
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 2);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestAccess::menuBarLetsTheFocusGo_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("opened");  // the menu the key opens or highlights
    QTest::addColumn<QList<int>>("keys"); // then, in the menus
    QTest::newRow("Alt+O, into Sounds and out") << int(Qt::Key_O) << int(Qt::AltModifier) << "Help1"
                                                << QList<int>{Qt::Key_Down, Qt::Key_Right,  Qt::Key_Down,
                                                              Qt::Key_Left, Qt::Key_Escape, Qt::Key_Escape};
    // F10 as on GTK and KDE desktops: the first menu's title, and Escape leaves the bar.
    QTest::newRow("F10, Escape") << int(Qt::Key_F10) << 0 << "FileMenu" << QList<int>{Qt::Key_Escape};
    QTest::newRow("F10, on to Options, Escape")
        << int(Qt::Key_F10) << 0 << "FileMenu" << QList<int>{Qt::Key_Right, Qt::Key_Escape};
    QTest::newRow("F10, into File and out")
        << int(Qt::Key_F10) << 0 << "FileMenu" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape};
}

// Into a menu and out again by Escape: the arrows are the board's again, not the menu bar's.
void TestAccess::menuBarLetsTheFocusGo()
{
    QFETCH(int, opener);
    QFETCH(int, modifier);
    QFETCH(QString, opened);
    QFETCH(QList<int>, keys);
    AccessFixture f;
    f.showActive();
    auto *board = f.widget("board");
    const auto key = [](int k, int m = Qt::NoModifier) {
        QWidget *to = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
        QVERIFY(to);
        QTest::keyClick(to, Qt::Key(k), Qt::KeyboardModifiers(m));
        QCoreApplication::processEvents();
    };
    key(opener, modifier);
    QTRY_COMPARE(f.widget<QMenuBar>("MainMenu1")->activeAction(),
                 f.form->findChild<QMenu *>(opened)->menuAction());
    for (const int k : keys)
        key(k);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), board);
    QStringList announced;
    QObject::connect(f.form.get(), &TForm1::announced, [&](const QString &text) { announced << text; });
    key(Qt::Key_Up);
    QTRY_COMPARE(announced, QStringList{"Row 2, not played yet."});
}

void TestAccess::levelUpDialogFromKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAccess::levelUpDialogFromKeyboard()
{
    QFETCH(int, key);
    AccessFixture f;
    f.form->show();
    f.placeRow({"puna", "sini", "vihr", "must"});
    bool closed = false;
    withModal([&] { f.form->BitBtn1Click(); },
              [&](QWidget *dialog) {
                  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                                  Qt::Key(key));
                  closed = !dialog->isVisible();
              });
    QVERIFY(closed);
    QCOMPARE(GameWindowProbe::board(*f.form).getLevel(), 2);
}

void TestAccess::screenReaderTreeAfterScoredRow()
{
    AccessFixture f;
    f.form->show();
    // Secret red, blue, green, black: yellow red pink black scores one black (black) and one white (red).
    f.type("1 2 3 4 E");
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form.get());
    QVERIFY(window);
    QMap<QString, QString> byObject; // object name -> "role|name"
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (QObject *o = child->object())
                byObject[o->objectName()] = QString("%1|%2|%3")
                                                .arg(child->role())
                                                .arg(child->text(QAccessible::Name))
                                                .arg(child->state().invisible ? "hidden" : "shown");
            walk(child);
        }
    };
    walk(window);
    const QString graphic = QString::number(QAccessible::Graphic);
    const QString label = QString::number(QAccessible::StaticText);
    QCOMPARE(byObject["r1n1"], graphic + "|black key peg|shown");
    QCOMPARE(byObject["r1n2"], graphic + "|white key peg|shown");
    QCOMPARE(byObject["r1n3"], graphic + "|empty|shown");
    QCOMPARE(byObject["r2n1"], graphic + "|empty|shown");
    QCOMPARE(byObject["r1p1"], graphic + "|Row 1, column 1, yellow|shown");
    QCOMPARE(byObject["oikea2"], graphic + "|Secret, column 2, hidden|shown");
    QCOMPARE(byObject["keltnappi"], graphic + "|Yellow peg|shown");
    QCOMPARE(byObject["r1summary"], label + "|Row 1. yellow, red, pink, black. 1 black, 1 white|shown");
    QVERIFY(byObject["r2summary"].endsWith("|hidden"));
    QCOMPARE(byObject["Level"], label + "|Level 1|shown");
    QVERIFY(byObject["Button1"].endsWith("|hidden"));
    QVERIFY(byObject["f2panel"].endsWith("|hidden"));
    // What is there for a screen reader draws nothing.
    const QImage withLines = f.form->centralWidget()->grab().toImage();
    for (SpokenLine *line : f.form->findChildren<SpokenLine *>())
        line->hide();
    QCOMPARE(f.form->centralWidget()->grab().toImage(), withLines);
    // Every image that shows says what it shows.
    for (int row = 1; row <= 8; ++row) {
        for (int k = 1; k <= 4; ++k) {
            for (const QString &name : {QString("r%1p%2").arg(row).arg(k), QString("r%1n%2").arg(row).arg(k)})
                QVERIFY2(byObject[name].startsWith(graphic + "|") && byObject[name].split('|')[1].size() > 0,
                         qPrintable(name + " " + byObject[name]));
        }
    }
}

void TestAccess::announcements_data()
{
    QTest::addColumn<QString>("before"); // keys that set the board up
    QTest::addColumn<QString>("keys");   // the action
    QTest::addColumn<QString>("said");   // all it announces
    const QString lost = QString("1 1 1 1 E ").repeated(7) + "1 1 1 1";
    const QString gameOver = "Game over. The code was red, blue, green, black. Press F2 for a new game.";
    // Keys 1 to 6: yellow, red, pink, black, blue, green; the secret is red, blue, green, black.
    QTest::newRow("a peg by key") << ""
                                  << "2"
                                  << "red, row 1, column 1";
    QTest::newRow("a peg by a drop") << "1"
                                     << "D3"
                                     << "red, row 1, column 3";
    QTest::newRow("a peg taken back") << "2 5"
                                      << "B"
                                      << "Taken back, blue, row 1, column 2";
    QTest::newRow("nothing to take back") << ""
                                          << "B"
                                          << "Nothing to take back in row 1.";
    QTest::newRow("a peg with no room") << "1 1 1 1"
                                        << "2"
                                        << "Row 1 full. yellow, yellow, yellow, yellow.";
    QTest::newRow("Enter on a row not full") << "1"
                                             << "E"
                                             << "Row 1 not full. yellow, empty, empty, empty.";
    QTest::newRow("a row scored") << "1 2 3 4"
                                  << "E"
                                  << "Row 1. 1 black, 1 white. yellow, red, pink, black.";
    QTest::newRow("a level won") << "2 5 6 4"
                                 << "E"
                                 << "Row 1. 4 black, 0 white. red, blue, green, black. "
                                    "Level 1 won. The code was red, blue, green, black.";
    // F2 is not said as the game ends: the Top 20 comes first.
    QTest::newRow("a game lost") << lost << "E"
                                 << "Row 8. 0 black, 0 white. yellow, yellow, yellow, yellow. "
                                    "Game over. The code was red, blue, green, black.";
    QTest::newRow("a key after game over") << (lost + " E") << "2" << gameOver;
    QTest::newRow("Backspace after game over") << (lost + " E") << "B" << gameOver;
    const QString newGame = "New game. Level 1, 8 rows.";
    QTest::newRow("F2") << "1 2"
                        << "F" << newGame;
    QTest::newRow("F2 again") << "F"
                              << "F" << newGame;
    QTest::newRow("F2 after game over") << (lost + " E") << "F" << newGame;
    // The reading cursor.
    QTest::newRow("Down to a scored row") << "1 2 3 4 E"
                                          << "Dn"
                                          << "Row 1. 1 black, 1 white. yellow, red, pink, black.";
    QTest::newRow("Up to a row not played") << ""
                                            << "Up"
                                            << "Row 2, not played yet.";
    QTest::newRow("Up stops at the last row in play") << "Up Up Up Up Up Up Up"
                                                      << "Up"
                                                      << "Highest row in play. Row 8, not played yet.";
    QTest::newRow("Down stops at row 1") << "2"
                                         << "Dn"
                                         << "Lowest row. Row 1, in play. red, empty, empty, empty.";
    QTest::newRow("Right reads a slot") << "2"
                                        << "Rt"
                                        << "Row 1, column 1, red";
    QTest::newRow("Right stops at column 4") << "Rt Rt Rt Rt"
                                             << "Rt"
                                             << "Last column. Row 1, column 4, empty";
    QTest::newRow("Left stops at column 1") << "Rt Rt Lf"
                                            << "Lf"
                                            << "First column. Row 1, column 1, empty";
    QTest::newRow("a slot of an earlier row") << "1 2 3 4 E Dn Rt"
                                              << "Rt"
                                              << "Row 1, column 2, red";
    QTest::newRow("placing from an earlier row") << "1 2 3 4 E Dn"
                                                 << "5"
                                                 << "blue, row 2, column 1";
    QTest::newRow("Enter from an earlier row") << "1 2 3 4 E 1 1 1 1 Dn"
                                               << "E"
                                               << "Row 2. 0 black, 0 white. yellow, yellow, yellow, yellow.";
    QTest::newRow("after placing, the cursor is back") << "1 2 3 4 E Dn Dn 5"
                                                       << "Up"
                                                       << "Row 3, not played yet.";
    QTest::newRow("arrows after game over") << (lost + " E") << "Dn"
                                            << "Row 7. 0 black, 0 white. yellow, yellow, yellow, yellow.";
    const QString toLevel8 = QString("2 5 6 4 E ").repeated(7);
    QTest::newRow("level 8 has one row: Up")
        << toLevel8 << "Up"
        << "Highest row in play. Row 1, in play. empty, empty, empty, empty.";
    QTest::newRow("level 8 has one row: Down") << (toLevel8 + "1") << "Dn"
                                               << "Lowest row. Row 1, in play. yellow, empty, empty, empty.";
}

void TestAccess::announcements()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, said);
    AccessFixture f;
    f.showActive();
    f.type(before);
    QStringList announced;
    QObject::connect(f.form.get(), &TForm1::announced, [&](const QString &text) { announced << text; });
    f.type(keys);
    QCOMPARE(announced, QStringList{said});
    QCOMPARE(f.widget("Level")->accessibleName(),
             QString("Level %1").arg(GameWindowProbe::board(*f.form).getLevel()));
}

void TestAccess::boardTakesTheFocus()
{
    AccessFixture f;
    f.showActive();
    auto *board = f.widget("board");
    QCOMPARE(QApplication::focusWidget(), board);
    // A role Orca says no word for: a label has Orca 43 say "label" after every line of the board.
    QCOMPARE(QAccessible::queryAccessibleInterface(board)->role(), QAccessible::Client);
    QCOMPARE(f.boardName(),
             QString("Board, level 1, row 1 of 8. Keys 1 to 6, yellow, red, pink, black, blue, green. "
                     "Up and Down read the rows, Left and Right the slots, Tab goes to the button when the "
                     "row is full."));
    // Tab goes to the submit button once it can be pressed, and back.
    f.type("Tab");
    QCOMPARE(QApplication::focusWidget(), board);
    f.type("1 2 3 4 Tab");
    QCOMPARE(QApplication::focusWidget(), f.widget("BitBtn1"));
    // Pressed there, the row is scored and the focus comes back with its result first.
    QStringList announced;
    QObject::connect(f.form.get(), &TForm1::announced, [&](const QString &text) { announced << text; });
    QTest::keyClick(f.widget("BitBtn1"), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), board);
    QCOMPARE(f.boardName(), QString("Row 1. 1 black, 1 white. yellow, red, pink, black. "
                                    "Board, level 1, row 2 of 8."));
    QCOMPARE(announced, QStringList{"Row 1. 1 black, 1 white. yellow, red, pink, black."});
    // After the level-up dialog the board has the focus and names the new level.
    f.type("2 5 6 4 E");
    QCOMPARE(QApplication::focusWidget(), board);
    QCOMPARE(f.boardName(), QString("Board, level 2, row 1 of 7."));
    // After a game over and the Top 20: "Game over" was said as the game ended, and is not again.
    f.type("L");
    QTRY_COMPARE(QApplication::focusWidget(), board);
    QCOMPARE(f.widget("BitBtn1")->hasFocus(), false);
    QCOMPARE(f.boardName(), BoardSpeech::boardAfterGameOverText());
}

// The button is in the tab order only once the row is full: until then Tab says why it stays.
void TestAccess::tabWithNowhereToGo_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("an empty row") << "";
    QTest::newRow("a row half full") << "1 2";
    QTest::newRow("a later row") << "1 2 3 4 E 5";
    QTest::newRow("the game over") << QString("1 1 1 1 E ").repeated(8);
}

void TestAccess::tabWithNowhereToGo()
{
    QFETCH(QString, keys);
    AccessFixture f;
    f.showActive();
    f.type(keys);
    const cLauta &board = GameWindowProbe::board(*f.form);
    const QString why = f.widget("f2panel")->isHidden() ? f.speech().notFullText(board.getCurrentRow())
                                                        : f.speech().gameOverText();
    QStringList announced;
    QObject::connect(f.form.get(), &TForm1::announced, [&](const QString &text) { announced << text; });
    for (const Qt::KeyboardModifier m : {Qt::NoModifier, Qt::ShiftModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        QCOMPARE(QApplication::focusWidget(), f.widget("board"));
        QTRY_COMPARE(announced, QStringList{why});
        announced.clear();
    }
}

// The window system hands the game window the focus as the name dialog closes, before the Top 20
// opens: the board says nothing then, and "Press F2" is said only once F2 can be used.
void TestAccess::nothingSaidBetweenTheEndOfGameWindows()
{
    AccessFixture f;
    f.showActive();
    f.placeLastRowOfLevel(2);
    QCoreApplication::processEvents(); // what placing the pegs said
    const QString result = f.speech().resultLine(cLauta::rowsForLevel(2));
    QStringList announced;
    QObject::connect(f.form.get(), &TForm1::announced, [&](const QString &text) { announced << text; });
    // The board's name as the focus comes back the moment each window has closed, before its
    // modal loop returns.
    QStringList namesAfter;
    Modals modals;
    modals.onOpen = [&](QWidget *modal) {
        modal->close();
        QFocusEvent focusBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.widget("board"), &focusBack);
        namesAfter << f.boardName();
    };
    modals.run([&] { press(f.form.get(), Qt::Key_Return); });
    QCOMPARE(modals.seen.size(), 2); // the name dialog, the Top 20
    QCOMPARE(namesAfter, QStringList({QString(), BoardSpeech::boardAfterGameOverText()}));
    QCOMPARE(announced, QStringList{result + ' ' + f.speech().gameEndsText()});
    QVERIFY2(!announced.join(' ').contains("F2"), qPrintable(announced.join(' ')));
    f.reactivate(modals.seen);
    QTRY_COMPARE(f.boardName(), BoardSpeech::boardAfterGameOverText());
}

// Whatever happened while the board kept the focus, its name says the game as it is now, as a
// screen reader's "where am I" reads it.
void TestAccess::boardNameIsNeverStale_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("name");
    const QString lost = QString("1 1 1 1 E ").repeated(8);
    const QString start = "Board, level 1, row 1 of 8.";
    QTest::newRow("a peg placed") << "2" << start;
    QTest::newRow("a row scored") << "1 2 3 4 E"
                                  << "Board, level 1, row 2 of 8.";
    QTest::newRow("a level won") << "2 5 6 4 E"
                                 << "Board, level 2, row 1 of 7.";
    QTest::newRow("a game lost, back from the Top 20") << lost << "Board. Press F2 for a new game.";
    const QString overSaid =
        "Board. Game over. The code was red, blue, green, black. Press F2 for a new game.";
    QTest::newRow("a key after game over") << (lost + "2") << overSaid;
    QTest::newRow("F2 after a game over") << lost + "F" << start;
    QTest::newRow("F2 in a game") << "1 2 3 4 E 1 F" << start;
    QTest::newRow("a refusal") << "1 2 3 4 E Dn Dn"
                               << "Board, level 1, row 2 of 8.";
}

void TestAccess::boardNameIsNeverStale()
{
    QFETCH(QString, keys);
    QFETCH(QString, name);
    AccessFixture f;
    f.showActive();
    f.type(keys);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where the row or the game changed, the name starts with what the action said.
    QTRY_VERIFY2(f.boardName() == name || f.boardName().endsWith(' ' + name), qPrintable(f.boardName()));
#else
    QTRY_COMPARE(f.boardName(), name);
#endif
}

// A screen reader reads a notification's text only when it comes to it: the one before must
// still say its own.
void TestAccess::quickAnnouncementsKeepTheirTexts()
{
    AccessFixture f;
    f.showActive();
    f.type("2 5 6");
    QStringList held;
    for (SpokenLine *voice : f.widget("announcer")->findChildren<SpokenLine *>()) {
        held << voice->text();
        // Not shown with the window, which would have Orca say "notification" for each as it opens;
        // there for a screen reader while it has a text.
        QVERIFY(!voice->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(voice)->state().invisible, voice->text().isEmpty());
    }
    held.sort();
    QCOMPARE(held, QStringList({"blue, row 1, column 2", "green, row 1, column 3", "red, row 1, column 1"}));
}

// With no arrow key pressed the window looks as it always did; the cursor's frame shows where it is.
void TestAccess::readingCursorFrame()
{
    AccessFixture f;
    f.showActive();
    QWidget *area = f.form->centralWidget();
    auto *board = f.widget("board");
    // The same window with the board widget hidden, to show what that widget draws on top. It is
    // shown again before returning, as the keys that follow need it.
    const auto withoutBoard = [&] {
        board->hide();
        const QImage image = area->grab().toImage();
        board->show();
        return image;
    };
    f.type("1 2 3 4 E 5");
    const QImage plain = withoutBoard();
    // The cursor has not been moved, so the board widget must add nothing to the window.
    QCOMPARE(area->grab().toImage(), plain);
    f.type("Dn");
    const QImage framed = area->grab().toImage();
    QVERIFY(framed != plain);
    // Only around row 1: its slots and key pegs.
    const QRect row1 = f.slot(1, 1)->geometry() | f.keyPeg(1, 4)->geometry();
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // A single changed pixel outside the row fails the test, and its coordinates are
            // printed.
            if (framed.pixel(x, y) != plain.pixel(x, y))
                QVERIFY2(row1.adjusted(-3, -3, 3, 3).contains(x, y),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
    f.type("Rt");
    // Moving from the whole row to one slot must be visible, so the drawing has to change.
    QVERIFY(area->grab().toImage() != framed);
    // Placing takes the cursor back to the current row, and the frame goes.
    f.type("6");
    QCOMPARE(area->grab().toImage(), withoutBoard());
    // Backspace brings the cursor back from row 3 just as placing a peg does.
    f.type("Up B");
    QCOMPARE(area->grab().toImage(), withoutBoard());
}

void TestAccess::symbolSetting_data()
{
    QTest::addColumn<QString>("stored"); // the file's line for the key, or none
    QTest::addColumn<bool>("on");
    // A null QString stands for no file at all, which is not the same as the line "symbols=" with
    // an empty value.
    QTest::newRow("no file") << QString() << false;
    QTest::newRow("1") << "symbols=1" << true;
    QTest::newRow("0") << "symbols=0" << false;
    // Any integer except 0 turns the symbols on; text that is no integer leaves them off.
    QTest::newRow("another integer") << "symbols=7" << true;
    QTest::newRow("not an integer") << "symbols=yes" << false;
    QTest::newRow("empty") << "symbols=" << false;
}

void TestAccess::symbolSetting()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    AccessFixture f;
    const QString file = QDir(f.dir.path()).filePath("config/Quolip/quolip.ini");
    if (!stored.isNull()) {
        QDir().mkpath(QFileInfo(file).path());
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[Main]\nsounds=0\n" + stored + "\n").toUtf8());
    }
    f.form->show();
    QCOMPARE(f.action("PegSymbols")->isChecked(), on);
    QCOMPARE(artwork::symbols(), on);
    // The menu item stores its new state beside the sound setting, written off the window's thread.
    f.action("PegSymbols")->trigger();
    QCOMPARE(artwork::symbols(), !on);
    const auto onDisk = [&file] {
        QFile written(file);
        return written.open(QIODevice::ReadOnly) ? written.readAll().split('\n') : QList<QByteArray>();
    };
    QTRY_VERIFY(onDisk().contains(on ? "symbols=0" : "symbols=1"));
    const QList<QByteArray> lines = onDisk();
    QCOMPARE(lines.contains("sounds=0"), !stored.isNull());
    QVERIFY(f.reporter.messages.isEmpty());
}

// The toggle writes beside the window; a failure still reaches the window's error box, once.
void TestAccess::aSettingThatCannotBeWrittenIsSaidOnce()
{
    AccessFixture f;
    QDir(f.dir.path()).mkpath("config");
    QFile notAFolder(QDir(f.dir.path()).filePath("config/Quolip"));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    f.form->show();
    f.action("PegSymbols")->trigger();
    f.action("PegSymbols")->trigger();
    const QStringList said{"Unable to write to " + QDir(f.dir.path()).filePath("config/Quolip/quolip.ini")};
    QTRY_COMPARE(f.reporter.messages, said);
    QTest::qWait(100);
    QCOMPARE(f.reporter.messages, said);
}

namespace {
QImage rendered(const QString &source)
{
    // One pixel format and a scale of 1 make the pictures comparable pixel by pixel, whatever the
    // screen.
    return artwork::pixmap(source, QSize(32, 32), 1).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels a symbol changes on its peg: its shape, whatever the colours.
QVector<bool> symbolMask(const QString &source)
{
    // Drawn without and then with symbols, so the setting is on when this returns; callers must
    // set it again if they need it off.
    artwork::setSymbols(false);
    const QImage plain = rendered(source);
    artwork::setSymbols(true);
    const QImage marked = rendered(source);
    QVector<bool> mask;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor a = plain.pixelColor(x, y), b = marked.pixelColor(x, y);
            // The differences of red, green and blue are added, 765 at most. 50 + 40 + 40 = 130
            // counts as changed, while a faint change at an edge of 30 + 30 + 30 = 90 does not.
            mask << (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 120);
        }
    }
    return mask;
}
} // namespace

void TestAccess::symbolsTellPegsApartByShape()
{
    AccessFixture f;
    QList<QVector<bool>> masks;
    for (const char *name : trayFromTop) {
        const QVector<bool> mask = symbolMask(f.colour(name)->picture());
        QVERIFY2(mask.count(true) > 40, name); // large enough to see at 1x
        masks << mask;
    }
    // Each pair is compared once, as b starts after a: 15 pairs for six colours.
    for (int a = 0; a < masks.size(); ++a) {
        for (int b = a + 1; b < masks.size(); ++b) {
            int differ = 0;
            // Counts the pixels marked in one mask and not in the other. The masks hold no
            // colours, so two symbols of the same shape would differ in 0 pixels even on different
            // pegs.
            for (int i = 0; i < masks[a].size(); ++i)
                differ += masks[a][i] != masks[b][i];
            QVERIFY2(differ > 25, qPrintable(QString("%1 and %2 differ in %3 pixels")
                                                 .arg(trayFromTop[a], trayFromTop[b])
                                                 .arg(differ)));
        }
    }
    // With symbols off, the key holes look as they always did; with them on an empty hole is lighter.
    artwork::setSymbols(false);
    const QImage plainBoard = artwork::pixmap(":/assets/board.svg", QSize(212, 333), 1).toImage();
    artwork::setSymbols(true);
    const QImage rimmed = artwork::pixmap(":/assets/board.svg", QSize(212, 333), 1).toImage();
    const QPoint keyHole(143, 307); // on the rim of row 1's first key hole (centre 148, 308)
    QVERIFY2(
        qGray(rimmed.pixel(keyHole)) > qGray(plainBoard.pixel(keyHole)) + 60,
        qPrintable(QString("%1 %2").arg(qGray(rimmed.pixel(keyHole))).arg(qGray(plainBoard.pixel(keyHole)))));
    // A point away from the key holes must not change, or the setting would have redrawn more than
    // the rims.
    QCOMPARE(rimmed.pixel(30, 100), plainBoard.pixel(30, 100));
}

void TestAccess::dragImageIsThePegAlone()
{
    AccessFixture f;
    f.form->show();
    QVERIFY(f.slot(1, 1)->dragPixmap().isNull()); // an empty slot carries nothing
    f.type("1");
    // A drag can start from the tray or from a filled slot, and both have to show the same kind of
    // picture.
    for (ImageView *view : {f.colour("keltnappi"), f.slot(1, 1)}) {
        const QPixmap drag = view->dragPixmap();
        // With another ratio the dragged peg would change its size on a scaled screen.
        QCOMPARE(drag.devicePixelRatio(), view->devicePixelRatioF());
        const QImage image = drag.toImage();
        // The corners are taken from the image, whose size is in device pixels and can be larger
        // than that of the widget.
        const int w = image.width() - 1, h = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // Transparent corners alone would also fit an empty picture, so the middle must be solid
        // and of the peg's colour.
        QCOMPARE(qAlpha(image.pixel(w / 2, h / 2)), 255);
        QVERIFY(QColor(image.pixel(w / 2, h / 2)).red() > 200); // the yellow ball
    }
}

void TestAccess::rowMarkerFollowsCurrentRow()
{
    AccessFixture f;
    f.form->show();
    ImageView *marker = f.image("rowmarker");
    QVERIFY(marker->isHidden()); // symbols off: the window as it always was
    f.action("PegSymbols")->trigger();
    QVERIFY(!marker->isHidden());
    // Beside a row means on the height of its slots, inside the board's left edge and ending
    // before column 1.
    auto besideRow = [&](int row) {
        const QRect slotRect = f.slot(row, 1)->geometry();
        const QRect board = f.image("Image5")->geometry();
        return marker->geometry().center().y() == slotRect.center().y() && marker->x() >= board.x() &&
               marker->geometry().right() < slotRect.x();
    };
    QVERIFY(besideRow(1));
    // Scoring a row moves play to row 2, and the marker has to go with it.
    f.type("1 1 1 1 E");
    QVERIFY(besideRow(2));
    // Covers no key hole and no slot of any row.
    for (int row = 1; row <= 8; ++row) {
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!marker->geometry().intersects(f.slot(row, k)->geometry()) &&
                    !marker->geometry().intersects(f.keyPeg(row, k)->geometry()));
    }
    // Nothing is in play after a lost game, so the marker goes although the symbols are still on.
    f.type("L");
    QVERIFY(marker->isHidden());
    f.action("NewGameMenu")->trigger();
    // The new game starts in row 1 again, so the marker must have moved back and not just
    // reappeared where it was.
    QVERIFY(!marker->isHidden() && besideRow(1));
}

void TestAccess::randomKeysKeepEverythingAgreed_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("keys");
    // The seed is part of the row's name, so a failing sequence can be run again by itself.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        QTest::addRow("seed %u", seed) << seed << 400;
}

void TestAccess::randomKeysKeepEverythingAgreed()
{
    QFETCH(unsigned, seed);
    QFETCH(int, keys);
    AccessFixture f;
    f.form->show();
    std::mt19937 random(seed);
    // 0 and 7 lie just outside the tray's keys 1 to 6, and Backspace and Enter often come when the
    // row is empty or not full. The refused keys are tested along with the accepted ones.
    const Qt::Key pool[] = {Qt::Key_1, Qt::Key_2,         Qt::Key_3,      Qt::Key_4, Qt::Key_5,
                            Qt::Key_6, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_0, Qt::Key_7};
    for (int i = 0; i < keys; ++i) {
        // F2 comes about once in 200 keys, so a game usually gets far before it is started again.
        const Qt::Key key = random() % 200 == 0 ? Qt::Key_F2 : pool[random() % std::size(pool)];
        // Enter can win a level or end the game, and a dialog left open would receive the keys
        // that follow.
        closingModals([&] { press(f.form.get(), key); });
        f.verifyAgreement();
        // A failed check in verifyAgreement() only returns from there. Without this the loop would
        // go on and the message would not tell which key broke the agreement; i counts from 0.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("after key %1 of seed %2").arg(i).arg(seed)));
    }
}

int main(int argc, char *argv[])
{
    // The program's own application class and not the one QTEST_MAIN would make. It has to exist
    // before the first widget, and the tests create theirs inside qExec.
    QuolipApplication app(argc, argv);
    TestAccess test;
    // qExec returns 0 when no test failed, so the exit code tells the result.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_access.moc"
