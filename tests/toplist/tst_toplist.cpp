// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The list file's format: reading, ordering and writing, with no files and no widgets.
#include "toplist/toplist.h"

#include <QtTest>

#include <random>
#include <sstream>

using namespace toplist;

namespace {
// One list as the library passes it around: a name and a level at the same index belong together.
// The braces set the levels to 0, so a new List has every slot empty.
struct List
{
    Names names;
    Levels levels{};
};

// The slots as "level|name" for the leading non-empty ones; the rest must be empty.
QStringList entries(const List &list)
{
    // Stops at the first slot with level 0 and no name. A filled slot after that adds a "gap" text
    // that no expected list contains, so a hole in the list fails the comparison instead of going
    // unseen. A named entry with level 0 still counts as filled.
    QStringList out;
    int i = 0;
    for (; i < slotCount && !(list.levels[i] == 0 && list.names[i].empty()); ++i)
        out << QString::number(list.levels[i]) + '|' +
                   QString::fromLatin1(list.names[i].data(),
                                       qsizetype(list.names[i].size())); // byte for byte
    for (; i < slotCount; ++i) {
        if (list.levels[i] != 0 || !list.names[i].empty())
            out << QStringLiteral("gap before slot %1").arg(i);
    }
    return out;
}

// Starts from an empty List on each call. A ConversionError from readList passes through to the
// caller, so rows expected to fail call readList themselves.
List read(const std::string &bytes)
{
    List list;
    std::istringstream in(bytes);
    readList(in, list.names, list.levels);
    return list;
}

std::string repeat(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

// The next 20 lines, "<level>|n<k>|" with k from 1.
std::string numbered(int count, int level, const char *lineEnd = "\n")
{
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += std::to_string(level) + "|n" + std::to_string(k) + "|" + lineEnd;
    return text;
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill the table of rows. QFETCH then takes the columns by name, so names and types must
// match those given to addColumn.
class TestTopList : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void conversionErrors_data();
    void conversionErrors();
    void bestIndexTable_data();
    void bestIndexTable();
    void nextFieldKeepsEmptyFields();
    void orderingKeepsSlotsAfterTheLast();
    void writing();
    void writtenLinesFit_data();
    void writtenLinesFit();
    void anyProgramListReadsBack();
};

void TestTopList::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char *name, const std::string &file, const QStringList &expected) {
        QTest::newRow(name) << QByteArray::fromStdString(file) << expected;
    };
    row("empty file", "", {});
    // Two entries and 18 empty lines make up the 20 lines of a full list. The empty ones must not
    // show up as entries.
    std::string own = "7|B|\r\n5|A|\r\n";
    for (int i = 0; i < 18; ++i)
        own += "0||\r\n";
    row("program's own file", own, {"7|B", "5|A"});
    row("equal levels keep file order", "5|A|\n7|B|\n5|C|\n3|D|\n", {"7|B", "5|A", "5|C", "3|D"});
    // Entry 0 is special: once no level above 0 is left, it is still placed, after the others. Zed
    // has level 0 but stands on the first line, so he is kept; in the next row he stands second
    // and is dropped.
    row("entry 0 with level 0 goes last", "0|Zed|\n6|Amy|\n4|Bob|\n", {"6|Amy", "4|Bob", "0|Zed"});
    row("non-positive after entry 0 left out", "6|Amy|\n0|Zed|\n-2|Neg|\n", {"6|Amy"});
    row("negative entry 0 alone", "-3|Neg|\n", {"-3|Neg"});
    row("negative entry 0 after the rest", "-3|Neg|\n4|Bob|\n", {"4|Bob", "-3|Neg"});
    row("level only", "7\n", {"7|"});
    row("after the second bar ignored", "7|A|B|\n", {"7|A"});
    row("leading blanks and sign", "  7|A|\n+6|B|\n", {"7|A", "6|B"});
    // Both limits convert without an error. The lower one is then left out because it is not
    // positive and not entry 0.
    row("int32 limits", "2147483647|Max|\n-2147483648|Min|\n", {"2147483647|Max"});
    row("comments and empty lines skipped", ";a comment\n\n5|A|\n;5|B|\n\r\n4|C|\n", {"5|A", "4|C"});
    row("CR LF and LF alike", "5|A|\r\n4|B|\n3|C|\r\n", {"5|A", "4|B", "3|C"});
    row("no final line end", "5|A|\n4|B|", {"5|A", "4|B"});
    // Only the one CR directly before the LF is dropped: "4|B", CR, CR, LF keeps one CR in the
    // name.
    row("CR only before LF is a line end", "5|A\r|\r\n4|B\r\r\n", {"5|A\r", "4|B\r"});
    // The length of 7 is given because a string built from the bare literal would stop at the NUL
    // and leave nothing to test.
    row("a NUL ends the line", std::string("5|A\0B|\n", 7), {"5|A"});
    // Comment lines do not count towards the 20: 12 entries at level 4 leave room for 8 of the 13
    // at level 3.
    row("only the first 20 entry lines", ";top\n" + numbered(12, 4) + ";mid\n" + numbered(13, 3), [] {
        QStringList e;
        for (int k = 1; k <= 12; ++k)
            e << QStringLiteral("4|n%1").arg(k);
        for (int k = 1; k <= 8; ++k)
            e << QStringLiteral("3|n%1").arg(k);
        return e;
    }());
    // Lines are read in pieces of 78 characters; a CR before LF does not count.
    const std::string name76 = repeat('a', 76);
    // "5|" and 75 letters are 77 characters, so the CR is the 78th and the LF falls outside the
    // piece. The line must still end there, with no CR left in the name.
    row("77 characters, CR LF", "5|" + repeat('a', 75) + "\r\n4|B|\r\n", {"5|" + QString(75, 'a'), "4|B"});
    row("78 characters, LF", "5|" + name76 + "\n4|B|\n", {"5|" + QString(76, 'a'), "4|B"});
    row("78 characters, CR LF", "5|" + name76 + "\r\n4|B|\r\n", {"5|" + QString(76, 'a'), "4|B"});
    // "5|" and 76 letters fill the first piece exactly. The rest of the same line, "3|Bob|" and
    // the x's, is then read as if it began a new line.
    row("second piece is an entry of its own", "5|" + name76 + "3|Bob|" + repeat('x', 16) + "\n",
        {"5|" + QString(76, 'a'), "3|Bob"});
    // fromLatin1 turns each byte into the character of the same number, as entries() does, so the
    // comparison is of bytes and not of decoded text.
    row("Windows-1252 bytes kept", "5|J\xe9r\xf4me|\r\n", {QString::fromLatin1("5|J\xe9r\xf4me")});
    row("UTF-8 bytes kept", "5|J\xc3\xa9r\xc3\xb4me|\n", {QString::fromLatin1("5|J\xc3\xa9r\xc3\xb4me")});
    // A byte-order mark as editors save one: the first line is read as if it were not there.
    row("byte-order mark",
        "\xEF\xBB\xBF"
        "5|A|\r\n4|B|\r\n",
        {"5|A", "4|B"});
    // The mark has to go before the line is tested for ";". Otherwise the comment would be taken
    // for an entry and its level would fail to convert.
    row("byte-order mark before a comment", "\xEF\xBB\xBF;top\n5|A|\n", {"5|A"});
    row("byte-order mark alone", "\xEF\xBB\xBF", {});
}

