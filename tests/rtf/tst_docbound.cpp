// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The bound on what a help document may cost Qt's layout: documents a person writes pass whole,
// the ones that froze the game are cut where the bound is reached, with one plain line after.
#include "hostiledocs.h"
#include "platform/rtf/docbound.h"
#include "platform/rtf/picturefit.h"
#include "platform/rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString note = QStringLiteral("The rest is left out.");

QByteArray rtfOf(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "}";
}

QByteArray repeat(const QByteArray &part, int times)
{
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += part;
    return all;
}

QList<QTextTable *> tablesOf(const QTextDocument &document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables.append(table);
    return tables;
}

int tableDepth(QTextFrame *frame)
{
    int deepest = 0;
    for (QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, tableDepth(child));
    return deepest + (qobject_cast<QTextTable *>(frame) ? 1 : 0);
}

} // namespace

class TestDocBound : public QObject
{
    Q_OBJECT

private slots:
    void bound_data();
    void bound();
    void ceilingHoldsAtAnyWidth_data();
    void ceilingHoldsAtAnyWidth();
    void shippedHelpIsWhole();
    void tableIsCutAtARow();
    void readingStopsPastTheBound_data();
    void readingStopsPastTheBound();
};

void TestDocBound::bound_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("cut");
    const QByteArray words =
        repeat("Drag a colour from the tray onto a slot of the current row. ", 20) + "\\par ";
    QTest::newRow("a long help text") << rtfOf(repeat(words, 100)) << false; // 60 pages
    QTest::newRow("headings at 72 pt") << rtfOf(repeat("{\\fs144 Heading}\\par " + words, 100)) << false;
    QTest::newRow("a long address") << rtfOf("see " + QByteArray(2000, 'x') + "\\par ") << false;
    QTest::newRow("a table") << rtfOf(repeat("\\trowd\\cellx2000\\cellx4000\\intbl 1\\cell Red\\cell\\row ",
                                             200))
                             << false;
    QTest::newRow("pictures") << hostile::manyPictures(20) << false;
    QTest::newRow("17,000 letters at 400 pt") << hostile::bigFontParagraph() << true;
    QTest::newRow("1,030 pictures of 8192 px") << hostile::manyPictures() << true;
    // Found by fuzzing: a line before a picture too wide for it is as tall as the picture.
    QTest::newRow("600 pictures of 8192 px between words") << hostile::manyPictures(600, "ab") << true;
    QTest::newRow("a 200,000 letter word") << rtfOf(QByteArray(200000, 'x')) << true;
    QTest::newRow("paragraphs with 22 inch spacing")
        << rtfOf(repeat("\\pard\\sb31680\\sa31680 x\\par ", 20000)) << true;
    QTest::newRow("a million words") << rtfOf(repeat("abc ", 250000)) << true;
}

void TestDocBound::bound()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, cut);
    QTextDocument original;
    rtf::read(rtf, original);
    QTextDocument document;
    rtf::read(rtf, document);

    QCOMPARE(docbound::fit(document, note), cut);
    const QString text = document.toPlainText();
    if (!cut) {
        QCOMPARE(text, original.toPlainText());
        QCOMPARE(document.toHtml(), original.toHtml());
        return;
    }
    // What is kept is the beginning of the document, as it was, and the note follows in plain text.
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.text(), note);
    QVERIFY(!last.charFormat().hasProperty(QTextFormat::FontPointSize));
    QVERIFY(!last.begin().fragment().charFormat().hasProperty(QTextFormat::FontPointSize));
    const QString kept = text.left(text.size() - note.size()).chopped(1);
    QVERIFY(!kept.isEmpty());
    QVERIFY(original.toPlainText().startsWith(kept));
    // Within reach of Qt's layout (2^23 px) however narrow the window.
    for (const qreal width : {360.0, 20.0}) {
        document.setTextWidth(width);
        const qreal height = document.documentLayout()->documentSize().height();
        QVERIFY2(height < (1 << 22), qPrintable(QString::number(height)));
    }
}

// Whatever the document, what fit() keeps lays out within the height it promises, with pictures
// at their own size (as printed) or fitted to the view, from a window one letter wide to the help's.
void TestDocBound::ceilingHoldsAtAnyWidth_data()
{
    using hostile::Arrangement;
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("depth"); // of the tables the document makes
    QTest::newRow("100 runs, each before a picture") << hostile::runsBeforePictures() << 0;
    QTest::newRow("a run before a picture in a cell") << hostile::runBeforePictureInCell() << 1;
    QTest::newRow("2,601 letters before a picture") << hostile::lettersBeforePicture() << 0;
    const struct
    {
        const char *name;
        Arrangement arrangement;
    } arrangements[] = {{"runs before pictures", Arrangement::RunBefore},
                        {"runs after pictures", Arrangement::RunAfter},
                        {"runs between pictures", Arrangement::RunsBetween}};
    for (const auto &a : arrangements) {
        for (const int depth : {0, 1, 16}) {
            QTest::addRow("%s, %d tables deep", a.name, depth)
                << hostile::runsAndPictures(a.arrangement, depth, depth > 1 ? 100 : 2000) << depth;
        }
    }
}

