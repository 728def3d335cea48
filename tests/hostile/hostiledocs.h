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

// A one-pixel PNG shown 8192 px square (122880 twips).
inline QByteArray bigPicture()
{
    return "{\\pict\\pngblip\\picw1\\pich1\\picwgoal122880\\pichgoal122880 "
           "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c63"
           "f8cfc0000003010100c9fe92ef0000000049454e44ae426082}";
}

// `count` of those pictures, with `between` after each.
inline QByteArray manyPictures(int count = 1030, const QByteArray &between = QByteArray())
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < count; ++i)
        rtf += bigPicture() + between;
    return rtf + "\\par}";
}

// Qt gives every line of a run too long for the line the height of the picture after it:
// `paragraphs` paragraphs of `letters` letters, each with the picture right after them.
inline QByteArray runsBeforePictures(int paragraphs = 100, int letters = 380)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < paragraphs; ++i)
        rtf += QByteArray(letters, 'x') + bigPicture() + "\\par ";
    return rtf + "}";
}

// One run before the picture: at 40 px wide, Qt lays 2,601 letters out 7 million px tall.
inline QByteArray lettersBeforePicture(int letters = 2601)
{
    return "{\\rtf1\\ansi " + QByteArray(letters, 'x') + bigPicture() + "}";
}

// The same in a table cell, the run made of hex digits (as the fuzzer found it).
inline QByteArray runBeforePictureInCell()
{
    QByteArray run;
    for (int i = 0; i < 750; ++i)
        run += "0123456789abcdef"[i % 16];
    return "{\\rtf1\\ansi \\trowd\\cellx2000\\intbl " + run + bigPicture() + "\\cell\\row}";
}

// Runs of `letters` letters and those pictures in each arrangement, in `depth` tables one inside
// the other (one cell each). Deep tables weigh so much against the bound that only short runs
// reach the layout.
enum class Arrangement
{
    RunBefore,
    RunAfter,
    RunsBetween
};

inline QByteArray runsAndPictures(Arrangement arrangement, int depth, int letters = 2000, int pictures = 20)
{
    const QByteArray run(letters, 'x');
    QByteArray body;
    for (int i = 0; i < pictures; ++i) {
        switch (arrangement) {
        case Arrangement::RunBefore:
            body += run + bigPicture() + "\\par ";
            break;
        case Arrangement::RunAfter:
            body += bigPicture() + run + "\\par ";
            break;
        case Arrangement::RunsBetween:
            body += run + bigPicture();
            break;
        }
    }
    body += run;
    QByteArray rtf = "{\\rtf1\\ansi ";
    if (depth > 0)
        rtf += "\\pard\\intbl\\itap" + QByteArray::number(depth) + " ";
    rtf += body;
    // Each level ends its own cell and row, the innermost first.
    for (int level = depth; level >= 2; --level)
        rtf += "\\nestcell{\\*\\nesttableprops\\trowd\\cellx4000\\nestrow}\\itap" +
               QByteArray::number(level - 1) + " ";
    if (depth > 0)
        rtf += "\\cell\\trowd\\cellx4000\\row\\pard ";
    return rtf + "\\par}";
}

} // namespace hostile
