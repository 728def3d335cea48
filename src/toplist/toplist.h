// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

// The Top-20 list and its text file "tulpex.dat": one "level|name|" line per entry, best first.
// Standard C++ only: names are kept as the bytes the file holds, so any file reads and writes back as it was.

#include <array>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

namespace toplist {

constexpr int listLength = 20;    // the entries shown and written
constexpr int slotCount = 21;     // slot 20 holds the entry being added
constexpr int maxLineLength = 78; // longer lines are read in pieces

using Names = std::array<std::string, slotCount>;
using Levels = std::array<std::int32_t, slotCount>;

// "'<text>' is not a valid integer value"; text() is the field as the file holds it.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const std::string &text);
    const std::string &text() const { return field; }

private:
    std::string field;
};

// The whole text as a signed 32-bit decimal: leading blanks and a sign are allowed, nothing else.
std::int32_t toInteger(const std::string &text);

// The first index of the highest positive level; 0 when no level is positive.
int bestIndex(const Levels &levels);

// Splits text in place like strtok, but two delimiters in a row give an empty field and the
// end of the text gives one more empty field. Pass the text once, then nullptr for the next fields.
// rest: characters left after the field, -1 past the end. One shared state for the whole program.
char *nextField(char *text, const char *delimiters, std::int32_t &rest);

// Moves entries from the working arrays into names/levels 0, 1, 2, ..., highest level first,
// equal levels in input order. Stops when no positive level is left, after placing entry 0 once
// when it has not been taken yet. Slots after the last one written keep what they held.
void orderBySelection(Levels working, Names workingNames, Names &names, Levels &levels);

// Clears all slots, reads the list from the stream and puts it in order; a UTF-8 byte-order mark
// at the start is skipped (and writeList never writes one). Throws ConversionError
// (with all slots left empty) when a level field is not an integer.
void readList(std::istream &in, Names &names, Levels &levels);

// The file's text: exactly 20 lines "level|name|" with CR LF line ends, every line readable whole.
std::string writeList(const Names &names, const Levels &levels);

// Bytes of name that a line for this level has room for.
std::size_t nameRoom(std::int32_t level);

// The longest start of name whose line for this level stays within maxLineLength; cut on a
// character boundary when the name is UTF-8.
std::string fitName(const std::string &name, std::int32_t level);

bool isUtf8(const std::string &bytes);

} // namespace toplist
