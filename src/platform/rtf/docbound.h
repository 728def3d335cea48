// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QTextDocument;

// Qt's text layout has no limit of its own: it stops terminating once a document is taller than
// 2^23 px, and an unbreakable run of characters costs time in the square of its length. A document
// from a file is therefore measured before it is laid out, against bounds that hold at any width
// (the window can be made as narrow as one character per line).
namespace docbound {

struct Limits
{
    double height = 3.0e6;         // px at any width, the note included
    double runCost = 1.5e7;        // sum of the squared lengths of the unbreakable runs
    long long characters = 200000; // text, pictures and paragraph ends
};

// Cuts `document` where the first bound is passed and appends `note` as a plain paragraph, as
// also when the document is known to be `incomplete` already. Returns whether the note was
// added; a whole document within the bounds is left untouched. Whatever the width it is laid
// out at, the document that results is at most `limits.height` tall, pictures at the size the
// document gives them (shown smaller, they only lower it).
bool fit(QTextDocument &document, const QString &note, bool incomplete = false,
         const Limits &limits = Limits());

} // namespace docbound
