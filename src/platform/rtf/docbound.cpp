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
// Measured: text in a table costs Qt's layout about ten times as much as in a paragraph.
constexpr long long kTableWeight = 5;
constexpr long long kMaxWeight = 5 * 5 * 5 * 5;

class Meter
{
public:
    Meter(QTextDocument &document, const Limits &limits) : document_(document), limits_(limits) {}

    // The first position whose character passes a bound, or -1 when the whole document fits.
    int firstPositionPastBounds()
    {
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            const long long weight = enterFrames(block.position());
            const QTextBlockFormat format = block.blockFormat();
            const double spacing = lineFactor(format);
            height_ += std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin());
            // An empty block still takes a line.
            height_ += lineHeight(block.charFormat()) * spacing;
            characters_ += weight; // the paragraph's end
            run_ = 0;
            if (over())
                return block.position();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat charFormat = fragment.charFormat();
                // A picture stands on the baseline, so its line is the picture and the text's
                // descent; a picture too wide for the line also makes the line before it as tall
                // (measured), so it counts twice.
                const double perCharacter =
                    (charFormat.isImageFormat() ? 2 * imageHeight(charFormat.toImageFormat()) : 0.0) +
                    lineHeight(charFormat) * spacing;
                const QString text = fragment.text();
                for (int i = 0; i < text.size(); ++i) {
                    const QChar c = text.at(i);
                    characters_ += weight;
                    height_ += perCharacter;
                    if (breaksRun(c)) {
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
    // else counts as unbreakable, which overestimates words with hyphens or slashes.
    static bool breaksRun(QChar c) { return c.isSpace() || c.unicode() >= 0x2e80; }

    double lineHeight(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(document_.defaultFont());
        const QString key = font.key();
        const auto found = lineHeights_.constFind(key);
        if (found != lineHeights_.constEnd())
            return *found;
        return *lineHeights_.insert(key, QFontMetricsF(font).lineSpacing() * kLineSlack);
    }

    static double lineFactor(const QTextBlockFormat &format)
    {
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            return std::max(1.0, format.lineHeight() / 100.0);
        default:
            return 1.0;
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
                weight = std::min(weight * kTableWeight, kMaxWeight);
                const QTextTableCell cell = table->cellAt(position);
                if (cell.isValid() && cell.firstPosition() == position) {
                    const QTextTableFormat f = table->format();
                    height_ += 2 * (f.cellPadding() + f.border()) + f.cellSpacing();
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
    const int position = Meter(document, limits).firstPositionPastBounds();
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
