// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVector>

#include <utility>

class QTextDocument;
class QTextTable;

// The document as a screen reader hears it: no frame or picture markers, paragraphs ended by
// "\n", and each row of a table one line, its cells joined by ", ". Every offset of it maps to a
// document position and back, so the caret and the selection stay where the player hears them.
class ReadingText
{
public:
    ReadingText() = default;
    explicit ReadingText(const QTextDocument &document);

    const QString &text() const { return spoken; }
    int offsetOf(int position) const;
    int positionOf(int offset) const;
    // The table row an offset is in, as its first offset and the one past its "\n"; {-1, -1} outside tables.
    std::pair<int, int> rowAt(int offset) const;

private:
    QString spoken;
    QVector<int> offsets;   // by document position
    QVector<int> positions; // by offset, one past the end included
    QVector<std::pair<int, int>> rows;
};

// The table a position is in that is in no other table; nullptr outside tables.
QTextTable *outermostTable(const QTextDocument &document, int position);
