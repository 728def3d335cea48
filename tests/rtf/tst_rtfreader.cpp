// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The RTF reader as a table of small cases: each control word family, code pages, \u, nesting,
// tables, pictures, and broken input.

#include "platform/rtf/rtfreader.h"
#include "textdoc.h"

#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QtTest>

namespace {

// Feeds RTF byte strings to rtf::read() and checks the QTextDocument that comes out: its plain
// text, formats, tables, images and undo state. Many inputs are a short body wrapped by rtfDoc(),
// so a font or colour number means the same in each of those. A _data slot lists inputs with their
// expected results, and the slot of the same name reads one row and compares. Formats are looked
// up by a word and a property name, tables are flattened to a bracketed string by describe(), and
// pictures are encoded at run time by imageHex(). Some tests read several times into one document,
// which relies on read() replacing what was there.
QString plainText(const QByteArray &rtf)
{
    QTextDocument doc;
    rtf::read(rtf, doc);
    return doc.toPlainText();
}

// The format of `word`, checked to be one format over the whole word.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    // Takes the first match, so a test's word must not occur earlier in its text.
    const QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) {
        qWarning() << "not found:" << word << "in" << doc.toPlainText();
        return {};
    }
    // A cursor needs a non-const document; it is used here for reading formats, not for editing.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    // charFormat() of a cursor describes the character before its position, so start + 1 gives the
    // format of the word's first character.
    c.setPosition(found.selectionStart() + 1);
    const QTextCharFormat first = c.charFormat();
    // Continues with the second character and includes selectionEnd(), the position just after the
    // last one. For a one-letter word the loop does not run.
    for (int p = found.selectionStart() + 2; p <= found.selectionEnd(); ++p) {
        c.setPosition(p);
        if (c.charFormat() != first) {
            qWarning() << "format changes inside" << word;
            return {};
        }
    }
    return first;
}

// Enum values are returned as int, because the rows hold their expected values as int too. A name
// not listed here gives an invalid QVariant.
QVariant charProperty(const QTextCharFormat &f, const QString &what)
{
    if (what == "bold")
        return f.fontWeight() >= QFont::Bold;
    if (what == "italic")
        return f.fontItalic();
    if (what == "underline")
        return int(f.underlineStyle());
    if (what == "strike")
        return f.fontStrikeOut();
    if (what == "valign")
        return int(f.verticalAlignment());
    if (what == "caps")
        return int(f.fontCapitalization());
    if (what == "size")
        return f.fontPointSize();
    if (what == "families")
        return f.fontFamilies().toStringList();
    // No brush becomes an invalid QColor, which keeps "automatic colour" apart from an explicit
    // black.
    if (what == "fg")
        return f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color();
    if (what == "bg")
        return f.background().style() == Qt::NoBrush ? QColor() : f.background().color();
    return {};
}

// An invalid QVariant means "not a paragraph property", and formats() then asks charProperty(). A
// name used in both functions would therefore always be answered here.
QVariant blockProperty(const QTextBlockFormat &f, const QString &what)
{
    // Masks out the vertical flags so that the value compares equal to a single horizontal one.
    if (what == "align")
        return int(f.alignment() & Qt::AlignHorizontal_Mask);
    if (what == "left")
        return f.leftMargin();
    if (what == "right")
        return f.rightMargin();
    if (what == "indent")
        return f.textIndent();
    if (what == "top")
        return f.topMargin();
    if (what == "bottom")
        return f.bottomMargin();
    if (what == "direction")
        return int(f.layoutDirection());
    if (what == "pagebreak")
        return int(f.pageBreakPolicy());
    return {};
}

// "{[A|B][C|D]}" for a 2x2 table; paragraphs of a cell are joined by '/', empty ones left out.
QString describe(QTextFrame::iterator it);

// Calls describe() for each cell, which calls back here for a table inside the cell, so nested
// tables appear as nested braces.
QString describeTable(QTextTable *t)
{
    QString s = "{";
    for (int r = 0; r < t->rows(); ++r) {
        s += '[';
        for (int c = 0; c < t->columns(); ++c) {
            if (c > 0)
                s += '|';
            s += describe(t->cellAt(r, c).begin());
        }
        s += ']';
    }
    return s + '}';
}

// Walks the direct children of a frame. QTextDocument keeps a block before and after each table,
// often an empty one, and without the isEmpty() check those would add stray '/' separators.
QString describe(QTextFrame::iterator it)
{
    QStringList parts;
    for (; !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            parts << describeTable(table);
        else if (const QString text = it.currentBlock().text().trimmed(); !text.isEmpty())
            parts << text;
    }
    return parts.join('/');
}

// Returns the picture as hex digits, the form in which \pict holds its data by default. images()
// expects decoded pictures of the default 4x3 size.
QByteArray imageHex(const char *format, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toHex();
}

