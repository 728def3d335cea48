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
    double height = 3.0e6;         // px, when every character took a line of its own
    double runCost = 1.5e7;        // sum of the squared lengths of the unbreakable runs
    long long characters = 200000; // text and pictures
};

// Cuts `document` where the first bound is passed and appends `note` as a plain paragraph.
// Returns whether anything was cut; a document within the bounds is left untouched.
bool fit(QTextDocument &document, const QString &note, const Limits &limits = Limits());

} // namespace docbound
