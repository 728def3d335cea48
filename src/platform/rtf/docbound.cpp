// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/docbound.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace docbound {

namespace {

// Raised and lowered text and the fonts' own rounding can make a line a little taller than
// the font's line spacing.
constexpr double kLineSlack = 1.5;
// Measured: text in a table costs Qt's layout about ten times as much as in a paragraph, and each
// table inside a cell lays out what it holds about 2.2 times as often again (a cell 16 tables deep
// took 4.6 s with four letters in it), so a level costs threefold.
constexpr long long kTableWeight = 5;
constexpr long long kNestedTableWeight = 3;
constexpr long long kMaxWeight = 1LL << 40;

class Meter
{
public:
    Meter(QTextDocument &document, const Limits &limits, const QString &note)
        : document_(document), limits_(limits)
    {
        // The note's paragraph is reserved first, so the document it ends stays within the height.
        const QTextFrameFormat root = document.rootFrame()->frameFormat();
        height_ = 2 * (root.border() + root.padding()) + root.topMargin() + root.bottomMargin() +
                  (note.size() + 1.0) * lineHeight(QTextCharFormat());
        characters_ = note.size() + 1;
        runCost_ = double(note.size()) * note.size();
    }

    // The first position whose character passes a bound, or -1 when the whole document fits.
    //
    // The height holds by construction, at any width: a paragraph has at most one line per
    // character plus one (Qt puts at least one character on each line), and no line is taller
    // than the tallest character or picture of its paragraph. It can be that tall away from it:
    // every line of a run too long for the line is given the height of what follows the run
    // (measured, even across a space before a picture), so the paragraph's tallest item is charged
    // to each of its characters. A table's row is no taller than its cells together, and frames
    // and cells add their borders, padding and spacing once each.
    int firstPositionPastBounds()
    {
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            const long long weight = enterFrames(block.position());
            const QTextBlockFormat format = block.blockFormat();
            height_ += std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin());
            const double linesBefore = height_;
            // An empty paragraph still takes a line.
            double tallest = lineOf(format, lineHeight(block.charFormat()));
            double items = 1;
            height_ = linesBefore + tallest;
            characters_ += weight; // the paragraph's end
            run_ = 0;
            if (over())
                return block.position();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat charFormat = fragment.charFormat();
                // A picture stands on the baseline: its line is the picture and the text below.
                const double itemHeight = lineOf(
                    format, lineHeight(charFormat) +
                                (charFormat.isImageFormat() ? imageHeight(charFormat.toImageFormat()) : 0.0));
                const QString text = fragment.text();
                for (int i = 0; i < text.size(); ++i) {
                    tallest = std::max(tallest, itemHeight);
                    ++items;
                    height_ = linesBefore + items * tallest;
                    characters_ += weight;
                    if (breaksRun(text.at(i))) {
                        run_ = 0;
                    } else {
                        // (n + 1)^2 - n^2: the run's squared length grows by 2n + 1.
                        runCost_ += 2.0 * run_ + 1.0;
                        ++run_;
                    }
                    if (over())
                        return fragment.position() + i;
                }
            }
        }
        return -1;
    }

