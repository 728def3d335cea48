// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfwriter.h"

#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace rtf::detail {

namespace {

// Writes parsed content into a QTextDocument, holding tables back until they are complete because
// the row and column counts are needed to insert them. Text gathers in buffer_ under one character
// format until flush() passes it on. Outside tables, content goes straight to the cursor; inside,
// it becomes pieces in the last cell of the innermost open table. When the outermost table closes,
// writeTable() writes the whole tree, nested tables included. finish() has to come last, since it
// writes the remaining text and closes open tables.
constexpr int kMaxTableDepth = 16;
constexpr size_t kMaxColumns = 64; // Word allows 63

Piece breakPiece(const CharState &chars, const ParaState &para, bool pageBreak)
{
    Piece p;
    p.kind = Piece::Kind::Break;
    p.chars = chars;
    p.para = para;
    p.pageBreak = pageBreak;
    return p;
}

QTextTableFormat tableFormat(const TableModel &table, int columns)
{
    QTextTableFormat f;
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderBrush(QColor(128, 128, 128));
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(4);
    // cellRight holds right edges, so each width is the distance from the edge before: with
    // rowLeft 0, edges 1440 and 4320 give 1440 and 2880 twips. An edge that does not advance gives
    // a column without a fixed width.
    if (table.cellRight.size() == static_cast<size_t>(columns)) {
        QList<QTextLength> widths;
        int left = table.rowLeft;
        for (int right : table.cellRight) {
            const int w = right - left;
            widths << (w > 0 ? QTextLength(QTextLength::FixedLength, twipsToPixels(w)) : QTextLength());
            left = right;
        }
        f.setColumnWidthConstraints(widths);
    }
    return f;
}

} // namespace

Writer::Writer(QTextDocument &document, Formats &formats, long long &cellBudget)
    : formats_(formats), cellBudget_(cellBudget), cursor_(&document)
{
}

Writer::~Writer() = default;

// Returns the buffer for the caller to append to. Ask again whenever the format or paragraph state
// changes, since only this call moves to the right cell and separates formats.
QString &Writer::text(const CharState &chars, const ParaState &para)
{
    if (para.tableLevel() != level_ || cellPending()) {
        prepare(para.tableLevel());
    }
    if (chars != bufferChars_) {
        // flush() stamps the text with bufferChars_, so it has to run before the new format is
        // stored.
        flush();
        bufferChars_ = chars;
    }
    empty_ = false;
    return buffer_;
}

void Writer::endParagraph(const CharState &chars, const ParaState &para, bool pageBreak)
{
    // Comes before flush(): when the level or cell changes, prepare() first stores the buffered
    // text in its old place.
    prepare(para.tableLevel());
    flush();
    put(breakPiece(chars, para, pageBreak));
}

void Writer::insertImage(const QTextImageFormat &image, const ParaState &para)
{
    prepare(para.tableLevel());
    flush();
    Piece p;
    p.kind = Piece::Kind::Image;
    p.image = image;
    put(std::move(p));
}

void Writer::endCell(const ParaState &para)
{
    int level = para.tableLevel();
    if (level == 0) {
        if (tables_.empty()) {
            text(bufferChars_, para).append(QLatin1Char('\t')); // a cell mark outside any table
            return;
        }
        // The paragraph state says body text but a table is open, so the mark ends a cell of the
        // innermost one.
        level = depth();
    }
    // Opens a pending cell even if it got no content, so two cell marks in a row give an empty
    // cell.
    prepare(level);
    flush();
    Piece p;
    p.kind = Piece::Kind::EndBlock;
    p.para = para;
    put(std::move(p));
    // Only noted here; the cell is made when more content or another mark arrives. The last mark
    // of a row thus adds no extra column.
    tables_.back().newCell = true;
    tables_.back().model->cellEnded = true;
}

void Writer::endRow(bool nested, const std::vector<int> &cellRight, int rowLeft)
{
    if (tables_.empty()) {
        endParagraph(bufferChars_, ParaState{}, false);
        return;
    }
    flush();
    // The end of an outer row also ends any tables still open inside its cells.
    if (!nested) {
        while (depth() > 1) {
            closeTable();
        }
        level_ = 1;
    }
    OpenTable &t = tables_.back();
    // The first row that brings edges sets the columns for the whole table; those of later rows
    // are ignored.
    if (t.model->cellRight.empty()) {
        t.model->cellRight = cellRight;
        t.model->rowLeft = rowLeft;
    }
    t.newRow = true;
    t.newCell = false;
}

void Writer::finish(const ParaState &para)
{
    flush();
    const bool inBody = tables_.empty();
    while (!tables_.empty()) {
        closeTable();
    }
    // Paragraph formats are otherwise applied at a paragraph's end, so a last body paragraph
    // without one gets its format here.
    if (inBody) {
        cursor_.mergeBlockFormat(Formats::blockFormat(para));
    }
}

// Puts the cursor where content of table level `level` goes.
void Writer::prepare(int level)
{
    if (level != level_) {
        changeLevel(level);
    }
    openPendingCell();
}

void Writer::changeLevel(int level)
{
    flush();
    // Keeps the level as asked for, not the capped one. At level 20 only 16 tables are open, yet
    // later calls with 20 still match and change nothing.
    level_ = level;
    const int target = std::min(level, kMaxTableDepth);
    while (depth() > target) {
        closeTable();
    }
    while (depth() < target) {
        // A nested table is stored as a piece of its parent's last cell, so that cell must exist
        // first.
        openPendingCell();
        openTable();
    }
}