// Raw bytes for the \bin case. That row calls this twice, once for the length and once for the
// data, so the encoder has to give the same bytes each time.
QByteArray imageBytes(const char *format)
{
    return QByteArray::fromHex(imageHex(format));
}

// A PNG header that claims a huge image, with a valid checksum so only the size stops it.
QByteArray hugePngHex()
{
    // Bitwise CRC-32, as PNG uses it. 0u - (crc & 1u) is all ones when the low bit is set and zero
    // otherwise, so the polynomial is applied without a branch. The quint8 cast matters where char
    // is signed: 60000 is 0xEA60, and a sign-extended 0xEA would disturb the upper bits.
    auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char ch : data) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // PNG stores its integers with the highest byte first: 60000 becomes 00 00 EA 60.
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
    const QByteArray ihdr = "IHDR" + be32(60000) + be32(60000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // 13 is the size of the chunk's data, 4 + 4 + 5 bytes. The checksum covers the chunk type and
    // the data but not the length, hence crc32(ihdr). At four bytes a pixel the claimed image
    // would need 14.4 GB.
    return (QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr))).toHex();
}

// A row of formats_data: the word's character or paragraph property `what` is `expected`.
void formatRow(const char *name, const QByteArray &rtf, const char *word, const char *what,
               const QVariant &expected)
{
    // The order of the values has to match the addColumn() calls in formats_data().
    QTest::newRow(name) << rtf << QString(word) << QString(what) << expected;
}

// The colour table starts with a bare ';', so entry 0 is empty (automatic), \cf1 is red and \cf2
// is blue. Font 0 is the default through \deff0, and font 2 carries a Cyrillic charset. An
// unbalanced brace in the body moves the end of the document.
QByteArray rtfDoc(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fmodern Courier New;}"
           "{\\f2\\fswiss\\fcharset204 Arial Cyr;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n" +
           body + "}";
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a _data slot before
// its partner. The names and types in QFETCH must match the addColumn() calls there, or the test
// fails at run time.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void formats_data();
    void formats();
    void fontFacesBounded();
    void tables_data();
    void tables();
    void tableLimits();
    void images_data();
    void images();
    void fieldsAreNotLinks();
    void replacesContent();
    void deepNesting_data();
    void deepNesting();
    void truncatedAtEveryByte_data();
    void truncatedAtEveryByte();
};

