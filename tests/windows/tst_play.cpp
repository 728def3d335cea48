// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "gamefixture.h"
#include "soundrules.h"

#include "taso.h"

#include <QLabel>
#include <QPushButton>

#include <random>

namespace {
// The row that wins each level here, as long as the fixture's secret source still hands out this
// same secret.
const std::vector<std::string> secret = {"puna", "sini", "vihr", "must"};
// The secret uses four of the six colours, so a row without a single hit can hold only the other
// two, yellow and pink.
const std::vector<std::string> &wrong = GameFixture::wrongRow; // scores "00"

// Opening a file write-only creates it, or empties one that is already there, so this leaves
// zero-length files in the current directory. The temporary QFile closes each one at once.
void createSoundFiles()
{
    QStringList names = {soundrules::peg, soundrules::levelWon};
    for (const auto &[score, name] : soundrules::byScore)
        names << name;
    for (const char *name : soundrules::byLevel)
        names << name;
    for (const QString &name : names)
        QFile(QDir::current().filePath(name)).open(QIODevice::WriteOnly);
}
} // namespace

// A game with sounds on and every sound file present.
class PlayFixture : public GameFixture
{
public:
    // The files are made before the sounds go on, so they are there from the first peg placed.
    PlayFixture()
    {
        createSoundFiles();
        form->ONSoundClick();
    }

    // One row is enough for each level, because a win starts the next level at row 1. From a new
    // game, a count of 3 ends at level 4. The count stays at 7 or below, since winning level 8
    // ends the game.
    void winLevels(int count)
    {
        for (int i = 0; i < count; ++i)
            playRow(secret);
    }

    // isHidden() asks only about the panel itself. isVisible() would also be false while the form
    // has not been shown, and several tests never show it.
    bool panelShown() const { return !widget("f2panel")->isHidden(); }
    bool submitEnabled() const { return widget("BitBtn1")->isEnabled(); }
    QString levelCaption() const { return widget<QLabel>("Level")->text(); }

    // Every slot of the current row shows exactly the colour the board holds.
    void verifyCurrentRowAgrees() const
    {
        // A failed check in this helper returns from the helper only. A caller that loops has to
        // ask QTest::currentTestFailed() itself.
        const cLauta &board = GameWindowProbe::board(*form);
        const cRivi &row = board.row(board.getCurrentRow());
        // Slots count their columns from 1, the board's pegs from 0.
        for (int c = 1; c <= 4; ++c) {
            const int number = row.peg(c - 1).colourNumber();
            const QString shown = slot(board.getCurrentRow(), c)->picture();
            // Number 0 is an empty place on the board, and its slot must then show no picture at
            // all.
            if (number == 0) {
                QVERIFY(!slot(board.getCurrentRow(), c)->hasPicture());
            } else {
                QCOMPARE(shown, colour(colourOfNumber(number)->image)->picture());
            }
        }
    }
};

// Qt Test runs the private slots in the order they are declared and feeds each one from the slot
// of the same name ending in _data, if there is one. Each test builds its own PlayFixture, so no
// game carries over from one to the next.
class TestPlay : public QObject
{
    Q_OBJECT

private slots:
    void dragAcceptance_data();
    void dragAcceptance();
    void dropPlacesAndReplaces();
    void rightClickFillsLeftmostEmptySlot();
    void leftPressPlacesNothing();
    void submitEnabledExactlyOnCompletion();
    void submitScoresAndMovesOn();
    void stateTable_data();
    void stateTable();
    void rowResultSound_data();
    void rowResultSound();
    void levelLostAtLastRow_data();
    void levelLostAtLastRow();
    void levelWonOnLastAllowedRow();
    void levelThreeWon();
    void levelEightWon();
    void levelUpDialogsAreFreed();
    void levelUpDialogLayout();
    void newGameDropsTheGame();
    void keyboardPlay();
    void accessibleNames();
    void fastInputKeepsPicturesAndBoardTogether();
};

