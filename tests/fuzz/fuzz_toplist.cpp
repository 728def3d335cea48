// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// libFuzzer entry point: any bytes through toplist::readList. A read either fails with the conversion
// error, leaving every slot empty, or gives a list that the writer turns into 20 readable lines,
// and which then goes round through the file unchanged:
//   L1 = read(input), L2 = read(write(L1)):
//   L2 == normalised(L1), write(L2) == write(normalised(L1)),
//   read(write(L2)) == L2 and write(read(write(L2))) == write(L2).
// Then the same bytes as the list file on disk, through listfile::update adding one entry, in a
// scratch folder: the file kind (a regular file under either spelling, a link to a list elsewhere,
// a dangling link, a pipe) and the path (replaced, or rewritten in place in a read-only folder)
// come from the input's length. The file afterwards is the expected text, computed here from the
// format's rules, not with the writer's own shortening; a list that does not read is left byte
// for byte; what is not a regular file is left alone and nothing is made anywhere.
// Any difference, crash or sanitizer report is a finding.

#include "toplist/listfile.h"
#include "toplist/toplist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct List
{
    toplist::Names names;
    toplist::Levels levels{};

    bool operator==(const List &other) const { return names == other.names && levels == other.levels; }
};

// false when the text does not read as a list.
bool read(const std::string &text, List &list)
{
    std::istringstream in(text);
    try {
        toplist::readList(in, list.names, list.levels);
        return true;
    } catch (const toplist::ConversionError &) {
        return false;
    }
}

std::string write(const List &list)
{
    return toplist::writeList(list.names, list.levels);
}

// UTF-8 as the standard defines it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool wellFormedUtf8(const std::string &bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
        const unsigned char c = b(i);
        std::size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > bytes.size() || b(i + 1) < low || b(i + 1) > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (b(i + k) < 0x80 || b(i + k) > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// A name as its line holds it: up to its first bar, line end or NUL (which would end it on
// reading), and within the 78 characters a line is read in, less the level and the two bars;
// a UTF-8 name is cut before a character, never inside one.
std::string kept(const std::string &name, std::int32_t level)
{
    std::string n = name.substr(0, name.find_first_of(std::string("|\n\0", 3)));
    const std::size_t room = 78 - std::to_string(level).size() - 2;
    if (n.size() <= room)
        return n;
    std::size_t cut = room;
    if (wellFormedUtf8(n))
        while ((static_cast<unsigned char>(n[cut]) & 0xC0) == 0x80)
            --cut;
    return n.substr(0, cut);
}

// What one trip through the file is allowed to change, and nothing more:
// - past slot 0, an entry with a level of 0 or less is dropped by the ordering of the next read;
// - a name is kept as its line holds it;
// - slot 20 is never written.
List normalised(List list)
{
    for (int i = 0; i < toplist::slotCount; ++i) {
        if (i >= toplist::listLength || (i > 0 && list.levels[i] <= 0)) {
            list.names[i].clear();
            list.levels[i] = 0;
            continue;
        }
        list.names[i] = kept(list.names[i], list.levels[i]);
    }
    return list;
}

// The file's text for a list, from the format: 20 lines "level|name|" with CR LF.
std::string expectedText(const List &list)
{
    std::string text;
    for (int i = 0; i < toplist::listLength; ++i)
        text += std::to_string(list.levels[i]) + "|" + kept(list.names[i], list.levels[i]) + "|\r\n";
    return text;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_toplist: %s\n", what);
    std::abort();
}

// Exactly 20 lines, each ending in CR LF and within the length that reads back whole.
void checkLines(const std::string &text)
{
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos || lf == start || text[lf - 1] != '\r')
            fail("a written line does not end in CR LF");
        if (lf - 1 - start > std::size_t(toplist::maxLineLength))
            fail("a written line is longer than a read takes");
        ++lines;
        start = lf + 1;
    }
    if (lines != toplist::listLength)
        fail("the writer did not write 20 lines");
}

std::string fileBytes(const char *path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = f.readAll();
    return bytes.toStdString();
}

