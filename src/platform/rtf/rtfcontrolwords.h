// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

namespace rtf::detail {

// The control words the reader acts on; every other word is ignored.
enum class Cw : std::uint8_t
{
    Unknown,

    // Destinations.
    Rtf,
    FontTable,
    ColorTable,
    Picture,
    Footnote,
    UnicodeAlt,  // \upr: an ANSI and a Unicode version of the same text
    UnicodeText, // \ud: the Unicode version inside \upr
    ReadDest,    // a destination whose text is shown: \field, \fldrslt, \shppict, ...
    ListMarker,  // \pntext, \listtext: a paragraph's number or bullet, shown as text
    SkipDest,    // a destination skipped whole: \info, \stylesheet, headers, \fldinst, ...

    // Document.
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip, // \uc
    Unicode,     // \u
    Bin,

    // Font table.
    Font,
    FontNil,
    FontRoman,
    FontSwiss,
    FontModern,
    FontScript,
    FontDecor,
    FontTech,
    FontCharset,
    FontCodePage,

    // Colour table.
    Red,
    Green,
    Blue,

    // Pictures.
    PngBlip,
    JpegBlip,
    OtherBlip,
    PicWidthGoal,
    PicHeightGoal,
    PicScaleX,
    PicScaleY,

    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineDotted,
    UnderlineDashed,
    UnderlineWave,
    UnderlineNone,
    Strike,
    SmallCaps,
    Caps,
    Super,
    Sub,
    NoSuperSub,
    Up,
    Down,
    FontSize,
    Foreground,
    Background,
    Hidden,

    // Paragraph formatting.
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    InTable,
    TableLevel, // \itap
    RightToLeftPar,
    LeftToRightPar,

    // Breaks and special characters.
    Par,
    Page,
    Line,
    Tab,
    EmDash,
    EnDash,
    EmSpace,
    EnSpace,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    FootnoteMark, // \chftn

    // Tables.
    RowDefaults, // \trowd
    RowLeft,     // \trleft
    CellRight,   // \cellx
    Cell,
    NestedCell,
    Row,
    NestedRow,
};

struct WordInfo
{
    Cw id = Cw::Unknown;
    bool destination = false; // may follow \* and still be read
};

WordInfo lookupWord(std::string_view name);

} // namespace rtf::detail
