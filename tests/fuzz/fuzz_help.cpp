// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// libFuzzer entry point for the help window's whole path: any bytes through rtf::read, the bound the
// help puts on a document, and Qt's layout at the help's width, or at a narrow one for inputs of odd
// length (the window can be resized). Run with -timeout=2: an input the bound lets through must be
// laid out in good time.

#include "platform/rtf/docbound.h"
#include "platform/rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The text width of the help window at its designed size, and a window made narrow.
constexpr qreal kHelpWidth = 360;
constexpr qreal kNarrowWidth = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    const bool whole = rtf::read(bytes, document, docbound::Limits().characters);
    docbound::fit(document, QStringLiteral("The rest of the help file is left out."), !whole);
    document.setTextWidth(size % 2 ? kNarrowWidth : kHelpWidth);
    // Past 2^23 px Qt's layout no longer terminates; what the bound lets through must stay well
    // below it at any width.
    if (document.documentLayout()->documentSize().height() > 0.75 * (1 << 23))
        std::abort();
    return 0;
}
