// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// libFuzzer entry point for the help window's whole path: any bytes through rtf::read, the bound the
// help puts on a document, and Qt's layout at the help's width or at a narrow one (the window can be
// resized), with pictures at their own size (as printed) or fitted to the view (as shown). The layout
// must stay within the height the bound promises; run with -timeout=2, it must also end in good time.
// The text a screen reader is given of it must hold none of Qt's markers, and its offsets must map to
// document positions and back in order.

#include "components/readingtext.h"
#include "platform/rtf/docbound.h"
#include "platform/rtf/picturefit.h"
#include "platform/rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QFont>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The text width of the help window at its designed size, a window made narrow, and the view's
// height the pictures are fitted to.
constexpr qreal kHelpWidth = 360;
constexpr qreal kNarrowWidth = 40;
constexpr qreal kPictureHeight = 2 * 250;
// Qt keeps the engine and glyph caches of every font it has laid out with until its font cache is
// cleared, which a game showing one help file never notices; an input here may bring new fonts
// every time, so the cache is cleared now and then to keep a long run's memory flat.
constexpr int kInputsPerFontCache = 64;

void checkReadingText(const QTextDocument &document)
{
    const ReadingText reading(document);
    const QString &text = reading.text();
    const auto fail = [](const char *what, qsizetype at) {
        std::fprintf(stderr, "reading text: %s at %lld\n", what, static_cast<long long>(at));
        std::abort();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0x2028 || c == 0x2029)
            fail("a marker", i);
    }
    int last = -1;
    for (int offset = 0; offset <= text.size(); ++offset) {
        const int position = reading.positionOf(offset);
        if (position < last || position < 0 || position >= document.characterCount())
            fail("a position out of order", offset);
        if (reading.offsetOf(position) > offset)
            fail("an offset that does not map back", offset);
        last = position;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const docbound::Limits limits;
    QTextDocument document;
    const bool whole = rtf::read(bytes, document, limits.characters);
    docbound::fit(document, QStringLiteral("The rest of the help file is left out."), !whole, limits);
    static PictureFit fitted;
    fitted.setMaxHeight(kPictureHeight);
    if (size % 4 >= 2)
        fitted.install(document);
    document.setTextWidth(size % 2 ? kNarrowWidth : kHelpWidth);
    checkReadingText(document);
    const qreal height = document.documentLayout()->documentSize().height();
    if (height > limits.height) {
        std::fprintf(stderr, "laid out %.0f px tall, past the bound's %.0f px\n", height, limits.height);
        std::abort();
    }
    static int inputs = 0;
    if (++inputs % kInputsPerFontCache == 0)
        QFont::cleanup();
    return 0;
}
