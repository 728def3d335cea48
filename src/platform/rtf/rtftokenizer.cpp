// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtftokenizer.h"

#include <algorithm>
#include <climits>

namespace rtf::detail {

namespace {

// Cuts raw RTF bytes into tokens in one forward pass. next() looks at the byte under p_ and
// returns a brace, a run of text or, after a backslash, what afterBackslash() makes of it, with
// word() and hex() for the longer forms. Token text and binary data are views into the input,
// which therefore has to outlive them. takeBinary() reads from the same p_, so it must be called
// straight after the \bin word, before the next token is fetched.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Line breaks end a run because next() drops them, so a word split over two lines arrives as two
// Text tokens.
bool endsText(char c)
{
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

Token make(Token::Type type)
{
    Token t;
    t.type = type;
    return t;
}

} // namespace

int hexValue(char c)
{
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Token Tokenizer::next()
{
    while (p_ < end_) {
        const char c = *p_;
        if (c == '\r' || c == '\n') {
            ++p_;
            continue;
        }
        if (c == '{') {
            ++p_;
            return make(Token::Type::GroupStart);
        }
        if (c == '}') {
            ++p_;
            return make(Token::Type::GroupEnd);
        }
        if (c == '\\') {
            ++p_;
            return afterBackslash();
        }
        const char *start = p_;
        while (p_ < end_ && !endsText(*p_)) {
            ++p_;
        }
        Token t = make(Token::Type::Text);
        t.text = std::string_view(start, static_cast<size_t>(p_ - start));
        return t;
    }
    return make(Token::Type::End);
}

Token Tokenizer::afterBackslash()
{
    if (p_ >= end_) {
        return make(Token::Type::End);
    }
    const char c = *p_;
    if (isLetter(c)) {
        return word();
    }
    if (c == '\'') {
        ++p_;
        return hex();
    }
    ++p_;
    Token t = make(Token::Type::Symbol);
    // For a CR LF pair the LF stays in the input, where next() drops it, so one paragraph break
    // results.
    t.symbol = (c == '\r') ? '\n' : c; // "\<line break>" means \par
    return t;
}

Token Tokenizer::word()
{
    const char *start = p_;
    while (p_ < end_ && isLetter(*p_)) {
        ++p_;
    }
    Token t = make(Token::Type::Word);
    t.text = std::string_view(start, static_cast<size_t>(p_ - start));

    // The minus is consumed only when a digit follows; otherwise it stays in the input as text.
    const bool negative = p_ < end_ && *p_ == '-';
    const char *digits = p_ + (negative ? 1 : 0);
    if (digits < end_ && isDigit(*digits)) {
        // Real parameters have at most 10 digits; longer ones are read whole and clamped.
        long long value = 0;
        for (p_ = digits; p_ < end_ && isDigit(*p_); ++p_) {
            // Clamping after each digit keeps value * 10 within long long; 99999999999 ends as
            // 2147483647.
            value = std::min<long long>(value * 10 + (*p_ - '0'), INT_MAX);
        }
        t.hasParam = true;
        t.param = static_cast<int>(negative ? -value : value);
    }
    // A word that runs into the end of the input may be cut short ("\u82" of "\u8220"): drop it.
    if (p_ >= end_) {
        return make(Token::Type::End);
    }
    // One space belongs to the word; a second one is text.
    if (*p_ == ' ') {
        ++p_;
    }
    return t;
}

Token Tokenizer::hex()
{
    const int high = p_ < end_ ? hexValue(*p_) : -1;
    const int low = p_ + 1 < end_ ? hexValue(p_[1]) : -1;
    if (high < 0 || low < 0) {
        // With fewer than two bytes left the escape is cut off rather than malformed.
        if (p_ + 1 >= end_) {
            return make(Token::Type::End);
        }
        // Malformed: drop the escape, keep what follows.
        Token t = make(Token::Type::Symbol);
        t.symbol = '\'';
        return t;
    }
    p_ += 2;
    Token t = make(Token::Type::Hex);
    t.byte = static_cast<unsigned char>(high * 16 + low);
    return t;
}

std::string_view Tokenizer::takeBinary(long long length)
{
    const long long available = end_ - p_;
    // A negative length gives an empty view, and one past the end gives what is left.
    const long long n = std::clamp<long long>(length, 0, available);
    std::string_view data(p_, static_cast<size_t>(n));
    p_ += n;
    return data;
}

} // namespace rtf::detail
