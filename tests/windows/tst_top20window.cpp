// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The Top-20 window and the name dialog at game over and from the menu, on a real list file.
#include "components/keyrelease.h"
#include "components/listreader.h"
#include "components/spokenline.h"
#include "keys.h"
#include "top20game.h"
#include "toplist/listfile.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The Top-20 window as the accessibility bus shows it.
struct SeenList
{
    int lists = 0;        // interfaces of role List in the window
    QStringList items;    // the list's children's names
    QStringList notItems; // roles of its children that are no list item
    QStringList focused;  // its children with the focus, and selected
    QStringList named;    // anything else in the window with a name, by role
};

void walk(QAccessibleInterface *at, SeenList &seen)
{
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface *child = at->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::List) {
            ++seen.lists;
            // Qt tells a list's interface of new items only while a screen reader listens, and
            // none does here: the test tells it as Qt would.
            if (QAccessibleTableInterface *table = child->tableInterface()) {
                QAccessibleTableModelChangeEvent reset(child->object(),
                                                       QAccessibleTableModelChangeEvent::ModelReset);
                table->modelChange(&reset);
            }
            for (int j = 0; j < child->childCount(); ++j) {
                QAccessibleInterface *item = child->child(j);
                seen.items << item->text(QAccessible::Name);
                if (item->role() != QAccessible::ListItem)
                    seen.notItems << QString::number(item->role());
                if (item->state().focused && item->state().selected)
                    seen.focused << item->text(QAccessible::Name);
            }
            continue;
        }
        if (!child->text(QAccessible::Name).isEmpty())
            seen.named << QStringLiteral("%1 %2").arg(child->role()).arg(child->text(QAccessible::Name));
        walk(child, seen);
    }
}

SeenList accessibleList(QWidget *window)
{
    SeenList seen;
    walk(QAccessible::queryAccessibleInterface(window), seen);
    return seen;
}

// What the Top-20 window showed when it came up.
struct Shown
{
    QStringList rows;       // "name|level" of rows 1 to 20
    QString firstRowSpoken; // what a screen reader says for row 1
    QList<int> aqua;        // rows whose name is highlighted
    int scroll = -1;
    int scrollMaximum = -1;
    QPoint centreOffset; // from the screen's centre
    QStringList spoken;  // what the window's announcer has said
};

Shown capture(TForm2 *form)
{
    Shown s;
    for (int row = 1; row <= 20; ++row) {
        auto *name = form->findChild<QLabel *>(QStringLiteral("lista%1").arg(row));
        auto *level = form->findChild<QLabel *>(QStringLiteral("piste%1").arg(row));
        QString shownName = name->text();
        if (!shownName.isEmpty()) {
            // Every name kept apart from its neighbours' direction.
            if (!shownName.startsWith(QChar(0x2068)) || !shownName.endsWith(QChar(0x2069)))
                s.aqua << 2000 + row;
            shownName = shownName.mid(1, shownName.size() - 2);
        }
        s.rows << shownName + '|' + level->text();
        name->ensurePolished();
        const QColor colour = name->palette().color(QPalette::WindowText);
        if (colour == QColor(0, 255, 255))
            s.aqua << row;
        else if (colour != QColor(255, 255, 0))
            s.aqua << -row; // neither colour
        if (name->textFormat() != Qt::PlainText)
            s.aqua << 1000 + row; // names are never markup
    }
    s.firstRowSpoken = accessibleList(form).items.value(0);
    const QScrollBar *bar = form->findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
    s.scroll = bar->value();
    s.scrollMaximum = bar->maximum();
    s.centreOffset = form->geometry().center() - form->screen()->availableGeometry().center();
    for (const SpokenLine *voice : form->findChildren<SpokenLine *>())
        if (!voice->text().isEmpty())
            s.spoken << voice->text();
    return s;
}

