// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string_view>

// Windows-1252, the code page of the help documents and of Top-20 lists written by older
// versions. Bytes 0x80-0x9F are its own; the rest is Latin-1. Undefined bytes keep their C1
// value, as Windows does.
namespace cp1252 {

constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t toUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
}

// The bytes as a line of text: control characters other than tab, which no label shows, are left out.
inline QString decode(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char b : bytes) {
        const char16_t c = toUnicode(static_cast<unsigned char>(b));
        if ((c >= 0x20 || c == '\t') && c != 0x7F)
            text.append(QChar(c));
    }
    return text;
}

} // namespace cp1252