// Won levels and wrong rows bring the game to its starting point: 3 won and 4 wrong is level 4
// with row 5 current. Level n allows 9 - n rows, so level 4 ends at row 5 and level 8 has a single
// row.
void TestPlay::dragAcceptance_data()
{
    QTest::addColumn<int>("wonLevels");
    QTest::addColumn<int>("wrongRows");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("current row, level 1") << 0 << 0 << 1 << "keltnappi" << true;
    QTest::newRow("row above current") << 0 << 0 << 2 << "punanappi" << false;
    QTest::newRow("row 3 current") << 0 << 2 << 3 << "pinknappi" << true;
    QTest::newRow("row below current") << 0 << 2 << 2 << "pinknappi" << false;
    QTest::newRow("level 4, row 1") << 3 << 0 << 1 << "sininappi" << true;
    QTest::newRow("level 4, last row 5") << 3 << 4 << 5 << "sininappi" << true;
    QTest::newRow("level 4, blocked row 6") << 3 << 4 << 6 << "sininappi" << false;
    QTest::newRow("level 8, row 1") << 7 << 0 << 1 << "mustnappi" << true;
    // Slots and background pictures are widgets of the same form, yet only the colours of the tray
    // may be dragged.
    QTest::newRow("slot as source") << 0 << 0 << 1 << "r2p1" << false;
    QTest::newRow("background as source") << 0 << 0 << 1 << "Image6" << false;
    QTest::newRow("no source (other program)") << 0 << 0 << 1 << "" << false;
}

void TestPlay::dragAcceptance()
{
    QFETCH(int, wonLevels);
    QFETCH(int, wrongRows);
    QFETCH(int, targetRow);
    QFETCH(QString, source);
    QFETCH(bool, accepted);
    PlayFixture f;
    f.winLevels(wonLevels);
    for (int i = 0; i < wrongRows; ++i)
        f.playRow(wrong);
    // Makes sure the setup reached the intended row, or a refusal below could come from the wrong
    // position.
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), wrongRows + 1);
    // A null source is what Qt reports for a drag that began in another program.
    QObject *from = source.isEmpty() ? nullptr : f.widget(source);
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(GameWindowProbe::dragOver(*f.form, f.slot(targetRow, c), from), accepted);
}

// A drop on a filled slot must swap the peg without the row losing its completeness, both while it
// is being filled and once it is full.
void TestPlay::dropPlacesAndReplaces()
{
    PlayFixture f;
    GameWindowProbe::drop(*f.form, f.slot(1, 3), f.colour("vihrnappi"));
    QCOMPARE(f.slot(1, 3)->picture(), f.colour("vihrnappi")->picture());
    // pegDigit counts from 0, so digit 2 belongs to column 3. Green is "3" on the board and pink,
    // further down, is "6".
    QCOMPARE(GameWindowProbe::board(*f.form).row(1).pegDigit(2), std::string("3"));
    QCOMPARE(f.sound.played, QStringList({"nappi.dat"}));
    f.placeRow({"puna", "sini", "must"}); // fills 1, 2 and 4
    QVERIFY(f.submitEnabled());
    GameWindowProbe::drop(*f.form, f.slot(1, 3), f.colour("pinknappi"));
    QCOMPARE(f.slot(1, 3)->picture(), f.colour("pinknappi")->picture());
    QCOMPARE(GameWindowProbe::board(*f.form).row(1).pegDigit(2), std::string("6"));
    QVERIFY(f.submitEnabled()); // still complete
    f.verifyCurrentRowAgrees();
}

void TestPlay::rightClickFillsLeftmostEmptySlot()
{
    PlayFixture f;
    // With column 2 taken, the three clicks below have to land in columns 1, 3 and 4, stepping
    // over the yellow peg.
    GameWindowProbe::drop(*f.form, f.slot(1, 2), f.colour("keltnappi"));
    f.sound.played.clear();
    // The handler serves the whole tray despite its name: the widget passed in decides the colour.
    f.form->keltnappiMouseDown(f.colour("punanappi"), Qt::RightButton);
    QCOMPARE(f.slot(1, 1)->picture(), f.colour("punanappi")->picture());
    f.form->keltnappiMouseDown(f.colour("sininappi"), Qt::RightButton);
    QCOMPARE(f.slot(1, 3)->picture(), f.colour("sininappi")->picture());
    f.form->keltnappiMouseDown(f.colour("pinknappi"), Qt::RightButton);
    QCOMPARE(f.slot(1, 4)->picture(), f.colour("pinknappi")->picture());
    QCOMPARE(f.sound.played.size(), 3);
    // A full row takes nothing more: no peg, no sound.
    f.form->keltnappiMouseDown(f.colour("mustnappi"), Qt::RightButton);
    QCOMPARE(f.sound.played.size(), 3);
    // Red 1, yellow 5, blue 2 and pink 6, read from left to right. The refused black peg has
    // changed none of them.
    QCOMPARE(QString::fromStdString(GameWindowProbe::board(*f.form).row(1).pegDigit(0) +
                                    GameWindowProbe::board(*f.form).row(1).pegDigit(1) +
                                    GameWindowProbe::board(*f.form).row(1).pegDigit(2) +
                                    GameWindowProbe::board(*f.form).row(1).pegDigit(3)),
             QString("1526"));
    // Nor did the fifth click spill over into the next row.
    QVERIFY(!f.slot(2, 1)->hasPicture());
}