// A missing file and an empty one both give an empty array.
QByteArray fileBytes()
{
    QFile f(QStringLiteral("tulpex.dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file; the bytes are flushed when f goes out of scope. A failing QVERIFY
// returns from this helper alone, and the calling test runs on with the failure recorded.
void writeList(const QByteArray &bytes)
{
    QFile f(QStringLiteral("tulpex.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A count of 0 gives an empty array, which the callers use when no filler lines are due.
QByteArray linesOf(int count, const QByteArray &line)
{
    return line.repeated(count);
}

// Fills the list up to the window's 20 rows with "|0", the text capture makes of an empty name at
// level 0.
QStringList expectedRows(const QStringList &leading)
{
    QStringList rows = leading;
    while (rows.size() < 20)
        rows << "|0";
    return rows;
}

class Top20Fixture : public Top20Game
{
public:
    Shown shown;
    QString nameShownInDialog;
    QString nameSelectedInDialog;
    QPoint dialogCentreOffset;

    Top20Fixture()
    {
        onTop = [this](TForm2 *top) { shown = capture(top); };
    }

    // Types the name and presses Enter, as a player would; nullptr: the close box.
    void answerName(const char *typed)
    {
        onName = [this, typed](TFormNimi *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>("Edit1");
            nameShownInDialog = edit->text();
            nameSelectedInDialog = edit->selectedText();
            dialogCentreOffset = dialog->geometry().center() - dialog->screen()->availableGeometry().center();
            if (!typed) {
                dialog->close();
                return;
            }
            enterName(dialog, QString::fromUtf8(typed));
        };
    }
};
} // namespace

class TestTop20Window : public QObject
{
    Q_OBJECT

private slots:
    void gameOverAtLevelOneOnlyShows();
    void gameOverAtFive_data();
    void gameOverAtFive();
    void secondQualifyingGameOverOffersTheLastName();
    void listOpensOnceEnterIsLetGo_data();
    void listOpensOnceEnterIsLetGo();
    void readEntryByEntry_data();
    void readEntryByEntry();
    void conversionErrorShowsTheWindowAndKeepsTheFile();
    void invisibleCharactersShownInTheMessage_data();
    void invisibleCharactersShownInTheMessage();
    void menuShowsAndRewritesTheFile_data();
    void menuShowsAndRewritesTheFile();
    void highlightScrolls_data();
    void highlightScrolls();
    void keys();
    void nameDialogKeepsLinesReadable_data();
    void nameDialogKeepsLinesReadable();
    void anotherGameSavesWhileTheNameIsAsked_data();
    void anotherGameSavesWhileTheNameIsAsked();
    void entryWaitsForABusyList_data();
    void entryWaitsForABusyList();
    void listBrokenWhileTheEntryWaits();
    void namesStayInTheirRows();
    void longNamesEndInOnePlace();
    void screenReaderReadsEachGameAndEmptyRunsOnce_data();
    void screenReaderReadsEachGameAndEmptyRunsOnce();
    void noStaleEntryAtTheNextShow_data();
    void noStaleEntryAtTheNextShow();
};

void TestTop20Window::gameOverAtLevelOneOnlyShows()
{
    Top20Fixture f;
    f.gameOverAt(1);
    QCOMPARE(f.modals.seen, QStringList({"Form2"}));
    QCOMPARE(f.shown.rows, expectedRows({}));
    // Without an entry the list is written back beside the window, after its show.
    QTRY_COMPARE(fileBytes(), linesOf(20, "0||\r\n"));
}

void TestTop20Window::gameOverAtFive_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("typed"); // "-": the close box
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("aqua");
    QTest::addColumn<int>("scroll"); // -1: the bottom of the range

    QTest::newRow("fewer than 20 entries")
        << QByteArray("7|A|\r\n6|B|\r\n2|C|\r\n") << QByteArray("Anna") << true
        << QStringList({"A|7", "B|6", "Anna|5", "C|2"}) << QList<int>{3} << 0;
    // An equal level does not displace the twentieth: a 5 against a list full of 5s is not asked
    // for a name, and nothing is highlighted.
    QTest::newRow("twentieth already at 5") << linesOf(20, "5|Old|\r\n") << QByteArray("-") << false
                                            << QStringList(20, "Old|5") << QList<int>{} << 0;
    // Closing the dialog does not drop the entry. No name has been confirmed yet, so it goes in at
    // level 5 with an empty one.
    QTest::newRow("close box on the first") << QByteArray("4|D|\r\n") << QByteArray("-") << true
                                            << QStringList({"|5", "D|4"}) << QList<int>{1} << 0;
    // Rows 2 and 3 read the same afterwards; the highlight is expected on the upper one.
    QTest::newRow("same name and level listed")
        << QByteArray("8|H|\r\n5|Anna|\r\n") << QByteArray("Anna") << true
        << QStringList({"H|8", "Anna|5", "Anna|5"}) << QList<int>{2} << 0;
    QTest::newRow("markup shown as typed") << QByteArray() << QByteArray("<b>x</b>&amp;") << true
                                           << QStringList({"<b>x</b>&amp;|5"}) << QList<int>{1} << 0;
    // Row 12 is index 11. The positions expected here and in highlightScrolls_data fit 20 pixels
    // for each row past index 3: (11 - 3) * 20 = 160.
    QTest::newRow("lands in row 12") << linesOf(11, "8|E|\r\n") << QByteArray("Zoe") << true
                                     << QStringList(11, "E|8") + QStringList({"Zoe|5"}) << QList<int>{12}
                                     << 160;
    QTest::newRow("lands in row 20") << linesOf(19, "6|E|\r\n") << QByteArray("Zoe") << true
                                     << QStringList(19, "E|6") + QStringList({"Zoe|5"}) << QList<int>{20}
                                     << -1;
    // 75 bytes at a one-digit level make "5|", the name and "|", 78 bytes before the line end.
    QTest::newRow("200 characters kept to what a line holds")
        << QByteArray() << QByteArray(200, 'x') << true << QStringList({QString(75, 'x') + "|5"})
        << QList<int>{1} << 0;
}

void TestTop20Window::gameOverAtFive()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, typed);
    QFETCH(bool, asked);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, aqua);
    QFETCH(int, scroll);
    Top20Fixture f;
    if (!file.isEmpty())
        writeList(file);
    f.answerName(typed == "-" ? nullptr : typed.constData());
    f.gameOverAt(5);
    QCOMPARE(f.modals.seen, asked ? QStringList({"FormNimi", "Form2"}) : QStringList({"Form2"}));
    QCOMPARE(f.shown.rows, expectedRows(rows));
    QCOMPARE(f.shown.aqua, aqua);
    QCOMPARE(f.shown.scroll, scroll == -1 ? f.shown.scrollMaximum : scroll);
    QVERIFY(f.shown.scrollMaximum > 0 && f.shown.scrollMaximum < 320);
    // Both windows centred on the screen.
    QVERIFY2(f.shown.centreOffset.manhattanLength() <= 4,
             qPrintable(QString::number(f.shown.centreOffset.x())));
    if (asked)
        QVERIFY(f.dialogCentreOffset.manhattanLength() <= 4);
    // The file holds what was shown, 20 lines, best first (without an entry written after the show).
    QTRY_COMPARE(fileBytes().count('\n'), 20);
    const QList<QByteArray> lines = fileBytes().split('\n');
    QCOMPARE(lines.size(), 21);
    for (int i = 0; i < 20; ++i) {
        const QStringList cells = rows.value(i, "|0").split('|');
        QCOMPARE(QString::fromUtf8(lines[i]), cells[1] + '|' + cells[0] + "|\r");
    }
    QVERIFY(f.reporter.messages.isEmpty());
    QCOMPARE(GameWindowProbe::scorePending(*f.form), 1); // the window never changes it
}

void TestTop20Window::secondQualifyingGameOverOffersTheLastName()
{
    Top20Fixture f;
    f.answerName("Bo");
    f.gameOverAt(2);
    QCOMPARE(f.nameShownInDialog, QString());
    f.answerName(""); // Enter on the offered name
    f.gameOverAt(3);
    QCOMPARE(f.nameShownInDialog, QString("Bo"));
    QCOMPARE(f.nameSelectedInDialog, QString("Bo")); // typing replaces it
    QCOMPARE(f.shown.rows, expectedRows({"Bo|3", "Bo|2"}));
    QCOMPARE(f.shown.firstRowSpoken, QString("1, Bo, level 3, new"));
    // Closed with its close box, the entry goes in under the name confirmed last.
    f.answerName(nullptr);
    f.gameOverAt(2);
    QCOMPARE(f.shown.rows, expectedRows({"Bo|3", "Bo|2", "Bo|2"}));
    QCOMPARE(f.shown.aqua, QList<int>{2});
}

// Enter in the name dialog opens the list as its release comes, so a screen reader is done with
// the key before the list is there (see the game window's test of the windows keys open), however
// long its repeats come. A release never seen opens it at the bound; the key's repeats and release
// do not close it then, and a new press does.
void TestTop20Window::listOpensOnceEnterIsLetGo_data()
{
    QTest::addColumn<int>("heldMs"); // -1: let go where the game does not see it

    QTest::newRow("let go at once") << 50;
    QTest::newRow("held past the bound") << KeyRelease::longestHold + 300;
    QTest::newRow("its release lost") << -1;
}

void TestTop20Window::listOpensOnceEnterIsLetGo()
{
    QFETCH(int, heldMs);
    Top20Fixture f;
    KeysDeliveredAgain reader;
    bool shownBeforeRelease = true;
    f.onName = [&](TFormNimi *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("Edit1");
        typeText(edit, "Bo");
        keys::press(edit, keys::enter);
        QTRY_VERIFY(!dialog->isVisible()); // as the screen reader delivers the press again
        if (heldMs >= 0) {
            // In the wait that follows the dialog.
            keys::holdLater(keys::enter, heldMs, f.form.get(), [&] {
                shownBeforeRelease = f.modals.seen.contains("Form2");
                keys::release(f.form.get(), keys::enter);
            });
        }
    };
    bool closedByANewPress = false;
    f.onTop = [&](TForm2 *top) {
        f.shown = capture(top);
        if (heldMs >= 0)
            return;
        QVERIFY(QTest::qWaitForWindowActive(top));
        keys::holdFor(keys::enter, 400);
        keys::release(QApplication::focusWidget(), keys::enter);
        QTest::qWait(50);
        QVERIFY2(top->isVisible(), "the key held in the name dialog closed the Top 20");
        keys::press(QApplication::focusWidget(), keys::enter);
        keys::release(QApplication::focusWidget(), keys::enter);
        QTRY_VERIFY(!top->isVisible());
        closedByANewPress = true;
    };
    f.gameOverAt(2);
    if (heldMs >= 0)
        QVERIFY(!shownBeforeRelease);
    else
        QVERIFY(closedByANewPress);
    QCOMPARE(f.modals.seen, QStringList({"FormNimi", "Form2"}));
    QCOMPARE(f.shown.rows, expectedRows({"Bo|2"}));
}

// A screen reader meets the list as a list: the focus starts on the new entry, said as new, or on
// the first; each key moves it to one item, which alone is said, with the empty places one item
// and nothing said at an end; the item is in view after every key, and the arrows still scroll by
// the window's own steps.
void TestTop20Window::readEntryByEntry_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("newLevel"); // 0: opened from the menu
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("scroll"); // at the end; -1: the bottom of the range
    QTest::newRow("a new entry second")
        << QByteArray("2|Amy|\r\n") << 2 << "2, Zed, level 2, new"
        << "Down Down Up Up Up"
        << QStringList{"entries 3 to 20 empty", "2, Zed, level 2, new", "1, Amy, level 2"} << 0;
    QTest::newRow("from the menu") << QByteArray("3|Amy|\r\n2|Bo|\r\n") << 0 << "1, Amy, level 3"
                                   << "Down Down" << QStringList{"2, Bo, level 2", "entries 3 to 20 empty"}
                                   << 20;
    QTest::newRow("an empty list") << QByteArray() << 0 << "entries 1 to 20 empty"
                                   << "Down Up Home End PageDown PageUp" << QStringList{} << 0;
    QTest::newRow("twenty by the ends and pages")
        << linesOf(20, "4|Pia|\r\n") << 0 << "1, Pia, level 4"
        << "End PageUp PageUp PageDown End Home"
        << QStringList{"20, Pia, level 4", "10, Pia, level 4", "1, Pia, level 4",
                       "11, Pia, level 4", "20, Pia, level 4", "1, Pia, level 4"}
        << 0;
    QTest::newRow("a page into the empty places")
        << QByteArray("5|A|\r\n4|B|\r\n3|C|\r\n") << 0 << "1, A, level 5"
        << "PageDown PageDown PageUp End Up"
        << QStringList{"entries 4 to 20 empty", "1, A, level 5", "entries 4 to 20 empty", "3, C, level 3"}
        << 0;
    QTest::newRow("a new entry twelfth, then the first")
        << linesOf(11, "8|E|\r\n") << 5 << "12, Zed, level 5, new"
        << "Up Home" << QStringList{"11, E, level 8", "1, E, level 8"} << 0;
}

