// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfcodepage.h"

#include "platform/cp1252.h"

#include <QByteArray>
#include <QList>

namespace rtf::detail {

namespace {

// Maps RTF font charsets to code pages and turns bytes of a code page into UTF-16 that can go into
// the document as text. Decoders keeps one CodePageDecoder per code page and remembers the last
// one handed out, so a character split over two calls can still be completed. A decoder settles in
// its constructor whether it works through a stateful Qt decoder or a 256-entry table, with cp1252
// as the fallback. Both ways leave out the characters isDroppedChar names.
constexpr int kMaxDecoders = 32; // a hostile file may name thousands of code pages

// A multi-byte page missing here would be tried as a table and, if its bytes do not decode one to
// one, end up as cp1252.
bool isMultiByte(int codePage)
{
    switch (codePage) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
    case 10001:
    case 10002:
    case 10003:
    case 10008:
    case 20932:
    case 51932:
    case 51949:
    case 54936:
    case 65001:
        return true;
    default:
        return false;
    }
}

// Names under which Qt (through ICU) may know a Windows code page number.
QList<QByteArray> namesFor(int codePage)
{
    switch (codePage) {
    case 10000:
        return {"macintosh"};
    case 10001:
        return {"Shift_JIS"};
    case 10002:
        return {"Big5"};
    case 10003:
        return {"EUC-KR"};
    case 10006:
        return {"x-mac-greek"};
    case 10007:
        return {"x-mac-cyrillic"};
    case 10008:
        return {"GB2312"};
    case 10029:
        return {"x-mac-centraleurroman", "x-mac-ce"};
    case 20866:
        return {"KOI8-R"};
    case 21866:
        return {"KOI8-U"};
    case 20932:
    case 51932:
        return {"EUC-JP"};
    case 51949:
        return {"EUC-KR"};
    case 54936:
        return {"GB18030"};
    case 65001:
        return {"UTF-8"};
    default:
        break;
    }
    // The ISO-8859 part follows from the number: 28605 - 28590 = 15 gives ISO-8859-15.
    if (codePage >= 28591 && codePage <= 28606) {
        return {"ISO-8859-" + QByteArray::number(codePage - 28590)};
    }
    const QByteArray n = QByteArray::number(codePage);
    return {"windows-" + n, "cp" + n, "IBM" + n};
}

// Names are tried in order and the first one Qt accepts wins, so the likeliest spelling belongs at
// the front of the list.
std::optional<QStringDecoder> openDecoder(int codePage)
{
    const QList<QByteArray> names = namesFor(codePage);
    for (const QByteArray &name : names) {
        QStringDecoder d(name.constData());
        if (d.isValid()) {
            return d;
        }
    }
    return std::nullopt;
}

void fillCp1252(std::array<char16_t, 256> &table)
{
    for (int b = 0; b < 256; ++b) {
        table[b] = cp1252::toUnicode(static_cast<unsigned char>(b));
    }
}

// A single-byte code page from Qt; false when Qt does not know it or it is not one byte per character.
bool fillFromQt(int codePage, std::array<char16_t, 256> &table)
{
    std::optional<QStringDecoder> decoder = openDecoder(codePage);
    if (!decoder) {
        return false;
    }
    QByteArray bytes;
    for (int b = 0x20; b < 256; ++b) {
        bytes.append(static_cast<char>(b));
    }
    const QString chars = (*decoder)(bytes);
    // 224 bytes went in, so any other count means the characters no longer line up with the byte
    // values used as indexes below.
    if (chars.size() != bytes.size()) {
        return false;
    }
    // Control bytes stand for themselves and are kept out of the trial decoding; dropUnwanted
    // later clears those other than tab.
    for (int b = 0; b < 0x20; ++b) {
        table[b] = static_cast<char16_t>(b);
    }
    for (int b = 0x20; b < 256; ++b) {
        table[b] = chars.at(b - 0x20).unicode();
    }
    return true;
}

// Zero doubles as the mark for a dropped byte, which append skips; byte 0 itself is dropped by the
// same rule.
void dropUnwanted(std::array<char16_t, 256> &table)
{
    for (char16_t &c : table) {
        if (isDroppedChar(c)) {
            c = 0;
        }
    }
}

} // namespace

int codePageForCharset(int charset)
{
    switch (charset) {
    case 2:
        return kSymbolCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    default:
        return 0; // ANSI, default, OEM...: the document's code page
    }
}

CodePageDecoder::CodePageDecoder(int codePage)
{
    if (isMultiByte(codePage)) {
        multiByte_ = openDecoder(codePage);
    }
    // A multi-byte page Qt cannot open also gets here, fails again in fillFromQt and falls back to
    // cp1252, as do 0 and the negative symbol page.
    if (multiByte_ || codePage <= 0 || codePage == 1252 || !fillFromQt(codePage, table_)) {
        fillCp1252(table_); // also the fallback for code pages Qt does not know
    }
    if (codePage == kSymbolCodePage) {
        table_[0xB7] = 0x2022; // the Symbol font's bullet, used by list numbering
    }
    dropUnwanted(table_);
}

void CodePageDecoder::append(std::string_view bytes, QString &out)
{
    if (multiByte_) {
        const QString chars =
            (*multiByte_)(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        out.reserve(out.size() + chars.size());
        for (QChar c : chars) {
            if (!isDroppedChar(c.unicode())) {
                out.append(c);
            }
        }
        return;
    }
    // The string grows by one unit per byte, the most a table can yield, and is cut back to what
    // was written: 10 characters plus 3 bytes with one dropped goes to 13, then 12.
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(bytes.size()));
    QChar *dst = out.data() + start;
    for (char b : bytes) {
        const char16_t c = table_[static_cast<unsigned char>(b)];
        if (c != 0) {
            *dst++ = QChar(c);
        }
    }
    out.resize(dst - out.constData());
}

void CodePageDecoder::reset()
{
    if (multiByte_) {
        multiByte_->resetState();
    }
}

CodePageDecoder &Decoders::get(int codePage)
{
    // The same page again must not reset the decoder, or a trail byte would lose its lead byte.
    // The null test matters because lastCodePage_ starts at 0, which is also a page callers may
    // ask for.
    if (last_ && codePage == lastCodePage_) {
        return *last_;
    }
    auto it = decoders_.find(codePage);
    if (it == decoders_.end()) {
        // Once full, unseen pages share the cp1252 decoder, which may itself be added as the 33rd
        // and last entry.
        if (decoders_.size() >= kMaxDecoders) {
            codePage = 1252;
            it = decoders_.find(codePage);
        }
        if (it == decoders_.end()) {
            it = decoders_.emplace(codePage, std::make_unique<CodePageDecoder>(codePage)).first;
        }
    }
    if (last_) {
        last_->reset(); // a multi-byte character does not continue across a code page change
    }
    lastCodePage_ = codePage;
    last_ = it->second.get();
    return *last_;
}

} // namespace rtf::detail
