// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfstate.h"

#include <algorithm>

namespace rtf::detail {

namespace {

// Applies character and paragraph control words to the formatting state of a group. A caller
// passes a word id with its optional parameter to applyCharWord() or applyParaWord(); each changes
// the state in place and returns true, or returns false with the state untouched, so the caller
// can try another kind of word. The helpers settle what a missing parameter means, and lengths and
// font sizes are clamped before they are stored.
constexpr int kMaxTwips = 31680; // 22 inches, Word's own limit for indents and spacing
constexpr int kMaxHalfPoints = 3276;

// Toggles: "\b" and "\b1" switch on, "\b0" switches off.
bool toggle(bool hasParam, int param)
{
    return !hasParam || param != 0;
}

// Clamps on both sides because indents may be negative, as in a hanging first line: -40000 becomes
// -31680. A word without a number means 0.
int twips(bool hasParam, int param)
{
    return hasParam ? std::clamp(param, -kMaxTwips, kMaxTwips) : 0;
}

// Index 0 is kept here, while a missing or negative number becomes -1, the automatic colour.
int colourIndex(bool hasParam, int param)
{
    return hasParam && param >= 0 ? param : -1;
}

} // namespace

bool applyCharWord(CharState &s, Cw id, bool hasParam, int param)
{
    const bool on = toggle(hasParam, param);
    switch (id) {
    case Cw::Plain:
        // Drops every character setting, the font number and hidden included.
        s = CharState{};
        break;
    case Cw::Bold:
        s.bold = on;
        break;
    case Cw::Italic:
        s.italic = on;
        break;
    case Cw::Underline:
        // The underline words share one field, so the last one wins, and the 0 form of one style
        // also clears another.
        s.underline = on ? UnderlineStyle::Single : UnderlineStyle::None;
        break;
    case Cw::UnderlineDotted:
        s.underline = on ? UnderlineStyle::Dotted : UnderlineStyle::None;
        break;
    case Cw::UnderlineDashed:
        s.underline = on ? UnderlineStyle::Dashed : UnderlineStyle::None;
        break;
    case Cw::UnderlineWave:
        s.underline = on ? UnderlineStyle::Wave : UnderlineStyle::None;
        break;
    case Cw::UnderlineNone:
        s.underline = UnderlineStyle::None;
        break;
    case Cw::Strike:
        s.strike = on;
        break;
    case Cw::SmallCaps:
        s.smallCaps = on;
        break;
    case Cw::Caps:
        s.caps = on;
        break;
    case Cw::Super:
        s.valign = on ? VerticalAlign::Super : VerticalAlign::Normal;
        break;
    case Cw::Sub:
        s.valign = on ? VerticalAlign::Sub : VerticalAlign::Normal;
        break;
    case Cw::NoSuperSub:
        s.valign = VerticalAlign::Normal;
        break;
    case Cw::Up: // raised by N half-points; writers use it for footnote marks
        // The distance itself is not kept: 6 gives superscript, 0 gives normal.
        s.valign = on ? VerticalAlign::Super : VerticalAlign::Normal;
        break;
    case Cw::Down:
        s.valign = on ? VerticalAlign::Sub : VerticalAlign::Normal;
        break;
    case Cw::FontSize:
        // 24 half-points are 12 points, used when the number is missing, zero or negative; 1 is
        // raised to 2 and 5000 cut to 3276.
        s.halfPoints = hasParam && param > 0 ? std::clamp(param, 2, kMaxHalfPoints) : 24;
        break;
    case Cw::Font:
        s.font = hasParam ? param : -1;
        break;
    case Cw::Foreground:
        s.foreground = colourIndex(hasParam, param);
        break;
    case Cw::Background: // \cb, \highlight, \chcbpat; 0 means none for \highlight
        s.background = hasParam && param > 0 ? param : -1;
        break;
    case Cw::Hidden:
        s.hidden = on;
        break;
    default:
        return false;
    }
    return true;
}

bool applyParaWord(ParaState &s, Cw id, bool hasParam, int param)
{
    switch (id) {
    case Cw::Pard:
        // Also clears inTable and nesting, so the paragraph is body text again until a table word
        // follows.
        s = ParaState{};
        break;
    case Cw::AlignLeft:
        s.align = Align::Left;
        break;
    case Cw::AlignCenter:
        s.align = Align::Center;
        break;
    case Cw::AlignRight:
        s.align = Align::Right;
        break;
    case Cw::AlignJustify:
        s.align = Align::Justify;
        break;
    case Cw::LeftIndent:
        s.left = twips(hasParam, param);
        break;
    case Cw::RightIndent:
        s.right = twips(hasParam, param);
        break;
    case Cw::FirstIndent:
        s.firstLine = twips(hasParam, param);
        break;
    case Cw::SpaceBefore:
        s.before = twips(hasParam, param);
        break;
    case Cw::SpaceAfter:
        s.after = twips(hasParam, param);
        break;
    case Cw::InTable:
        s.inTable = toggle(hasParam, param);
        break;
    case Cw::TableLevel:
        // The word alone means level 1; 0 leaves the decision to inTable, see tableLevel().
        s.nesting = hasParam ? std::clamp(param, 0, 1000) : 1;
        break;
    case Cw::RightToLeftPar:
        s.direction = Direction::RightToLeft;
        break;
    case Cw::LeftToRightPar:
        s.direction = Direction::LeftToRight;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace rtf::detail
