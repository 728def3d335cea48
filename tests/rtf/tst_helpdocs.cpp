// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The help in every language the game ships (data/README.<code>.RTF) reads whole with the game's own
// reader and has the shape of the English README.RTF: the same paragraphs with the same formatting,
// the same table and pictures. A section added to one document and forgotten in another fails here.
#include "platform/rtf/docbound.h"
#include "platform/rtf/rtfreader.h"
#include "textdoc.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

QString dataDir()
{
    return qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/data";
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a paragraph looks like, its words aside: where it sits, how it is set, and which runs of
// bold, italic, coloured or resized text it holds (in any order, as a translation may move them).
struct Shape
{
    QString place; // "body" or "cell r,c"
    int alignment = 0;
    qreal leftMargin = 0;
    qreal textIndent = 0;
    QStringList runs; // sorted
    int direction = Qt::LayoutDirectionAuto;
    QString text;

    bool operator==(const Shape &o) const
    {
        return place == o.place && alignment == o.alignment &&
               qFuzzyCompare(leftMargin + 1, o.leftMargin + 1) &&
               qFuzzyCompare(textIndent + 1, o.textIndent + 1) && runs == o.runs;
    }
    QString describe() const
    {
        return QString("%1, align %2, margin %3, indent %4, runs [%5]: \"%6\"")
            .arg(place)
            .arg(alignment)
            .arg(leftMargin)
            .arg(textIndent)
            .arg(runs.join("; "), text.left(60));
    }
};

QString runKind(const QTextCharFormat &f, qreal bodySize)
{
    QStringList kind;
    if (f.fontWeight() >= QFont::Bold)
        kind << "bold";
    if (f.fontItalic())
        kind << "italic";
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        kind << f.foreground().color().name();
    if (f.hasProperty(QTextFormat::FontPointSize) && !qFuzzyCompare(f.fontPointSize(), bodySize))
        kind << QString::number(f.fontPointSize()) + "pt";
    return kind.join(' ');
}

QList<Shape> shapesOf(const QTextDocument &doc)
{
    QList<Shape> shapes;
    const qreal bodySize = 10;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        Shape s;
        const QTextCursor at(b);
        if (QTextTable *t = at.currentTable()) {
            const QTextTableCell cell = t->cellAt(at);
            s.place = QString("cell %1,%2").arg(cell.row()).arg(cell.column());
        } else {
            s.place = "body";
        }
        const QTextBlockFormat format = b.blockFormat();
        s.alignment = int(format.alignment() & Qt::AlignHorizontal_Mask);
        // The margin on the side the lines start from.
        s.leftMargin =
            format.layoutDirection() == Qt::RightToLeft ? format.rightMargin() : format.leftMargin();
        s.textIndent = format.textIndent();
        s.direction = format.layoutDirection();
        s.text = b.text();
        // Runs of one kind, spaces between two runs of a kind joining them.
        QString last;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.text().trimmed().isEmpty())
                continue;
            const QString kind = runKind(f.charFormat(), bodySize);
            if (kind != last && !kind.isEmpty())
                s.runs << kind;
            last = kind;
        }
        std::sort(s.runs.begin(), s.runs.end());
        shapes << s;
    }
    return shapes;
}

struct Read
{
    bool whole = false;
    bool cut = false;
    QList<Shape> shapes;
    QList<QTextTable *> tables;
    int images = 0;
};

Read readDocument(const QByteArray &data, QTextDocument &doc)
{
    Read r;
    r.whole = rtf::read(data, doc);
    r.cut = docbound::fit(doc, QStringLiteral("cut"));
    r.shapes = shapesOf(doc);
    r.tables = tablesOf(doc.rootFrame());
    r.images = int(imagesOf(doc).size());
    return r;
}

// The translations of a Qt Linguist file, by source text; plural forms left out.
QMultiHash<QString, QString> translationsOf(const QString &tsPath)
{
    QMultiHash<QString, QString> found;
    QFile f(tsPath);
    if (!f.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&f);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            numerus = xml.attributes().value("numerus") == u"yes";
            source.clear();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation" && !numerus) {
            const QString text = xml.readElementText();
            if (!text.isEmpty())
                found.insert(source, text);
        }
    }
    return found;
}

QString plainWords(QString text)
{
    return text.replace(QChar::Nbsp, ' ').remove('&');
}

// `text` standing alone: "Be" is not found in "Beállítások".
QRegularExpression asWords(const QString &text)
{
    return QRegularExpression("(?<![\\p{L}\\p{N}])" + QRegularExpression::escape(text) +
                              "(?![\\p{L}\\p{N}])");
}

} // namespace

class TestHelpDocs : public QObject
{
    Q_OBJECT

private slots:
    void likeTheEnglish_data();
    void likeTheEnglish();
    void quotesTheGame_data();
    void quotesTheGame();
    void everyLanguageHasItsHelp();
};

void TestHelpDocs::likeTheEnglish_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(dataDir()).entryList({"README.*.RTF"}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable("no translated help in " + dataDir()));
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << f;
}

