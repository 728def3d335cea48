// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfparser.h"

#include <algorithm>

namespace rtf::detail {

namespace {

constexpr size_t kMaxDepth = 1000;                // group nesting kept; deeper content is skipped
constexpr int kMaxUnicodeSkip = 64;               // \uc
constexpr size_t kMaxCellDefinitions = 64;        // \cellx per row
constexpr int kMaxRowTwips = 63360;               // two of Word's widest pages
constexpr long long kMaxImagePixels = 64LL << 20; // all pictures of one document together

} // namespace

Parser::Parser(std::string_view data, DocumentBuilder &builder, long long maxCharacters)
    : tokens_(data), builder_(builder), maxCharacters_(maxCharacters), imagePixelsLeft_(kMaxImagePixels)
{
    // Room for the outer state plus kMaxDepth groups, so openGroup() never makes the stack
    // reallocate: it stops pushing at 1001 entries.
    stack_.reserve(kMaxDepth + 1);
    // The state outside every group. closeGroup() keeps this entry, so state() has something to
    // refer to even after stray closing braces.
    stack_.emplace_back();
}

void Parser::run()
{
    for (unsigned long long n = 0;; ++n) {
        const Token t = tokens_.next();
        // Text waits in the decoders until a paragraph or format ends, so a look now and then
        // is as good as one at every token. A table is only written to the document when it
        // ends; until then what goes into it is counted here, a cell as 50.
        if (maxCharacters_ >= 0 && state().para.tableLevel() > 0)
            pendingTable_ +=
                1 + (t.type == Token::Type::Text ? static_cast<long long>(t.text.size()) : 0) +
                (t.type == Token::Type::Word && (t.text == "cell" || t.text == "nestcell") ? 50 : 0);
        // Tested at tokens 0, 256, 512 and so on, so the document can pass the limit by what up to
        // 255 tokens add. A negative limit turns the test off.
        const bool full =
            maxCharacters_ >= 0 && n % 256 == 0 && builder_.cost() + pendingTable_ > maxCharacters_;
        if (full)
            whole_ = false;
        // When the limit is hit, the token just read is dropped unhandled. The innermost paragraph
        // state is kept because its group may still be open.
        if (t.type == Token::Type::End || full) {
            lastPara_ = state().para;
            break;
        }
        // While overflow_ is above zero, the stack top is the deepest group kept, not the one
        // being read, so tokens must not reach handle().
        if (overflow_ > 0) {
            skipDeep(t);
        } else if (!handle(t)) {
            break;
        }
    }
    // A high surrogate still waiting at the end becomes U+FFFD, which has to happen before the
    // builder finishes.
    flushSurrogate();
    builder_.finish(lastPara_);
}

bool Parser::handle(const Token &t)
{
    // Only a word can name a destination, so anything else straight after \* makes the group
    // skipped. This runs before the switch so that a group opened next inherits Skip.
    if (ignorable_ && t.type != Token::Type::Word) {
        ignorable_ = false;
        state().destination = Destination::Skip;
    }
    switch (t.type) {
    case Token::Type::GroupStart:
        openGroup();
        return true;
    case Token::Type::GroupEnd:
        return closeGroup();
    case Token::Type::Word:
        word(t);
        return true;
    case Token::Type::Symbol:
        symbol(t.symbol);
        return true;
    case Token::Type::Hex:
        hexByte(t.byte);
        return true;
    case Token::Type::Text:
        text(t.text);
        return true;
    case Token::Type::End:
        break;
    }
    return false;
}

// Past the depth limit only the braces are followed, and \bin so its data cannot fake one.
void Parser::skipDeep(const Token &t)
{
    if (t.type == Token::Type::GroupStart) {
        ++overflow_;
    } else if (t.type == Token::Type::GroupEnd) {
        --overflow_;
    } else if (t.type == Token::Type::Word && lookupWord(t.text).id == Cw::Bin) {
        // The payload is taken only to move the tokenizer past it.
        tokens_.takeBinary(t.hasParam ? t.param : 0);
    }
}

void Parser::openGroup()
{
    fallbackLeft_ = 0; // a \u fallback never spans a group boundary
    // With 1001 entries, 1000 groups are open. The next one is only counted, and skipDeep() counts
    // back down to zero before normal handling resumes.
    if (stack_.size() > kMaxDepth) {
        ++overflow_;
        return;
    }
    stack_.push_back(stack_.back());
}

bool Parser::closeGroup()
{
    fallbackLeft_ = 0;
    ignorable_ = false;
    if (stack_.size() <= 1) {
        return true; // a stray '}'
    }
    // Copied before the pop, since leaveGroup() needs the ended group's state while state()
    // already refers to its parent.
    const GroupState closed = stack_.back();
    stack_.pop_back();
    leaveGroup(closed);
    // With {\rtf1 ...} the root depth is 2; its closing brace leaves 1 entry, which ends the
    // reading, and whatever follows is ignored. Without \rtf the depth stays 0 and reading goes on
    // to the end of the input.
    if (rootDepth_ != 0 && stack_.size() < rootDepth_) {
        lastPara_ = closed.para; // the last paragraph ends with the document
        return false;
    }
    return true;
}

void Parser::leaveGroup(const GroupState &closed)
{
    switch (closed.destination) {
    case Destination::FontTable:
        commitFont(); // an entry may end with its group instead of ';'
        break;
    case Destination::Picture:
        // Groups nested in a picture inherit its destination. Only the outermost of them finishes
        // the picture, when its parent is something else.
        if (state().destination != Destination::Picture) {
            finishPicture(closed);
        }
        break;
    default:
        break;
    }
}

void Parser::word(const Token &t)
{
    const WordInfo info = lookupWord(t.text);
    // Comes before every skip test: even in ignored content the payload must leave the input, or
    // its bytes would be read as tokens.
    if (info.id == Cw::Bin) {
        binary(t);
        return;
    }
    if (ignorable_) {
        ignorable_ = false;
        // A known destination word after \* carries on as if the \* were absent; an unknown one
        // discards the rest of its group.
        if (!info.destination) {
            state().destination = Destination::Skip;
            return;
        }
    }
    if (info.id == Cw::Unicode) {
        unicode(t);
        return;
    }
    // A whole control word counts as one fallback byte, whatever its length.
    if (swallowFallback()) {
        return;
    }
    GroupState &s = state();
    if (s.destination == Destination::Skip) {
        return;
    }
    if (info.id == Cw::SkipDest) {
        s.destination = Destination::Skip;
        return;
    }
    if (info.id == Cw::UnicodeSkip) {
        s.unicodeSkip = t.hasParam ? std::clamp(t.param, 0, kMaxUnicodeSkip) : 1;
        return;
    }
    switch (s.destination) {
    case Destination::Text:
        textWord(info.id, t);
        break;
    case Destination::FontTable:
        fontWord(info.id, t);
        break;
    case Destination::ColorTable:
        colourWord(info.id, t);
        break;
    case Destination::Picture:
        pictureWord(info.id, t);
        break;
    case Destination::UnicodeAlt:
        if (info.id == Cw::UnicodeText) {
            s.destination = Destination::Text;
        }
        break;
    case Destination::Skip:
        break;
    }
}

void Parser::symbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Sent through text() so that an escaped brace or backslash counts as fallback and also
        // reaches font names, like any literal byte.
        text(std::string_view(&c, 1));
        return;
    case '*':
        ignorable_ = true;
        return;
    default:
        break;
    }
    // The fallback is tested first, so the symbol is counted even where no text is shown.
    if (swallowFallback() || !showsText()) {
        return;
    }
    switch (c) {
    case '~':
        appendChar(0x00A0);
        break;
    case '-':
        appendChar(0x00AD);
        break;
    case '_':
        appendChar(0x2011);
        break;
    case '\n':
        // A backslash before a line break means the same as \par.
        breakOrCharWord(Cw::Par);
        break;
    default:
        break; // \: \| and malformed escapes
    }
}