void TestTop20Window::readEntryByEntry()
{
    QFETCH(QByteArray, list);
    QFETCH(int, newLevel);
    QFETCH(QString, first);
    QFETCH(QString, keys);
    QFETCH(QStringList, said);
    QFETCH(int, scroll);
    Top20Fixture f;
    writeList(list);
    QString focusedFirst;
    QStringList focusedAfter;
    QStringList outOfView;
    int scrolled = -2;
    int bottom = -2;
    bool closed = false;
    f.onTop = [&](TForm2 *top) {
        QVERIFY(QTest::qWaitForWindowActive(top));
        QWidget *entries = top->findChild<QWidget *>("entries");
        QTRY_COMPARE(QApplication::focusWidget(), entries);
        focusedFirst = accessibleList(top).focused.join(" | ");
        auto *area = top->findChild<QScrollArea *>("scrollArea");
        const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        for (const QString &k : keys.split(' ')) {
            const Qt::Key pressed = k == "Down"     ? Qt::Key_Down
                                    : k == "Up"     ? Qt::Key_Up
                                    : k == "Home"   ? Qt::Key_Home
                                    : k == "End"    ? Qt::Key_End
                                    : k == "PageUp" ? Qt::Key_PageUp
                                                    : Qt::Key_PageDown;
            QTest::keyClick(entries, pressed);
            QCoreApplication::processEvents();
            const SeenList seen = accessibleList(top);
            focusedAfter << seen.focused.join(" | ");
            // The focused item's first row, or the whole of an item of one row, lies in view.
            QAccessibleInterface *listed = QAccessible::queryAccessibleInterface(entries);
            for (int i = 0; i < listed->childCount(); ++i) {
                QAccessibleInterface *item = listed->child(i);
                const QRect at = item->rect();
                if (item->state().focused &&
                    (at.top() < view.top() || at.top() + std::min(at.height(), 17) > view.bottom() + 1))
                    outOfView << k + ": " + item->text(QAccessible::Name);
            }
        }
        const QScrollBar *bar = area->verticalScrollBar();
        scrolled = bar->value();
        bottom = bar->maximum();
        // Enter closes the window from the list as it always did.
        QTest::keyClick(entries, Qt::Key_Return);
        closed = !top->isVisible();
    };
    if (newLevel) {
        f.answerName("Zed");
        f.gameOverAt(newLevel);
    } else {
        f.modals.run([&] { f.form->TopMenuClick(); });
    }
    QCOMPARE(focusedFirst, first);
    // After each key one item has the focus and is selected; each move is one said.
    QStringList moves{first};
    for (const QString &name : focusedAfter) {
        if (moves.last() != name)
            moves << name;
    }
    QCOMPARE(moves, QStringList{first} + said);
    QCOMPARE(outOfView, QStringList());
    QCOMPARE(scrolled, scroll == -1 ? bottom : scroll);
    QVERIFY(closed);
}

