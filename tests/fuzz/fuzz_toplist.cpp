// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// libFuzzer entry point: any bytes through toplist::readList. A read either fails with the conversion
// error, leaving every slot empty, or gives a list that the writer turns into 20 readable lines,
// and which then goes round through the file unchanged:
//   L1 = read(input), L2 = read(write(L1)):
//   L2 == normalised(L1), write(L2) == write(normalised(L1)),
//   read(write(L2)) == L2 and write(read(write(L2))) == write(L2).
// Any difference, crash or sanitizer report is a finding.

#include "toplist/toplist.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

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

// What one trip through the file is allowed to change, and nothing more:
// - past slot 0, an entry with a level of 0 or less is dropped by the ordering of the next read;
// - the writer cuts a name at a bar, a line end or a NUL, then shortens it to fit its line;
// - slot 20 is never written.
List normalised(List list)
{
    for (int i = 0; i < toplist::slotCount; ++i) {
        if (i >= toplist::listLength || (i > 0 && list.levels[i] <= 0)) {
            list.names[i].clear();
            list.levels[i] = 0;
            continue;
        }
        std::string &name = list.names[i];
        name = toplist::fitName(name.substr(0, name.find_first_of(std::string("|\n\0", 3))), list.levels[i]);
    }
    return list;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    List l1;
    if (!read(input, l1)) {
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