// The expected text is what toPlainText() returns, so paragraph ends and \line both appear as
// "\n".
void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Groups, escapes, breaks.
    QTest::newRow("plain") << rtfDoc("Hello world") << "Hello world";
    QTest::newRow("groups") << rtfDoc("a{b{c}}d") << "abcd";
    QTest::newRow("escapes") << rtfDoc("\\{x\\}\\\\") << "{x}\\";
    QTest::newRow("line breaks are not text") << rtfDoc("a\r\nb\nc") << "abc";
    QTest::newRow("par") << rtfDoc("a\\par b\\sect c") << "a\nb\nc";
    // The C++ literal yields a backslash followed by a real newline, which counts as \par, unlike
    // the bare newlines in the row above.
    QTest::newRow("backslash newline") << rtfDoc("a\\\nb") << "a\nb";
    QTest::newRow("line, tab, page") << rtfDoc("a\\line b\\tab c\\page d") << "a\nb\tc\nd";
    // \~ is a no-break space, which toPlainText() turns into an ordinary one, so the expected text
    // starts with a plain space.
    QTest::newRow("special characters")
        << rtfDoc("\\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
        << QString::fromUtf8(" \u00AD\u2011\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
    // One space after a control word belongs to the word. Of the two after \b0 the first is
    // dropped and the second is text.
    QTest::newRow("control word delimiter") << rtfDoc("\\b1 a\\b0  b") << "a b";

    // Code pages.
    QTest::newRow("cp1252 hex") << rtfDoc("\\'80\\'93\\'e9\\'ff") << QString::fromUtf8("€“éÿ");
    QTest::newRow("cp1252 literal bytes") << rtfDoc("caf\xe9") << QString::fromUtf8("café");
    QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}")
                                 << QString::fromUtf8("При");
    QTest::newRow("ansicpg1253") << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}")
                                 << QString::fromUtf8("αβ");
    // The charset of the current font selects the code page: the same kind of escape is Cyrillic
    // under \f2 and Western again after \f0.
    QTest::newRow("font charset") << rtfDoc("\\f2 \\'cf\\'f0\\'e8\\f0 \\'e9") << QString::fromUtf8("Приé");
    // In code page 932 the bytes 83 65 are one character, and 65 is written here as the plain
    // letter "e". The decoder has to keep a lead byte that came from \' until the next literal
    // byte arrives.
    QTest::newRow("cp932 with literal trail byte")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'83e}") << QString::fromUtf8("あテ");
    QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8e}") << QString::fromUtf8("é");
    // An unusable code page number does not lose the text: e9 still reads as é, as it does in code
    // page 1252.
    QTest::newRow("unknown code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg99999 \\'e9}") << QString::fromUtf8("é");
    QTest::newRow("symbol font bullet")
        << QByteArray("{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}{\\f3 \\'b7}}") << QString::fromUtf8("•");

    // \u and \uc.
    QTest::newRow("u with default uc1") << rtfDoc("\\u8364?x") << QString::fromUtf8("€x");
    QTest::newRow("uc0") << rtfDoc("{\\uc0\\u8364 x}") << QString::fromUtf8("€x");
    QTest::newRow("uc2 skips hex") << rtfDoc("{\\uc2\\u8364\\'80\\'80x}") << QString::fromUtf8("€x");
    QTest::newRow("negative u") << rtfDoc("\\u-3913?") << QString(QChar(0xF0B7));
    // The two halves are 65536 - 10179 = 0xD83D and 65536 - 8704 = 0xDE00, together U+1F600. The
    // "?" fallback between them is skipped and must not break the pair.
    QTest::newRow("surrogate pair") << rtfDoc("\\u-10179?\\u-8704?") << QString::fromUtf8("😀");
    // 55357 is 0xD83D, a high surrogate. No low one follows, so it is shown as U+FFFD.
    QTest::newRow("lone surrogate") << rtfDoc("\\u55357?x") << QString::fromUtf8("\uFFFDx");
    QTest::newRow("uc restored by group")
        << rtfDoc("{\\uc2{\\uc0\\u8364}\\u8364 abc}") << QString::fromUtf8("€€c");
    // The closing brace cancels what is left of the three characters to skip, so the x outside the
    // group is kept.
    QTest::newRow("fallback ends with group") << rtfDoc("{\\uc3\\u8364}x") << QString::fromUtf8("€x");
    QTest::newRow("upr and ud") << rtfDoc("{\\upr{ansi}{\\*\\ud{uni}}}") << "uni";

    // What is and is not shown.
    QTest::newRow("hidden group") << rtfDoc("a{\\v secret}b") << "ab";
    QTest::newRow("hidden toggled") << rtfDoc("a\\v secret\\v0 b") << "ab";
    QTest::newRow("skipped destinations")
        << rtfDoc("{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\*\\generator g;}"
                  "{\\header H}{\\footerr F}{\\*\\themedata 0102}{\\*\\listtable{\\list x}}x")
        << "x";
    // \* marks a destination that a reader may ignore if it does not know it. The next row has the
    // same word without \*, and there the text stays.
    QTest::newRow("unknown ignorable destination") << rtfDoc("{\\*\\foo bar}x") << "x";
    QTest::newRow("unknown word keeps text") << rtfDoc("{\\foo bar}x") << "barx";
    QTest::newRow("field shows its result")
        << rtfDoc("{\\field{\\*\\fldinst{HYPERLINK \"http://example.com\"}}{\\fldrslt{link}}}") << "link";
    QTest::newRow("pntext and listtext")
        << rtfDoc("{\\pntext 1.\\tab}A\\par{\\listtext\\bullet\\tab}B") << QString::fromUtf8("1.\tA\n•\tB");
    QTest::newRow("nonshppict skipped")
        << rtfDoc("{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\wmetafile8 0102 text}}x") << "x";
    // \chftn prints the note number both in the body and in the note. The note's text is held back
    // until the body ends and is set off by an empty paragraph.
    QTest::newRow("footnote after body")
        << rtfDoc("Main\\chftn{\\footnote\\pard{\\super\\chftn} Note.} text.") << "Main1 text.\n\n1 Note.";
    // The three bytes after the delimiting space are {, } and a backslash. They are skipped as raw
    // data, so the braces open no group and the b is plain text, not \b.
    QTest::newRow("bin skipped") << rtfDoc("a\\bin3 {}\\b") << "ab";
    QTest::newRow("after the document") << QByteArray("{\\rtf1 a}b") << "a";
    QTest::newRow("not rtf") << QByteArray("just text") << "just text";
    QTest::newRow("empty") << QByteArray() << "";

    // Broken input ends quietly with the text read so far.
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 a{\\b b") << "ab";
    // A closing brace with no open group is passed over and does not end the document.
    QTest::newRow("stray closing braces") << QByteArray("}}a{\\rtf1 b}") << "ab";
    QTest::newRow("truncated word") << QByteArray("{\\rtf1 a\\pa") << "a";
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 a\\'e") << "a";
    // Without two hex digits only the \' itself is dropped, and the characters after it are read
    // as text.
    QTest::newRow("malformed hex") << rtfDoc("a\\'zzb") << "azzb";
    QTest::newRow("backslash at end") << QByteArray("{\\rtf1 a\\") << "a";
    QTest::newRow("huge parameters") << rtfDoc(
                                            "\\fs99999999999999999999 a\\li-99999999999 b\\u99999999999 ?c")
                                     << "abc";
    // The skip count is larger than the group, so it eats "abc" and ends at the brace; the d is
    // shown.
    QTest::newRow("huge uc") << rtfDoc("{\\uc99999999999\\u8364 abc}d") << QString::fromUtf8("€d");
    // A length past the end of the input consumes all that is left, including the closing brace.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin99999999999 bcd}") << "a";
    QTest::newRow("negative bin") << rtfDoc("a\\bin-5 b") << "ab";
    QTest::newRow("long control word") << rtfDoc("\\" + QByteArray(100000, 'x') + " y") << "y";
    // The explicit length 3 carries the NUL and the b after it into the input.
    QTest::newRow("nul bytes") << rtfDoc(QByteArray("a\0b", 3)) << "ab";
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(plainText(rtf), expected);
}

