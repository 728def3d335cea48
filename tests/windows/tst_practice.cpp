// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "fontset.h"
#include "gamefixture.h"

#include "components/boardspeech.h"
#include "model/codes.h"
#include "platform/language.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
// red, blue, green, black: colour numbers 1, 2, 3, 4.
const std::vector<std::string> secret = {"puna", "sini", "vihr", "must"};
// Yellow is colour number 5 and is not in the secret, so once this row scores 0 and 0 no code with
// a yellow peg can fit any more.
const std::vector<std::string> &yellows = GameFixture::wrongRow;         // 0 black, 0 white
// Also absent from the secret. Played after the yellows, it leaves codes made of red, blue, green
// and black alone.
const std::vector<std::string> pinks = {"pink", "pink", "pink", "pink"}; // 0 black, 0 white
} // namespace

// A game window that also records what it announces. setAids, pressHint and submit empty the
// record before they act, so after one of them `said` holds that action's announcements; placing
// pegs does not empty it. Tests that send keys call showActive first, because a window that is not
// active has no focus widget.
class PracticeFixture : public GameFixture
{
public:
    PracticeFixture()
    {
        // The lambda keeps `this`, so a fixture must stay where it was built. Whatever the base
        // constructor made the window announce came before this connection and is not recorded.
        QObject::connect(form.get(), &TForm1::announced, [this](const QString &text) { said << text; });
    }

