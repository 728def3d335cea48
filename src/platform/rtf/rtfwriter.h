// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/rtf/rtfformats.h"
#include "platform/rtf/rtfstate.h"

#include <QString>
#include <QTextCursor>
#include <QTextImageFormat>

#include <memory>
#include <vector>

class QTextDocument;

namespace rtf::detail {

struct TableModel;

// One step of content inside a table, kept until the table is complete: Qt's QTextTable grows in
// quadratic time row by row, so each table is made once at its final size.
struct Piece
{
    enum class Kind : std::uint8_t
    {
        Text,     // `text` in `chars`
        Break,    // the paragraph ends with `para`; the next one starts with `chars` (on a new page?)
        EndBlock, // the last paragraph of a cell ends with `para`
        Image,
        Table,
    };

    Kind kind = Kind::Text;
    bool pageBreak = false;
    QString text;
    CharState chars;
    ParaState para;
    QTextImageFormat image;
    std::unique_ptr<TableModel> table;
};

using Cell = std::vector<Piece>;

struct TableModel
{
    TableModel() { rows.emplace_back(1); } // a table starts with its first cell open

    std::vector<std::vector<Cell>> rows;
    std::vector<int> cellRight; // \cellx of a row, twips, for the column widths
    int rowLeft = 0;
    bool cellEnded = false; // a level no cell ended in is no table (an \itap that skips levels)
};

// Writes content at one cursor: text in runs of one format, paragraphs, pictures and tables.
class Writer
{
public:
    Writer(QTextDocument &document, Formats &formats, long long &cellBudget);
    ~Writer();

    // The buffer that text in this state goes to; append to it.
    QString &text(const CharState &chars, const ParaState &para);
    void endParagraph(const CharState &chars, const ParaState &para, bool pageBreak);
    void insertImage(const QTextImageFormat &image, const ParaState &para);
    void endCell(const ParaState &para);
    void endRow(bool nested, const std::vector<int> &cellRight, int rowLeft);
    void finish(const ParaState &para);

    bool isEmpty() const { return empty_; }

private:
    struct OpenTable
    {
        TableModel *model;
        bool newRow = false;  // \row seen: the next content opens a row
        bool newCell = false; // \cell seen: the next content opens a cell
    };

    bool cellPending() const { return !tables_.empty() && (tables_.back().newRow || tables_.back().newCell); }
    int depth() const { return static_cast<int>(tables_.size()); }
    void prepare(int level);
    void changeLevel(int level);
    void openPendingCell();
    void openTable();
    void closeTable();
    void flush();
    void put(Piece &&piece);

    void apply(QTextCursor &cursor, Piece &piece);
    void writeTable(QTextCursor &cursor, TableModel &table);
    void writeFlat(QTextCursor &cursor, TableModel &table, bool endWithBreak);

    Formats &formats_;
    long long &cellBudget_;
    QTextCursor cursor_;
    QString buffer_;
    CharState bufferChars_;
    int level_ = 0; // the table level asked for last
    std::unique_ptr<TableModel> root_;
    std::vector<OpenTable> tables_;
    bool empty_ = true;
};

} // namespace rtf::detail