// One unreadable level spoils the whole list: Amy's good line is not shown either, and the file is
// left byte for byte as it was, so the player can mend it.
void TestTop20Window::conversionErrorShowsTheWindowAndKeepsTheFile()
{
    Top20Fixture f;
    const QByteArray broken = "6|Amy|\r\n x|Bob|\r\n";
    writeList(broken);
    // This name would turn up in the list or the file if the dialog opened after all.
    f.answerName("Never");
    f.gameOverAt(4);
    QCOMPARE(f.reporter.messages, QStringList({"' x' is not a valid integer value"}));
    QCOMPARE(f.modals.seen, QStringList({"Form2"})); // shown all the same, no name asked
    QCOMPARE(f.shown.rows, expectedRows({}));        // the captions it had: the design's at the first show
    QCOMPARE(fileBytes(), broken);
    // And at every show until the file is mended.
    f.modals.seen.clear();
    f.modals.run([&] { f.form->TopMenuClick(); });
    // Two in all, one for each show: the error is reported again because the file is read again.
    QCOMPARE(f.reporter.messages.size(), 2);
    QCOMPARE(fileBytes(), broken);
}

// A character that shows nothing and makes a level invalid is written out in the message, so the
// player can see what to mend; a byte-order mark is skipped only at the very start.
void TestTop20Window::invisibleCharactersShownInTheMessage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero-width space") << QByteArray("\xE2\x80\x8B"
                                                    "5|A|\r\n")
                                      << "'\\u200B5' is not a valid integer value";
    QTest::newRow("a mark after a comment") << QByteArray(";top\r\n\xEF\xBB\xBF"
                                                          "5|A|\r\n")
                                            << "'\\uFEFF5' is not a valid integer value";
    QTest::newRow("a tab") << QByteArray("5\t|A|\r\n") << "'5\\u0009' is not a valid integer value";
    QTest::newRow("letters stay") << QByteArray("5a|A|\r\n") << "'5a' is not a valid integer value";
}

void TestTop20Window::invisibleCharactersShownInTheMessage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    Top20Fixture f;
    writeList(file);
    f.modals.run([&] { f.form->TopMenuClick(); });
    QCOMPARE(f.reporter.messages, QStringList(message));
    QCOMPARE(fileBytes(), file);
}

