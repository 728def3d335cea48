// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "contrast.h"
#include "fakes.h"
#include "helppi.h"
#include "hostiledocs.h"
#include "modals.h"
#include "platform/errors.h"
#include "platform/printing.h"
#include "platform/systemprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString notFound = QStringLiteral("Help file not founded!");
const QString tooLarge = QStringLiteral("The help file is too large to show.");
const QString empty = QStringLiteral("The help file is empty.");

// A small help file: one bold, coloured heading and a plain line.
const QByteArray sampleRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                             "{\\colortbl;\\red0\\green0\\blue160;}"
                             "\\f0\\fs20{\\b\\cf1 Bold heading}\\par Plain words follow.\\par}";

// The name is relative and lands in the scratch folder, because init() has made that the current
// directory. The file is closed when the function returns, so the data is on disk before a window
// reads it. A failed check here is recorded but returns from this helper alone; the calling test
// runs on.
void writeFile(const QString &name, const QByteArray &data)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Walks the blocks and, inside them, the runs of equal formatting, and stops at the first run of
// bold weight or heavier. A document without text gives false.
bool hasBold(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                return true;
    return false;
}

// Asks whether a run carries a text colour at all, not which one: an explicit black counts, while
// text left to the view's own colour does not.
bool hasForeground(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                return true;
    return false;
}

// A red picture shown at `size` (in pixels, as twips in the file).
QByteArray pictureGroup(QSize size)
{
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    red.save(&png, "PNG");
    return "{\\pict\\pngblip\\picwgoal" + QByteArray::number(size.width() * 15) + "\\pichgoal" +
           QByteArray::number(size.height() * 15) + " " + png.data().toHex() + "}";
}

// A help file of one paragraph: that picture.
QByteArray pictureRtf(QSize size)
{
    return "{\\rtf1\\ansi " + pictureGroup(size) + "\\par}";
}

// Where the view shows the document's only picture.
QRectF pictureRect(const QTextEdit &edit)
{
    const QTextDocument *document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            // A fragment's position counts from the start of the document, but a block's layout
            // counts from the start of the block, hence the subtraction here and below.
            const QTextLine line =
                block.layout()->lineForTextPosition(it.fragment().position() - block.position());
            // The line's own coordinates are relative to its block, so the block's place in the
            // document has to be added to them.
            const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
            const qreal x = line.cursorToX(it.fragment().position() - block.position());
            // A picture takes up one character in the text, so the distance between the cursor
            // before it and the cursor after it is its width.
            const qreal width = line.cursorToX(it.fragment().position() - block.position() + 1) - x;
            // The picture stands on the baseline and is the tallest thing in its line, so the
            // line's ascent serves as its height. The result is in document coordinates, which
            // match the view's as long as nothing is scrolled.
            return {blockRect.left() + line.x() + x, blockRect.top() + line.y(), width, line.ascent()};
        }
    }
    // Without a picture the rectangle is empty, and the size checks of the caller fail on its
    // width of 0.
    return {};
}

// The red pixels the view shows.
QRect redOnScreen(QTextEdit &edit)
{
    // Grabbing the viewport rather than the whole edit leaves out frame and scroll bar, so the
    // coordinates start where the document does. Image pixels equal view pixels at a device pixel
    // ratio of 1.
    const QImage shot = edit.viewport()->grab().toImage();
    // Starts as a null rectangle, which a union ignores, and grows to the bounding box of the red
    // pixels: corners at (4, 4) and (99, 51) give 96 x 48. It stays null when nothing is red.
    QRect red;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == Qt::red)
                red |= QRect(x, y, 1, 1);
    return red;
}

// Runs `whileOpen` inside the dialog's modal loop once it is the active window; gives the
// dialog's result, or -1 when no result was set (the guard had to close it).
int execWith(QDialog &dialog, const std::function<void()> &whileOpen)
{
    // QDialog gives 0 for rejected and 1 for accepted, so -1 cannot be mistaken for either.
    int result = -1;
    withModal([&] { result = dialog.exec(); }, [&](QWidget *) { whileOpen(); });
    return result;
}

struct HostileDocument
{
    QString name;
    QByteArray rtf;
    bool textBefore; // a table cut in its first row goes whole
};

// The documents that froze the game.
QList<HostileDocument> hostileDocuments()
{
    QList<HostileDocument> documents = {
        {"17,000 letters at 400 pt", hostile::bigFontParagraph(), true},
        {"1,030 pictures of 8192 px", hostile::manyPictures(), true},
        {"100 runs, each before a picture", hostile::runsBeforePictures(), true},
        {"2,601 letters before a picture", hostile::lettersBeforePicture(), true},
        {"a run before a picture in a cell", hostile::runBeforePictureInCell(), false},
    };
    using hostile::Arrangement;
    for (const Arrangement a : {Arrangement::RunBefore, Arrangement::RunAfter, Arrangement::RunsBetween})
        documents.append({QStringLiteral("runs and pictures 16 tables deep, arrangement %1").arg(int(a)),
                          hostile::runsAndPictures(a, 16, 100), false});
    return documents;
}

