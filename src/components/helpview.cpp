// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/helpview.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Shows the help and moves the caret by whole table rows and laid-out lines, while giving a screen
// reader a plainer text of the same document. HelpView::reading builds that text when asked and
// keeps it until the document changes. The accessible interface speaks in offsets into it, the
// view in document positions; positionOf and offsetOf convert between them, and the two must not
// be mixed. Both sides meet in the view's text cursor, which keyPressEvent moves and the interface
// reads and sets.
bool sameLine(const QTextCursor &a, const QTextCursor &b)
{
    const QTextLayout *layout = a.block().layout();
    // Equal blocks share one layout, so looking at the first cursor's is enough. Without laid-out
    // lines there are no line numbers to compare, and the answer is no.
    if (a.block() != b.block() || !layout || layout->lineCount() == 0)
        return false;
    return layout->lineForTextPosition(a.positionInBlock()).lineNumber() ==
           layout->lineForTextPosition(b.positionInBlock()).lineNumber();
}

// The start of the laid-out line below or above the cursor's; the cursor's own at the document's ends.
int neighbourLineStart(const QTextCursor &from, bool down)
{
    const QTextBlock block = from.block();
    const QTextLayout *layout = block.layout();
    const int wanted = layout->lineForTextPosition(from.positionInBlock()).lineNumber() + (down ? 1 : -1);
    if (wanted >= 0 && wanted < layout->lineCount())
        return block.position() + layout->lineAt(wanted).textStart();
    const QTextBlock other = down ? block.next() : block.previous();
    if (!other.isValid())
        return from.position();
    const QTextLayout *otherLayout = other.layout();
    // Going down enters a block at its first line, which starts where the block does. Going up has
    // to enter at the last line, but a block with no lines yet offers only its start.
    if (down || !otherLayout || otherLayout->lineCount() == 0)
        return other.position();
    return other.position() + otherLayout->lineAt(otherLayout->lineCount() - 1).textStart();
}