// Each row names one property, which is looked up first among the paragraph properties and then
// among the character ones.
void TestRtfReader::formats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QVariant>("expected");

    // Character formats.
    formatRow("bold", rtfDoc("{\\b bold}"), "bold", "bold", true);
    formatRow("bold off", rtfDoc("{\\b\\b0 x}"), "x", "bold", false);
    formatRow("group restores", rtfDoc("{\\b a}b"), "b", "bold", false);
    formatRow("plain resets", rtfDoc("\\b\\i a\\plain b"), "b", "italic", false);
    formatRow("italic", rtfDoc("{\\i x}"), "x", "italic", true);
    formatRow("underline", rtfDoc("{\\ul x}"), "x", "underline", int(QTextCharFormat::SingleUnderline));
    formatRow("ulnone", rtfDoc("{\\ul\\ulnone x}"), "x", "underline", int(QTextCharFormat::NoUnderline));
    formatRow("ulwave", rtfDoc("{\\ulwave x}"), "x", "underline", int(QTextCharFormat::WaveUnderline));
    formatRow("strike", rtfDoc("{\\strike x}"), "x", "strike", true);
    formatRow("scaps", rtfDoc("{\\scaps x}"), "x", "caps", int(QFont::SmallCaps));
    formatRow("caps", rtfDoc("{\\caps x}"), "x", "caps", int(QFont::AllUppercase));
    formatRow("super", rtfDoc("{\\super x}"), "x", "valign", int(QTextCharFormat::AlignSuperScript));
    formatRow("sub", rtfDoc("{\\sub x}"), "x", "valign", int(QTextCharFormat::AlignSubScript));
    formatRow("nosupersub", rtfDoc("{\\super\\nosupersub x}"), "x", "valign",
              int(QTextCharFormat::AlignNormal));
    // A raised baseline is shown as superscript; the amount of 6 half-points does not appear in
    // the checked format.
    formatRow("up", rtfDoc("{\\up6 x}"), "x", "valign", int(QTextCharFormat::AlignSuperScript));
    formatRow("fs half-points", rtfDoc("{\\fs30 x}"), "x", "size", 15.0);
    formatRow("default size", rtfDoc("x"), "x", "size", 12.0);
    // The size stops at 1638 points, however large the parameter is.
    formatRow("huge fs clamped", rtfDoc("{\\fs99999999 x}"), "x", "size", 1638.0);
    // The family word of the font table adds a generic fallback after the name: \fmodern gives
    // monospace, \froman serif and \fswiss sans-serif.
    formatRow("font", rtfDoc("{\\f1 x}"), "x", "families", QStringList{"Courier New", "monospace"});
    formatRow("default font", rtfDoc("x"), "x", "families", QStringList{"Times New Roman", "serif"});
    // A font number that is not in the table gives an empty family list, not the default font.
    formatRow("unknown font", rtfDoc("{\\f9 x}"), "x", "families", QStringList{});
    // This font table lists its font directly, without a group around each entry.
    formatRow("cocoa font table", QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}\\f0 x}"),
              "x", "families", QStringList{"Helvetica", "sans-serif"});
    formatRow("cf", rtfDoc("{\\cf1 x}"), "x", "fg", QVariant(QColor(255, 0, 0)));
    formatRow("cf0 automatic", rtfDoc("{\\cf0 x}"), "x", "fg", QVariant(QColor()));
    formatRow("cb", rtfDoc("{\\cb2 x}"), "x", "bg", QVariant(QColor(0, 0, 255)));
    formatRow("highlight", rtfDoc("{\\highlight1 x}"), "x", "bg", QVariant(QColor(255, 0, 0)));
    formatRow("colour out of range", rtfDoc("{\\cf99 x}"), "x", "fg", QVariant(QColor()));

    // Paragraph formats.
    formatRow("qc", rtfDoc("\\qc x\\par"), "x", "align", int(Qt::AlignHCenter));
    formatRow("qr", rtfDoc("\\qr x\\par"), "x", "align", int(Qt::AlignRight));
    formatRow("qj", rtfDoc("\\qj x\\par"), "x", "align", int(Qt::AlignJustify));
    formatRow("ql", rtfDoc("\\qc\\ql x\\par"), "x", "align", int(Qt::AlignLeft));
    // A paragraph takes the properties in force when it ends, so \qc counts even after the text.
    formatRow("set after the text", rtfDoc("x\\qc\\par"), "x", "align", int(Qt::AlignHCenter));
    formatRow("pard resets", rtfDoc("\\qc a\\par\\pard x\\par"), "x", "align", int(Qt::AlignLeft));
    // The last paragraph has no \par and must still get its format when the input ends.
    formatRow("last paragraph", rtfDoc("\\qr x"), "x", "align", int(Qt::AlignRight));
    // There are 1440 twips and 96 pixels to an inch, so 15 twips make a pixel: 1440 / 15 = 96.
    formatRow("li twips to px", rtfDoc("\\li1440 x\\par"), "x", "left", 96.0);
    formatRow("ri", rtfDoc("\\ri720 x\\par"), "x", "right", 48.0);
    // The left margin of 720 twips is 48 pixels, which leaves room for the first line to hang by
    // 360 / 15 = 24.
    formatRow("fi hanging", rtfDoc("\\li720\\fi-360 x\\par"), "x", "indent", -24.0);
    // With no left margin a hang of 48 pixels would start outside the page, so the indent is held
    // at 0.
    formatRow("fi not past the edge", rtfDoc("\\fi-720 x\\par"), "x", "indent", 0.0);
    formatRow("sb", rtfDoc("\\sb240 x\\par"), "x", "top", 16.0);
    formatRow("sa", rtfDoc("\\sa120 x\\par"), "x", "bottom", 8.0);
    // The margin is limited to 2112 pixels, which is 31680 twips.
    formatRow("huge li clamped", rtfDoc("\\li99999999999 x\\par"), "x", "left", 2112.0);
    formatRow("rtlpar", rtfDoc("\\rtlpar x\\par"), "x", "direction", int(Qt::RightToLeft));
    formatRow("ltrpar", rtfDoc("\\rtlpar\\ltrpar x\\par"), "x", "direction", int(Qt::LeftToRight));
    // \pard does not set left-to-right but clears the direction, so that Qt derives it from the
    // text.
    formatRow("pard leaves the direction to the text", rtfDoc("\\rtlpar a\\par\\pard x\\par"), "x",
              "direction", int(Qt::LayoutDirectionAuto));
    // In a right-to-left paragraph the first line starts at the right, so \ri gives the room for
    // hanging. In the next row only \li is set and the indent becomes 0.
    formatRow("rtl hanging from the right", rtfDoc("\\rtlpar\\ri720\\fi-360 x\\par"), "x", "indent", -24.0);
    formatRow("rtl fi not past the edge", rtfDoc("\\rtlpar\\li720\\fi-360 x\\par"), "x", "indent", 0.0);
    // The break is stored on the paragraph after \page, as "always before".
    formatRow("page", rtfDoc("a\\page x"), "x", "pagebreak", int(QTextFormat::PageBreak_AlwaysBefore));
}