void TestHelpDocs::likeTheEnglish()
{
    QFETCH(QString, file);
    const QByteArray english = readFile(dataDir() + "/README.RTF");
    const QByteArray data = readFile(dataDir() + "/" + file);
    QVERIFY(!english.isEmpty());
    QVERIFY(!data.isEmpty());
    // Plain ASCII: every other letter is a Unicode escape, whatever code page a reader assumes.
    const auto nonAscii = std::find_if(data.begin(), data.end(), [](char c) { return c & 0x80; });
    QVERIFY2(nonAscii == data.end(),
             qPrintable(QString("a byte above 127 at offset %1").arg(nonAscii - data.begin())));

    QTextDocument englishDoc;
    Read want = readDocument(english, englishDoc);
    QTextDocument doc;
    Read got = readDocument(data, doc);
    QVERIFY(want.whole && !want.cut);
    QVERIFY2(got.whole, "the reader stopped early");
    QVERIFY2(!got.cut, "the help window would cut it");
    QVERIFY(!doc.toPlainText().contains(QRegularExpression("@[a-z0-9_]+@")));
    QVERIFY(!doc.toPlainText().contains(QChar::ReplacementCharacter));

    // A script without italics (Arabic) sets the English italics in bold.
    const bool noItalics = std::none_of(got.shapes.begin(), got.shapes.end(),
                                        [](const Shape &s) { return s.runs.join(' ').contains("italic"); });
    if (noItalics) {
        for (Shape &s : want.shapes) {
            s.runs.replaceInStrings(QRegularExpression("^(bold )?italic"), "bold");
            std::sort(s.runs.begin(), s.runs.end());
        }
    }
    for (qsizetype i = 0; i < std::min(want.shapes.size(), got.shapes.size()); ++i) {
        const Shape &w = want.shapes[i];
        const Shape &g = got.shapes[i];
        QVERIFY2(w == g, qPrintable(QString("paragraph %1 is\n  %2\nwhere the English is\n  %3")
                                        .arg(i)
                                        .arg(g.describe(), w.describe())));
        // A sentence left in English: anything longer than a key's name or a file name.
        if (w.text.count(' ') >= 3)
            QVERIFY2(g.text != w.text, qPrintable("not translated: " + w.text));
        QVERIFY2(
            w.text.trimmed().isEmpty() == g.text.trimmed().isEmpty(),
            qPrintable(
                QString("paragraph %1: \"%2\" where the English has \"%3\"").arg(i).arg(g.text, w.text)));
    }
    QCOMPARE(got.shapes.size(), want.shapes.size());
    // A right-to-left language runs so throughout, the key table included (an empty line, such as
    // the one Qt keeps before a table, runs no way at all).
    for (qsizetype i = 0; i < got.shapes.size(); ++i)
        QVERIFY2(got.shapes[i].text.isEmpty() || got.shapes[i].direction == got.shapes.first().direction,
                 qPrintable(QString("paragraph %1 runs the other way: ").arg(i) + got.shapes[i].describe()));

    QCOMPARE(got.tables.size(), want.tables.size());
    for (qsizetype i = 0; i < got.tables.size(); ++i) {
        QCOMPARE(got.tables[i]->rows(), want.tables[i]->rows());
        QCOMPARE(got.tables[i]->columns(), want.tables[i]->columns());
    }
    QCOMPARE(got.images, want.images);
}

void TestHelpDocs::quotesTheGame_data()
{
    likeTheEnglish_data();
    QTest::newRow("README.RTF") << QStringLiteral("README.RTF");
}

// The menu items and button faces the help names are the ones the game shows in that language.
void TestHelpDocs::quotesTheGame()
{
    QFETCH(QString, file);
    static const QRegularExpression named("^README\\.(.+)\\.RTF$");
    const QString code = named.match(file).captured(1);
    const QString tsPath = qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/translations/quolip_" + code + ".ts";
    const QMultiHash<QString, QString> translations = translationsOf(tsPath);
    if (!code.isEmpty() && translations.isEmpty())
        QSKIP(qPrintable("no translations in " + tsPath));

    QTextDocument doc;
    QVERIFY(rtf::read(readFile(dataDir() + "/" + file), doc));
    const QString text = plainWords(doc.toPlainText());
    static const QStringList quoted = {"&File",
                                       "&New Game",
                                       "&Top 20",
                                       "E&xit",
                                       "&Options",
                                       "&Sounds",
                                       "ON",
                                       "OFF",
                                       "Peg symbols",
                                       "Practice aids",
                                       "&Hint",
                                       "&Help",
                                       "Print",
                                       "Place your buttons !",
                                       "Let's try this one!",
                                       "Press F2"};
    QStringList missing;
    for (const QString &source : quoted) {
        const QStringList shown = code.isEmpty() ? QStringList{source} : translations.values(source);
        QVERIFY2(!shown.isEmpty(),
                 qPrintable(QString("%1 has no translation of \"%2\"").arg(tsPath, source)));
        if (std::none_of(shown.begin(), shown.end(),
                         [&](const QString &t) { return text.contains(asWords(plainWords(t))); }))
            missing << QString("\"%1\" (%2)").arg(plainWords(shown.first()), source);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("the help does not name the game's " + missing.join(", ")));
}

void TestHelpDocs::everyLanguageHasItsHelp()
{
    const QDir translations(qEnvironmentVariable("QUOLIP_SOURCE_DIR") + "/translations");
    const QStringList ts = translations.entryList({"quolip_*.ts"}, QDir::Files, QDir::Name);
    if (ts.isEmpty())
        QSKIP(qPrintable("no translations in " + translations.path()));
    QStringList missing;
    for (QString name : ts) {
        const QString help = "README." + name.remove("quolip_").remove(".ts") + ".RTF";
        if (!QFile::exists(dataDir() + "/" + help))
            missing << help;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("no help document " + missing.join(", ")));
}

QTEST_MAIN(TestHelpDocs)
#include "tst_helpdocs.moc"