void Writer::openPendingCell()
{
    if (!cellPending()) {
        return;
    }
    flush();
    OpenTable &t = tables_.back();
    std::vector<std::vector<Cell>> &rows = t.model->rows;
    if (t.newRow) {
        rows.emplace_back(1);
    } else if (rows.back().size() < kMaxColumns) {
        rows.back().emplace_back();
    } else {
        rows.back().back().push_back(breakPiece(bufferChars_, ParaState{}, false)); // merge into the last
    }
    t.newRow = false;
    t.newCell = false;
}

// The outermost model is owned by root_, a nested one by the piece in its parent's cell. The raw
// pointer stays valid when the vectors grow, since only the unique_ptr moves.
void Writer::openTable()
{
    auto model = std::make_unique<TableModel>();
    TableModel *raw = model.get();
    if (tables_.empty()) {
        root_ = std::move(model);
    } else {
        Piece p;
        p.kind = Piece::Kind::Table;
        p.table = std::move(model);
        tables_.back().model->rows.back().back().push_back(std::move(p));
    }
    tables_.push_back(OpenTable{raw});
}

void Writer::closeTable()
{
    // Must precede pop_back(), or the text would land in the parent table.
    flush();
    tables_.pop_back();
    if (tables_.empty()) {
        writeTable(cursor_, *root_);
        root_.reset();
    }
}

void Writer::flush()
{
    if (buffer_.isEmpty()) {
        return;
    }
    if (tables_.empty()) {
        cursor_.insertText(buffer_, formats_.charFormat(bufferChars_));
        buffer_.truncate(0); // keeps the capacity
        return;
    }
    Piece p;
    p.kind = Piece::Kind::Text;
    p.chars = bufferChars_;
    p.text = std::exchange(buffer_, QString());
    tables_.back().model->rows.back().back().push_back(std::move(p));
}

// Does not look at buffer_, so callers flush first to keep text and pieces in order.
void Writer::put(Piece &&piece)
{
    empty_ = false;
    if (tables_.empty()) {
        apply(cursor_, piece);
    } else {
        tables_.back().model->rows.back().back().push_back(std::move(piece));
    }
}

void Writer::apply(QTextCursor &cursor, Piece &piece)
{
    switch (piece.kind) {
    case Piece::Kind::Text:
        cursor.insertText(piece.text, formats_.charFormat(piece.chars));
        break;
    case Piece::Kind::Break: {
        // The format goes on when the paragraph ends: RTF gives paragraph properties before or in it.
        cursor.mergeBlockFormat(Formats::blockFormat(piece.para));
        // Starts from an empty format, so alignment and indents do not carry over to the next
        // paragraph.
        QTextBlockFormat next;
        if (piece.pageBreak) {
            next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        cursor.insertBlock(next, formats_.charFormat(piece.chars));
        break;
    }
    case Piece::Kind::EndBlock:
        cursor.mergeBlockFormat(Formats::blockFormat(piece.para));
        break;
    case Piece::Kind::Image:
        cursor.insertImage(piece.image);
        break;
    case Piece::Kind::Table:
        writeTable(cursor, *piece.table);
        break;
    }
}

void Writer::writeTable(QTextCursor &cursor, TableModel &table)
{
    const int rows = static_cast<int>(table.rows.size());
    int columns = 1;
    for (const std::vector<Cell> &row : table.rows) {
        columns = std::max(columns, static_cast<int>(row.size()));
    }
    // Without a single cell mark this was indented or stray text rather than a table.
    if (!table.cellEnded) {
        writeFlat(cursor, table, false);
        return;
    }
    const long long cells = static_cast<long long>(rows) * columns;
    // With 100 cells left, a table of 10 by 8 leaves 20; one of 5 by 5 then goes flat, while 4 by
    // 5 still fits. Nested tables draw on the same budget, after their parent.
    if (cells > cellBudget_) {
        writeFlat(cursor, table, true);
        return;
    }
    cellBudget_ -= cells;
    QTextTable *t = cursor.insertTable(rows, columns, tableFormat(table, columns));
    for (int r = 0; r < rows; ++r) {
        std::vector<Cell> &row = table.rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            QTextCursor cellCursor = t->cellAt(r, c).firstCursorPosition();
            for (Piece &piece : row[static_cast<size_t>(c)]) {
                apply(cellCursor, piece);
            }
        }
    }
    // Moves past the table's frame, so that what follows is not written into the last cell.
    cursor.setPosition(t->lastPosition() + 1);
}

// A table as plain paragraphs, one per row: past the cell budget, or for a level without cells.
void Writer::writeFlat(QTextCursor &cursor, TableModel &table, bool endWithBreak)
{
    for (size_t r = 0; r < table.rows.size(); ++r) {
        if (r > 0) {
            cursor.insertBlock(QTextBlockFormat());
        }
        std::vector<Cell> &row = table.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                // Tabs stand in for the cell borders; nested tables come through apply() and may
                // be flattened in turn.
                cursor.insertText(QStringLiteral("\t"));
            }
            for (Piece &piece : row[c]) {
                apply(cursor, piece);
            }
        }
    }
    if (endWithBreak) {
        cursor.insertBlock(QTextBlockFormat());
    }
}

} // namespace rtf::detail