void TestTopList::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    const List list = read(file.toStdString());
    QCOMPARE(entries(list), expected);
}

void TestTopList::conversionErrors_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // Blanks before the number are accepted, blanks after it are not.
    QTest::newRow("trailing blank") << QByteArray("7 |A|\n") << "'7 ' is not a valid integer value";
    // The first line is good and the second fails, so this row also shows that an entry already
    // read does not survive the error.
    QTest::newRow("empty level") << QByteArray("5|A|\n|Anna|\n") << "'' is not a valid integer value";
    QTest::newRow("blank line of spaces") << QByteArray("   \n") << "'   ' is not a valid integer value";
    QTest::newRow("past int32") << QByteArray("2147483648|A|\n")
                                << "'2147483648' is not a valid integer value";
    QTest::newRow("below int32") << QByteArray("-2147483649|A|\n")
                                 << "'-2147483649' is not a valid integer value";
    QTest::newRow("sign alone") << QByteArray("-|A|\n") << "'-' is not a valid integer value";
    QTest::newRow("hex") << QByteArray("0x5|A|\n") << "'0x5' is not a valid integer value";
    // Only the mark's three bytes go; a half mark is the start of the level.
    QTest::newRow("half a mark") << QByteArray("\xEF\xBB"
                                               "5|A|\n")
                                 << QString::fromLatin1("'\xEF\xBB"
                                                        "5' is not a valid integer value");
    // The literal is split before the 3 because a hex escape takes in every hex digit that follows
    // it.
    QTest::newRow("a mark past the start") << QByteArray("5|A|\n\xEF\xBB\xBF"
                                                         "3|B|\n")
                                           << QString::fromLatin1("'\xEF\xBB\xBF"
                                                                  "3' is not a valid integer value");
    // "5|" and 77 letters are 79 characters, one more than a piece holds. The last "a" becomes a
    // line of its own and fails as a level. With 98 letters, 100 - 78 = 22 are left over.
    QTest::newRow("79 characters") << QByteArray::fromStdString("5|" + repeat('a', 77) + "\n")
                                   << "'a' is not a valid integer value";
    QTest::newRow("100 characters") << QByteArray::fromStdString("5|" + repeat('a', 98) + "\n")
                                    << QString("'%1' is not a valid integer value").arg(QString(22, 'a'));
}

