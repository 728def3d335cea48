// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

namespace rtf::detail {

// 0..15 for a hexadecimal digit, else -1.
int hexValue(char c);

struct Token
{
    enum class Type : std::uint8_t
    {
        End,        // end of input, or a control word cut off by it
        GroupStart, // {
        GroupEnd,   // }
        Word,       // \name or \nameN: `text` is the name
        Symbol,     // \ followed by one non-letter: `symbol`
        Hex,        // \'hh: `byte`
        Text,       // a run of literal bytes: `text`
    };

    Type type = Type::End;
    bool hasParam = false;
    char symbol = 0;
    unsigned char byte = 0;
    int param = 0;
    std::string_view text;
};

// Splits RTF bytes into tokens; one pass, no allocation. Line breaks in the input are not text in RTF
// and are dropped here.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view data) : p_(data.data()), end_(data.data() + data.size()) {}

    Token next();

    // The payload of \binN, which follows the control word directly.
    std::string_view takeBinary(long long length);

private:
    Token afterBackslash();
    Token word();
    Token hex();

    const char *p_;
    const char *end_;
};

} // namespace rtf::detail
