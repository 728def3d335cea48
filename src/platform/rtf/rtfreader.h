#pragma once

#include <QByteArray>

class QTextDocument;

namespace rtf {

// Replaces the content of `document` with the rich text in `data`. Never throws;
// broken or truncated input gives the text read so far.
void read(const QByteArray &data, QTextDocument &document);

} // namespace rtf