void TestPlay::leftPressPlacesNothing()
{
    PlayFixture f;
    f.form->show();
    // A real mouse event, not a call of the handler, so the choice of button is tested too. The
    // right click that follows shows that such events do arrive, which gives the empty slot its
    // meaning.
    QTest::mouseClick(f.colour("keltnappi"), Qt::LeftButton);
    QVERIFY(!f.slot(1, 1)->hasPicture());
    QTest::mouseClick(f.colour("keltnappi"), Qt::RightButton);
    QCOMPARE(f.slot(1, 1)->picture(), f.colour("keltnappi")->picture());
}

void TestPlay::submitEnabledExactlyOnCompletion()
{
    PlayFixture f;
    // Out of order on purpose: column 4 is filled first, so a check of the last column alone would
    // enable the button too early.
    const int order[] = {4, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        // Checked before each drop, that is with 0, 1, 2 and 3 pegs in the row.
        QVERIFY(!f.submitEnabled());
        QCOMPARE(f.widget("BitBtn1")->accessibleName(), QString("Place your buttons !"));
        GameWindowProbe::drop(*f.form, f.slot(1, order[i]), f.colour("pinknappi"));
    }
    QVERIFY(f.submitEnabled());
    QCOMPARE(f.widget("BitBtn1")->accessibleName(), QString("Let's try this one!"));
}

void TestPlay::submitScoresAndMovesOn()
{
    PlayFixture f;
    f.sound.played.clear();
    // Calling the handler directly gets past the disabled button, so the handler's own refusal is
    // what counts here.
    f.form->BitBtn1Click(); // incomplete: nothing
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 1);
    // Against red, blue, green, black, only the green in column 3 is in place. Blue and red are in
    // each other's columns and yellow is not in the secret: one black key peg, two white.
    f.placeRow({"sini", "puna", "vihr", "kelt"});
    f.sound.played.clear();
    // An empty list adds no pegs and only submits the row already placed. The clicks of placing
    // were cleared just before, which leaves the result sound alone.
    f.playRow({});
    QCOMPARE(f.keyPegs(1), QStringList({"B", "W", "W", "-"}));
    QCOMPARE(f.sound.played, QStringList({"lostu5.dat"})); // 1 exact, 2 colour-only: v = 4
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 2);
    QVERIFY(!f.submitEnabled());
    QVERIFY(!f.panelShown());
}

// Each input in each of the three states.
void TestPlay::stateTable_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("input");
    // Three states by seven inputs make 21 test rows, each played in a fresh game.
    const QStringList states = {"filling", "full", "over"};
    const QStringList inputs = {"drag", "rightclick", "submit", "F2", "newgame", "top20", "soundsoff"};
    for (const QString &s : states) {
        for (const QString &i : inputs)
            QTest::newRow(qPrintable(s + " / " + i)) << s << i;
    }
}