// The help's text as a screen reader gets it: Qt's own interface of a text view hands on the
// document's markers and gives each cell of a table a line of its own.
class HelpViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit HelpViewAccessible(HelpView *view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is a second base class, so the cast is needed to hand out the right
        // part of the object; through the base implementation alone a reader would not find it.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = view()->isReadOnly();
        state.editable = !state.readOnly;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        // The whole reading text is the widget's value; name, description and the rest stay with
        // Qt.
        if (type == QAccessible::Value)
            return reading().text();
        return QAccessibleWidget::text(type);
    }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        // A text cursor has one selection at most, so index 0 is the only one there is; for
        // anything else both offsets stay 0.
        if (index != 0 || !cursor.hasSelection())
            return;
        *startOffset = reading().offsetOf(cursor.selectionStart());
        *endOffset = reading().offsetOf(cursor.selectionEnd());
    }

    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces the selection there is, since the view cannot hold a second one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        // Clearing leaves the caret where it is. textCursor() returns a copy, so nothing changes
        // in the view until it is set back.
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        // The first call puts anchor and caret at the start, the second moves only the caret. A
        // start offset beyond the end offset selects backwards, with the caret in front.
        cursor.setPosition(reading().positionOf(startOffset));
        cursor.setPosition(reading().positionOf(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }

    int cursorPosition() const override { return reading().offsetOf(view()->textCursor().position()); }

    void setCursorPosition(int offset) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(reading().positionOf(offset));
        view()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString &all = reading().text();
        if (endOffset == -1) // to the end, as the accessibility bus asks for it
            endOffset = int(all.size());
        // The start is clamped first because it is the lower limit for the end. With 10
        // characters, 4 to -1 gives 4 to 10, and 8 to 3 becomes 8 to 8, an empty string.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(reading().text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // Lines alone are worked out here; characters, words and the other boundaries go to Qt's
        // default.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        const std::pair<int, int> at = lineAt(offset);
        if (at.first <= 0)
            return nothing(startOffset, endOffset);
        return line(lineAt(at.first - 1), startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        const std::pair<int, int> at = lineAt(offset);
        // The end of this line is the first offset of the next one. At the end of the text there
        // is no next line, and looking one up would give the last line again.
        if (at.first < 0 || at.second >= characterCount())
            return nothing(startOffset, endOffset);
        return line(lineAt(at.second), startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const std::pair<int, int> at = lineAt(offset);
        if (at.first < 0)
            return nothing(startOffset, endOffset);
        return line(at, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor at(view()->document());
        at.setPosition(reading().positionOf(offset));
        const QRect caret = view()->cursorRect(at);
        QRect box(caret.topLeft(), QSize(1, caret.height()));
        // A character is as wide as the distance to the caret after it. At a block's end there is
        // none, so the box stays one pixel wide.
        if (!at.atBlockEnd()) {
            at.setPosition(at.position() + 1);
            const QRect next = view()->cursorRect(at);
            // If the next caret is on another line the distance means nothing. In right-to-left
            // text it lies to the left: carets at 40 and 33 give a box from 33, 7 wide.
            if (next.top() == caret.top()) {
                box.moveLeft(std::min(caret.left(), next.left()));
                box.setWidth(std::max(1, std::abs(next.left() - caret.left())));
            }
        }
        return box.translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QScrollBar *across = view()->horizontalScrollBar();
        // In a right-to-left view the bar's value counts from the other end: at its maximum the
        // document is scrolled by 0.
        const int scrolled = view()->isRightToLeft() ? across->maximum() - across->value() : across->value();
        const QPoint inDocument =
            view()->viewport()->mapFromGlobal(point) + QPoint(scrolled, view()->verticalScrollBar()->value());
        // hitTest wants document coordinates, hence the scroll offsets added above. An exact hit
        // gives -1 for a point beside the text, which is passed on as it is.
        const int position = view()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        return position < 0 ? -1 : reading().offsetOf(position);
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        Q_UNUSED(endIndex);
        QTextCursor at(view()->document());
        at.setPosition(reading().positionOf(startIndex));
        const QRect caret = view()->cursorRect(at);
        const int height = view()->viewport()->height();
        QScrollBar *down = view()->verticalScrollBar();
        // The caret's rectangle is relative to the viewport: a top of -30 scrolls up by 30, a
        // bottom of 520 in a height of 500 scrolls down by 20. A caret already in view moves
        // nothing.
        if (caret.top() < 0)
            down->setValue(down->value() + caret.top());
        else if (caret.bottom() > height)
            down->setValue(down->value() + caret.bottom() - height);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is reported as one run with no attributes, so the offset asked for makes
        // no difference.
        return {};
    }

private:
    // The cast holds because the factory below makes this interface for objects of class HelpView
    // only.
    HelpView *view() const { return static_cast<HelpView *>(widget()); }
    const ReadingText &reading() const { return view()->reading(); }

    static QString nothing(int *startOffset, int *endOffset)
    {
        *startOffset = *endOffset = -1;
        return {};
    }

    QString line(std::pair<int, int> range, int *startOffset, int *endOffset) const
    {
        *startOffset = range.first;
        *endOffset = range.second;
        return text(range.first, range.second);
    }

    // The line an offset is on: a table row whole, elsewhere a line as the view lays it out, so
    // Down in a long paragraph reads on from where the last line stopped.
    std::pair<int, int> lineAt(int offset) const
    {
        const ReadingText &text = reading();
        const int size = int(text.text().size());
        // Two negative offsets have a meaning: -2 is the caret and -1 the end of the text. They
        // are replaced before the range check, which would refuse them; an offset equal to the
        // size is allowed.
        if (offset == -2)
            offset = cursorPosition();
        else if (offset == -1)
            offset = size;
        if (offset < 0 || offset > size)
            return {-1, -1};
        // Table rows come first, since the layout below knows only the lines inside a single cell.
        const std::pair<int, int> row = text.rowAt(offset);
        if (row.first >= 0)
            return row;

        // Qt hands out a paragraph's lines once laid out; the bounding rectangle lays it out.
        QTextDocument *document = view()->document();
        const int position = text.positionOf(offset);
        const QTextBlock block = document->findBlock(position);
        if (block.isValid()) {
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout *layout = block.layout();
            const int inBlock = position - block.position();
            const int lines = layout ? layout->lineCount() : 0;
            // A block's length counts its closing separator, so with 20 characters it is 21 and
            // position 20 is the paragraph's end, which belongs to the last line. With no lines
            // the result is an invalid line, and the search by newlines takes over.
            const QTextLine shown = inBlock >= block.length() - 1 && lines > 0 ? layout->lineAt(lines - 1)
                                    : lines > 0 ? layout->lineForTextPosition(inBlock)
                                                : QTextLine();
            if (shown.isValid()) {
                const int blockEnd = block.position() + block.length() - 1;
                const int from = text.offsetOf(block.position() + shown.textStart());
                // A wrapped line ends where the next begins. The paragraph's last line also takes
                // in the newline after it, hence the 1 added, capped for the end of the text where
                // none follows.
                const int to = shown.lineNumber() + 1 < lines
                                   ? text.offsetOf(block.position() + shown.textStart() + shown.textLength())
                                   : std::min(text.offsetOf(blockEnd) + 1, size);
                // The reading text can differ from the document, so the converted range is used
                // only if it contains the offset. The last line also accepts the offset just past
                // its end.
                if (from <= offset && (offset < to || to == size))
                    return {from, to};
            }
        }
        // Not laid out as the text has it: the line between two line ends.
        const int from = offset == 0 ? 0 : int(text.text().lastIndexOf('\n', offset - 1)) + 1;
        // A newline belongs to the line it ends: in two lines of two letters each, both ended by
        // one, offset 4 gives 3 to 6. Offset 0 is set apart above because lastIndexOf reads -1 as
        // the last character.
        const int next = int(text.text().indexOf('\n', offset));
        return {from, next < 0 ? size : next + 1};
    }
};

QAccessibleInterface *helpViewInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("HelpView") && object && object->isWidgetType())
        return new HelpViewAccessible(static_cast<HelpView *>(object));
    // A null result tells Qt to go on to its other factories, so other widgets keep their usual
    // interfaces.
    return nullptr;
}

} // namespace

