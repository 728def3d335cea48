// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/rtf/rtfbuilder.h"
#include "platform/rtf/rtfcodepage.h"
#include "platform/rtf/rtfformats.h"
#include "platform/rtf/rtfpicture.h"
#include "platform/rtf/rtfstate.h"
#include "platform/rtf/rtftokenizer.h"

#include <QByteArray>

#include <string_view>
#include <vector>

namespace rtf::detail {

// The state machine over the tokens: a stack of group states, and per destination what its words
// and text mean.
class Parser
{
public:
    Parser(std::string_view data, DocumentBuilder &builder, long long maxCharacters = -1);

    // Reads to the end of the document, the input, or what is left of it, or until the
    // document costs more than maxCharacters (when that is not negative).
    void run();
    // False when reading stopped at maxCharacters.
    bool whole() const { return whole_; }

private:
    bool handle(const Token &t); // false once the document's outer group has closed
    void skipDeep(const Token &t);
    void openGroup();
    bool closeGroup();
    void leaveGroup(const GroupState &closed);

    void word(const Token &t);
    void symbol(char c);
    void hexByte(unsigned char byte);
    void text(std::string_view bytes);
    void binary(const Token &t);
    void unicode(const Token &t);
    bool swallowFallback();

    // The body.
    void textWord(Cw id, const Token &t);
    bool startDestination(Cw id);
    bool documentWord(Cw id, const Token &t);
    bool tableWord(Cw id, const Token &t);
    void breakOrCharWord(Cw id);
    void startFootnote();

    // The other destinations (rtfdestinations.cpp).
    void fontWord(Cw id, const Token &t);
    void fontText(std::string_view bytes);
    void commitFont();
    void colourWord(Cw id, const Token &t);
    void colourText(std::string_view bytes);
    void pictureWord(Cw id, const Token &t);
    void finishPicture(const GroupState &closed);

    // Shown text.
    bool showsText() const;
    Writer &out();
    void appendBytes(std::string_view bytes);
    void appendChar(char16_t c);
    void flushSurrogate();

    GroupState &state() { return stack_.back(); }
    const GroupState &state() const { return stack_.back(); }

    Tokenizer tokens_;
    DocumentBuilder &builder_;
    long long maxCharacters_;
    bool whole_ = true;
    long long pendingTable_ = 0; // what went into tables, written or not: counted twice, at worst
    Decoders decoders_;
    std::vector<GroupState> stack_; // [0] is outside every group
    int overflow_ = 0;              // groups opened past the depth limit, skipped
    size_t rootDepth_ = 0;          // stack size inside {\rtf; 0 until seen
    int fallbackLeft_ = 0;          // bytes of a \u fallback still to skip
    bool ignorable_ = false;        // \* seen: an unknown destination follows
    char16_t highSurrogate_ = 0;
    int codePage_ = 1252;
    int footnotes_ = 0;
    ParaState lastPara_; // in effect at the end of the document

    std::vector<int> cellRight_; // \cellx of the current row definition
    int rowLeft_ = 0;

    struct FontEntry
    {
        int number = -1;
        int charsetCodePage = 0;
        int explicitCodePage = 0;
        FontFamily family = FontFamily::Nil;
        QByteArray name;
    } font_;

    struct ColourEntry
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool given = false;
    } colour_;

    Picture picture_;
    long long imagePixelsLeft_;
};

} // namespace rtf::detail