void TestPlay::stateTable()
{
    QFETCH(QString, state);
    QFETCH(QString, input);
    PlayFixture f;
    f.form->show();
    if (state == "full") {
        f.placeRow(wrong);
    } else if (state == "over") {
        // Level 1 allows eight rows, so the eighth wrong one loses the game.
        for (int i = 0; i < 8; ++i)
            f.playRow(wrong);
        QVERIFY(f.panelShown());
    }
    // A reference, not a copy: the checks after the input read the board as it is then. Whatever
    // must be compared with the time before is saved in row and wasFull.
    const cLauta &board = GameWindowProbe::board(*f.form);
    const int row = board.getCurrentRow();
    const bool wasFull = board.currentRowComplete() == 1;
    QStringList modals;

    if (input == "drag") {
        const bool accepted = GameWindowProbe::dragOver(*f.form, f.slot(row, 1), f.colour("pinknappi"));
        // A full row still accepts drags, since a peg may be replaced until the row is submitted.
        QCOMPARE(accepted, state != "over");
    } else if (input == "rightclick") {
        f.form->keltnappiMouseDown(f.colour("pinknappi"), Qt::RightButton);
        // In the full and over states the slot keeps its peg from the wrong row, so this needs a
        // wrong row that does not begin with pink.
        QCOMPARE(f.slot(row, 1)->picture() == f.colour("pinknappi")->picture(), state == "filling");
        QCOMPARE(f.submitEnabled(), state == "full");
    } else if (input == "submit") {
        QCOMPARE(f.submitEnabled(), state == "full");
        // A disabled button is left alone, and the row must then stay where it was.
        if (f.submitEnabled())
            modals = closingModals([&] { f.widget<QAbstractButton>("BitBtn1")->click(); });
        QCOMPARE(board.getCurrentRow(), state == "full" ? 2 : row);
    } else if (input == "F2" || input == "newgame") {
        if (input == "F2") {
            f.form->activateWindow();
            // F2 is sent to the window as a key, and a shortcut fires only in the active window.
            QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
            QTest::keyClick(f.form.get(), Qt::Key_F2);
        } else
            f.action("NewGameMenu")->trigger();
        QVERIFY(!f.panelShown());
        QVERIFY(!f.submitEnabled());
        QCOMPARE(board.getCurrentRow(), 1);
        QCOMPARE(board.currentRowComplete(), 0);
        QVERIFY(!f.slot(row, 1)->hasPicture());
        QCOMPARE(f.secretImage(1)->picture(), f.image("kysynap")->picture());
    } else if (input == "top20") {
        // Raised by hand, so that the 0 below shows that opening the list is what clears it.
        GameWindowProbe::setScorePending(*f.form);
        modals = closingModals([&] { f.action("TopMenu")->trigger(); });
        QCOMPARE(modals, QStringList({"Form2"}));
        QCOMPARE(GameWindowProbe::scorePending(*f.form), 0);
        QCOMPARE(board.currentRowComplete() == 1, wasFull); // the game is untouched
    } else if (input == "soundsoff") {
        f.action("OFFSound")->trigger();
        QCOMPARE(f.form->soundOn, 0);
        // Only the filling state would place a peg here, so that is where the silence says
        // something. The other two refuse the click anyway.
        f.sound.played.clear();
        f.form->keltnappiMouseDown(f.colour("sininappi"), Qt::RightButton);
        QVERIFY(f.sound.played.isEmpty());
    }
}

void TestPlay::rowResultSound_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("sound");
    for (const auto &[score, sound] : soundrules::byScore)
        QTest::newRow(score) << score << sound;
    // Four in place wins the level, and showKeyPegs itself stays silent then.
    QTest::newRow("40") << "40" << QString();
}

void TestPlay::rowResultSound()
{
    QFETCH(QString, score);
    QFETCH(QString, sound);
    PlayFixture f;
    f.sound.played.clear();
    // Called without playing a row, so no peg clicks or dialogs mix with the result sound.
    f.form->showKeyPegs(score);
    QCOMPARE(f.sound.played, sound.isEmpty() ? QStringList() : QStringList({sound}));
}

void TestPlay::levelLostAtLastRow_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("lostSound");
    QTest::addColumn<int>("pending");
    for (int level = 1; level <= 8; ++level) {
        // byLevel counts from 0: the sound for losing level 1 is entry 0.
        QTest::addRow("level %d", level)
            << level << soundrules::byLevel[static_cast<std::size_t>(level - 1)] << (level > 1 ? 1 : 0);
    }
}

