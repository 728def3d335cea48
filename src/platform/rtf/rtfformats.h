// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/rtf/rtfstate.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <array>
#include <unordered_map>
#include <vector>

namespace rtf::detail {

enum class FontFamily : std::uint8_t
{
    Nil,
    Roman,
    Swiss,
    Modern,
    Script,
    Decor,
    Tech
};

struct FontDef
{
    QString name;
    FontFamily family = FontFamily::Nil;
    int codePage = 0; // 0 = the document's code page
};

// The font and colour tables, and how states become Qt formats.
class Formats
{
public:
    void addFont(int number, FontDef font);
    void setDefaultFont(int number);
    void addColour(const QColor &colour); // invalid = automatic

    // The code page of text in this state.
    int codePage(const CharState &s, int documentCodePage) const;

    const QTextCharFormat &charFormat(const CharState &s);
    static QTextBlockFormat blockFormat(const ParaState &p);

private:
    struct Face
    {
        int font;
        int halfPoints;
    };
    Face boundedFace(int font, int halfPoints);
    void forgetFormats();
    const FontDef *font(int number) const;
    QColor colour(int index) const;
    QTextCharFormat makeCharFormat(const CharState &s);

    std::unordered_map<int, FontDef> fonts_;
    std::vector<QColor> colours_;
    int defaultFont_ = 0;
    std::vector<Face> faces_;

    // Runs alternate between a few states; remembering the last formats saves rebuilding them.
    struct Cached
    {
        CharState state;
        QTextCharFormat format;
    };
    std::array<Cached, 8> cache_;
    size_t cached_ = 0;
    size_t nextSlot_ = 0;
};

// Twips (1/1440 inch) to the document's pixels at 96 dpi.
inline qreal twipsToPixels(int twips)
{
    return twips / 15.0;
}

} // namespace rtf::detail