void TestRtfReader::formats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, word);
    QFETCH(QString, what);
    QFETCH(QVariant, expected);
    QTextDocument doc;
    rtf::read(rtf, doc);
    const QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
    // Checked first because formatOf() returns an empty format for a word it cannot find, and that
    // would satisfy the rows that expect a default such as false.
    QVERIFY(!found.isNull());
    const QVariant ofParagraph = blockProperty(found.blockFormat(), what);
    QCOMPARE(ofParagraph.isValid() ? ofParagraph : charProperty(formatOf(doc, word), what), expected);
}

void TestRtfReader::fontFacesBounded()
{
    // Each face (font, size) costs the viewer a font engine: at most 64 per document, and text past
    // them takes the nearest size already used.
    QByteArray body;
    // \fs counts half-points, so \fs2 to \fs600 ask for 1 to 300 points. All use font 0, and
    // therefore each size is a new face.
    for (int i = 1; i <= 300; ++i)
        body += "{\\fs" + QByteArray::number(2 * i) + " x}";
    QTextDocument doc;
    rtf::read(rtfDoc(body + "{\\fs23 y}"), doc);
    QSet<qreal> sizes;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            sizes.insert(it.fragment().charFormat().fontPointSize());
    }
    // The first 64 sizes, 1 to 64 points, use up the limit.
    QCOMPARE(sizes.size(), 64);
    QCOMPARE(doc.toPlainText(), QString(300, 'x') + 'y');
    // \fs23 asks for 11.5 points, which is not among the 64 sizes. 11 and 12 are equally near, and
    // the smaller one is expected.
    QCOMPARE(formatOf(doc, "y").fontPointSize(), 11.0);
}