QStringList entries(const char *folder)
{
    return QDir(QString::fromLatin1(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void put(const char *path, const std::string &bytes)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        fail("cannot write the scratch file");
}

// The input as the list file of a scratch folder, saved once with a new entry.
void throughTheDisk(const std::string &input, bool reads, const List &readList)
{
    // Made once; the fuzzer works in it from then on.
    static QTemporaryDir scratch;
    static const bool entered = scratch.isValid() && QDir::setCurrent(scratch.path()) &&
                                QDir().mkpath(QStringLiteral("work")) &&
                                QDir().mkpath(QStringLiteral("elsewhere"));
    if (!entered)
        fail("no scratch folder");
    ::chmod("work", 0755);
    for (const char *folder : {"work", "elsewhere"})
        for (const QString &entry : entries(folder))
            QFile::remove(QString::fromLatin1(folder) + '/' + entry);

    enum Kind
    {
        Replaced,
        OtherSpelling,
        InPlace,
        LinkElsewhere,
        Dangling,
        Pipe,
        kinds
    };
    const Kind kind = static_cast<Kind>(input.size() % kinds);
    const char *listName = kind == OtherSpelling ? "work/TULPEX.Dat" : "work/tulpex.dat";
    switch (kind) {
    case Replaced:
    case OtherSpelling:
    case InPlace:
        put(listName, input);
        break;
    case LinkElsewhere:
        put("elsewhere/list", input);
        [[fallthrough]];
    case Dangling:
        if (::symlink("../elsewhere/list", "work/tulpex.dat") != 0)
            fail("cannot make the link");
        break;
    case Pipe:
        if (::mkfifo("work/tulpex.dat", 0600) != 0)
            fail("cannot make the pipe");
        break;
    case kinds:
        break;
    }
    if (kind == InPlace)
        ::chmod("work", 0555); // judged by its mode, for root too

    List entry;
    entry.names[20] = input.substr(0, input.size() % 90);
    entry.levels[20] = static_cast<std::int32_t>(1 + input.size() % 8);
    const auto add = [&](toplist::Names &n, toplist::Levels &l) {
        n[20] = entry.names[20];
        l[20] = entry.levels[20];
        toplist::orderBySelection(l, n, n, l);
    };
    List saved;
    bool threw = false;
    listfile::Outcome outcome = listfile::Outcome::NotWritten;
    if (!QDir::setCurrent(QStringLiteral("work")))
        fail("cannot enter the scratch folder");
    try {
        outcome = listfile::update(saved.names, saved.levels, add).outcome;
    } catch (const toplist::ConversionError &) {
        threw = true;
    }
    QDir::setCurrent(QStringLiteral(".."));
    ::chmod("work", 0755);

    const char *written = kind == LinkElsewhere ? "elsewhere/list" : listName;
    if (kind == Dangling || kind == Pipe) {
        if (threw || outcome != listfile::Outcome::NotWritten)
            fail("what is not a regular file was read or written");
        if (!entries("elsewhere").isEmpty() || entries("work") != QStringList({"tulpex.dat"}))
            fail("a file was made where none was");
        return;
    }
    if (!reads) {
        if (!threw)
            fail("a list that does not read was saved");
        if (fileBytes(written) != input)
            fail("a list that does not read was changed");
        return;
    }
    if (threw || outcome != listfile::Outcome::Saved)
        fail("a list that reads was not saved");
    List expected = readList;
    add(expected.names, expected.levels);
    const std::string text = expectedText(expected);
    const std::string after = fileBytes(written);
    if (after != text)
        fail(kind == InPlace ? "the list rewritten in place is not the expected text"
                             : "the list replaced is not the expected text");
    List back;
    if (!read(after, back) || !(back == normalised(expected)))
        fail("the saved list does not read back as the list saved");
    const QStringList left = kind == LinkElsewhere ? entries("elsewhere") : entries("work");
    if (left !=
        QStringList({kind == LinkElsewhere ? QStringLiteral("list") : QString::fromLatin1(listName + 5)}))
        fail("a save left other files beside the list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    List l1;
    const bool reads = read(input, l1);
    throughTheDisk(input, reads, l1);
    if (!reads) {
        if (!(l1 == List{}))
            fail("a conversion error left slots filled");
        return 0;
    }

    const std::string w1 = write(l1);
    checkLines(w1);
    List l2;
    if (!read(w1, l2))
        fail("the written list does not read back");
    const List expected = normalised(l1);
    if (!(l2 == expected))
        fail("the list read back differs from the list written");

    const std::string w2 = write(l2);
    if (w2 != write(expected))
        fail("the second write differs from the first");
    List l3;
    if (!read(w2, l3) || !(l3 == l2))
        fail("the second write does not read back the same");
    if (write(l3) != w2)
        fail("the third write differs from the second");
    return 0;
}