void Parser::hexByte(unsigned char byte)
{
    if (swallowFallback()) {
        return;
    }
    const std::string_view bytes(reinterpret_cast<const char *>(&byte), 1);
    if (showsText()) {
        appendBytes(bytes);
    } else if (state().destination == Destination::FontTable) {
        fontText(bytes);
    }
}

void Parser::text(std::string_view bytes)
{
    if (fallbackLeft_ > 0) {
        // The fallback may cover part of a run or several: with 1 left, "?abc" gives "abc"; with 3
        // left, "ab" is dropped whole and 1 remains for the next token.
        const size_t n = std::min(bytes.size(), static_cast<size_t>(fallbackLeft_));
        bytes.remove_prefix(n);
        fallbackLeft_ -= static_cast<int>(n);
        if (bytes.empty()) {
            return;
        }
    }
    switch (state().destination) {
    case Destination::Text:
        if (!state().chars.hidden) {
            appendBytes(bytes);
        }
        break;
    case Destination::FontTable:
        fontText(bytes);
        break;
    case Destination::ColorTable:
        colourText(bytes);
        break;
    case Destination::Picture:
        picture_.addHex(bytes);
        break;
    case Destination::Skip:
    case Destination::UnicodeAlt:
        break;
    }
}

void Parser::binary(const Token &t)
{
    // Taken before any test, for the same reason word() looks for \bin first. The payload as a
    // whole then counts as one fallback byte.
    const std::string_view data = tokens_.takeBinary(t.hasParam ? t.param : 0);
    if (swallowFallback()) {
        return;
    }
    if (state().destination == Destination::Picture) {
        picture_.addBinary(data);
    }
}

