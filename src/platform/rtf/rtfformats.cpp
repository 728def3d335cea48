// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfformats.h"

#include "platform/rtf/rtfcodepage.h"
#include "platform/rtf/rtfreader.h"

#include <QFont>

#include <algorithm>
#include <cstdlib>

namespace rtf::detail {

namespace {

// Turns the reader's character and paragraph states into Qt formats, resolving font and colour
// numbers against the tables collected from the document. Character formats come from a small
// cache; a miss goes to makeCharFormat, which first has boundedFace hold down the number of
// distinct faces. Since a cached format contains resolved names and colours, changes to the tables
// empty the cache, while the list of faces used stays. Paragraph formats are computed afresh each
// time.
constexpr size_t kMaxColours = 4096;
// Each face (font and size) costs the viewer a font engine, about a millisecond, when the document is
// laid out; a file may name thousands. Documents use a few dozen.
constexpr size_t kMaxFaces = 64;

// A generic family to fall back on when the named font is not installed.
void setFamilies(QTextCharFormat &f, const FontDef &font)
{
    // The order is the order of preference: the named font, then the generic family. An unnamed
    // font of family Nil or Tech leaves the list empty, and the format then names no family at
    // all.
    QStringList families;
    if (!font.name.isEmpty()) {
        families << font.name;
    }
    switch (font.family) {
    case FontFamily::Roman:
        families << QStringLiteral("serif");
        f.setFontStyleHint(QFont::Serif);
        break;
    case FontFamily::Swiss:
        families << QStringLiteral("sans-serif");
        f.setFontStyleHint(QFont::SansSerif);
        break;
    case FontFamily::Modern:
        families << QStringLiteral("monospace");
        f.setFontStyleHint(QFont::TypeWriter);
        f.setFontFixedPitch(true);
        break;
    case FontFamily::Script:
        families << QStringLiteral("cursive");
        f.setFontStyleHint(QFont::Cursive);
        break;
    case FontFamily::Decor:
        families << QStringLiteral("fantasy");
        f.setFontStyleHint(QFont::Decorative);
        break;
    case FontFamily::Tech:
    case FontFamily::Nil:
        break;
    }
    if (!families.isEmpty()) {
        f.setFontFamilies(families);
    }
}

QTextCharFormat::UnderlineStyle qtUnderline(UnderlineStyle u)
{
    switch (u) {
    case UnderlineStyle::None:
        return QTextCharFormat::NoUnderline;
    case UnderlineStyle::Single:
        return QTextCharFormat::SingleUnderline;
    case UnderlineStyle::Dotted:
        return QTextCharFormat::DotLine;
    case UnderlineStyle::Dashed:
        return QTextCharFormat::DashUnderline;
    case UnderlineStyle::Wave:
        return QTextCharFormat::WaveUnderline;
    }
    return QTextCharFormat::NoUnderline;
}

} // namespace

void Formats::addFont(int number, FontDef font)
{
    fonts_[number] = std::move(font);
    forgetFormats();
}

void Formats::setDefaultFont(int number)
{
    defaultFont_ = number;
    forgetFormats();
}

void Formats::addColour(const QColor &colour)
{
    // Colours past the limit are ignored; their indexes then give an invalid colour, which means
    // none is set.
    if (colours_.size() < kMaxColours) {
        colours_.push_back(colour);
        forgetFormats();
    }
}

// Old entries stay in the array but are out of reach. Both counters must go back together: with
// nextSlot_ left at 3, the next format would land in slot 3 while the search looked at slot 0,
// still holding an old one.
void Formats::forgetFormats()
{
    cached_ = 0;
    nextSlot_ = 0;
}

const FontDef *Formats::font(int number) const
{
    const auto it = fonts_.find(number < 0 ? defaultFont_ : number);
    return it == fonts_.end() ? nullptr : &it->second;
}

QColor Formats::colour(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= colours_.size()) {
        return {};
    }
    return colours_[static_cast<size_t>(index)];
}

int Formats::codePage(const CharState &s, int documentCodePage) const
{
    const FontDef *f = font(s.font);
    return f && f->codePage != 0 ? f->codePage : documentCodePage;
}