// The expected strings use the notation of describeTable(), with text outside the table joined on
// by '/'.
void TestRtfReader::tables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    const QByteArray row = "\\trowd\\cellx1000\\cellx2000";
    QTest::newRow("2x2") << rtfDoc(row + "\\pard\\intbl A\\cell B\\cell\\row" + row +
                                   "\\pard\\intbl C\\cell D\\cell\\row\\pard after")
                         << "{[A|B][C|D]}/after";
    QTest::newRow("more cells than cellx")
        << rtfDoc("\\trowd\\cellx1000\\pard\\intbl A\\cell B\\cell C\\cell\\row") << "{[A|B|C]}";
    // There is no \trowd, so the widest row sets the number of columns and the short row is filled
    // up with an empty cell.
    QTest::newRow("ragged rows") << rtfDoc("\\intbl A\\cell\\row\\intbl B\\cell C\\cell\\row")
                                 << "{[A|][B|C]}";
    QTest::newRow("empty cells") << rtfDoc(row + "\\pard\\intbl\\cell\\cell\\row") << "{[|]}";
    QTest::newRow("paragraphs in a cell") << rtfDoc(row + "\\pard\\intbl A\\par B\\cell\\row") << "{[A/B]}";
    // \row closes the row although it stands inside a group and the cell text was written outside
    // it.
    QTest::newRow("row ends inside a group")
        << rtfDoc("\\pard\\intbl A\\cell{\\trowd\\cellx1000\\row}\\pard x") << "{[A]}/x";
    // \itap2 text ended by \nestcell and \nestrow forms a table inside the cell that is still open
    // at level 1. The \nonesttables group is for readers without nesting and must not show.
    QTest::newRow("nested") << rtfDoc(row + "\\pard\\intbl\\itap2 X\\nestcell{\\*\\nesttableprops\\trowd"
                                            "\\cellx1000\\nestrow}{\\nonesttables fallback}"
                                            "\\pard\\intbl\\itap1 Y\\cell\\row")
                            << "{[{[X]}/Y]}";
    QTest::newRow("two levels at once") << rtfDoc("\\pard\\intbl\\itap2 X\\nestcell{\\*\\nesttableprops"
                                                  "\\nestrow}\\pard\\intbl\\itap1\\cell\\row")
                                        << "{[{[X]}]}";
    // The text is at level 3, but level 2 has no cell of its own. That level makes no table, so
    // one nested table is expected and not two.
    QTest::newRow("level without cells") << rtfDoc("\\pard\\intbl\\itap3 X\\nestcell\\nestrow"
                                                   "\\pard\\intbl\\itap1 Y\\cell\\row")
                                         << "{[{[X]}/Y]}";
    // Text marked \intbl becomes ordinary paragraphs when no \cell closes it.
    QTest::newRow("intbl without cell") << rtfDoc("\\pard\\intbl A\\par\\pard B") << "A/B";
    // Without \intbl a \cell acts as a tab and \row as a paragraph end. describe() trims each
    // paragraph, so a tab after B would not be visible here.
    QTest::newRow("cell outside a table") << rtfDoc("A\\cell B\\cell\\row C") << "A\tB/C";
    // The row that is open when the input ends is closed with the text read so far.
    QTest::newRow("truncated table") << QByteArray("{\\rtf1\\pard\\intbl A\\cell B") << "{[A|B]}";
}

void TestRtfReader::tables()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    rtf::read(rtf, doc);
    QCOMPARE(describe(doc.rootFrame()->begin()), expected);
}