// The help documents that come with the game, one a language.
QStringList shippedHelpFiles()
{
    return QDir(qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data")
        .entryList({QStringLiteral("README*.RTF")}, QDir::Files, QDir::Name);
}

QAccessibleTextInterface *readerText(QTextEdit *edit)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(edit);
    return view ? view->textInterface() : nullptr;
}

// A line as a screen reader asks for it.
struct HeardLine
{
    int start = -1;
    int end = -1;
    QString text;
    bool operator==(const HeardLine &o) const { return start == o.start && end == o.end && text == o.text; }
};

char *toString(const HeardLine &line)
{
    return QTest::toString(QStringLiteral("%1-%2 \"%3\"").arg(line.start).arg(line.end).arg(line.text));
}

HeardLine lineAt(const QAccessibleTextInterface &text, int offset)
{
    HeardLine line;
    line.text = text.textAtOffset(offset, QAccessible::LineBoundary, &line.start, &line.end);
    return line;
}

HeardLine lineAtCaret(const QAccessibleTextInterface &text)
{
    return lineAt(text, text.cursorPosition());
}

// The tables a player meets, outermost only: a row of one is one line however deep it goes.
QList<QTextTable *> outermostTables(const QTextDocument &document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
    return tables;
}

QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Where the screen reader's offset of a document position is: the caret put there says it.
int offsetOf(QTextEdit &edit, const QAccessibleTextInterface &text, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
    return text.cursorPosition();
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Kept so that cleanup() can step out of the scratch folder before it is deleted.
    QString oldCurrent;
    // The windows are built with this object, so a test can set its failWith beforehand and read
    // its jobs afterwards.
    FakePrinter printer;
    RecordingReporter reporter;

    // Looks through all descendants, so the buttons are found from the window although they sit in
    // a panel. Call it after the first show, as the controls do not exist earlier. A missing part
    // gives a warning and null, which many callers dereference at once.
    template <class T> static T *part(QWidget &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

private slots:
    // The folder must be current before a test writes a file or shows a window, since the tests
    // name their files by relative paths.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir->path()));
        // Assigning fresh values drops the jobs, messages and failWith of the row before, while
        // the objects stay where they are.
        printer = FakePrinter();
        reporter = RecordingReporter();
        errors::setReporter(&reporter);
    }

    // The global reporter is taken back first, so that nothing later reports into this object. The
    // current directory is restored before the scratch folder goes, or the process would be left
    // in a deleted one.
    void cleanup()
    {
        errors::setReporter(nullptr);
        QDir::setCurrent(oldCurrent);
        dir.reset();
    }

    void layoutKeepsButtonsAtRightEdge()
    {
        TForm4 window(printer);
        window.show(); // its controls are made at the first show
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Quolip - HELP!"));
        QCOMPARE(window.pos(), QPoint(230, 167));
        // The frame may be added some time after the window is exposed, so the size is waited for
        // instead of read once.
        QTRY_COMPARE(window.frameGeometry().size(), QSize(394, 331)); // with its frame

        auto *edit = part<QTextEdit>(window, "RichEdit1");
        auto *panel1 = part<QFrame>(window, "Panel1");
        auto *panel2 = part<QFrame>(window, "Panel2");
        auto *print = part<QPushButton>(window, "PrintButton");
        auto *ok = part<QPushButton>(window, "OKButton");
        QVERIFY(edit && panel1 && panel2 && print && ok);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(panel2->frameShape(), QFrame::NoFrame);
        QCOMPARE(print->parentWidget(), panel2);
        QCOMPARE(ok->parentWidget(), panel2);
        QCOMPARE(print->text(), QStringLiteral("Print"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(print->geometry(), QRect(24, 7, 65, 25));
        QCOMPARE(ok->geometry(), QRect(104, 7, 65, 25));
        // The text is the first stop of the focus chain, although OK is what gets the focus on a
        // show.
        QCOMPARE(window.nextInFocusChain(), edit);

        for (const QSize size : {QSize(394, 331), QSize(640, 480)}) {
            // resize() sets the size without the frame, unlike the size checked above, so the
            // first round can change the window as well.
            window.resize(size);
            QTRY_COMPARE(panel1->width(), size.width());
            const int inset = panel1->frameWidth();
            QCOMPARE(edit->geometry(), QRect(0, 0, size.width(), size.height() - 41));
            QCOMPARE(panel1->geometry(), QRect(0, size.height() - 41, size.width(), 41));
            // Panel2 sticks to the right edge inside the frame of Panel1: in a 640 x 480 window
            // with a frame 1 wide, it starts at 640 - 1 - 185 = 454 and is 39 high.
            QCOMPARE(panel2->geometry(), QRect(size.width() - inset - 185, inset, 185, 41 - 2 * inset));
            // The button's place is relative to Panel2, so it stays the same while the panel moves
            // with the window's edge.
            QCOMPARE(print->geometry(), QRect(24, 7, 65, 25));
        }
    }

    void missingFileShowsOneLine()
    {
        // No file has been written, so the scratch folder is empty. Print must then neither start
        // a job nor report an error.
        TForm4 window(printer);
        window.show();
        QCOMPARE(part<QTextEdit>(window, "RichEdit1")->toPlainText(), notFound);
        QTest::mouseClick(part<QPushButton>(window, "PrintButton"), Qt::LeftButton);
        QVERIFY(printer.jobs.isEmpty());
        QVERIFY(reporter.messages.isEmpty());
    }

    // The file is found whatever its letter case, shown formatted with OK focused, and printed
    // as one job titled with its proper name.
    void showsAndPrintsFile_data()
    {
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("exact") << "README.RTF";
        QTest::newRow("lower case") << "readme.rtf";
        QTest::newRow("mixed case") << "ReadMe.Rtf";
    }

    void showsAndPrintsFile()
    {
        QFETCH(QString, onDisk);
        writeFile(onDisk, sampleRtf);
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        QCOMPARE(edit->toPlainText().trimmed(), QStringLiteral("Bold heading\nPlain words follow."));
        QVERIFY(hasBold(*edit->document()));
        QCOMPARE(QApplication::focusWidget(), edit);

        QTest::mouseClick(part<QPushButton>(window, "PrintButton"), Qt::LeftButton);
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(printer.jobs[0].title, QStringLiteral("README.RTF"));
        QCOMPARE(printer.jobs[0].document, edit->document());
        QCOMPARE(printer.jobs[0].text, edit->toPlainText());
    }

    void closesWithAccept_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("OK button") << false;
    }

    void closesWithAccept()
    {
        QFETCH(bool, byEnter);
        writeFile("README.RTF", sampleRtf);
        TForm4 window(printer);
        const int result = execWith(window, [&] {
            // The key goes to whatever has the focus, not to OK by name, so this row also depends
            // on the window giving the focus to the right place.
            if (byEnter)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::mouseClick(part<QPushButton>(window, "OKButton"), Qt::LeftButton);
        });
        QCOMPARE(result, 1);
        QVERIFY(printer.jobs.isEmpty());
    }

    // Whatever README.RTF is, every show gives the text the focus with its caret at the start and
    // makes OK the default button, so Enter closes the help; Print prints when reached by Tab. Names that are
    // not a regular file count as missing, and reading them cannot block.
    void enterClosesWhateverTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown"); // empty: the file's own text
        QTest::newRow("present") << "present"
                                 << "";
        QTest::newRow("missing") << "missing" << notFound;
        // root reads it all the same
        QTest::newRow("unreadable") << "unreadable" << (::geteuid() == 0 ? QString() : notFound);
        QTest::newRow("folder") << "folder" << notFound;
        QTest::newRow("named pipe") << "pipe" << notFound;
        QTest::newRow("link to a device") << "device" << notFound;
        QTest::newRow("link to a pipe") << "pipe link" << notFound;
        QTest::newRow("too large") << "too large" << tooLarge;
        QTest::newRow("empty file") << "empty" << empty;
        QTest::newRow("document of blank paragraphs") << "blank" << empty;
    }

    void enterClosesWhateverTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        if (kind == "present" || kind == "unreadable")
            writeFile("readme.rtf", sampleRtf);
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions("readme.rtf", {}));
        if (kind == "folder")
            QVERIFY(QDir().mkdir("ReadMe.rtf"));
        if (kind == "pipe")
            QCOMPARE(::mkfifo("README.RTF", 0644), 0);
        if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", "README.RTF"));
        if (kind == "pipe link") {
            QCOMPARE(::mkfifo("fifo", 0644), 0);
            QVERIFY(QFile::link("fifo", "readme.RTF"));
        }
        if (kind == "too large") {
            QFile big("README.RTF");
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(17 << 20)); // sparse: no disk space taken
        }
        if (kind == "empty")
            writeFile("README.RTF", {});
        if (kind == "blank")
            writeFile("README.RTF", "{\\rtf1\\ansi \\par\\par  \\par}");
        // Print prints what is shown while a regular file of that name is there.
        const bool printable =
            kind != "missing" && kind != "folder" && !kind.contains("pipe") && kind != "device";
        if (shown.isEmpty())
            shown = QStringLiteral("Bold heading\nPlain words follow.");

        TForm4 window(printer);
        for (const bool tabToPrint : {true, false}) {
            QString text;
            bool textFocused = false;
            bool okDefault = false;
            const int result = execWith(window, [&] {
                auto *ok = part<QPushButton>(window, "OKButton");
                auto *edit = part<QTextEdit>(window, "RichEdit1");
                text = edit->toPlainText().trimmed();
                textFocused = QApplication::focusWidget() == edit && edit->textCursor().atStart();
                okDefault = ok->isDefault();
                if (tabToPrint) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QCOMPARE(QApplication::focusWidget(), part<QPushButton>(window, "PrintButton"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
            });
            QCOMPARE(result, 1);
            QCOMPARE(text, shown);
            QVERIFY(textFocused);
            QVERIFY(okDefault);
            QCOMPARE(printer.jobs.size(), printable ? 1 : 0);
        }
    }

    // The documents that froze the game: the help shows their beginning and says the rest was left out.
    void hostileDocumentIsCut_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("textBefore"); // a table cut in its first row goes whole
        for (const HostileDocument &h : hostileDocuments())
            QTest::newRow(qPrintable(h.name)) << h.rtf << h.textBefore;
    }

    void hostileDocumentIsCut()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, textBefore);
        writeFile("README.RTF", rtf);
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTextDocument *document = part<QTextEdit>(window, "RichEdit1")->document();
        QCOMPARE(document->lastBlock().text(),
                 QStringLiteral("The rest of the help file is left out, it is too long to show."));
        QCOMPARE(document->characterCount() > 100, textBefore);
        // The caret reaches the end of what is shown and comes back, without a freeze.
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(edit->textCursor().atEnd());
        QTest::keyClick(edit, Qt::Key_PageUp);
        QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(edit->textCursor().atStart());
    }

    // The text is read by the keys a player reads any text with: a caret shows, Down and Up go
    // line by line, Page Down and Up by the view, Ctrl+End and Ctrl+Home to the ends; Tab goes on
    // to Print and OK, and Escape closes the window.
    void caretKeysReadTheText()
    {
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 1; i < 60; ++i)
            rtf += "Line " + QByteArray::number(i) + "\\par ";
        writeFile("README.RTF", rtf + "Line 60}");
        TForm4 window(printer);
        const int result = execWith(window, [&] {
            auto *edit = part<QTextEdit>(window, "RichEdit1");
            QCOMPARE(QApplication::focusWidget(), edit);
            QVERIFY(edit->textInteractionFlags() & Qt::TextSelectableByKeyboard); // the caret shows
            const auto line = [edit] { return edit->textCursor().block().text(); };
            QCOMPARE(line(), QStringLiteral("Line 1"));
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(line(), QStringLiteral("Line 2"));
            QTest::keyClick(edit, Qt::Key_Down);
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(line(), QStringLiteral("Line 2"));
            QTest::keyClick(edit, Qt::Key_PageDown);
            const int paged = edit->textCursor().blockNumber();
            QVERIFY2(paged > 5, qPrintable(line()));
            QVERIFY(edit->verticalScrollBar()->value() > 0);
            QTest::keyClick(edit, Qt::Key_PageUp);
            QVERIFY(edit->textCursor().blockNumber() < paged);
            QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(line(), QStringLiteral("Line 60"));
            QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(line(), QStringLiteral("Line 1"));
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), part<QPushButton>(window, "PrintButton"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), part<QPushButton>(window, "OKButton"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), edit);
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QCOMPARE(result, 0);
        QVERIFY(printer.jobs.isEmpty());
    }

    // A screen reader hears no frame or picture markers, and a table row as one line whatever place
    // of the row the caret is at: in the help's own documents, its cells joined by commas.
    void tableRowsAreHeardWhole_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("shipped");
        const QString data = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data/";
        for (const QString &name : shippedHelpFiles()) {
            QFile file(data + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QTest::newRow(qPrintable(name)) << file.readAll() << true;
        }
        QCOMPARE(shippedHelpFiles().size(), 17);
        for (const HostileDocument &h : hostileDocuments())
            QTest::newRow(qPrintable(h.name)) << h.rtf << false;
    }

    void tableRowsAreHeardWhole()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, shipped);
        writeFile("README.RTF", rtf);
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        QAccessibleTextInterface *text = readerText(edit);
        QVERIFY(text);
        const QString all = text->text(0, text->characterCount());
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), all);
        for (const QChar marker : {QChar(0xFDD0), QChar(0xFDD1), QChar(QChar::ObjectReplacementCharacter),
                                   QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
            QVERIFY2(!all.contains(marker), qPrintable(QString::number(marker.unicode(), 16)));
        // The help's lists are the document's own bullets: "bullet" would be said before every item.
        if (shipped)
            QVERIFY(!all.contains(QChar(0x2022)));

        const QList<QTextTable *> tables = outermostTables(*edit->document());
        if (shipped)
            QCOMPARE(tables.size(), 1);
        for (QTextTable *table : tables) {
            for (int row = 0; row < table->rows(); ++row) {
                const HeardLine heard =
                    lineAt(*text, offsetOf(*edit, *text, table->cellAt(row, 0).firstPosition()));
                QVERIFY2(heard.text.endsWith('\n') && heard.text.count('\n') == 1, qPrintable(heard.text));
                QString joined;
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    QCOMPARE(lineAt(*text, offsetOf(*edit, *text, cell.firstPosition())), heard);
                    QCOMPARE(lineAt(*text, offsetOf(*edit, *text, cell.lastPosition())), heard);
                    // A cell that ends a sentence is followed by a space alone.
                    if (!joined.isEmpty())
                        joined += joined.back().category() == QChar::Punctuation_Other ? " " : ", ";
                    joined += cellText(cell);
                }
                if (shipped)
                    QCOMPARE(heard.text, joined + '\n');
            }
        }
    }

    // Down from the top reads every line once, in order, each table row whole with the caret at its
    // first cell; Up from the end reads the same lines backwards. Qt alone goes down a table's column.
    void downAndUpReadEveryLineOnce_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &name : shippedHelpFiles())
            QTest::newRow(qPrintable(name)) << name;
    }

    void downAndUpReadEveryLineOnce()
    {
        QFETCH(QString, file);
        const QString source = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data/" + file;
        QVERIFY2(QFile::copy(source, "README.RTF"), qPrintable(source));
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        QAccessibleTextInterface *text = readerText(edit);
        QVERIFY(text);
        const QList<QTextTable *> tables = outermostTables(*edit->document());
        QCOMPARE(tables.size(), 1);
        const QTextTable *table = tables[0];

        const auto walk = [&](Qt::Key key) {
            QList<HeardLine> lines{lineAtCaret(*text)};
            QList<int> rowsAt; // where the caret stood in each row it read
            for (int i = 0; i < 1000; ++i) {
                QTest::keyClick(edit, key);
                const HeardLine line = lineAtCaret(*text);
                if (line == lines.last())
                    break; // an end: the caret goes to the end of the line, or stays
                lines << line;
                const int at = edit->textCursor().position();
                if (at >= table->firstPosition() && at <= table->lastPosition())
                    rowsAt << at;
            }
            return std::make_pair(lines, rowsAt);
        };
        QVERIFY(edit->textCursor().atStart());
        const auto [down, rowsDown] = walk(Qt::Key_Down);
        for (int i = 1; i < down.size(); ++i)
            QVERIFY2(down[i].start == down[i - 1].end, qPrintable(down[i - 1].text + " / " + down[i].text));
        QCOMPARE(down.last().end, text->characterCount());
        QList<int> rowStarts;
        for (int row = 0; row < table->rows(); ++row)
            rowStarts << table->cellAt(row, 0).firstPosition();
        QCOMPARE(rowsDown, rowStarts);

        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        auto [up, rowsUp] = walk(Qt::Key_Up);
        std::reverse(up.begin(), up.end());
        std::reverse(rowsUp.begin(), rowsUp.end());
        QCOMPARE(up.size(), down.size());
        for (int i = 0; i < up.size(); ++i)
            QVERIFY2(up[i] == down[i], qPrintable(up[i].text + " / " + down[i].text));
        QCOMPARE(rowsUp, rowStarts);

        // Qt's own step down from a line's start in a right-to-left paragraph can stop on the same
        // line (Qt 6.4.2, 6.8.2), which the view corrects: once it no longer does, the correction can go.
        if (edit->document()->begin().textDirection() == Qt::RightToLeft) {
            int stalls = 0;
            for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
                const QTextLayout *layout = block.layout();
                for (int line = 0; line + 1 < layout->lineCount(); ++line) {
                    QTextCursor qt(edit->document());
                    qt.setPosition(block.position() + layout->lineAt(line).textStart());
                    qt.movePosition(QTextCursor::Down);
                    stalls += qt.block() == block &&
                              layout->lineForTextPosition(qt.positionInBlock()).lineNumber() == line;
                }
            }
            QVERIFY2(stalls > 0, "Qt's own Down reaches the next line in right-to-left text now");
        }
    }

    // A small document: a line break, a table with a cell that ends a sentence, a cell of two
    // paragraphs and an empty one, and a picture. Every offset a screen reader is given maps to
    // a place of the caret and back, its lines and characters are where the view shows them, and
    // the caret keys read the table row by row while Left and Right still go letter by letter.
    void readerOffsetsFollowTheCaret()
    {
        writeFile("README.RTF",
                  "{\\rtf1\\ansi Before the table\\line and after the break.\\par "
                  "\\trowd\\cellx1500\\cellx3000\\cellx4500\\pard\\intbl Key\\cell Ends here.\\cell "
                  "x\\cell\\row \\trowd\\cellx1500\\cellx3000\\cellx4500\\pard\\intbl c1\\par "
                  "c2\\cell\\cell d\\cell\\row \\pard After the " +
                      pictureGroup(QSize(8, 8)) + "picture.\\par {\\pntext\\bullet\\tab}Listed.}");
        TForm4 window(printer);
        const int result = execWith(window, [&] {
            auto *edit = part<QTextEdit>(window, "RichEdit1");
            QAccessibleTextInterface *text = readerText(edit);
            QVERIFY(text);
            const QString all = text->text(0, text->characterCount());
            QCOMPARE(all,
                     QStringLiteral("Before the table\nand after the break.\n\nKey, Ends here. x\nc1 c2, d\n"
                                    "After the picture.\nListed."));

            for (int offset = 0; offset <= all.size(); ++offset) {
                // The caret put at an offset says that offset, or the first of a ", " it is in.
                text->setCursorPosition(offset);
                const int at = text->cursorPosition();
                QVERIFY2(at <= offset && all.mid(at, offset - at).count(QRegularExpression("[^, ]")) == 0,
                         qPrintable(QStringLiteral("%1 gives %2").arg(offset).arg(at)));
                text->setCursorPosition(at);
                QCOMPARE(text->cursorPosition(), at);

                // A line holds the offsets it was asked for, and is found again from its start;
                // the lines before and after it are its neighbours.
                const HeardLine line = lineAt(*text, offset);
                QVERIFY2(line.start <= offset && (offset < line.end || offset == all.size()),
                         qPrintable(QString::number(offset)));
                QCOMPARE(lineAt(*text, line.start), line);
                HeardLine after;
                after.text =
                    text->textAfterOffset(offset, QAccessible::LineBoundary, &after.start, &after.end);
                if (line.end < all.size()) {
                    QCOMPARE(after, lineAt(*text, line.end));
                    HeardLine before;
                    before.text = text->textBeforeOffset(line.end, QAccessible::LineBoundary, &before.start,
                                                         &before.end);
                    QCOMPARE(before, line);
                } else {
                    QCOMPARE(after.start, -1);
                }

                // A letter's box is where the view shows it: a point in it gives the letter back.
                const QRect box = text->characterRect(offset);
                if (offset < all.size() && all[offset].isLetter()) {
                    QVERIFY2(box.width() > 2, qPrintable(QString::number(offset)));
                    QCOMPARE(text->offsetAtPoint(box.topLeft() + QPoint(box.width() / 4, box.height() / 2)),
                             offset);
                }
            }
            QCOMPARE(
                text->offsetAtPoint(edit->viewport()->mapToGlobal(edit->viewport()->rect().bottomRight())),
                -1);

            // A selection made by the screen reader is the view's, and the other way round.
            text->setSelection(0, 7, 16);
            QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("the table"));
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(std::make_pair(start, end), std::make_pair(7, 16));
            QCOMPARE(text->selectionCount(), 1);
            text->removeSelection(0);
            QCOMPARE(text->selectionCount(), 0);

            // The keys: row by row through the table, from whichever cell; in and out from both sides.
            const QTextTable *table = outermostTables(*edit->document()).value(0);
            QVERIFY(table);
            const auto caretLine = [&] { return lineAtCaret(*text).text; };
            QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(caretLine(), QStringLiteral("and after the break.\n"));
            QTest::keyClick(edit, Qt::Key_End); // under the table's second column
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(caretLine(), QStringLiteral("\n")); // the paragraph a table always follows
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(edit->textCursor().position(), table->cellAt(0, 0).firstPosition());
            QCOMPARE(caretLine(), QStringLiteral("Key, Ends here. x\n"));
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(edit, Qt::Key_Right); // letter by letter, into the next cell
            QCOMPARE(edit->textCursor().position(), table->cellAt(0, 1).firstPosition());
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(edit->textCursor().position(), table->cellAt(1, 0).firstPosition());
            QCOMPARE(caretLine(), QStringLiteral("c1 c2, d\n"));
            QTest::keyClick(edit, Qt::Key_Down);
            QCOMPARE(caretLine(), QStringLiteral("After the picture.\n"));
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(edit->textCursor().position(), table->cellAt(1, 0).firstPosition());
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(edit->textCursor().position(), table->cellAt(0, 0).firstPosition());
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(caretLine(), QStringLiteral("\n"));
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(caretLine(), QStringLiteral("and after the break.\n"));
            QTest::keyClick(edit, Qt::Key_Down);
            QTest::keyClick(edit, Qt::Key_Down);
            QTest::keyClick(edit, Qt::Key_Tab); // leaves the text from inside the table too
            QCOMPARE(QApplication::focusWidget(), part<QPushButton>(window, "PrintButton"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QCOMPARE(result, 0);
    }

    // A picture is shown at the size the file gives it while it fits the view; past the view's
    // width it is shown as wide as the lines, past twice the view's height as tall as that, its
    // shape kept, and it follows the window when it is resized.
    void picturesFitTheView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("fits") << QSize(96, 48);
        QTest::newRow("wider than the view") << QSize(4000, 2000);
        QTest::newRow("taller than twice the view") << QSize(50, 5000);
    }

    void picturesFitTheView()
    {
        QFETCH(QSize, size);
        writeFile("README.RTF", pictureRtf(size));
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        // The caret, drawn before the picture, would cover its first column.
        part<QPushButton>(window, "OKButton")->setFocus();
        for (const QSize windowSize : {QSize(394, 331), QSize(640, 480), QSize(300, 600), QSize(300, 331)}) {
            window.resize(windowSize);
            QTRY_COMPARE(edit->document()->textWidth(), qreal(edit->viewport()->width()));
            const qreal lineWidth = edit->viewport()->width() - 2 * edit->document()->documentMargin();
            const qreal scale =
                std::min({1.0, lineWidth / size.width(), 2.0 * edit->viewport()->height() / size.height()});
            const QRectF shown = pictureRect(*edit);
            const QString sizes = QStringLiteral("%1 x %2 in a %3 x %4 view")
                                      .arg(shown.width())
                                      .arg(shown.height())
                                      .arg(edit->viewport()->width())
                                      .arg(edit->viewport()->height());
            QVERIFY2(qAbs(shown.width() - size.width() * scale) <= 1, qPrintable(sizes));
            QVERIFY2(qAbs(shown.height() - size.height() * scale) <= 1, qPrintable(sizes));
            // What the player sees: the picture as wide as the view lets it be, from its left edge.
            const QRect red = redOnScreen(*edit);
            QVERIFY2(qAbs(red.width() - shown.width()) <= 1, qPrintable(sizes));
            QCOMPARE(red.left(), qRound(shown.left()));
        }
    }

    // Every show reads the file again; once it is gone, Print does nothing though the old text
    // is still on screen, and the next show has the one line in plain text.
    void followsTheFileBetweenShows()
    {
        TForm4 window(printer);
        window.show();
        // The pointer is used through all the shows below: the edit stays, and its document is
        // what changes.
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        QCOMPARE(edit->toPlainText(), notFound);
        window.hide();

        writeFile("README.RTF", sampleRtf);
        window.show();
        QVERIFY(edit->toPlainText().startsWith(QStringLiteral("Bold heading")));
        // The file goes while its text is on screen, so Print has to look for it at the click
        // instead of relying on what the show found.
        QVERIFY(QFile::remove("README.RTF"));
        QTest::mouseClick(part<QPushButton>(window, "PrintButton"), Qt::LeftButton);
        QVERIFY(printer.jobs.isEmpty());
        QVERIFY(edit->toPlainText().startsWith(QStringLiteral("Bold heading")));
        window.hide();

        window.show();
        QCOMPARE(edit->toPlainText(), notFound);
        // Bold type or colour left over from the earlier document would show up here.
        QVERIFY(!hasBold(*edit->document()));
        QVERIFY(!hasForeground(*edit->document()));
        // Old documents do not pile up.
        QCOMPARE(edit->findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    void printErrorIsReportedAndWindowStays()
    {
        writeFile("README.RTF", sampleRtf);
        printer.failWith = "There is no printer to print on.";
        TForm4 window(printer);
        bool openAfterPrint = false;
        const int result = execWith(window, [&] {
            QTest::mouseClick(part<QPushButton>(window, "PrintButton"), Qt::LeftButton);
            // Read inside the modal loop, straight after the failed print: a visible window that
            // is no longer the modal one would not count as still open.
            openAfterPrint = window.isVisible() && QApplication::activeModalWidget() == &window;
            QTest::mouseClick(part<QPushButton>(window, "OKButton"), Qt::LeftButton);
        });
        // The whole list is compared, so a second report of the same error would fail as well.
        QCOMPARE(reporter.messages, QStringList{QStringLiteral("There is no printer to print on.")});
        QVERIFY(openAfterPrint);
        QCOMPARE(result, 1);
    }

    // The help document that comes with the game: read cleanly and fits the window's width.
    void shippedHelpDocument()
    {
        const QString source = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data/README.RTF";
        QVERIFY2(QFile::copy(source, "README.RTF"), qPrintable(source));
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        const QString text = edit->toPlainText();
        for (const QChar syntax : {QChar('\\'), QChar('{'), QChar('}')})
            QVERIFY2(!text.contains(syntax),
                     qPrintable(QStringLiteral("RTF syntax left in the text: ") + syntax));
        qsizetype at = 0;
        for (const char *phrase :
             {"four pegs", "right click", "Black", "Press F2", "Top 20", "tulpex.dat", "Sounds"}) {
            const qsizetype found = text.indexOf(QLatin1String(phrase), at);
            QVERIFY2(found >= 0, phrase);
            at = found;
        }
        QVERIFY(hasBold(*edit->document()));
        QVERIFY(hasForeground(*edit->document()));
        bool hasTable = false;
        for (const QTextFrame *frame : edit->document()->rootFrame()->childFrames())
            hasTable = hasTable || qobject_cast<const QTextTable *>(frame);
        QVERIFY(hasTable);
        QVERIFY2(edit->document()->idealWidth() <= edit->viewport()->width(),
                 qPrintable(QString::number(edit->document()->idealWidth())));
    }

    // On a dark desktop the help keeps its own white page, so the coloured headings the document
    // was written with stay readable; the window's frame and buttons stay the desktop's.
    void darkDesktopKeepsThePaper()
    {
        const QPalette desktop = QApplication::palette();
        QPalette dark;
        for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                           {QPalette::WindowText, QColor(230, 230, 230)},
                                           {QPalette::Base, QColor(42, 42, 42)},
                                           {QPalette::AlternateBase, QColor(66, 66, 66)},
                                           {QPalette::Text, QColor(230, 230, 230)},
                                           {QPalette::Button, QColor(53, 53, 53)},
                                           {QPalette::ButtonText, QColor(230, 230, 230)}})
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });

        const QString source = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data/README.RTF";
        QVERIFY2(QFile::copy(source, "README.RTF"), qPrintable(source));
        TForm4 window(printer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = part<QTextEdit>(window, "RichEdit1");
        auto *ok = part<QPushButton>(window, "OKButton");
        QVERIFY(edit && ok);
        QCOMPARE(ok->palette().color(QPalette::Button), dark.color(QPalette::Button));
        QCOMPARE(window.palette().color(QPalette::Window), dark.color(QPalette::Window));

        const QImage shot = edit->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb page = shot.pixel(1, 1); // inside the document's margin
        QCOMPARE(QColor(page), QColor(Qt::white));
        // Every coloured line in view: its strongest pixel against the page.
        QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
        int judged = 0;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            bool coloured = false;
            for (auto it = block.begin(); !it.atEnd(); ++it)
                coloured = coloured || it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush);
            const QRect rect = layout->blockBoundingRect(block).toAlignedRect() & shot.rect();
            if (!coloured || rect.isEmpty() || block.text().trimmed().isEmpty())
                continue;
            double best = 1;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    best = std::max(best, contrast(shot.pixel(x, y), page));
            QVERIFY2(best >= 4.5,
                     qPrintable(QStringLiteral("\"%1\" at %2:1").arg(block.text()).arg(best, 0, 'f', 2)));
            ++judged;
        }
        QVERIFY2(judged >= 2, "the title and a heading are in view");
    }

    // No print service at all: the real printer says so instead of dropping the job.
    void systemPrinterWithoutService()
    {
        // Takes away the environment's choice of a default printer and points CUPS at a socket
        // that does not exist, before the printer object is made. The changes last for the rest of
        // the process, so a test added after this one would see them too.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        qputenv("CUPS_SERVER", QFile::encodeName(dir->filePath("no-cupsd.sock")));
        QTextDocument document(QStringLiteral("Some help"));
        SystemPrinter systemPrinter;
        try {
            systemPrinter.print(document, QStringLiteral("README.RTF"));
            QFAIL("printed without a printer");
        } catch (const PrintError &e) {
            // True when the message has at least one character: an empty text would give the
            // player an error without a reason.
            QVERIFY(*e.what());
        }
    }
};

// Makes the QApplication that the widgets need and runs the slots in the order they are declared.
// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