void TestTop20Window::menuShowsAndRewritesTheFile_data()
{
    // "written" holds just the leading lines; the test adds "0||" lines up to 20.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("comments dropped") << QByteArray(";best\r\n5|A|\r\n\r\n;more\r\n3|B|\r\n")
                                      << QStringList({"A|5", "B|3"}) << QByteArray("5|A|\r\n3|B|\r\n");
    // The byte E9 followed by "r" is not valid UTF-8, so the line is read as Windows-1252. It has
    // to go back in the same bytes, not converted.
    QTest::newRow("Windows-1252 name")
        << QByteArray("5|J\xe9r\xf4me|\r\n") << QStringList({QString::fromUtf8("J\xc3\xa9r\xc3\xb4me|5")})
        << QByteArray("5|J\xe9r\xf4me|\r\n");
    // A UTF-8 name keeps its bytes, while the bare "\n" becomes "\r\n".
    QTest::newRow("UTF-8 name") << QByteArray("5|J\xc3\xa9r\xc3\xb4me \xf0\x9f\x8e\xb2|\n")
                                << QStringList({QString::fromUtf8("J\xc3\xa9r\xc3\xb4me \xf0\x9f\x8e\xb2|5")})
                                << QByteArray("5|J\xc3\xa9r\xc3\xb4me \xf0\x9f\x8e\xb2|\r\n");
    QTest::newRow("markup in the file")
        << QByteArray("5|<i>I</i>|\n") << QStringList({"<i>I</i>|5"}) << QByteArray("5|<i>I</i>|\r\n");
}

void TestTop20Window::menuShowsAndRewritesTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, written);
    Top20Fixture f;
    writeList(file);
    GameWindowProbe::setScorePending(*f.form); // the menu clears it: never an entry
    f.modals.run([&] { f.form->TopMenuClick(); });
    QCOMPARE(f.modals.seen, QStringList({"Form2"}));
    QCOMPARE(GameWindowProbe::scorePending(*f.form), 0);
    QCOMPARE(f.shown.rows, expectedRows(rows));
    QCOMPARE(f.shown.aqua, QList<int>{});
    QTRY_COMPARE(fileBytes(), written + linesOf(20 - rows.size(), "0||\r\n"));
}

// Takes indexes from 0, where the labels count from 1. Up to index 3 the list stays at the top;
// index 4 is the first to move it, by one row of 20 pixels.
void TestTop20Window::highlightScrolls_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("scroll"); // -1: the bottom of the range
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 0;
    QTest::newRow("4") << 4 << 20;
    QTest::newRow("11") << 11 << 160;
    QTest::newRow("19") << 19 << -1;
    // One past the last row, the index of an entry that is not in the list. The bar keeps the 37
    // the test gave it.
    QTest::newRow("20 changes nothing") << 20 << 37;
}

void TestTop20Window::highlightScrolls()
{
    QFETCH(int, index);
    QFETCH(int, scroll);
    TForm2 form;
    form.show();
    QScrollBar *bar = form.findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
    // A position that no valid index leads to, so the rows expecting 0 show that highlight moves
    // the bar back up and does not merely leave it there.
    bar->setValue(37);
    form.highlight(static_cast<unsigned int>(index));
    QCOMPARE(bar->value(), scroll == -1 ? bar->maximum() : scroll);
    form.resetHighlight();
    for (int row = 1; row <= 20; ++row)
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lista%1").arg(row))
                     ->palette()
                     .color(QPalette::WindowText),
                 QColor(Qt::yellow));
}

// Up and Down move the list by 10 pixels and stop at the ends: from 5, Up gives 0 and not -5.
// Enter closes the window.
void TestTop20Window::keys()
{
    TForm2 form;
    form.show();
    QScrollBar *bar = form.findChild<QScrollArea *>("scrollArea")->verticalScrollBar();
    bar->setValue(5);
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(&form, Qt::Key_Down);
    QCOMPARE(bar->value(), 10);
    // 600 pixels in all, well past the end. The single Up that follows must move the list at once,
    // so the surplus presses may not pile up.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(&form, Qt::Key_Down);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(bar->value(), bar->maximum() - 10);
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(!form.isVisible());
}

// Whatever is typed or pasted, the name's line reads back whole.
void TestTop20Window::nameDialogKeepsLinesReadable_data()
{
    // The limit counts UTF-8 bytes, not characters, and no character is cut in half.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("kept");
    QTest::newRow("bar") << "a|b" << 75 << "ab";
    QTest::newRow("line ends and controls") << "a\r\nb\tc\x01" << 75 << "abc";
    QTest::newRow("long ASCII") << QString(200, 'x') << 75 << QString(75, 'x');
    // 37 characters take 74 bytes; a 38th would make 76, over the limit of 75.
    QTest::newRow("two-byte characters") << QString(50, QChar(0xe9)) << 75 << QString(37, QChar(0xe9));
    // 18 characters take 72 bytes; a 19th would make 76.
    QTest::newRow("four-byte characters") << QString::fromUtf8("\xf0\x9f\x8e\xb2").repeated(20) << 75
                                          << QString::fromUtf8("\xf0\x9f\x8e\xb2").repeated(18);
    // The second digit of the level costs the name one byte: "10|", 74 bytes and "|" are again 78.
    QTest::newRow("two-digit level") << QString(80, 'y') << 74 << QString(74, 'y');
    // The window wraps names in U+2068 and U+2069 itself, so such characters inside a name could
    // break out of that wrapping.
    QTest::newRow("direction controls")
        << QString::fromUtf8("a\u202Ab\u202Ec\u2066d\u2067e\u2068f\u2069g") << 75 << "abcdefg";
}