void TestTopList::conversionErrors()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    List list;
    // Filled beforehand, so that the empty slots checked at the end must come from readList.
    list.names.fill("old");
    list.levels.fill(3);
    std::istringstream in(file.toStdString());
    try {
        readList(in, list.names, list.levels);
        QFAIL("no error");
    } catch (const ConversionError &e) {
        QCOMPARE(QString::fromLatin1(e.what()), message); // the bytes as they are
    }
    QCOMPARE(entries(list), QStringList()); // every slot cleared
}

void TestTopList::bestIndexTable_data()
{
    QTest::addColumn<QList<int>>("given"); // index, level pairs; the rest 0
    QTest::addColumn<int>("index");
    QTest::newRow("all zero") << QList<int>{} << 0;
    // Slots 3 and 7 both hold 5 and the lower index wins. Equal levels keep their order in the
    // file through this rule.
    QTest::newRow("first of the highest") << QList<int>{3, 5, 7, 5, 1, 4} << 3;
    // Slot 0 holds -1 and slot 1 holds 0, yet the answer is 0: only a level above 0 can move the
    // choice away from index 0.
    QTest::newRow("negatives only") << QList<int>{0, -1, 4, -7} << 0;
    QTest::newRow("slot 20") << QList<int>{19, 2, 20, 3} << 20;
    QTest::newRow("taken marks") << QList<int>{0, -1, 1, -1, 2, 1} << 2;
}

void TestTopList::bestIndexTable()
{
    QFETCH(QList<int>, given);
    QFETCH(int, index);
    Levels levels{};
    // The list holds pairs, so {3, 5, 7, 5} sets slot 3 to 5 and slot 7 to 5.
    for (int i = 0; i + 1 < given.size(); i += 2)
        levels[given[i]] = given[i + 1];
    QCOMPARE(bestIndex(levels), index);
}

void TestTopList::nextFieldKeepsEmptyFields()
{
    // A writable array, because nextField puts a NUL over each bar. A null text goes on after the
    // field returned last, so the order of these calls matters.
    char text[] = "a||bc";
    std::int32_t rest = 0;
    QCOMPARE(QByteArray(nextField(text, "|", rest)), QByteArray("a"));
    // rest counts what follows the field, including the bar that ended it: "||bc" is 4, then "|bc"
    // is 3, then 0 after "bc". One call more gives -1 and a pointer to the closing NUL, which
    // tells the end from an empty field.
    QCOMPARE(rest, 4);
    QCOMPARE(QByteArray(nextField(nullptr, "|", rest)), QByteArray(""));
    QCOMPARE(rest, 3);
    QCOMPARE(QByteArray(nextField(nullptr, "|", rest)), QByteArray("bc"));
    QCOMPARE(rest, 0);
    const char *past = nextField(nullptr, "|", rest);
    QCOMPARE(rest, -1);
    QCOMPARE(past, text + 5);
    QCOMPARE(QByteArray(text, 5), QByteArray("a\0\0bc", 5)); // split in place
}

void TestTopList::orderingKeepsSlotsAfterTheLast()
{
    Names names;
    Levels levels{};
    // Values that the ordering cannot produce from this input, so a slot it leaves alone can be
    // told from one it writes.
    names.fill("keep");
    levels.fill(9);
    Levels working{};
    Names workingNames;
    working[2] = 4;
    workingNames[2] = "A";
    // Slot 20 lies past the 20 that are written to the file, but it takes part in the ordering:
    // with level 6 it comes out first.
    working[20] = 6;
    workingNames[20] = "New";
    orderBySelection(working, workingNames, names, levels);
    QCOMPARE(names[0], std::string("New"));
    QCOMPARE(names[1], std::string("A"));
    QCOMPARE(levels[2], 0); // entry 0, level 0, placed once
    QCOMPARE(names[2], std::string());
    QCOMPARE(names[3], std::string("keep"));
    QCOMPARE(levels[20], 9);
}