void TestDocBound::ceilingHoldsAtAnyWidth()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, depth);
    QTextDocument document;
    const bool whole = rtf::read(rtf, document);
    QCOMPARE(tableDepth(document.rootFrame()), depth);
    docbound::fit(document, note, !whole);
    PictureFit fitted;
    fitted.setMaxHeight(600);
    for (const bool fitPictures : {false, true}) {
        std::unique_ptr<QTextDocument> copy(document.clone());
        if (fitPictures)
            fitted.install(*copy);
        for (const qreal width : {40.0, 100.0, 200.0, 360.0}) {
            copy->setTextWidth(width);
            const qreal height = copy->documentLayout()->documentSize().height();
            QVERIFY2(height <= docbound::Limits().height,
                     qPrintable(QStringLiteral("%1 px at width %2").arg(height).arg(width)));
        }
    }
}

// The help documents that come with the game, in every language, pass whole.
void TestDocBound::shippedHelpIsWhole()
{
    const QDir data(qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data");
    const QStringList names = data.entryList({QStringLiteral("README*.RTF")}, QDir::Files);
    QVERIFY(names.contains(QStringLiteral("README.RTF")));
    for (const QString &name : names) {
        QFile file(data.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        rtf::read(file.readAll(), document);
        const QString before = document.toHtml();
        QVERIFY2(!docbound::fit(document, note), qPrintable(name));
        QCOMPARE(document.toHtml(), before);
    }
}

// The rows that fit stay, the table stays whole around them, and the note comes after it.
void TestDocBound::tableIsCutAtARow()
{
    QTextDocument document;
    rtf::read(
        rtfOf("Before\\par " +
              repeat("\\trowd\\cellx2000\\cellx4000\\intbl " + QByteArray(50, 'y') + "\\cell z\\cell\\row ",
                     3000) +
              "After\\par "),
        document);
    QCOMPARE(tablesOf(document).size(), 1);
    QVERIFY(docbound::fit(document, note));
    const QList<QTextTable *> tables = tablesOf(document);
    QCOMPARE(tables.size(), 1);
    QVERIFY(tables[0]->rows() > 10);
    QVERIFY(tables[0]->rows() < 3000);
    QCOMPARE(tables[0]->columns(), 2);
    const QTextTableCell lastCell = tables[0]->cellAt(tables[0]->rows() - 1, 1);
    QCOMPARE(QTextCursor(lastCell.firstCursorPosition()).block().text(), QStringLiteral("z"));
    QCOMPARE(document.lastBlock().text(), note);
    QVERIFY(!document.toPlainText().contains(QStringLiteral("After")));
    QVERIFY(document.begin().text().startsWith(QStringLiteral("Before")));
}

// A large file is read only a little past what the bound keeps, footnotes included, and the
// bound then cuts it.
void TestDocBound::readingStopsPastTheBound_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("paragraphs") << rtfOf(repeat("abcdefgh\\par ", 60000));
    QTest::newRow("empty paragraphs") << rtfOf(repeat("\\par ", 400000));
    QTest::newRow("footnotes") << rtfOf(repeat("x{\\footnote abcdefgh\\par}", 40000));
    QTest::newRow("table rows") << rtfOf(repeat("\\trowd\\cellx100\\intbl y\\cell\\row ", 10000));
}

void TestDocBound::readingStopsPastTheBound()
{
    QFETCH(QByteArray, rtf);
    const long long limit = docbound::Limits().characters;
    QTextDocument document;
    QVERIFY(!rtf::read(rtf, document, limit));
    QVERIFY2(document.characterCount() < limit + limit / 4,
             qPrintable(QString::number(document.characterCount())));
    QVERIFY(docbound::fit(document, note, true));
    QCOMPARE(document.lastBlock().text(), note);

    // Read whole, the same file has far more.
    QTextDocument whole;
    QVERIFY(rtf::read(rtf, whole));
    QVERIFY(whole.characterCount() > 2 * limit || whole.blockCount() > 2 * document.blockCount());
}

QTEST_MAIN(TestDocBound)
#include "tst_docbound.moc"
