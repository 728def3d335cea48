// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/rtf/rtfcontrolwords.h"

#include <cstdint>

namespace rtf::detail {

enum class VerticalAlign : std::uint8_t
{
    Normal,
    Super,
    Sub
};
enum class UnderlineStyle : std::uint8_t
{
    None,
    Single,
    Dotted,
    Dashed,
    Wave
};
enum class Direction : std::uint8_t
{
    Auto,
    LeftToRight,
    RightToLeft,
};

enum class Align : std::uint8_t
{
    Left,
    Center,
    Right,
    Justify
};

// Character formatting; saved and restored with each group like everything in GroupState.
struct CharState
{
    int font = -1;       // font table number; -1 = the document's default font (\deff)
    int halfPoints = 24; // \fs
    int foreground = -1; // colour table index; -1 = automatic
    int background = -1;
    UnderlineStyle underline = UnderlineStyle::None;
    VerticalAlign valign = VerticalAlign::Normal;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool smallCaps = false;
    bool caps = false;
    bool hidden = false;
    bool marker = false; // a list's number or bullet

    bool operator==(const CharState &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && foreground == o.foreground &&
               background == o.background && underline == o.underline && valign == o.valign &&
               bold == o.bold && italic == o.italic && strike == o.strike && smallCaps == o.smallCaps &&
               caps == o.caps && hidden == o.hidden && marker == o.marker;
    }
    bool operator!=(const CharState &o) const { return !(*this == o); }
};

// Paragraph formatting; lengths in twips.
struct ParaState
{
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    int nesting = 0; // \itap
    Align align = Align::Left;
    // \rtlpar, \ltrpar; unset, the paragraph runs the way its first letters do
    Direction direction = Direction::Auto;
    bool inTable = false;

    // 0 = body text, 1 = a cell of a table, 2 = a cell of a table inside a cell, ...
    int tableLevel() const { return nesting > 0 ? nesting : (inTable ? 1 : 0); }
};

// Where the text of a group goes.
enum class Destination : std::uint8_t
{
    Text, // the document (body or footnotes)
    Skip, // nowhere, nested groups included
    FontTable,
    ColorTable,
    Picture,
    UnicodeAlt, // the ANSI half of \upr: skipped, but its \ud part is text
};

struct GroupState
{
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    bool inFootnote = false;
    int unicodeSkip = 1; // \uc: fallback bytes after each \u
};

// Apply a formatting word; false if `id` is not of that kind.
bool applyCharWord(CharState &s, Cw id, bool hasParam, int param);
bool applyParaWord(ParaState &s, Cw id, bool hasParam, int param);

} // namespace rtf::detail