void TestTopList::writing()
{
    Names names;
    Levels levels{};
    names[0] = "Anna";
    levels[0] = 5;
    // A bar or a line end inside a name would read back as another field or line, so the name is
    // cut before it.
    names[1] = "B|ar";
    levels[1] = 3;
    names[2] = "Two\nlines";
    levels[2] = 2;
    names[20] = "never written";
    levels[20] = 8;
    std::string expected = "5|Anna|\r\n3|B|\r\n2|Two|\r\n";
    for (int i = 3; i < listLength; ++i)
        expected += "0||\r\n";
    QCOMPARE(QByteArray::fromStdString(writeList(names, levels)), QByteArray::fromStdString(expected));
}

void TestTopList::writtenLinesFit_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("written");
    const QByteArray a76(76, 'a');
    // The level, two bars and the name share 78 characters: "5|", 75 letters and "|". The lowest
    // level takes 11 characters, which leaves 78 - 11 - 2 = 65.
    QTest::newRow("ASCII at level 5") << a76 << 5 << a76.left(75);
    QTest::newRow("fits as it is") << a76.left(75) << 8 << a76.left(75);
    // Written as a subtraction because 2147483648 does not fit an int, and the column needs one.
    QTest::newRow("long level") << a76 << -2147483647 - 1 << a76.left(65);
    // 37 two-byte characters and a half: cut before the half.
    QByteArray utf8 = QString(38, QChar(0xe9)).toUtf8();
    // The 38 characters take 76 bytes. A cut at 75 would split the last one, so 74 remain.
    QTest::newRow("UTF-8 cut between characters") << utf8 << 5 << utf8.left(74);
    QByteArray cp1252 = QByteArray("\xe9").repeated(76);
    // These bytes are not valid UTF-8, so there is no character to keep whole and all 75 places
    // are used.
    QTest::newRow("other bytes cut anywhere") << cp1252 << 5 << cp1252.left(75);
}

void TestTopList::writtenLinesFit()
{
    QFETCH(QByteArray, name);
    QFETCH(int, level);
    QFETCH(QByteArray, written);
    QCOMPARE(QByteArray::fromStdString(fitName(name.toStdString(), level)), written);
    Names names;
    Levels levels{};
    // The uncut name goes in, so writeList has to shorten it itself.
    names[0] = name.toStdString();
    levels[0] = level;
    const std::string text = writeList(names, levels);
    const std::string firstLine = text.substr(0, text.find("\r\n"));
    QVERIFY(firstLine.size() <= std::size_t(maxLineLength));
    const List back = read(text);
    QCOMPARE(QByteArray::fromStdString(back.names[0]), written);
    // Holds for the negative level too, because entry 0 is kept whatever its level.
    QCOMPARE(back.levels[0], level);
}

// Lists the program makes (levels 1 to 8, names a player can type) read back as they were.
void TestTopList::anyProgramListReadsBack()
{
    // A fixed seed gives the same lists on every run, so a failure can be repeated.
    std::mt19937 random(20261221);
    const std::vector<std::string> pieces = {
        "a", "Z", " ", "9", ";", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\xb2", "<b>", "&amp;", "\t"};
    for (int round = 0; round < 2000; ++round) {
        Levels working{};
        Names workingNames;
        // 0 to 20 entries, so slot 20 stays empty. More than 8 entries must share levels, which
        // makes the reading order of equal levels count.
        const int count = static_cast<int>(random() % 21);
        for (int i = 0; i < count; ++i) {
            working[i] = static_cast<std::int32_t>(1 + random() % 8);
            std::string name;
            const int length = static_cast<int>(random() % 30);
            for (int k = 0; k < length; ++k)
                name += pieces[random() % pieces.size()];
            // Up to 29 pieces of up to 5 bytes can pass the limit. Fitting the names first means
            // writeList has nothing left to cut, and the names can be compared whole.
            workingNames[i] = fitName(name, working[i]);
        }
        List list;
        orderBySelection(working, workingNames, list.names, list.levels);
        list.names[20].clear();
        list.levels[20] = 0;
        const std::string text = writeList(list.names, list.levels);
        const List back = read(text);
        for (int i = 0; i < listLength; ++i) {
            QCOMPARE(back.names[i], list.names[i]);
            QCOMPARE(back.levels[i], list.levels[i]);
        }
        // Writing what was read must give the same bytes, so loading and saving again changes
        // nothing in the file.
        QCOMPARE(writeList(back.names, back.levels), text);
    }
}

// Runs the tests without an application object, as none of them needs an event loop.
QTEST_APPLESS_MAIN(TestTopList)
#include "tst_toplist.moc"