// A name can come in by pasting, by typing and by setName, and all three have to filter alike. The
// limit is set first, as it applies to what is entered afterwards.
void TestTop20Window::nameDialogKeepsLinesReadable()
{
    QFETCH(QString, pasted);
    QFETCH(int, maxBytes);
    QFETCH(QString, kept);
    TFormNimi dialog;
    dialog.setMaxNameBytes(maxBytes);
    auto *edit = dialog.findChild<QLineEdit *>("Edit1");
    QApplication::clipboard()->setText(pasted);
    edit->paste();
    QCOMPARE(edit->text(), kept);
    edit->clear();
    typeText(edit, pasted);
    QCOMPARE(edit->text(), kept);
    dialog.setName(pasted); // a remembered name is held to the same rule
    QCOMPARE(dialog.name(), kept);
}

// Another game in the same folder saves its entry while this one's name dialog is open: both
// entries end in the file, each in its place, and the window shows the file as saved.
void TestTop20Window::anotherGameSavesWhileTheNameIsAsked_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("otherLevel");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("aqua");
    QTest::newRow("other above") << QByteArray("3|C|\r\n") << 6 << QStringList({"Bert|6", "Anna|5", "C|3"})
                                 << QList<int>{2};
    QTest::newRow("other below") << QByteArray("3|C|\r\n") << 4 << QStringList({"Anna|5", "Bert|4", "C|3"})
                                 << QList<int>{1};
    // At equal levels the entry saved first stays above, so ours lands in row 2.
    QTest::newRow("other at the same level, saved first")
        << QByteArray("3|C|\r\n") << 5 << QStringList({"Bert|5", "Anna|5", "C|3"}) << QList<int>{2};
    // The other entry pushes the twentieth out, and ours with it: nothing to highlight.
    QTest::newRow("list filled meanwhile")
        << linesOf(19, "5|E|\r\n") + "2|L|\r\n"
        << 6 << QStringList({"Bert|6"}) + QStringList(19, "E|5") << QList<int>{};
}

void TestTop20Window::anotherGameSavesWhileTheNameIsAsked()
{
    QFETCH(QByteArray, before);
    QFETCH(int, otherLevel);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, aqua);
    Top20Fixture f;
    writeList(before);
    f.onName = [&](TFormNimi *dialog) {
        toplist::Names names;
        toplist::Levels levels{};
        const auto outcome = listfile::update(names, levels, [&](toplist::Names &n, toplist::Levels &l) {
            n[20] = "Bert";
            l[20] = otherLevel;
            toplist::orderBySelection(l, n, n, l);
        });
        QCOMPARE(outcome.outcome, listfile::Outcome::Saved);
        auto *edit = dialog->findChild<QLineEdit *>("Edit1");
        typeText(edit, "Anna");
        QTest::keyClick(edit, Qt::Key_Return);
    };
    f.gameOverAt(5);
    QCOMPARE(f.shown.rows, expectedRows(rows));
    QCOMPARE(f.shown.aqua, aqua);
    QByteArray written;
    for (const QString &row : expectedRows(rows)) {
        const QStringList cells = row.split('|');
        written += (cells[1] + '|' + cells[0] + "|\r\n").toUtf8();
    }
    QCOMPARE(fileBytes(), written);
}

// A game that holds the list: the entry is shown at once, with a line saying it waits, and is
// saved the moment that game lets go, however long it held the list; nothing is written before.
// Another game in the middle of its save: the list's lock held by a descriptor of the test's own.
static int holdListLock()
{
    const int fd = open("tulpex.dat.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

static void letListLockGo(int fd)
{
    unlink("tulpex.dat.lock");
    close(fd);
}

// Anna's game ends at level 5 while another game holds the list, which holds "3|C|": the
// other game's lock, or -1.
static int annaEndsWhileTheListIsHeld(Top20Fixture &f)
{
    writeList("3|C|\r\n");
    const int other = holdListLock();
    if (other < 0)
        return other;
    f.answerName("Anna");
    f.gameOverAt(5);
    return other;
}

void TestTop20Window::entryWaitsForABusyList_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::newRow("briefly") << 300;
    // Past the longest a save waits for the lock; holds past every wait there was are tst_savinggames'.
    QTest::newRow("longer than a save waits") << listfile::lockWaitMs + 500;
}

void TestTop20Window::entryWaitsForABusyList()
{
    QFETCH(int, holdMs);
    Top20Fixture f;
    // As small as a window manager's frame leaves it (an outer 240 x 275): the waiting line takes
    // room of its own, and rows 1 to 10 stay whole in view.
    int shownHeight = -1, tenthRowEnds = 0;
    f.onTop = [&](TForm2 *top) {
        f.shown = capture(top);
        top->resize(238, 250);
        QCoreApplication::processEvents();
        shownHeight = top->findChild<QScrollArea *>("scrollArea")->viewport()->height();
        tenthRowEnds = top->findChild<QLabel *>("piste10")->geometry().bottom() + 1;
    };
    const int other = annaEndsWhileTheListIsHeld(f);
    QVERIFY(other >= 0);
    QVERIFY2(shownHeight >= tenthRowEnds,
             qPrintable(
                 QString("%1 px of the list in view, row 10 ends at %2").arg(shownHeight).arg(tenthRowEnds)));
    QCOMPARE(f.shown.rows, expectedRows({"Anna|5", "C|3"}));
    QCOMPARE(f.shown.aqua, QList<int>{1});
    QCOMPARE(f.top->saveStateText(), "Waiting for another game to finish saving the Top 20.");
    QCOMPARE(f.shown.spoken, QStringList("Waiting for another game to finish saving the Top 20."));
    QVERIFY(f.top->findChild<QLabel *>("saveState")->isVisibleTo(f.top.get()));
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < holdMs) {
        QTest::qWait(50);
        QCOMPARE(fileBytes(), QByteArray("3|C|\r\n"));
    }
    QVERIFY(f.top->savePending());
    letListLockGo(other);
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(), QByteArray("5|Anna|\r\n3|C|\r\n") + linesOf(18, "0||\r\n"), 3000);
    // The save's worker tells the window just after the file is in place.
    QTRY_COMPARE(f.top->saveStateText(), "Your entry is saved.");
    QVERIFY(f.reporter.messages.isEmpty());
}

