// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// libFuzzer entry point: any bytes through rtf::read into a QTextDocument, then out again as plain text
// and HTML. Crashes, sanitizer reports, inputs slower than -timeout and memory past -rss_limit_mb fail.
//
// No layout here: Qt's QTextDocumentLayout is superlinear on long unbreakable words and stops
// terminating once a document is taller than QFIXED_MAX (2^23 px), which a 64 KB input reaches with
// big fonts or narrow cells. That is Qt's limit, not the reader's, and would drown its findings.

#include "platform/rtf/rtfreader.h"

#include <QByteArray>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    rtf::read(bytes, document);
    (void)document.toPlainText();
    (void)document.toHtml();
    return 0;
}
