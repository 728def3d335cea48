// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QTextFormat>

class QTextDocument;

namespace rtf {

// Set on the characters of a paragraph's number or bullet (\pntext, \listtext): shown and
// printed as the writer made them, but a list's marker, not its text, to a screen reader.
inline constexpr int ListMarkerProperty = QTextFormat::UserProperty + 1;

// Replaces the content of `document` with the rich text in `data`. Never throws;
// broken or truncated input gives the text read so far. Reading stops once the document
// (footnotes included, a table cell counted as 50) holds more than `maxCharacters`
// characters, so a large file costs only the part that is kept; the result is then false.
bool read(const QByteArray &data, QTextDocument &document, long long maxCharacters = -1);

} // namespace rtf