// The list mended wrongly by hand while the entry waits: leaving says why the entry was not saved,
// writes nothing, and the game still closes.
void TestTop20Window::listBrokenWhileTheEntryWaits()
{
    Top20Fixture f;
    const int other = annaEndsWhileTheListIsHeld(f);
    QVERIFY(other >= 0);
    QVERIFY(f.top->savePending());
    writeList("x|C|\r\n");
    letListLockGo(other);
    f.form->show();
    QVERIFY(f.form->close());
    QVERIFY(!f.top->savePending());
    QCOMPARE(f.reporter.messages, QStringList("'x' is not a valid integer value"));
    QCOMPARE(fileBytes(), QByteArray("x|C|\r\n"));
}

// Direction controls and stacked marks in a name change nothing outside its own label, and the
// file keeps the name's bytes.
void TestTop20Window::namesStayInTheirRows()
{
    // Both lists have the same three levels and the same third name. The two pictures may
    // therefore differ in the name labels of rows 1 and 2 and nowhere else.
    const QByteArray plain = "5|A|\r\n5|B|\r\n5|C|\r\n";
    const QByteArray marks =
        QByteArray("a") +
        QByteArray("\xcc\x81\xcc\x83\xcc\xa3\xcc\xb0").repeated(9); // 36 marks, as many as a line holds
    // Row 1 begins with U+202E, which turns the direction of what follows it; row 2 stacks its
    // marks on a single letter.
    const QByteArray hostile = "5|\xe2\x80\xaegnp.exe|\r\n5|" + marks + "|\r\n5|C|\r\n";
    QImage pictures[2];
    QRect nameRects[2];
    for (int i = 0; i < 2; ++i) {
        Top20Fixture f;
        writeList(i == 0 ? plain : hostile);
        QImage picture;
        // Takes the place of the fixture's handler, so shown stays unfilled here.
        f.modals.onOpen = [&](QWidget *modal) {
            QWidget *content = modal->findChild<QWidget *>("content");
            // Grabs the whole scrolled content, including the part outside the visible area.
            picture = content->grab().toImage();
            // A label's geometry is relative to its parent, so comparing it with points of the
            // picture needs the labels to be direct children of content.
            nameRects[0] = modal->findChild<QLabel *>("lista1")->geometry();
            nameRects[1] = modal->findChild<QLabel *>("lista2")->geometry();
        };
        f.modals.run([&] { f.form->TopMenuClick(); });
        pictures[i] = picture;
        QVERIFY(f.reporter.messages.isEmpty());
        if (i == 1)
            QCOMPARE(fileBytes().left(hostile.size()), hostile);
    }
    // Two null pictures would have equal sizes and no differing pixels.
    QVERIFY(!pictures[0].isNull());
    QCOMPARE(pictures[0].size(), pictures[1].size());
    int changedInside = 0;
    for (int y = 0; y < pictures[0].height(); ++y) {
        for (int x = 0; x < pictures[0].width(); ++x) {
            const bool same = pictures[0].pixel(x, y) == pictures[1].pixel(x, y);
            const QPoint p(x, y);
            if (nameRects[0].contains(p) || nameRects[1].contains(p))
                changedInside += same ? 0 : 1;
            else if (!same)
                QFAIL(qPrintable(QStringLiteral("a name reaches (%1, %2), outside its label").arg(x).arg(y)));
        }
    }
    // Without this the test would also pass if the two names were left blank.
    QVERIFY(changedInside > 0); // the hostile names were drawn
}

