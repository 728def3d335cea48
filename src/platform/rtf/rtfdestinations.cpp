// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The destinations that are tables of their own: fonts, colours and pictures.

#include "platform/rtf/rtfparser.h"

#include <QTextImageFormat>

#include <algorithm>

namespace rtf::detail {

namespace {

// Collects the entries of the font table, the colour table and embedded pictures, and passes
// finished ones on to the document builder. Control words fill in the pending entry (font_,
// colour_ or picture_); a semicolon completes a font or a colour, and the closing of its group
// completes a picture. The pending entries belong to the parser and not to a group, so they are
// reset after use to keep values from leaking into the next one. Fonts are stored under their
// number, colours by their position.
constexpr qsizetype kMaxFontName = 256;

} // namespace

void Parser::fontWord(Cw id, const Token &t)
{
    switch (id) {
    case Cw::Font:
        // A new \f also ends the entry before it, for tables that leave out the semicolon. A
        // negative number stands for "no entry open": fontText() then drops the name and
        // commitFont() stores nothing.
        commitFont();
        font_.number = t.hasParam ? t.param : -1;
        break;
    case Cw::FontNil:
        font_.family = FontFamily::Nil;
        break;
    case Cw::FontRoman:
        font_.family = FontFamily::Roman;
        break;
    case Cw::FontSwiss:
        font_.family = FontFamily::Swiss;
        break;
    case Cw::FontModern:
        font_.family = FontFamily::Modern;
        break;
    case Cw::FontScript:
        font_.family = FontFamily::Script;
        break;
    case Cw::FontDecor:
        font_.family = FontFamily::Decor;
        break;
    case Cw::FontTech:
        font_.family = FontFamily::Tech;
        break;
    case Cw::FontCharset:
        font_.charsetCodePage = t.hasParam ? codePageForCharset(t.param) : 0;
        break;
    case Cw::FontCodePage:
        // Kept apart from the charset's code page so that \cpg wins whichever of the two words
        // comes first. Zero means not given.
        font_.explicitCodePage = t.hasParam && t.param > 0 ? t.param : 0;
        break;
    default:
        break;
    }
}

// "Times New Roman;" -- the name runs to the semicolon.
void Parser::fontText(std::string_view bytes)
{
    for (char c : bytes) {
        if (c == ';') {
            commitFont();
        } else if (font_.number >= 0 && font_.name.size() < kMaxFontName) {
            font_.name.append(c);
        }
    }
}

// Reached from a semicolon, from the next \f and from the end of a font-table group, so it must
// cope with having nothing to store. The name is kept as raw bytes until here because a word that
// sets its code page may come at any point before the end of the entry.
void Parser::commitFont()
{
    if (font_.number >= 0) {
        FontDef def;
        def.family = font_.family;
        def.codePage = font_.explicitCodePage != 0 ? font_.explicitCodePage : font_.charsetCodePage;
        // Names of fonts for other scripts are written in the font's own code page.
        QString name;
        const int nameCodePage = def.codePage > 0 ? def.codePage : codePage_;
        decoders_.get(nameCodePage).append(std::string_view(font_.name.constData(), font_.name.size()), name);
        def.name = name.trimmed();
        if (def.codePage == 0 && def.name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
            def.codePage = kSymbolCodePage; // some writers leave out its \fcharset2
        }
        builder_.formats().addFont(font_.number, std::move(def));
    }
    // Done even when nothing was stored, so that a family or charset seen outside an entry does
    // not pass to the next font.
    font_ = FontEntry{};
}

void Parser::colourWord(Cw id, const Token &t)
{
    // Out-of-range components are pulled to the nearest end: 300 becomes 255 and -5 becomes 0.
    const int value = t.hasParam ? std::clamp(t.param, 0, 255) : 0;
    switch (id) {
    case Cw::Red:
        colour_.red = value;
        break;
    case Cw::Green:
        colour_.green = value;
        break;
    case Cw::Blue:
        colour_.blue = value;
        break;
    default:
        // Returns instead of breaking so that an unrelated word does not mark the entry as given,
        // which would turn an automatic colour into black or the like.
        return;
    }
    colour_.given = true;
}

// Each entry ends with ';'; an entry without components is the automatic colour.
void Parser::colourText(std::string_view bytes)
{
    for (char c : bytes) {
        if (c == ';') {
            // A colour is known by its position, so an empty entry has to be stored too. In
            // "{\colortbl;\red255;}" the first semicolon adds the automatic colour as index 0 and
            // the second adds red as index 1, which is what \cf1 refers to.
            builder_.formats().addColour(colour_.given ? QColor(colour_.red, colour_.green, colour_.blue)
                                                       : QColor());
            colour_ = ColourEntry{};
        }
    }
}

void Parser::pictureWord(Cw id, const Token &t)
{
    const int value = t.hasParam ? t.param : 0;
    switch (id) {
    case Cw::PngBlip:
        picture_.setKind(Picture::Kind::Png);
        break;
    case Cw::JpegBlip:
        picture_.setKind(Picture::Kind::Jpeg);
        break;
    case Cw::OtherBlip:
        picture_.setKind(Picture::Kind::Other);
        break;
    case Cw::PicWidthGoal:
        picture_.setWidthGoal(value);
        break;
    case Cw::PicHeightGoal:
        picture_.setHeightGoal(value);
        break;
    case Cw::PicScaleX:
        // A scale without a number means 100 percent, not the 0 that the other words fall back on.
        picture_.setScaleX(t.hasParam ? value : 100);
        break;
    case Cw::PicScaleY:
        picture_.setScaleY(t.hasParam ? value : 100);
        break;
    default:
        break;
    }
}

// Runs after the picture's group has been popped: state() is already the enclosing group, while
// closed holds the formatting the picture had.
void Parser::finishPicture(const GroupState &closed)
{
    // The enclosing group decides whether a picture belongs in the text at all. Hidden is read
    // from the closed group, since \v may stand in the same group as \pict.
    const bool shown = state().destination == Destination::Text && !closed.chars.hidden;
    const QImage image = shown ? picture_.decode(imagePixelsLeft_) : QImage();
    const QSizeF size = image.isNull() ? QSizeF() : picture_.displaySize(image.size());
    // Must come after displaySize(), which is asked of the same object.
    picture_ = Picture{}; // frees the data
    if (image.isNull()) {
        return;
    }
    // Widened before multiplying, as the product of two ints can overflow. The allowance is
    // 67,108,864 pixels for the document, so four images of 4096 by 4096 use it up.
    imagePixelsLeft_ -= static_cast<long long>(image.width()) * image.height();
    QTextImageFormat format;
    format.setName(builder_.addImage(image));
    format.setWidth(size.width());
    format.setHeight(size.height());
    // out() would choose the writer from the enclosing group; a footnote started in the picture's
    // own group is only known to closed.
    builder_.writer(closed.inFootnote).insertImage(format, closed.para);
}

} // namespace rtf::detail