void Parser::unicode(const Token &t)
{
    if (!t.hasParam) {
        return;
    }
    // Replaces any count left over, and is set even for hidden or skipped text so that the
    // fallback is passed over there too.
    fallbackLeft_ = state().unicodeSkip; // the ANSI fallback that follows
    if (!showsText()) {
        return;
    }
    // For example, -4064 becomes 61472. Values still outside 0 to 65535 are dropped, though their
    // fallback is skipped all the same.
    const int value = t.param < 0 ? t.param + 65536 : t.param; // writers store 16-bit values signed
    if (value < 0 || value > 0xFFFF) {
        return;
    }
    const auto c = static_cast<char16_t>(value);
    if (QChar::isHighSurrogate(c)) {
        // Two high halves in a row: the first can no longer pair up and becomes U+FFFD.
        flushSurrogate();
        highSurrogate_ = c;
    } else if (QChar::isLowSurrogate(c)) {
        if (highSurrogate_ != 0) {
            const QChar pair[2] = {QChar(highSurrogate_), QChar(c)};
            highSurrogate_ = 0;
            out().text(state().chars, state().para).append(pair, 2);
        } else {
            appendChar(0xFFFD);
        }
    } else if (!isDroppedChar(c)) {
        appendChar(c);
    }
}

bool Parser::swallowFallback()
{
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return true;
    }
    return false;
}

void Parser::textWord(Cw id, const Token &t)
{
    GroupState &s = state();
    // The first function that knows the word takes it. All of these run in hidden text too, so
    // formatting, including the end of hiding, and table structure stay in step; only words that
    // produce output are held back below.
    if (applyCharWord(s.chars, id, t.hasParam, t.param) || applyParaWord(s.para, id, t.hasParam, t.param) ||
        startDestination(id) || documentWord(id, t) || tableWord(id, t)) {
        return;
    }
    if (!s.chars.hidden) {
        breakOrCharWord(id);
    }
}

bool Parser::startDestination(Cw id)
{
    GroupState &s = state();
    switch (id) {
    case Cw::Rtf:
        // Only a \rtf directly in an outermost group sets the root, and only once; others are
        // accepted without effect.
        if (rootDepth_ == 0 && stack_.size() == 2) {
            rootDepth_ = stack_.size();
        }
        return true;
    case Cw::FontTable:
        s.destination = Destination::FontTable;
        font_ = FontEntry{};
        return true;
    case Cw::ColorTable:
        s.destination = Destination::ColorTable;
        colour_ = ColourEntry{};
        return true;
    case Cw::Picture:
        s.destination = Destination::Picture;
        picture_ = Picture{};
        return true;
    case Cw::Footnote:
        startFootnote();
        return true;
    case Cw::UnicodeAlt:
        s.destination = Destination::UnicodeAlt;
        return true;
    case Cw::UnicodeText:
    case Cw::ReadDest:
        return true;
    case Cw::ListMarker:
        s.chars.marker = true;
        return true;
    default:
        return false;
    }
}

bool Parser::documentWord(Cw id, const Token &t)
{
    switch (id) {
    case Cw::Ansi:
        // The code page belongs to the whole document, not to a group: a closing brace does not
        // restore it, and the last such word wins.
        codePage_ = 1252;
        return true;
    case Cw::Mac:
        codePage_ = 10000;
        return true;
    case Cw::Pc:
        codePage_ = 437;
        return true;
    case Cw::Pca:
        codePage_ = 850;
        return true;
    case Cw::AnsiCodePage:
        if (t.hasParam && t.param > 0) {
            codePage_ = t.param;
        }
        return true;
    case Cw::DefaultFont:
        builder_.formats().setDefaultFont(t.hasParam ? t.param : 0);
        return true;
    default:
        return false;
    }
}

