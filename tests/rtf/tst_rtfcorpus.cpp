// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Real RTF files written by word processors (shared/corpus/rtf), each read in place and checked against
// another converter's expected document: the visible words in order, nothing hidden shown, the
// formatting of each word, the tables and the images.
//
// Relaxed on purpose: footnotes are shown after the body (their words are expected after the body's
// words); headings, list structure, bookmarks, link targets and metadata are not checked (the reader
// keeps list numbers as text and opens no links); image alt text is not expected as text.

#include "nativedoc.h"
#include "platform/rtf/docbound.h"
#include "platform/rtf/rtfreader.h"
#include "textdoc.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

QString corpusDir()
{
    const QString source = qEnvironmentVariable("QUOLIP_SOURCE_DIR");
    return source.isEmpty() ? QString()
                            : QDir::cleanPath(QDir(source).absoluteFilePath("../shared/corpus/rtf"));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document's text as shown: \caps text in capitals. Positions are document positions.
QString visibleText(const QTextDocument &doc)
{
    QString text = doc.toPlainText();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontCapitalization() == QFont::AllUppercase)
                text.replace(f.position(), f.length(), f.text().toUpper());
        }
    }
    return text;
}

QString normalized(QString word)
{
    return word.replace(QChar::Nbsp, ' ');
}

QString missingStyles(const QTextCharFormat &f, unsigned styles)
{
    QStringList missing;
    if ((styles & native::Strong) && f.fontWeight() < QFont::Bold)
        missing << "Strong";
    if ((styles & native::Emph) && !f.fontItalic())
        missing << "Emph";
    if ((styles & native::Underline) && f.underlineStyle() == QTextCharFormat::NoUnderline)
        missing << "Underline";
    if ((styles & native::Strikeout) && !f.fontStrikeOut())
        missing << "Strikeout";
    if ((styles & native::Superscript) && f.verticalAlignment() != QTextCharFormat::AlignSuperScript)
        missing << "Superscript";
    if ((styles & native::Subscript) && f.verticalAlignment() != QTextCharFormat::AlignSubScript)
        missing << "Subscript";
    if ((styles & native::SmallCaps) && f.fontCapitalization() != QFont::SmallCaps)
        missing << "SmallCaps";
    return missing.join(',');
}

// Images whose picture the reader could decode.
QList<QTextImageFormat> images(const QTextDocument &doc)
{
    QList<QTextImageFormat> found;
    for (const QTextImageFormat &f : imagesOf(doc)) {
        if (doc.resource(QTextDocument::ImageResource, QUrl(f.name())).userType() == QMetaType::QImage)
            found << f;
    }
    return found;
}

} // namespace

class TestRtfCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpus_data();
    void corpus();
};

// Without a corpus nothing is checked: the whole test says so as skipped, not as passed.
void TestRtfCorpus::initTestCase()
{
    const QString dir = corpusDir();
    if (dir.isEmpty() || !QDir(dir).exists())
        QSKIP(qPrintable("no RTF corpus at " +
                         (dir.isEmpty() ? "$QUOLIP_SOURCE_DIR/../shared/corpus/rtf" : dir)));
    if (QDir(dir).entryList({"*.rtf"}, QDir::Files).isEmpty())
        QSKIP("the RTF corpus folder has no .rtf files");
}

void TestRtfCorpus::corpus_data()
{
    QTest::addColumn<QString>("rtfPath");
    const QString dir = corpusDir();
    const QStringList files = QDir(dir).entryList({"*.rtf"}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << QDir(dir).absoluteFilePath(f);
}

void TestRtfCorpus::corpus()
{
    QFETCH(QString, rtfPath);
    const QByteArray rtfData = readFile(rtfPath);
    QVERIFY(!rtfData.isEmpty());
    QString nativePath = rtfPath;
    nativePath.replace(QRegularExpression("\\.rtf$"), ".native");
    const native::Expected expected = native::parse(QString::fromUtf8(readFile(nativePath)));
    QVERIFY2(expected.error.isEmpty(), qPrintable(expected.error));

    QTextDocument doc;
    rtf::read(rtfData, doc);
    // The help window's bound leaves a word processor's document whole.
    QVERIFY(!docbound::fit(doc, QStringLiteral("cut")));
    const QString text = visibleText(doc);
    QCOMPARE(text.size(), doc.characterCount() - 1); // positions in `text` are document positions

    // The words in order, the body's first and then the footnotes' (shown after the body); each with
    // the formatting the expected document gives it.
    qsizetype from = 0;
    for (bool notes : {false, true}) {
        for (const native::Word &w : expected.words) {
            if (w.inNote != notes)
                continue;
            const QString word = normalized(w.text);
            const qsizetype at = text.indexOf(word, from);
            QVERIFY2(at >= 0,
                     qPrintable(
                         QString("\"%1\" not found after offset %2 in:\n%3").arg(word).arg(from).arg(text)));
            for (qsizetype p = at; p < at + word.size(); ++p) {
                QTextCursor c(&doc);
                c.setPosition(int(p) + 1);
                const QString missing = missingStyles(c.charFormat(), w.styles);
                QVERIFY2(missing.isEmpty(), qPrintable(QString("\"%1\" is not %2").arg(word, missing)));
            }
            from = at + word.size();
        }
    }

    // Nothing that is not part of the visible document: hidden text, fallbacks, font names, styles...
    // Words of five letters or more (shorter ones are list numbers and such) must be expected text;
    // the expected words are run together, as "x" "superscript" are shown as "xsuperscript".
    QString allExpected;
    for (const native::Word &w : expected.words)
        allExpected += normalized(w.text);
    static const QRegularExpression longWord("\\p{L}{5,}");
    for (auto m = longWord.globalMatch(text); m.hasNext();) {
        const QString word = m.next().captured();
        QVERIFY2(allExpected.contains(word), qPrintable("unexpected text: " + word));
    }

    // Tables in pre-order with their rows and columns.
    const QList<QTextTable *> tables = tablesOf(doc.rootFrame());
    QCOMPARE(tables.size(), expected.tables.size());
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QCOMPARE(tables[i]->rows(), expected.tables[i].rows);
        QCOMPARE(tables[i]->columns(), expected.tables[i].columns);
    }

    // Images, at the expected size (inches at 96 pixels each).
    const QList<QTextImageFormat> found = images(doc);
    QCOMPARE(found.size(), expected.images.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (expected.images[i].isEmpty())
            continue;
        QVERIFY(qAbs(found[i].width() - expected.images[i].width() * 96) < 1);
        QVERIFY(qAbs(found[i].height() - expected.images[i].height() * 96) < 1);
    }
}

QTEST_MAIN(TestRtfCorpus)
#include "tst_rtfcorpus.moc"