HelpView::HelpView(QWidget *parent) : QTextEdit(parent)
{
    // The static makes the factory go in once, with the first view, however many are created; the
    // comma gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(helpViewInterface), true);
    Q_UNUSED(installed);
    // The document is shown on its own paper: its heading colours are chosen for white, and a
    // dark desktop's base would hide them. Only the page and its text; the scroll bars and the
    // selection follow the desktop.
    QPalette paper = palette();
    // All three groups are set, or the page would change colour when the window loses the focus or
    // is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0, 0, 238));
        paper.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
    }
    setPalette(paper);
}

const ReadingText &HelpView::reading() const
{
    QTextDocument *shown = document();
    if (shown != cachedFor) {
        cachedFor = shown;
        // The signal only marks the text as stale; it is rebuilt at the next request, so a run of
        // edits costs one rebuild. The flag is also set by hand below because the signal tells
        // nothing of what a new document already holds. The reference returned is to the cached
        // text, which the next rebuild overwrites.
        connect(shown, &QTextDocument::contentsChange, this, [this] { stale = true; });
        stale = true;
    }
    if (stale) {
        cached = ReadingText(*shown);
        stale = false;
    }
    return cached;
}

HelpView::Row HelpView::rowOf(int position) const
{
    Row row;
    row.table = outermostTable(*document(), position);
    // Outside a table the pointer is null and the row number has no meaning, so callers test the
    // table first.
    if (row.table)
        row.row = row.table->cellAt(position).row();
    return row;
}

// Where the row's first cell begins; -1 when every cell of the row began in a row above.
int HelpView::rowStart(const Row &row) const
{
    for (int column = 0; column < row.table->columns(); ++column) {
        const QTextTableCell cell = row.table->cellAt(row.row, column);
        // For a place covered by a merged cell, cellAt returns that cell with the row and column
        // where it began. If column 0 is merged over rows 1 and 2, row 2 gets a cell of row 1
        // there and goes on to column 1.
        if (cell.isValid() && cell.row() == row.row && cell.column() == column)
            return cell.firstPosition();
    }
    return -1;
}

// The next row's start, or past the table's edge: the paragraph after it, the last line before it.
int HelpView::stepFromRow(const Row &from, bool down) const
{
    const int step = down ? 1 : -1;
    // Goes on past rows in which no cell begins, as they have no start for the caret to land on.
    for (int row = from.row + step; row >= 0 && row < from.table->rows(); row += step) {
        const int start = rowStart({from.table, row});
        if (start >= 0)
            return start;
    }
    QTextCursor edge(document());
    if (down) {
        edge.setPosition(from.table->lastPosition());
        // A table at the very end has no paragraph after it; -1 then leaves the key to Qt.
        if (!edge.movePosition(QTextCursor::NextBlock))
            return -1;
    } else {
        edge.setPosition(from.table->firstPosition() - 1);
        edge.movePosition(QTextCursor::StartOfLine);
    }
    return edge.position();
}

void HelpView::keyPressEvent(QKeyEvent *event)
{
    const bool down = event->key() == Qt::Key_Down;
    // Arrows on the number pad carry the keypad modifier and count as plain ones. With Shift, Ctrl
    // or another modifier the key goes to Qt, so selecting with Shift still works.
    if ((!down && event->key() != Qt::Key_Up) || (event->modifiers() & ~Qt::KeypadModifier)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    const Row here = rowOf(cursor.position());
    int target = -1;
    if (here.table) {
        target = stepFromRow(here, down);
    } else {
        // Qt's own step, tried first: into a table it lands in whichever cell is under the caret.
        // In a right-to-left paragraph it can stop on the line it started from, or skip the next
        // one, landing at a line's trailing space (Qt 6.4.2, 6.8.2): the next line's start instead.
        QTextCursor trial = cursor;
        // The step is tried on a copy, so the view's caret stays put until a target is settled. If
        // the copy cannot move, the target stays -1.
        if (trial.movePosition(down ? QTextCursor::Down : QTextCursor::Up)) {
            QTextCursor next = cursor;
            next.setPosition(neighbourLineStart(cursor, down));
            const bool astray = !sameLine(trial, next);
            if (astray)
                trial = next;
            // A step into a table is moved to the start of the row it hit. An ordinary step that
            // landed on the expected line sets no target, so Qt carries it out and keeps the
            // caret's horizontal place.
            const Row there = rowOf(trial.position());
            if (there.table)
                target = rowStart(there);
            else if (astray)
                target = trial.position();
        }
    }
    if (target < 0) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // Setting the position without keeping the anchor drops any selection, as a plain arrow key
    // should.
    cursor.setPosition(target);
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}