bool Parser::tableWord(Cw id, const Token &t)
{
    switch (id) {
    case Cw::RowDefaults:
        // Row ends leave the definition in place, so a row without its own \trowd uses the
        // previous one.
        cellRight_.clear();
        rowLeft_ = 0;
        return true;
    case Cw::RowLeft:
        rowLeft_ = t.hasParam ? std::clamp(t.param, -kMaxRowTwips, kMaxRowTwips) : 0;
        return true;
    case Cw::CellRight:
        // Definitions past the 64th are ignored, and the clamp bounds each edge to 63360 twips
        // either way.
        if (cellRight_.size() < kMaxCellDefinitions) {
            cellRight_.push_back(t.hasParam ? std::clamp(t.param, -kMaxRowTwips, kMaxRowTwips) : 0);
        }
        return true;
    case Cw::Cell:
    case Cw::NestedCell:
        flushSurrogate();
        out().endCell(state().para);
        return true;
    case Cw::Row:
    case Cw::NestedRow:
        flushSurrogate();
        out().endRow(id == Cw::NestedRow, cellRight_, rowLeft_);
        return true;
    default:
        return false;
    }
}

void Parser::breakOrCharWord(Cw id)
{
    switch (id) {
    case Cw::Par:
    case Cw::Page:
        flushSurrogate();
        out().endParagraph(state().chars, state().para, id == Cw::Page);
        break;
    case Cw::Line:
        // Breaks the line inside the paragraph, whereas \par ends it.
        appendChar(QChar::LineSeparator);
        break;
    case Cw::Tab:
        appendChar('\t');
        break;
    case Cw::EmDash:
        appendChar(0x2014);
        break;
    case Cw::EnDash:
        appendChar(0x2013);
        break;
    case Cw::EmSpace:
        appendChar(0x2003);
        break;
    case Cw::EnSpace:
        appendChar(0x2002);
        break;
    case Cw::Bullet:
        appendChar(0x2022);
        break;
    case Cw::LeftQuote:
        appendChar(0x2018);
        break;
    case Cw::RightQuote:
        appendChar(0x2019);
        break;
    case Cw::LeftDoubleQuote:
        appendChar(0x201C);
        break;
    case Cw::RightDoubleQuote:
        appendChar(0x201D);
        break;
    case Cw::FootnoteMark: {
        // In the body it numbers the footnote that follows; inside one, that footnote itself.
        const int number = state().inFootnote ? footnotes_ : footnotes_ + 1;
        const QString mark = QString::number(number);
        for (QChar c : mark) {
            appendChar(c.unicode());
        }
        break;
    }
    default:
        break;
    }
}

// Footnotes are collected apart and shown after the body, each in its own paragraph.
void Parser::startFootnote()
{
    GroupState &s = state();
    // A footnote within a footnote gets no number of its own; its text runs on in the outer one.
    if (s.inFootnote) {
        return;
    }
    ++footnotes_;
    Writer &notes = builder_.notes();
    // The break goes before each note but the first, so no empty paragraph trails the last.
    if (!notes.isEmpty()) {
        notes.endParagraph(s.chars, ParaState{}, false);
    }
    s.inFootnote = true;
}

bool Parser::showsText() const
{
    return state().destination == Destination::Text && !state().chars.hidden;
}

Writer &Parser::out()
{
    // Looked up on each use, because the flag belongs to the group: closing the footnote's group
    // sends text back to the body.
    return builder_.writer(state().inFootnote);
}

void Parser::appendBytes(std::string_view bytes)
{
    // Flushed before the buffer is fetched, so U+FFFD precedes the new bytes. These are decoded
    // with the code page chosen from the character state and the document's default.
    flushSurrogate();
    const GroupState &s = state();
    QString &buffer = out().text(s.chars, s.para);
    decoders_.get(builder_.formats().codePage(s.chars, codePage_)).append(bytes, buffer);
}

void Parser::appendChar(char16_t c)
{
    flushSurrogate();
    out().text(state().chars, state().para).append(QChar(c));
}

// A high surrogate not followed by its low half.
void Parser::flushSurrogate()
{
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        out().text(state().chars, state().para).append(QChar(0xFFFD));
    }
}

} // namespace rtf::detail