void TestRtfReader::tableLimits()
{
    QTextDocument doc;

    // Column widths from \cellx (twips -> pixels).
    rtf::read(rtfDoc("\\trowd\\cellx1440\\cellx4320\\pard\\intbl A\\cell B\\cell\\row"), doc);
    QList<QTextTable *> tables = tablesOf(doc.rootFrame());
    QCOMPARE(tables.size(), 1);
    const QList<QTextLength> widths = tables[0]->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    // \cellx gives the right edge of a cell, not its width. The first column is 1440 / 15 = 96
    // pixels, the second (4320 - 1440) / 15 = 192.
    QCOMPARE(widths[0].rawValue(), 96.0);
    QCOMPARE(widths[1].rawValue(), 192.0);

    // At most 64 columns: the cells past them go into the last one.
    QByteArray wide = "\\pard\\intbl ";
    for (int i = 0; i < 70; ++i)
        wide += "c" + QByteArray::number(i) + "\\cell ";
    rtf::read(rtfDoc(wide + "\\row"), doc);
    // Fetched again because reading into the same document destroyed the tables of the previous
    // read.
    tables = tablesOf(doc.rootFrame());
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables[0]->columns(), 64);
    // c69 is the last of the 70 cells; finding it shows that the text past the limit is kept.
    QVERIFY(doc.toPlainText().contains("c69"));

    // Past the cell budget of a document a table becomes paragraphs, in linear time.
    QByteArray many = "\\pard\\intbl ";
    // One row of 64 cells is followed by 4000 rows of one cell. Just 4064 cells are written, but a
    // table filled up to 64 columns would have 4001 * 64 = 256064.
    for (int i = 0; i < 64; ++i)
        many += "x\\cell ";
    many += "\\row";
    for (int i = 0; i < 4000; ++i)
        many += "\\intbl y\\cell\\row";
    QElapsedTimer timer;
    timer.start();
    rtf::read(rtfDoc(many), doc);
    QVERIFY(tablesOf(doc.rootFrame()).isEmpty());
    QCOMPARE(doc.toPlainText().count('y'), 4000);
    // A generous limit, meant to catch time that grows with the square of the input and not to
    // measure speed.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

// Rows with a count of 0 leave the size empty, as images() has no picture to compare it with.
void TestRtfReader::images_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSizeF>("size");

    const QByteArray png = imageHex("PNG");
    const QByteArray jpeg = imageHex("JPEG");
    // The goal size is in twips: 1440 / 15 = 96 and 720 / 15 = 48. It overrides the 4x3 pixels of
    // the picture itself.
    QTest::newRow("png with goal size")
        << rtfDoc("{\\pict\\pngblip\\picwgoal1440\\pichgoal720 " + png + "}") << 1 << QSizeF(96, 48);
    QTest::newRow("jpeg natural size") << rtfDoc("{\\pict\\jpegblip\n" + jpeg + "}") << 1 << QSizeF(4, 3);
    // \picscalex is a percentage for the width alone: 96 becomes 48 and the height stays 48.
    QTest::newRow("scaled") << rtfDoc("{\\pict\\pngblip\\picwgoal1440\\pichgoal720\\picscalex50 " + png + "}")
                            << 1 << QSizeF(48, 48);
    // The goal is 16384 x 4096 pixels. The longer side is limited to 8192 and the other is halved
    // with it, to 2048.
    QTest::newRow("too large, shape kept")
        << rtfDoc("{\\pict\\pngblip\\picwgoal245760\\pichgoal61440 " + png + "}") << 1 << QSizeF(8192, 2048);
    // The raw bytes may contain braces and backslashes, so the reader has to go by the length
    // given to \bin.
    QTest::newRow("bin data") << rtfDoc("{\\pict\\pngblip\\bin" +
                                        QByteArray::number(imageBytes("PNG").size()) + " " +
                                        imageBytes("PNG") + "}")
                              << 1 << QSizeF(4, 3);
    // The same picture is given twice, for newer and older readers, and must be shown once.
    QTest::newRow("shppict, not nonshppict")
        << rtfDoc("{\\*\\shppict{\\pict\\pngblip " + png + "}}{\\nonshppict{\\pict\\pngblip " + png + "}}")
        << 1 << QSizeF(4, 3);
    QTest::newRow("in a table") << rtfDoc("\\pard\\intbl{\\pict\\pngblip " + png + "}\\cell\\row") << 1
                                << QSizeF(4, 3);
    QTest::newRow("broken data") << rtfDoc("{\\pict\\pngblip 89504e470d0a1a0a0000}") << 0 << QSizeF();
    QTest::newRow("truncated data") << rtfDoc("{\\pict\\pngblip " + png.left(png.size() / 2) + "}") << 0
                                    << QSizeF();
    // The data is a valid PNG but is declared as a metafile; the control word decides, so no image
    // appears.
    QTest::newRow("metafile") << rtfDoc("{\\pict\\wmetafile8 " + png + "}") << 0 << QSizeF();
    QTest::newRow("hidden") << rtfDoc("{\\v{\\pict\\pngblip " + png + "}}") << 0 << QSizeF();
    QTest::newRow("huge declared size") << rtfDoc("{\\pict\\pngblip " + hugePngHex() + "}") << 0 << QSizeF();
}

void TestRtfReader::images()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, count);
    QFETCH(QSizeF, size);
    QTextDocument doc;
    rtf::read(rtf, doc);
    const QList<QTextImageFormat> images = imagesOf(doc);
    QCOMPARE(images.size(), count);
    for (const QTextImageFormat &image : images) {
        // A resource under a name of the reader's own, never one from the file.
        QVERIFY2(image.name().startsWith("quolip-rtf:image/"), qPrintable(image.name()));
        const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
        QCOMPARE(resource.userType(), QMetaType::QImage);
        // The stored image keeps its own pixels. Goal size and scaling affect just the width and
        // height in the format, checked below.
        QCOMPARE(resource.value<QImage>().size(), QSize(4, 3));
        QCOMPARE(QSizeF(image.width(), image.height()), size);
    }
}