private:
    bool over() const
    {
        return height_ > limits_.height || runCost_ > limits_.runCost || characters_ > limits_.characters;
    }

    // Spaces break a line, and so does ideographic text between any two characters. Anything
    // else counts as unbreakable, pictures included, which overestimates words with hyphens or
    // slashes.
    static bool breaksRun(QChar c)
    {
        const char16_t u = c.unicode();
        if (u == QChar::ObjectReplacementCharacter)
            return false;
        return c.isSpace() || (u >= 0x2e80 && u <= 0xa4cf) || (u >= 0xf900 && u <= 0xfaff) ||
               (u >= 0xff00 && u <= 0xffef);
    }

    double lineHeight(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(document_.defaultFont());
        const QString key = font.key();
        const auto found = lineHeights_.constFind(key);
        if (found != lineHeights_.constEnd())
            return *found;
        return *lineHeights_.insert(key, QFontMetricsF(font).lineSpacing() * kLineSlack);
    }

    // The height a line of `content` takes under the paragraph's line spacing.
    static double lineOf(const QTextBlockFormat &format, double content)
    {
        const double value = std::max(0.0, format.lineHeight());
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            return content * std::max(1.0, value / 100.0);
        case QTextBlockFormat::FixedHeight:
        case QTextBlockFormat::MinimumHeight:
            return std::max(content, value);
        case QTextBlockFormat::LineDistanceHeight:
            return content + value;
        default:
            return content;
        }
    }

    double imageHeight(const QTextImageFormat &format) const
    {
        if (format.height() > 0)
            return format.height();
        const QImage image =
            document_.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        if (image.isNull())
            return 0.0;
        // Qt scales a picture given only its width.
        if (format.width() > 0 && image.width() > 0)
            return image.height() * format.width() / image.width();
        return image.height();
    }

    // Adds the borders, padding and margins of every frame and table cell the block is the first
    // of. Returns what a character of the block weighs against the character bound: a table lays
    // its cells out more than once, and a table inside a cell does so again.
    long long enterFrames(int position)
    {
        long long weight = 1;
        for (QTextFrame *frame = document_.frameAt(position); frame && frame != document_.rootFrame();
             frame = frame->parentFrame()) {
            if (!seenFrames_.contains(frame)) {
                seenFrames_.insert(frame);
                const QTextFrameFormat f = frame->frameFormat();
                height_ += 2 * (f.border() + f.padding()) + f.topMargin() + f.bottomMargin();
            }
            if (auto *table = qobject_cast<QTextTable *>(frame)) {
                weight = std::min(weight * (weight == 1 ? kTableWeight : kNestedTableWeight), kMaxWeight);
                const QTextTableCell cell = table->cellAt(position);
                if (cell.isValid() && cell.firstPosition() == position) {
                    const QTextTableFormat f = table->format();
                    const QTextTableCellFormat c = cell.format().toTableCellFormat();
                    height_ += std::max(2 * f.cellPadding(), c.topPadding() + c.bottomPadding()) +
                               2 * f.border() + c.topBorder() + c.bottomBorder() + f.cellSpacing();
                }
            }
        }
        return weight;
    }

    QTextDocument &document_;
    const Limits limits_;
    QHash<QString, double> lineHeights_;
    QSet<QTextFrame *> seenFrames_;
    double height_ = 0;
    double runCost_ = 0;
    long long characters_ = 0;
    long long run_ = 0;
};

// Removes everything from `position` on. Inside a table the rows from the one holding the
// position go, or the whole table when that is its first row, so no half-removed cell remains.
void cutFrom(QTextDocument &document, int position)
{
    QTextFrame *enclosing = document.frameAt(position);
    while (enclosing && enclosing->parentFrame() && enclosing->parentFrame() != document.rootFrame())
        enclosing = enclosing->parentFrame();

    int from = position;
    if (auto *table = qobject_cast<QTextTable *>(enclosing)) {
        const int row = table->cellAt(position).row();
        if (row > 0) {
            table->removeRows(row, table->rows() - row);
            from = table->lastPosition() + 1;
        } else {
            from = table->firstPosition() - 1;
        }
    } else if (enclosing && enclosing != document.rootFrame()) {
        from = enclosing->firstPosition() - 1;
    }

    QTextCursor cursor(&document);
    cursor.setPosition(std::max(0, from));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

bool fit(QTextDocument &document, const QString &note, bool incomplete, const Limits &limits)
{
    const int position = Meter(document, limits, note).firstPositionPastBounds();
    if (position < 0 && !incomplete)
        return false;
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    if (position >= 0)
        cutFrom(document, position);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(note);
    document.setUndoRedoEnabled(undo);
    return true;
}

} // namespace docbound