// The cache is a ring, so a miss overwrites the oldest entry. The reference returned points into
// it and holds its format only until that slot is reused.
const QTextCharFormat &Formats::charFormat(const CharState &s)
{
    for (size_t i = 0; i < cached_; ++i) {
        if (cache_[i].state == s) {
            return cache_[i].format;
        }
    }
    Cached &slot = cache_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % cache_.size();
    cached_ = std::min(cached_ + 1, cache_.size());
    slot.state = s;
    slot.format = makeCharFormat(s);
    return slot.format;
}

// The face asked for while there is room for it, else the nearest one used already.
Formats::Face Formats::boundedFace(int font, int halfPoints)
{
    const Face *nearest = nullptr;
    for (const Face &face : faces_) {
        if (face.font == font && face.halfPoints == halfPoints) {
            return face;
        }
        // The same font outranks any closeness in size, and on a tie the earlier face stays. Asked
        // for font 2 at 26 half-points, with font 1 at 26 and font 2 at 24 and 40 in use, this
        // picks font 2 at 24.
        const bool closer =
            !nearest || (face.font == font && nearest->font != font) ||
            ((face.font == font) == (nearest->font == font) &&
             std::abs(face.halfPoints - halfPoints) < std::abs(nearest->halfPoints - halfPoints));
        if (closer) {
            nearest = &face;
        }
    }
    // An empty list always has room, so nearest is not null when it is used below.
    if (faces_.size() < kMaxFaces) {
        faces_.push_back({font, halfPoints});
        return faces_.back();
    }
    return *nearest;
}

QTextCharFormat Formats::makeCharFormat(const CharState &s)
{
    // The default font is resolved first, so that text without a font number and text naming the
    // default share one face.
    const Face face = boundedFace(s.font < 0 ? defaultFont_ : s.font, s.halfPoints);
    QTextCharFormat f;
    if (const FontDef *def = font(face.font)) {
        setFamilies(f, *def);
    }
    // Dividing by 2.0 keeps half sizes: 23 half-points are 11.5 pt.
    f.setFontPointSize(face.halfPoints / 2.0);
    if (s.bold) {
        f.setFontWeight(QFont::Bold);
    }
    if (s.italic) {
        f.setFontItalic(true);
    }
    if (s.underline != UnderlineStyle::None) {
        f.setUnderlineStyle(qtUnderline(s.underline));
    }
    if (s.strike) {
        f.setFontStrikeOut(true);
    }
    // Qt has one capitalization property, so small capitals win when both are on.
    if (s.smallCaps) {
        f.setFontCapitalization(QFont::SmallCaps);
    } else if (s.caps) {
        f.setFontCapitalization(QFont::AllUppercase);
    }
    if (s.valign == VerticalAlign::Super) {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (s.valign == VerticalAlign::Sub) {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    }
    if (const QColor fg = colour(s.foreground); fg.isValid()) {
        f.setForeground(fg);
    }
    if (const QColor bg = colour(s.background); bg.isValid()) {
        f.setBackground(bg);
    }
    if (s.marker) {
        f.setProperty(ListMarkerProperty, true);
    }
    return f;
}

QTextBlockFormat Formats::blockFormat(const ParaState &p)
{
    QTextBlockFormat f;
    switch (p.align) {
    case Align::Left:
        break;
    case Align::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case Align::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case Align::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    if (p.direction != Direction::Auto) {
        f.setLayoutDirection(p.direction == Direction::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    const qreal left = std::max(0.0, twipsToPixels(p.left));
    if (left > 0) {
        f.setLeftMargin(left);
    }
    const qreal right = std::max(0.0, twipsToPixels(p.right));
    if (right > 0) {
        f.setRightMargin(right);
    }
    // A hanging indent may not reach past the page's edge on the side the lines start from.
    const qreal start = p.direction == Direction::RightToLeft ? right : left;
    // With a left margin of 20 px and a first line at -30 px, the indent becomes -20 px and the
    // line starts at the edge. Direction Auto counts as left to right here.
    const qreal indent = std::max(-start, twipsToPixels(p.firstLine));
    if (indent != 0) {
        f.setTextIndent(indent);
    }
    // Zero and negative spacing are left unset, so paragraphs are not pulled over one another.
    if (p.before > 0) {
        f.setTopMargin(twipsToPixels(p.before));
    }
    if (p.after > 0) {
        f.setBottomMargin(twipsToPixels(p.after));
    }
    return f;
}

} // namespace rtf::detail
