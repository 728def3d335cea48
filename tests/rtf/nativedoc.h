// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

// What a pandoc "native" document (Haskell `show` output) expects to see: its visible words in order
// with the formatting around each, its tables and its images.

#include <QList>
#include <QSizeF>
#include <QString>

namespace native {

enum Style : unsigned
{
    Strong = 1,
    Emph = 2,
    Underline = 4,
    Strikeout = 8,
    Superscript = 16,
    Subscript = 32,
    SmallCaps = 64,
};

struct Word
{
    QString text;
    unsigned styles = 0;
    bool inNote = false;
};

struct TableShape
{
    int rows = 0;
    int columns = 0;
};

struct Expected
{
    QList<Word> words;        // Str of the body and of notes, in document order
    QList<TableShape> tables; // in pre-order, nested tables after their parent
    QList<QSizeF> images;     // size in inches; empty when not given
    QString error;            // not empty when the file could not be parsed
};

Expected parse(const QString &nativeText);

} // namespace native
