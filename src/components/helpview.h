// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include "components/readingtext.h"

#include <QPointer>
#include <QTextEdit>

class QTextDocument;
class QTextTable;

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