    void showActive()
    {
        form->show();
        // On failure QVERIFY leaves this helper only; the calling test is marked as failed but
        // runs on.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void setAids(bool on)
    {
        said.clear();
        // Triggering a checkable action flips it, so it is triggered only when its state differs;
        // asking for the present state twice does no harm.
        if (action("PracticeAids")->isChecked() != on)
            action("PracticeAids")->trigger();
        QCoreApplication::processEvents();
    }
    // As the player presses H on the board.
    QStringList pressHint()
    {
        // Announcements still queued from an earlier step are delivered first and then thrown
        // away, so that what is returned belongs to the key press alone.
        QCoreApplication::processEvents();
        said.clear();
        // A key event sent to the focus widget takes the route a real key takes. With no focus
        // widget the window itself gets it.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(to, Qt::Key_H);
        QCoreApplication::processEvents();
        return said;
    }
    // Submits the current row and returns the names of the modal windows that came up, in order;
    // an empty list means the game simply went on. The announcements are left in `said` for the
    // caller.
    QStringList submit()
    {
        QCoreApplication::processEvents();
        said.clear();
        QStringList modals = closingModals([this] { form->BitBtn1Click(); });
        QCoreApplication::processEvents();
        // A modal window takes the activation with it when it closes. Without getting it back, the
        // next pressHint would find no focus widget.
        if (!modals.isEmpty()) {
            form->activateWindow();
            // QVERIFY contains a bare return, which does not compile in a function that returns a
            // value; qFail records the failure and lets the function go on.
            if (!QTest::qWaitForWindowActive(form.get()))
                QTest::qFail("the game window did not come back", __FILE__, __LINE__);
        }
        return modals;
    }
    QLabel *label(const char *name) const { return widget<QLabel>(QString::fromLatin1(name)); }
    const cLauta &board() const { return GameWindowProbe::board(*form); }
    // One colour number for each column, index 0 being column 1; an empty slot is 0. Rows count
    // from 1.
    codes::Code rowCode(int row) const { return cLauta::codeOf(board().row(row)); }
    // Reads the raw bytes from disk, so a test sees what was really written and not what a
    // QSettings object still holds in memory. A missing file reads as empty.
    QByteArray settingsText() const
    {
        QFile file(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quolip", "quolip").fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Call it before showActive. The fixture has already built the window by then, so the stored
    // values count only because the window takes them up later than its construction.
    void writeSettings(const QByteArray &text) const
    {
        const QString name =
            QSettings(QSettings::IniFormat, QSettings::UserScope, "Quolip", "quolip").fileName();
        // Opening a file for writing does not create its folder, which need not exist before the
        // first settings are written.
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // What a screen reader finds of the object in the window's tree: "role|name|shown", or nothing.
    QString reached(const QObject *object) const
    {
        // A std::function and not auto, since the lambda has to call itself by name. The search
        // goes depth first and stops at the first node that stands for the object.
        std::function<QString(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface *child = node->child(i);
                // An accessible may return null for a child index it counts; such a child is
                // passed over.
                if (!child)
                    continue;
                if (child->object() == object)
                    return QString("%1|%2|%3")
                        .arg(child->role())
                        .arg(child->text(QAccessible::Name))
                        .arg(child->state().invisible ? "hidden" : "shown");
                const QString found = walk(child);
                // A match has two bars in it even when the name is empty, so an empty string can
                // only mean that this branch does not hold the object.
                if (!found.isEmpty())
                    return found;
            }
            return QString();
        };
        return walk(QAccessible::queryAccessibleInterface(form.get()));
    }

    QStringList said;
};

// The class keeps no state: each test builds its own PracticeFixture, and with it a new window and
// game. What outlives a fixture is what belongs to the whole process, such as an installed
// language.
class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, since grabbed images and measured text widths depend on the
    // fonts in use.
    void initTestCase() { useFontSet(); }
    void storedSetting_data();
    void storedSetting();
    void offReachesNothing();
    void countAfterEachScoredRow();
    void hintKeepsPlacedPegsWhenItCan();
    void hintsAloneWinLevelOne();
    void practiceGameAsksNoName_data();
    void practiceGameAsksNoName();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
};

// Read as the other settings are: anything but a non-zero integer is off, and off looks as the game
// always did, to the pixel.
void TestPractice::storedSetting_data()
{
    // The whole settings file, byte for byte; the test also compares the file with it at the end.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("no key") << QByteArray("[Main]\nsounds=0\n") << false;
    QTest::newRow("zero") << QByteArray("[Main]\nsounds=0\npractice=0\n") << false;
    QTest::newRow("junk") << QByteArray("[Main]\nsounds=0\npractice=yes\n") << false;
    QTest::newRow("empty") << QByteArray("[Main]\nsounds=0\npractice=\n") << false;
    QTest::newRow("one") << QByteArray("[Main]\nsounds=0\npractice=1\n") << true;
    QTest::newRow("two") << QByteArray("[Main]\nsounds=0\npractice=2\n") << true;
}

void TestPractice::storedSetting()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    // The picture of a game with no practice key, to hold the tested game against. Its fixture
    // lives in a block of its own, so it is gone before the second one is built.
    QImage plain;
    {
        PracticeFixture f;
        // Leaves an empty tulpex.dat: opening for writing creates or truncates it, and the
        // temporary QFile closes it at the end of the statement. The second game gets the same, so
        // both start alike.
        QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
        f.writeSettings("[Main]\nsounds=0\n");
        f.showActive();
        // A row has to be scored, because the count of codes left appears only after one. The
        // tested game plays the same row, so the aids are the only difference between the
        // pictures.
        f.playRow(yellows);
        plain = f.form->grab().toImage();
    }
    PracticeFixture f;
    QFile(QDir::current().filePath("tulpex.dat")).open(QIODevice::WriteOnly);
    f.writeSettings(stored);
    f.showActive();
    QCOMPARE(f.action("PracticeAids")->isChecked(), on);
    QCOMPARE(GameWindowProbe::practiceGame(*f.form), on);
    f.playRow(yellows);
    // Works both ways: off must match the plain picture exactly, and on must differ from it, which
    // shows that the comparison can see the aids at all.
    QCOMPARE(f.form->grab().toImage() == plain, !on);
    QCOMPARE(f.settingsText(), stored); // only a click on the item writes it
}

void TestPractice::offReachesNothing()
{
    PracticeFixture f;
    f.showActive();
    QVERIFY(!f.action("PracticeAids")->isChecked());
    QVERIFY(!f.action("HintMenu")->isVisible());
    QVERIFY(!f.action("HintMenu")->isEnabled());
    // The item sits right below Peg symbols.
    const QList<QAction *> items = f.widget<QMenu>("Help1")->actions();
    QCOMPARE(items.indexOf(f.action("PracticeAids")), items.indexOf(f.action("PegSymbols")) + 1);
    const QImage before = f.form->grab().toImage();
    QVERIFY(f.pressHint().isEmpty());
    // A default code is all zeros, so this says that the H key placed no peg.
    QCOMPARE(f.rowCode(1), codes::Code{});
    QCOMPARE(f.form->grab().toImage(), before);
    f.placeRow(yellows);
    f.submit();
    // value(0) gives an empty string when nothing was announced, so the test fails with a readable
    // comparison and not with an assertion on the index.
    QCOMPARE(f.said.value(0), QString("Row 1. 0 black, 0 white. yellow, yellow, yellow, yellow."));
    QVERIFY(f.label("codesLeft")->isHidden());
    QVERIFY(f.label("practiceMark")->isHidden());
    // The key must be missing altogether; even practice=0 would fail here.
    QVERIFY(!f.settingsText().contains("practice"));
}

void TestPractice::countAfterEachScoredRow()
{
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    // The file may be written after the click has returned, so this polls until the key is there.
    QTRY_VERIFY(f.settingsText().contains("practice=1"));
    QVERIFY(f.action("HintMenu")->isVisible());
    QVERIFY(f.label("codesLeft")->isHidden()); // nothing scored yet
    QCOMPARE(f.label("practiceMark")->text(), QString("Practice game"));
    QCOMPARE(f.label("practiceMark")->accessibleName(), QString("Practice game, not for the Top 20"));
    QCOMPARE(f.said.value(0), QString("Practice game, not for the Top 20"));
    QVERIFY(f.label("practiceMark")->isVisible());
    // Qt 6.4 and 6.8 give a menu bar's accessible its menus alone: the mark's twin on the board speaks
    // for it. Once the bar's corner is reached, the twin goes.
    QCOMPARE(f.reached(f.label("practiceMark")), QString());
    const QString twin = QString::number(QAccessible::StaticText) + "|Practice game, not for the Top 20|";
    QCOMPARE(f.reached(f.widget("practiceMarkLine")), twin + "shown");

    f.placeRow(yellows);
    f.submit();
    // No yellow anywhere: 5 colours in 4 places.
    QCOMPARE(f.label("codesLeft")->text(), QString("625 codes still possible"));
    QVERIFY(f.label("codesLeft")->isVisible());
    QCOMPARE(f.said.value(0),
             QString("Row 1. 0 black, 0 white. yellow, yellow, yellow, yellow. 625 codes still possible."));
    f.placeRow(pinks);
    f.submit();
    // Without yellow and pink 4 colours remain for 4 places: 4 x 4 x 4 x 4 = 256.
    QCOMPARE(f.label("codesLeft")->text(), QString("256 codes still possible"));
    // 2 black, 2 white: the guess with two of its pegs swapped, six ways.
    f.placeRow({"puna", "sini", "must", "vihr"});
    f.submit();
    QCOMPARE(f.label("codesLeft")->text(), QString("6 codes still possible"));
    f.placeRow({"sini", "puna", "vihr", "must"});
    f.submit();
    // With red 1, blue 2, green 3 and black 4, row 3 was 1243 and left 2143, 4213, 3241, 1423,
    // 1342 and 1234. Row 4, 2134, scores 2 black and 2 white, which only 2143 and 1234 would give.
    QCOMPARE(f.label("codesLeft")->text(), QString("2 codes still possible"));
    f.placeRow({"sini", "puna", "must", "vihr"});
    f.submit();
    // Row 5 plays 2143 and scores 0 black, 4 white. That rules out 2143 itself and leaves 1234,
    // the secret, which has not been played yet.
    QCOMPARE(f.label("codesLeft")->text(), QString("1 code left, you found it"));

    // Off again: the count goes, the game stays a practice game.
    f.setAids(false);
    QVERIFY(f.label("codesLeft")->isHidden());
    QVERIFY(!f.action("HintMenu")->isVisible());
    QVERIFY(f.pressHint().isEmpty());
    // The aids can be switched off, but help once given to a game cannot be taken back, so the
    // flag holds until the next game.
    QVERIFY(GameWindowProbe::practiceGame(*f.form));
    QVERIFY(f.label("practiceMark")->isVisible());
    // F2 with the aids off starts a game that counts.
    closingModals([&] { f.form->Button1Click(); });
    QVERIFY(!GameWindowProbe::practiceGame(*f.form));
    QVERIFY(f.label("practiceMark")->isHidden());
    // The twin stays in the accessible tree, but hidden and with no name, so a screen reader has
    // nothing left to say for it.
    QCOMPARE(f.reached(f.widget("practiceMarkLine")), QString::number(QAccessible::StaticText) + "||hidden");
}

void TestPractice::hintKeepsPlacedPegsWhenItCan()
{
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    f.placeRow({"puna"});
    const QStringList said = f.pressHint();
    const codes::Code first = f.rowCode(1);
    // Nothing is scored yet, so any code fits and the red peg can stay in column 1 while the hint
    // fills columns 2 to 4.
    QCOMPARE(first[0], 1);
    // Three pegs placed, each said as a placed peg is.
    QCOMPARE(said.size(), 1);
    // One announcement covers the three new pegs; the red one, placed by the player, is not said
    // again.
    QCOMPARE(said[0].count("row 1, column"), 3);
    QVERIFY(said[0].startsWith(BoardSpeech::shownName(*colourOfNumber(first[1])) + ", row 1, column 2. "));
    QVERIFY(f.widget("BitBtn1")->isEnabled());
    f.submit();

    // No yellow in the code: a yellow peg cannot stay, so the hint fills the whole row.
    f.placeRow(yellows);
    f.submit();
    f.placeRow({"kelt", "kelt"});
    f.action("HintMenu")->trigger(); // Options > Hint does what H does
    const codes::Code hinted = f.rowCode(3);
    QVERIFY(std::find(hinted.begin(), hinted.end(), 5) == hinted.end());
    // The two scored rows. A hint fits if each earlier guess, scored against it as though it were
    // the secret, gets the result it really got.
    const codes::History history = f.board().history(2);
    for (const codes::Scored &row : history)
        QCOMPARE(codes::score(row.guess, hinted), row.result);
    // Backspace takes the hint's pegs back like any others.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    // Only the last peg is taken back: index 3 is column 4.
    QCOMPARE(f.rowCode(3)[3], 0);
}

// The hint's first code and every later one agree with the rows so far; eight rows are enough.
void TestPractice::hintsAloneWinLevelOne()
{
    for (const std::vector<std::string> &code :
         {secret, {"pink", "pink", "pink", "pink"}, {"kelt", "puna", "kelt", "sini"}}) {
        PracticeFixture f;
        // Set before Button1Click, because the game that click starts is the one to take this
        // secret.
        f.secrets.secret = code;
        f.form->Button1Click();
        f.showActive();
        f.setAids(true);
        QStringList modals;
        // Stops at the first modal window, which a won or lost level brings up, or after the eight
        // rows of level 1.
        for (int row = 1; row <= 8 && modals.isEmpty(); ++row) {
            QCOMPARE(f.board().getCurrentRow(), row);
            f.pressHint();
            const codes::Code guess = f.rowCode(row);
            // For row 1 the history is empty and nothing is checked; from row 2 on, the hint must
            // explain each earlier result.
            for (const codes::Scored &scored : f.board().history(row - 1))
                QCOMPARE(codes::score(scored.guess, guess), scored.result);
            modals = f.submit();
        }
        // TasoForm alone means the level was won; a game lost on row 8 would bring up other
        // windows.
        QCOMPARE(modals, QStringList{"TasoForm"});
        QCOMPARE(GameWindowProbe::board(*f.form).getLevel(), 2);
    }
}

void TestPractice::practiceGameAsksNoName_data()
{
    // Both rows expect the same outcome: switching the aids off in mid-game must not make the game
    // count.
    QTest::addColumn<bool>("aidsOffAgain");
    QTest::newRow("aids on") << false;
    QTest::newRow("aids on, then off") << true;
}

// Level 1 won, level 2 lost: an unhelped game would ask a name for the list.
void TestPractice::practiceGameAsksNoName()
{
    QFETCH(bool, aidsOffAgain);
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    if (aidsOffAgain)
        f.setAids(false);
    // Nothing is placed yet: submitting an empty row brings up no window, and the secret can still
    // be played afterwards.
    QCOMPARE(f.submit(), QStringList());
    f.playRow(secret);
    QCOMPARE(GameWindowProbe::board(*f.form).getLevel(), 2);
    QStringList modals;
    // Level 2 has seven rows. `modals` is overwritten each time, so after the loop it holds what
    // the losing row brought up.
    for (int row = 1; row <= 7; ++row) {
        f.placeRow(yellows);
        modals = f.submit();
    }
    QCOMPARE(modals, QStringList{"Form2"});
    // F2 waits until the Top 20 has closed.
    QVERIFY(f.said.join(' ').contains(BoardSpeech::withNote(GameWindowProbe::speech(*f.form).gameEndsText(),
                                                            BoardSpeech::practiceGameText())));
    QVERIFY(f.label("practiceMark")->isVisible());
    // The list is written back beside the window, after its show.
    QFile list(QDir::current().filePath("tulpex.dat"));
    // The write may come after submit has returned, hence the polling.
    QTRY_VERIFY(list.exists());
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray entries = list.readAll();
    // An entry is a line starting with its level and a bar. Looking at the start of the file and
    // after each line break keeps a level such as 12 from being taken for 2.
    QVERIFY2(!entries.startsWith("2|") && !entries.contains("\n2|"), entries.constData()); // none at level 2

    // The next game, with the aids off, asks for the name again.
    if (!aidsOffAgain)
        f.setAids(false);
    closingModals([&] { f.form->Button1Click(); });
    f.playRow(secret);
    for (int row = 1; row <= 7; ++row) {
        f.placeRow(yellows);
        modals = f.submit();
    }
    // The counterpart of the check above: the same play without aids brings up FormNimi for the
    // name, then the list in Form2.
    QCOMPARE(modals, QStringList({"FormNimi", "Form2"}));
}

namespace {
// The counts the language table says, past the first two.
constexpr int tableCounts[] = {2, 3, 5, 11, 21, 101};

// The count's text for 2, 3, 5, 11, 21 and 101 codes: each form ("%1 codes") from its first count on.
QStringList counted(std::initializer_list<std::pair<int, const char *>> forms)
{
    QStringList out;
    for (const int n : tableCounts) {
        const char *form = nullptr;
        // The last form whose first count is not above n wins, so forms must be listed in rising
        // order and start at 2, or `form` stays null. Russian with 2, 5 and 21 gives 2 and 3 the
        // first form, 5 and 11 the second, 21 and 101 the third. This suits the six table counts
        // only: 22 would need the first form again.
        for (const auto &[from, text] : forms)
            if (n >= from)
                form = text;
        const QString text = QString::fromUtf8(form);
        out << (text.contains("%1") ? text.arg(n) : text); // Arabic's dual says the number in its word
    }
    return out;
}

void languageRow(const char *code, const char *none, const char *one, const QStringList &many,
                 const char *mark, const char *full)
{
    // The list has ten texts: no code, one code, the six table counts, the short mark and the full
    // one. textsInEveryLanguage builds its own list in this order, so the two must change
    // together. An empty code stands for the built-in English and is only labelled "en".
    QTest::newRow(*code ? code : "en")
        << QString(code) << QStringList{none, one} + many + QStringList{mark, full};
}
} // namespace

// Each language's texts with its plural forms (Arabic has six), from no code to 101 codes.
void TestPractice::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("said"); // 0, 1, 2, 3, 5, 11, 21 and 101 codes; the mark, short and in full
    languageRow("", "no code fits", "1 code left, you found it", counted({{2, "%1 codes still possible"}}),
                "Practice game", "Practice game, not for the Top 20");
    languageRow(
        "ar", "لا شيفرة تناسب", "بقيت شيفرة واحدة، لقد وجدتها",
        counted(
            {{2, "ما زالت شيفرتان ممكنتان"}, {3, "ما زالت %1 شيفرات ممكنة"}, {11, "ما زالت %1 شيفرة ممكنة"}}),
        "لعبة تدريب", "لعبة تدريب، لا تدخل أفضل 20");
    languageRow("cs", "žádný kód nesedí", "Zbývá 1 kód, je nalezen",
                counted({{2, "%1 kódy jsou ještě možné"}, {5, "%1 kódů je ještě možných"}}), "Cvičná hra",
                "Cvičná hra, ne do Top 20");
    languageRow("de", "kein Code passt", "1 Code übrig, gefunden", counted({{2, "noch %1 Codes möglich"}}),
                "Übungsspiel", "Übungsspiel, nicht für die Top 20");
    languageRow("es", "ningún código encaja", "Queda 1 código, lo hallaste",
                counted({{2, "aún %1 códigos posibles"}}), "Partida de práctica",
                "Partida de práctica, fuera del Top 20");
    languageRow("eu", "ez dago kode egokirik", "Kode 1 da, aurkitu duzu",
                counted({{2, "%1 kode posible oraindik"}}), "Praktika jokoa",
                "Praktika jokoa, ez da Top 20rako");
    languageRow("fi", "mikään koodi ei sovi", "1 koodi jäljellä, löysit sen",
                counted({{2, "%1 koodia jäljellä"}}), "Harjoituspeli", "Harjoituspeli, ei listalle Top 20");
    languageRow("fr", "aucun code ne convient", "1 code restant, trouvé",
                counted({{2, "%1 codes possibles"}}), "Partie d'entraînement",
                "Partie d'entraînement, hors Top 20");
    languageRow("hu", "egy kód sem illik", "1 kód maradt, megvan", counted({{2, "még %1 kód lehetséges"}}),
                "Gyakorló játék", "Gyakorló játék, nem kerül a Top 20 listába");
    languageRow("id", "tidak ada kode yang cocok", "1 kode tersisa, ditemukan",
                counted({{2, "%1 kode masih mungkin"}}), "Permainan latihan",
                "Permainan latihan, tidak untuk Top 20");
    languageRow("it", "nessun codice va bene", "1 codice rimasto, trovato",
                counted({{2, "%1 codici possibili"}}), "Partita di prova",
                "Partita di prova, non per la Top 20");
    languageRow("nl", "geen code past", "1 code over, gevonden", counted({{2, "%1 codes nog mogelijk"}}),
                "Oefenspel", "Oefenspel, niet voor de Top 20");
    languageRow("pl", "żaden kod nie pasuje", "Został 1 kod, znaleziony",
                counted({{2, "%1 kody możliwe"}, {5, "%1 kodów możliwych"}}), "Gra treningowa",
                "Gra treningowa, nie do Top 20");
    languageRow("pt_BR", "nenhum código serve", "Resta 1 código, achado",
                counted({{2, "%1 códigos possíveis"}}), "Jogo de treino", "Jogo de treino, fora do Top 20");
    languageRow("ru", "ни один код не подходит", "Остался 1 код, он найден",
                counted({{2, "возможны %1 кода"}, {5, "возможны %1 кодов"}, {21, "возможен %1 код"}}),
                "Тренировка", "Тренировочная игра, не для Топ 20");
    languageRow("sv", "ingen kod passar", "1 kod kvar, du har hittat den", counted({{2, "%1 koder möjliga"}}),
                "Övningsspel", "Övningsspel, inte för Topp 20");
    languageRow("uk", "жоден код не підходить", "Лишився 1 код, знайдено",
                counted({{2, "можливі %1 коди"}, {5, "можливі %1 кодів"}, {21, "можливий %1 код"}}),
                "Тренування", "Тренувальна гра, не для Топ 20");
}

