// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplist/toplist.h"

#include <cstring>
#include <limits>
#include <vector>

namespace toplist {

ConversionError::ConversionError(const std::string &text)
    : std::runtime_error("'" + text + "' is not a valid integer value"), field(text)
{
}

// Digits build up in 64 bits and the limit is checked after each one, so a long run of digits
// throws before it can overflow. " -5" gives -5; "5 " throws, as blanks are skipped only in front.
std::int32_t toInteger(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // Nothing is left after the blanks and the sign: an empty field, blanks alone or a lone "-" is
    // no number.
    if (i == text.size())
        throw ConversionError(text);
    // Magnitudes up to 2^31 fit, so the most negative value converts too.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                        : std::int64_t(std::numeric_limits<std::int32_t>::max());
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            throw ConversionError(text);
        value = value * 10 + (c - '0');
        if (value > limit)
            throw ConversionError(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Starting from 0 with a strict comparison keeps the first of equal levels and passes over zero,
// negative and taken slots.
int bestIndex(const Levels &levels)
{
    std::int32_t best = 0;
    int index = 0;
    for (int i = 0; i < slotCount; ++i) {
        if (levels[i] > best) {
            index = i;
            best = levels[i];
        }
    }
    return index;
}

namespace {
// text points into the caller's buffer, which must stay alive and unmoved until the last field has
// been fetched.
struct FieldState
{
    char *text = nullptr;
    std::int32_t length = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
} fieldState;

constexpr std::int32_t taken = -1;
} // namespace

// "5|Ann|" gives "5" with rest 5, "Ann" with rest 1, an empty field with rest 0, and from then on
// an empty field with rest -1.
char *nextField(char *text, const char *delimiters, std::int32_t &rest)
{
    FieldState &s = fieldState;
    if (text) {
        s.text = text;
        s.length = static_cast<std::int32_t>(std::strlen(text));
        s.start = 0;
    } else {
        s.start = s.end + 1;
    }
    if (s.start > s.length) {
        rest = -1;
        return s.text + s.length;
    }
    // Without a further delimiter strcspn stops at the terminator, so the last field ends there
    // and the NUL written next changes nothing.
    s.end = s.start + static_cast<std::int32_t>(std::strcspn(s.text + s.start, delimiters));
    s.text[s.end] = '\0';
    rest = s.length - s.end;
    return s.text + s.start;
}

// The sources come by value because callers pass the same arrays as source and target; sorting
// straight from the target would overwrite entries not yet moved.
void orderBySelection(Levels working, Names workingNames, Names &names, Levels &levels)
{
    for (int i = 0; i < slotCount; ++i) {
        const int k = bestIndex(working);
        // With no positive level left, bestIndex gives 0. Levels 0, 7 place 7, then the 0 of slot
        // 0, and the third round finds slot 0 taken and stops.
        if (working[k] == taken)
            return;
        levels[i] = working[k];
        names[i] = std::move(workingNames[k]);
        working[k] = taken;
    }
}

namespace {
// One read of at most maxLineLength characters; false at the end of the file with nothing read.
// A CR directly before LF is part of the line end and does not count.
bool readChunk(std::istream &in, std::string &line)
{
    line.clear();
    bool tookAny = false;
    // A line of exactly 78 characters returns before its line end is read; the next call then
    // yields an empty line, which readList skips. A line of 80 comes as 78 and 2.
    while (static_cast<int>(line.size()) < maxLineLength) {
        const int c = in.get();
        // A last line without a line end still counts once something of it was read.
        if (c == std::char_traits<char>::eof())
            return tookAny;
        tookAny = true;
        if (c == '\n')
            return true;
        if (c == '\r' && in.peek() == '\n') {
            in.get();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    return true;
}
} // namespace

void readList(std::istream &in, Names &names, Levels &levels)
{
    names.fill(std::string());
    levels.fill(0);
    // Some editors start a UTF-8 file with a byte-order mark: it is no part of the first line.
    if (in.peek() == 0xEF) {
        char head[3] = {};
        in.read(head, 3);
        if (in.gcount() != 3 || std::memcmp(head, "\xEF\xBB\xBF", 3) != 0) {
            // Not a mark: what was taken goes back.
            in.clear();
            for (std::streamsize k = in.gcount(); k > 0; --k)
                in.putback(head[k - 1]);
        }
    }
    std::vector<std::string> raw;
    std::string line;
    while (readChunk(in, line)) {
        // The line as a C text: it ends at its first NUL.
        line.resize(std::strlen(line.c_str()));
        if (line.empty() || line[0] == ';')
            continue;
        if (static_cast<int>(raw.size()) == listLength)
            break;
        raw.push_back(line);
    }
    Levels working{};
    Names workingNames;
    for (std::size_t j = 0; j < raw.size(); ++j) {
        std::int32_t rest = 0;
        std::vector<char> text(raw[j].begin(), raw[j].end());
        text.push_back('\0');
        working[j] = toInteger(nextField(text.data(), "|", rest));
        workingNames[j] = nextField(nullptr, "|", rest);
    }
    orderBySelection(working, std::move(workingNames), names, levels);
}

// Bytes E2 82 AC build 0x2, 0x82, then 0x20AC, which passes the range checks. Empty text counts as
// UTF-8.
bool isUtf8(const std::string &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        int more = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

std::size_t nameRoom(std::int32_t level)
{
    // Level 12 leaves 78 - 2 - 2 = 74 bytes. The line end takes no room, as readChunk does not
    // count it.
    return maxLineLength - std::to_string(level).size() - 2; // the two bars
}

std::string fitName(const std::string &name, std::int32_t level)
{
    const std::size_t room = nameRoom(level);
    if (name.size() <= room)
        return name;
    std::size_t cut = room;
    if (isUtf8(name)) {
        // name[cut] is the first byte dropped; while it is a continuation byte, its character
        // began earlier and must go whole.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
    }
    return name.substr(0, cut);
}

std::string writeList(const Names &names, const Levels &levels)
{
    std::string out;
    for (int i = 0; i < listLength; ++i) {
        // A name cut at a bar, a NUL or a line end would not read back as it was written.
        std::string name = names[i].substr(0, names[i].find_first_of(std::string("|\n\0", 3)));
        out += std::to_string(levels[i]) + '|' + fitName(name, levels[i]) + "|\r\n";
    }
    return out;
}

} // namespace toplist