void TestPlay::levelLostAtLastRow()
{
    QFETCH(int, level);
    QFETCH(QString, lostSound);
    QFETCH(int, pending);
    PlayFixture f;
    f.winLevels(level - 1);
    // Leaves exactly one allowed row. At level 4 this plays rows 1 to 4, and the row below loses
    // on row 5; at level 8 it plays none.
    for (int row = 1; row < 9 - level; ++row)
        f.playRow(wrong);
    QVERIFY(!f.panelShown());
    f.sound.played.clear();
    const QStringList modals = f.playRow({"puna", "puna", "puna", "puna"});   // "10"
    QCOMPARE(f.sound.played.filter(".dat").mid(4), QStringList({lostSound})); // after four clicks
    // A game that ends above level 1 asks for a name first (the list is empty).
    QCOMPARE(modals, pending ? QStringList({"FormNimi", "Form2"}) : QStringList({"Form2"}));
    QVERIFY(f.panelShown());
    QVERIFY(!f.submitEnabled());
    // The secret is uncovered once the game is lost: blue stands in column 2.
    QCOMPARE(f.secretImage(2)->picture(), f.colour("sininappi")->picture());
    QCOMPARE(GameWindowProbe::scorePending(*f.form), pending);
    // Game over: drags refused, the full row takes no right-click.
    QVERIFY(!GameWindowProbe::dragOver(*f.form, f.slot(9 - level, 1), f.colour("keltnappi")));
    f.sound.played.clear();
    f.form->keltnappiMouseDown(f.colour("keltnappi"), Qt::RightButton);
    QVERIFY(f.sound.played.isEmpty());
}

void TestPlay::levelWonOnLastAllowedRow()
{
    PlayFixture f;
    // Seven wrong rows leave only row 8. A right answer there must count as a win, although it is
    // also the last row.
    for (int row = 1; row < 8; ++row)
        f.playRow(wrong);
    f.sound.played.clear();
    const QStringList modals = f.playRow(secret);
    QCOMPARE(f.sound.played.mid(4), QStringList({"alppa.dat"})); // neither row-result nor lost sound
    QCOMPARE(modals, QStringList({"TasoForm"}));
    QCOMPARE(f.levelCaption(), QString("2"));
    QVERIFY(!f.panelShown());
}

void TestPlay::levelThreeWon()
{
    PlayFixture f;
    f.winLevels(2);
    f.playRow(wrong);
    bool revealedWhileDialog = false;
    f.placeRow(secret);
    // BitBtn1Click does not return until the dialog closes, so the look at the secret is queued
    // beforehand and runs from the dialog's event loop. Afterwards the next level has already
    // covered the secret again.
    QTimer::singleShot(
        0, [&] { revealedWhileDialog = f.secretImage(1)->picture() == f.colour("punanappi")->picture(); });
    const QStringList modals = closingModals([&] { f.form->BitBtn1Click(); });
    QCOMPARE(modals, QStringList({"TasoForm"}));
    QVERIFY(revealedWhileDialog);
    QCOMPARE(f.levelCaption(), QString("4"));
    QCOMPARE(GameWindowProbe::board(*f.form).getLevel(), 4);
    const QString blocked = f.image("tasotyhja")->picture();
    for (int c = 1; c <= 4; ++c) {
        // Level 4 keeps rows 1 to 5 open and covers 6 to 8 with the blocked picture.
        for (int row = 1; row <= 5; ++row)
            QVERIFY(!f.slot(row, c)->hasPicture());
        for (int row = 6; row <= 8; ++row)
            QCOMPARE(f.slot(row, c)->picture(), blocked);
        // Here c serves as a row number: key pegs belong to rows, not columns.
        QCOMPARE(f.keyPegs(c), QStringList({"-", "-", "-", "-"}));
        QCOMPARE(f.secretImage(c)->picture(), f.image("kysynap")->picture());
    }
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 1);
    QVERIFY(!f.submitEnabled());
}

