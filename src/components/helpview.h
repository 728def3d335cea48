// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QTextEdit>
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

// The help's text: read-only with a caret, its tables read row by row. Up and Down move from a
// table row to the start of the next one, where Qt would go down a column; a screen reader is
// given the text as ReadingText has it.
class HelpView : public QTextEdit
{
    Q_OBJECT

public:
    explicit HelpView(QWidget *parent = nullptr);

    // Made again whenever the document is new or has changed.
    const ReadingText &reading() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Row
    {
        QTextTable *table = nullptr; // the outermost table the position is in
        int row = -1;
    };
    Row rowOf(int position) const;
    int rowStart(const Row &row) const;
    int stepFromRow(const Row &from, bool down) const;

    mutable ReadingText cached;
    mutable QPointer<QTextDocument> cachedFor;
    mutable bool stale = true;
};
