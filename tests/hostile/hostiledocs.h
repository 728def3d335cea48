// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

// Help documents that froze the game before its layout was bounded. Generated rather than
// committed: each is a few lines of code but kilobytes of file.

#include <QByteArray>

namespace hostile {

// One paragraph of `characters` letters at 400 pt: one letter per line, taller than Qt's layout
// can reach (17,000 froze the game; 16,000 still opened).
inline QByteArray bigFontParagraph(int characters = 17000)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs800 " + QByteArray(characters, 'W') +
           "\\par}";
}

// `count` one-pixel PNGs, each shown 8192 px square (122880 twips), with `between` after each.
inline QByteArray manyPictures(int count = 1030, const QByteArray &between = QByteArray())
{
    static const char png[] =
        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c63"
        "f8cfc0000003010100c9fe92ef0000000049454e44ae426082";
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < count; ++i)
        rtf += QByteArray("{\\pict\\pngblip\\picw1\\pich1\\picwgoal122880\\pichgoal122880 ") + png + "}" +
               between;
    return rtf + "\\par}";
}

} // namespace hostile