void TestPlay::levelEightWon()
{
    PlayFixture f;
    f.winLevels(7);
    QCOMPARE(f.levelCaption(), QString("8"));
    f.sound.played.clear();
    // The board already holds its secret for level 8, so the old row still wins. The new one is
    // picked up only when the next game starts.
    f.secrets.secret = {"kelt", "pink", "kelt", "pink"}; // the next game's secret
    int pendingAtTop20 = -1, levelAtTop20 = -1;
    bool panelAtTop20 = false;
    // Queued for the first dialog's event loop, while the won game is still on the board. After
    // the call returns, the board is already back at level 1.
    QTimer::singleShot(0, [&] {
        pendingAtTop20 = GameWindowProbe::scorePending(*f.form);
        levelAtTop20 = GameWindowProbe::board(*f.form).getLevel();
        panelAtTop20 = f.panelShown();
    });
    f.placeRow(secret);
    const QStringList modals = closingModals([&] { f.form->BitBtn1Click(); });
    QCOMPARE(modals, QStringList({"FormNimi", "Form2", "TasoForm"}));
    QCOMPARE(f.sound.played.mid(4), QStringList({"alppa.dat"}));
    QCOMPARE(pendingAtTop20, 1);
    QCOMPARE(levelAtTop20, 8);
    QVERIFY(panelAtTop20);
    // A new level-1 game under the still visible panel.
    const cLauta &board = GameWindowProbe::board(*f.form);
    QCOMPARE(board.getLevel(), 1);
    QCOMPARE(board.getCurrentRow(), 1);
    // Yellow is 5 and pink is 6, so the swapped secret has reached the new game.
    QCOMPARE(board.secretDigits(), std::string("5656"));
    QVERIFY(f.panelShown());
    // Board and caption differ on purpose here: the caption keeps the level reached until New Game
    // is chosen.
    QCOMPARE(f.levelCaption(), QString("8"));
    QCOMPARE(GameWindowProbe::scorePending(*f.form), 1);
    QVERIFY(!f.submitEnabled());
    for (int row = 1; row <= 8; ++row) {
        QVERIFY(!f.slot(row, 1)->hasPicture());
        QCOMPARE(f.keyPegs(row), QStringList({"-", "-", "-", "-"}));
    }
    // Row 1 is open on the board, but the panel is still up and drags are refused.
    QVERIFY(!GameWindowProbe::dragOver(*f.form, f.slot(1, 1), f.colour("keltnappi")));
    f.placeRow(wrong); // right-clicks still fill row 1
    QVERIFY(f.submitEnabled());
    QTest::keyClick(f.form.get(), Qt::Key_Return); // covered by the panel: Enter does nothing
    QCOMPARE(board.getCurrentRow(), 1);
    QCOMPARE(f.keyPegs(1), QStringList({"-", "-", "-", "-"}));
    f.action("NewGameMenu")->trigger();
    QVERIFY(!f.panelShown());
    QCOMPARE(f.levelCaption(), QString("1"));
    QCOMPARE(GameWindowProbe::scorePending(*f.form), 0);
}

void TestPlay::levelUpDialogsAreFreed()
{
    PlayFixture f;
    f.winLevels(5);
    // The search goes through all descendants of the form, so a dialog left behind with the form
    // as its parent would turn up. Level 6 confirms that five wins really took place.
    QVERIFY(f.form->findChildren<TTasoForm *>().isEmpty());
    QCOMPARE(f.levelCaption(), QString("6"));
}

void TestPlay::levelUpDialogLayout()
{
    TTasoForm dialog;
    QCOMPARE(dialog.objectName(), QString("TasoForm"));
    QCOMPARE(dialog.windowTitle(), QString("Yes!"));
    QCOMPARE(dialog.size(), QSize(144, 82));
    auto *label = dialog.findChild<QLabel *>("Label1");
    QCOMPARE(label->text(), QString("You made it to the next level !"));
    // It starts at 8 and is 40 high, so it ends at 48 where the button begins. 4 + 136 leaves the
    // same 4 pixels on the right of the 144 wide dialog.
    QCOMPARE(label->geometry(), QRect(4, 8, 136, 40)); // down to the button, across the dialog
    QVERIFY(label->wordWrap());
    auto *button = dialog.findChild<QPushButton *>("Button1");
    QCOMPARE(button->text(), QString("Damn, I'm good!"));
    QCOMPARE(button->geometry(), QRect(19, 48, 105, 25));
    bool closedByButton = false;
    withModal([&] { dialog.exec(); },
              [&](QWidget *) {
                  button->click();
                  // Read while exec() is still on the stack. Once it has returned the dialog is
                  // closed whatever ended it, and that would prove nothing about the button.
                  closedByButton = !dialog.isVisible();
              });
    QVERIFY(closedByButton);
}

void TestPlay::newGameDropsTheGame()
{
    PlayFixture f;
    f.winLevels(2);
    f.playRow(wrong);
    f.sound.played.clear();
    f.action("NewGameMenu")->trigger();
    // Dropping a game is not losing it, so no sound is played.
    QVERIFY(f.sound.played.isEmpty());
    QCOMPARE(f.levelCaption(), QString("1"));
    for (int row = 6; row <= 8; ++row)
        QVERIFY(!f.slot(row, 1)->hasPicture()); // blocked rows open again
    QCOMPARE(f.keyPegs(1), QStringList({"-", "-", "-", "-"}));
    QCOMPARE(f.secretImage(1)->picture(), f.image("kysynap")->picture());
    QCOMPARE(GameWindowProbe::board(*f.form).getLevel(), 1);
}