// A full list of names too long for their room, drawn with the picture out of the way: each name
// ends with an ellipsis within one room in every row, clear of its level, and stands on its row's
// baseline with its place and level (capitals and digits: no letter reaches below it).
void TestTop20Window::longNamesEndInOnePlace()
{
    QByteArray list;
    for (int i = 0; i < 20; ++i)
        list += QByteArray::number(40 - i) + "|WOLFGANG AMADEUS MOZART OF SALZBURG " + QByteArray::number(i) +
                "|\r\n";
    Top20Fixture f; // its own folder
    writeList(list);
    TForm2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *content = form.findChild<QWidget *>("content");
    content->findChild<QWidget *>("Image1")->hide();
    const QImage picture = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = picture.devicePixelRatio();
    // Lit pixels of one kind in a row's band, in the picture's pixels.
    struct Extent
    {
        int left = INT_MAX, right = -1, bottom = -1;
    };
    const auto extent = [&](const QRect &band, const std::function<bool(QRgb)> &kind) {
        Extent e;
        const QRect at(QPoint(int(band.left() * scale), int(band.top() * scale)), band.size() * scale);
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (kind(picture.pixel(x, y))) {
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                    e.bottom = std::max(e.bottom, y);
                }
        return e;
    };
    const auto yellow = [](QRgb p) { return qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) < 80; };
    const auto white = [](QRgb p) { return qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160; };
    const auto red = [](QRgb p) { return qRed(p) > 160 && qGreen(p) < 80; };
    int nameEnd = -1;
    for (int row = 1; row <= 20; ++row) {
        auto *name = form.findChild<ListLabel *>(QStringLiteral("lista%1").arg(row));
        auto *place = form.findChild<QLabel *>(QStringLiteral("place%1").arg(row));
        auto *level = form.findChild<QLabel *>(QStringLiteral("piste%1").arg(row));
        QVERIFY2(name->shownText().contains(QChar(0x2026)), qPrintable(name->shownText()));
        const QRect band = name->geometry().united(place->geometry()).united(level->geometry());
        const Extent n = extent(band, yellow), p = extent(band, white), l = extent(band, red);
        QVERIFY2(n.right >= 0 && p.right >= 0 && l.right >= 0, qPrintable(QString("row %1 shows").arg(row)));
        // Row 1's larger letters are cut at a letter of their own, within the same room.
        if (row == 2)
            nameEnd = n.right;
        QVERIFY2(
            row < 2 || std::abs(n.right - nameEnd) <= scale,
            qPrintable(
                QString("row %1's name ends at x %2, row 2's at %3").arg(row).arg(n.right).arg(nameEnd)));
        QVERIFY2(
            l.left - n.right > 3 * scale,
            qPrintable(QString("row %1: name to x %2, level from %3").arg(row).arg(n.right).arg(l.left)));
        QVERIFY2(std::abs(n.bottom - p.bottom) <= scale / 2 && std::abs(n.bottom - l.bottom) <= scale / 2,
                 qPrintable(QString("row %1 stands at y %2 (place), %3 (name), %4 (level)")
                                .arg(row)
                                .arg(p.bottom)
                                .arg(n.bottom)
                                .arg(l.bottom)));
    }
}

// The accessibility bus sees one list in the window, an item for each game and one for each run
// of empty places, and nothing else that a screen reader would read as the window's text: not the
// labels that draw the rows, nor the headings.
void TestTop20Window::screenReaderReadsEachGameAndEmptyRunsOnce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("newLevel"); // 0: opened from the menu
    QTest::addColumn<QStringList>("items");
    QTest::newRow("no list") << QByteArray() << 0 << QStringList{"entries 1 to 20 empty"};
    QTest::newRow("two games") << QByteArray("5|Anna|\r\n3|Ben|\r\n") << 0
                               << QStringList{"1, Anna, level 5", "2, Ben, level 3", "entries 3 to 20 empty"};
    QTest::newRow("one empty entry left") << linesOf(19, "2|C|\r\n") << 0 << [] {
        QStringList rows;
        for (int i = 1; i <= 19; ++i)
            rows << QString("%1, C, level 2").arg(i);
        return rows << "entry 20 empty";
    }();
    QTest::newRow("a new entry between") << QByteArray("5|Anna|\r\n3|Ben|\r\n") << 4
                                         << QStringList{"1, Anna, level 5", "2, Zed, level 4, new",
                                                        "3, Ben, level 3", "entries 4 to 20 empty"};
}

void TestTop20Window::screenReaderReadsEachGameAndEmptyRunsOnce()
{
    QFETCH(QByteArray, file);
    QFETCH(int, newLevel);
    QFETCH(QStringList, items);
    Top20Fixture f;
    if (!file.isNull())
        writeList(file);
    SeenList seen;
    f.onTop = [&](TForm2 *top) { seen = accessibleList(top); };
    if (newLevel) {
        f.answerName("Zed");
        f.gameOverAt(newLevel);
    } else {
        f.modals.run([&] { f.form->TopMenuClick(); });
    }
    QCOMPARE(seen.lists, 1);
    QCOMPARE(seen.items, items);
    QCOMPARE(seen.notItems, QStringList());
    QCOMPARE(seen.named, QStringList());
}

// What the list said as new is not said again: the next show from the menu, or after a
// practice game, has no new entry and starts on the first.
void TestTop20Window::noStaleEntryAtTheNextShow_data()
{
    QTest::addColumn<bool>("practice");
    QTest::newRow("from the menu") << false;
    QTest::newRow("after a practice game") << true;
}

void TestTop20Window::noStaleEntryAtTheNextShow()
{
    QFETCH(bool, practice);
    Top20Fixture f;
    writeList("5|Anna|\r\n");
    f.answerName("Zed");
    f.gameOverAt(6);
    QCOMPARE(f.shown.firstRowSpoken, "1, Zed, level 6, new");
    SeenList seen;
    f.onTop = [&](TForm2 *top) {
        QVERIFY(QTest::qWaitForWindowActive(top));
        QTRY_COMPARE(QApplication::focusWidget(), top->findChild<QWidget *>("entries"));
        seen = accessibleList(top);
    };
    if (practice) {
        f.action("PracticeAids")->trigger();
        f.gameOverAt(6);
        QCOMPARE(f.modals.seen, QStringList({"Form2"}));
    } else {
        f.modals.run([&] { f.form->TopMenuClick(); });
    }
    QCOMPARE(seen.items, QStringList({"1, Zed, level 6", "2, Anna, level 5", "entries 3 to 20 empty"}));
    QCOMPARE(seen.focused, QStringList({"1, Zed, level 6"}));
}

QTEST_MAIN(TestTop20Window)
#include "tst_top20window.moc"