// Every count within the board's corner and the mark beside the menus, each in at least the menu's size.
void TestPractice::textsInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, said);
    if (!code.isEmpty())
        QCOMPARE(language::install({code}), code);
    QStringList made;
    for (const int count : {0, 1, 2, 3, 5, 11, 21, 101})
        made << BoardSpeech::codesLeftText(count);
    made << BoardSpeech::practiceGameMark() << BoardSpeech::practiceGameText();
    QCOMPARE(made, said);
    // Built after the language is installed, so that the window gets its texts in that language
    // from the start.
    PracticeFixture f;
    f.showActive();
    f.setAids(true);
    const auto *bar = f.widget<QMenuBar>("MainMenu1");
    const int menuSize = QFontInfo(bar->font()).pixelSize();

    const QLabel *count = f.label("codesLeft");
    QVERIFY(QFontInfo(count->font()).pixelSize() >= std::max(menuSize, 12));
    const QFontMetrics fm(count->font());
    const QRect room = count->contentsRect();
    // Goes on to the longest numbers: 1296 is 6 colours in 4 places, all the codes there are, and
    // 625 is what a row of one absent colour leaves.
    for (const int n : {0, 1, 2, 3, 5, 11, 21, 101, 625, 1296}) {
        const QString text = BoardSpeech::codesLeftText(n);
        // Wraps the text at the label's width in a rectangle far taller than needed, so the height
        // that comes back is what the text really takes.
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                             int(count->alignment()) | Qt::TextWordWrap, text);
        // Wrapping breaks between words only, so a single word wider than the label would be cut
        // off though the height fits; the widest word is measured on its own.
        int widest = 0;
        for (const QString &word : text.split(' '))
            widest = std::max(widest, fm.horizontalAdvance(word));
        // qFail does not leave the function, so one run names each count that does not fit.
        if (needed.height() > room.height() || widest > room.width())
            QTest::qFail(qPrintable(QString("'%1' needs %2x%3, has %4x%5")
                                        .arg(text)
                                        .arg(widest)
                                        .arg(needed.height())
                                        .arg(room.width())
                                        .arg(room.height())),
                         __FILE__, __LINE__);
    }

    // The mark takes what the menus leave; were it too wide, the bar would fold a menu away.
    const QLabel *mark = f.label("practiceMark");
    QVERIFY(mark->isVisible());
    // As a child of the bar the mark has its geometry in the bar's coordinates, the same as
    // actionGeometry, and the two can be compared below.
    QCOMPARE(mark->parentWidget(), bar);
    QVERIFY(QFontInfo(mark->font()).pixelSize() >= menuSize);
    QRect menus;
    for (QAction *menu : bar->actions()) {
        // A menu bar too narrow for its menus moves some behind an extension button, and their
        // geometry is then empty.
        QVERIFY2(!bar->actionGeometry(menu).isEmpty(), qPrintable(menu->text() + " folded away"));
        menus |= bar->actionGeometry(menu);
    }
    const QString text = BoardSpeech::practiceGameMark();
    const int needed = mark->fontMetrics().horizontalAdvance(text);
    // In a right-to-left language such as Arabic the menus start at the right edge, so the mark
    // has to end before the leftmost menu.
    const bool clear = bar->isRightToLeft() ? mark->geometry().right() < menus.left()
                                            : mark->geometry().left() > menus.right();
    if (!clear || needed > mark->contentsRect().width() || !bar->rect().contains(mark->geometry()))
        QTest::qFail(qPrintable(QString("'%1' needs %2 px, has %3 at %4, the menus end at %5")
                                    .arg(text)
                                    .arg(needed)
                                    .arg(mark->contentsRect().width())
                                    .arg(mark->geometry().left())
                                    .arg(bar->isRightToLeft() ? menus.left() : menus.right())),
                     __FILE__, __LINE__);
    // The translation holds for the whole application; the next data row and its fixture must
    // start without it.
    language::uninstall();
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
