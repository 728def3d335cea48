// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringDecoder>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace rtf::detail {

constexpr int kSymbolCodePage = -2; // \fcharset2: fonts whose bytes are glyph numbers

// The Windows code page for an RTF \fcharset value; 0 when the charset says nothing about it.
int codePageForCharset(int charset);

// Turns bytes of one code page into UTF-16. Single-byte code pages go through a 256-entry table; the
// multi-byte ones (Shift_JIS, GBK, ...) through a stateful QStringDecoder, so a lead byte and its trail
// byte may arrive in separate tokens.
class CodePageDecoder
{
public:
    explicit CodePageDecoder(int codePage);

    void append(std::string_view bytes, QString &out);
    void reset();

private:
    std::array<char16_t, 256> table_{}; // 0 = byte is dropped
    std::optional<QStringDecoder> multiByte_;
};

// The decoders of one document, made on first use.
class Decoders
{
public:
    CodePageDecoder &get(int codePage);

private:
    std::unordered_map<int, std::unique_ptr<CodePageDecoder>> decoders_;
    int lastCodePage_ = 0;
    CodePageDecoder *last_ = nullptr;
};

// Characters that never go into the document as text: controls other than tab, and the code points
// QTextDocument uses for its own structure (frames, objects, paragraph breaks).
inline bool isDroppedChar(char32_t c)
{
    return (c < 0x20 && c != '\t') || c == 0x7F || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0x2029 ||
           c == 0xFFFE || c == 0xFFFF;
}

} // namespace rtf::detail