void TestPlay::keyboardPlay()
{
    PlayFixture f;
    f.form->show();
    // The keys count the tray from the top: 2 red, 1 yellow, 3 pink, 5 blue.
    QTest::keyClicks(f.form.get(), "2");
    QTest::keyClicks(f.form.get(), "1");
    QTest::keyClicks(f.form.get(), "3");
    QTest::keyClick(f.form.get(), Qt::Key_Return); // not complete yet: nothing
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 1);
    QTest::keyClicks(f.form.get(), "5");
    // The key is a place in the tray, not the board's digit: key 5 places blue, which the board
    // stores as 2.
    QCOMPARE(QString::fromStdString(GameWindowProbe::board(*f.form).row(1).pegDigit(3)), QString("2"));
    QTest::keyClick(f.form.get(), Qt::Key_Return);
    QCOMPARE(GameWindowProbe::board(*f.form).getCurrentRow(), 2);
    // Red, yellow, pink, blue against red, blue, green, black: red is in place, blue is in the
    // wrong column, the other two miss.
    QCOMPARE(f.keyPegs(1), QStringList({"B", "W", "-", "-"}));
    QTest::keyClicks(f.form.get(), "7"); // no colour 7
    QTest::keyClicks(f.form.get(), "0");
    QVERIFY(!f.slot(2, 1)->hasPicture());
}

void TestPlay::accessibleNames()
{
    PlayFixture f;
    QCOMPARE(f.colour("punanappi")->accessibleName(), QString("Red peg"));
    QCOMPARE(f.colour("keltnappi")->accessibleName(), QString("Yellow peg"));
    QCOMPARE(f.slot(3, 2)->accessibleName(), QString("Row 3, column 2, empty"));
    GameWindowProbe::drop(*f.form, f.slot(1, 2), f.colour("punanappi"));
    // The spoken name has to follow the peg, and it counts rows and columns from 1.
    QCOMPARE(f.slot(1, 2)->accessibleName(), QString("Row 1, column 2, red"));
    QCOMPARE(f.secretImage(1)->accessibleName(), QString("Secret, column 1, hidden"));
}

void TestPlay::fastInputKeepsPicturesAndBoardTogether()
{
    PlayFixture f;
    // A fixed seed, so a failing step comes back when the same build runs again.
    std::mt19937 random(7);
    const char *images[] = {"punanappi", "sininappi", "vihrnappi", "mustnappi", "keltnappi", "pinknappi"};
    for (int step = 0; step < 3000; ++step) {
        ImageView *colour = f.colour(images[random() % 6]);
        const cLauta &board = GameWindowProbe::board(*f.form);
        switch (random() % 4) {
        case 0: {
            ImageView *target = f.slot(int(random() % 8) + 1, int(random() % 4) + 1);
            // A drop follows only an accepted drag, as with a real mouse. Random targets often lie
            // outside the current row and are refused.
            if (GameWindowProbe::dragOver(*f.form, target, colour))
                GameWindowProbe::drop(*f.form, target, colour);
            break;
        }
        case 1:
            f.form->keltnappiMouseDown(colour, Qt::RightButton);
            break;
        case 2:
            if (f.submitEnabled())
                f.playRow({});
            break;
        default:
            // One in 50 of a quarter of the steps, so about 15 new games in 3000 steps. They also
            // get play going again after a lost game.
            if (random() % 50 == 0)
                f.action("NewGameMenu")->trigger();
        }
        f.verifyCurrentRowAgrees();
        // The checks in the helper cannot leave this loop, so it stops here at the first mismatch
        // instead of reporting thousands.
        if (QTest::currentTestFailed())
            return;
        // The panel keeps the button disabled even over a full row, as after a lost game.
        QCOMPARE(f.submitEnabled(), board.currentRowComplete() == 1 && !f.panelShown());
    }
}

int main(int argc, char *argv[])
{
    // The game's own application class takes the place of the one QTEST_MAIN would create. It has
    // to exist before the first fixture builds a widget.
    QuolipApplication app(argc, argv);
    TestPlay test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_play.moc"