void TestRtfReader::fieldsAreNotLinks()
{
    QTextDocument doc;
    rtf::read(rtfDoc("{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt click}}"), doc);
    QCOMPARE(doc.toPlainText(), "click");
    QVERIFY(!formatOf(doc, "click").isAnchor());
    // The HTML export would write out a link target held in a format, so this also covers a target
    // stored without being shown.
    QVERIFY(!doc.toHtml().contains("passwd"));
}

void TestRtfReader::replacesContent()
{
    QTextDocument doc;
    doc.setPlainText("old text");
    // Uses the reader's own naming scheme, so an image left over from an earlier document could be
    // taken for one of the new document.
    doc.addResource(QTextDocument::ImageResource, QUrl("quolip-rtf:image/1"),
                    QImage(9, 9, QImage::Format_RGB32));
    rtf::read(rtfDoc("new"), doc);
    QCOMPARE(doc.toPlainText(), "new");
    QVERIFY(!doc.resource(QTextDocument::ImageResource, QUrl("quolip-rtf:image/1")).isValid());
    // Undo is enabled after the read but has nothing to offer, so the user cannot step back into
    // the old content.
    QVERIFY(doc.isUndoRedoEnabled());
    QVERIFY(!doc.isUndoAvailable());
}

// A positive depth is a number of nested braces; a negative one is a table level for \itap, with
// the sign removed.
void TestRtfReader::deepNesting_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("900 deep") << 900 << true << "adeepb";
    // Text below the nesting limit is dropped, but the braces are still counted, so the b after
    // them is shown again.
    QTest::newRow("100000 deep") << 100000 << true << "ab";
    // The b lies inside the groups that are never closed, so it is dropped with the rest.
    QTest::newRow("100000 never closed") << 100000 << false << "a";
    QTest::newRow("100000 table levels") << -100000 << true << "ab";
}

void TestRtfReader::deepNesting()
{
    QFETCH(int, depth);
    QFETCH(bool, closed);
    QFETCH(QString, expected);
    QByteArray rtf = "{\\rtf1 a";
    if (depth > 0) {
        rtf += QByteArray(depth, '{') + "deep" + (closed ? QByteArray(depth, '}') : QByteArray());
    } else {
        // Deep \itap: nesting is capped, the text stays.
        rtf += "\\par\\pard\\intbl\\itap" + QByteArray::number(-depth) + " \\nestcell\\nestrow\\pard ";
    }
    rtf += "b}";
    QTextDocument doc;
    rtf::read(rtf, doc);
    // Removes the table notation of describe() to leave the bare text, as the number of tables is
    // not what is checked here.
    QCOMPARE(describe(doc.rootFrame()->begin()).remove('/').remove(QRegularExpression("[{}\\[\\]|]")),
             expected);
}

// The flag says whether each shortened input must show the beginning of the full text.
void TestRtfReader::truncatedAtEveryByte_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("prefixes");

    // Each prefix shows a prefix of the whole document's text.
    QTest::newRow("formatted text")
        << rtfDoc("{\\b bold}{\\i it}\\par\\'93q\\'94 \\u8364?{\\uc2\\u945\\'e1\\'e1}{\\v hid}"
                  "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\bin2 ab{\\*\\x y}"
                  "{\\pict\\pngblip " +
                  imageHex("PNG") + "}end\\par")
        << true;
    // Tables and footnotes move text around; every prefix must still read.
    QTest::newRow("tables and notes")
        << rtfDoc("\\trowd\\cellx100\\pard\\intbl A\\cell\\pard\\intbl\\itap2 B\\nestcell{\\*\\nesttableprops"
                  "\\nestrow}\\pard\\intbl C\\cell\\row\\pard x\\chftn{\\footnote\\chftn note}y")
        << false;
}

void TestRtfReader::truncatedAtEveryByte()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, prefixes);
    QTextDocument doc;
    rtf::read(rtf, doc);
    const QString whole = doc.toPlainText();
    // Starts with empty input and includes the full length, so the last pass reads the whole
    // document again.
    for (qsizetype n = 0; n <= rtf.size(); ++n) {
        rtf::read(rtf.left(n), doc);
        const QString part = doc.toPlainText();
        if (prefixes)
            QVERIFY2(whole.startsWith(part), qPrintable(QString("at %1: \"%2\"").arg(n).arg(part)));
    }
    // After hundreds of reads into one document the result must equal that of the first read, so
    // nothing may be carried over between reads.
    QCOMPARE(doc.toPlainText(), whole);
}

// QTEST_MAIN creates the application object along with main(). The .moc file has to be included
// below it because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
