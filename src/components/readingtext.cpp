// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/readingtext.h"

#include "platform/rtf/rtfreader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

QTextTable *outermostTable(const QTextDocument &document, int position)
{
    QTextTable *outermost = nullptr;
    for (QTextFrame *frame = document.frameAt(position); frame; frame = frame->parentFrame())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            outermost = table;
    return outermost;
}

namespace {

struct Place
{
    const QTextTable *table = nullptr; // outermost
    int row = -1;
    int column = -1;

    bool sameRow(const Place &other) const { return table && table == other.table && row == other.row; }
};

Place placeOf(const QTextDocument &document, const QTextBlock &block)
{
    Place place;
    QTextTable *table = outermostTable(document, block.position());
    if (table) {
        const QTextTableCell cell = table->cellAt(block.position());
        place = {table, cell.row(), cell.column()};
    }
    return place;
}

// Markers Qt keeps in a document's text (frames, pictures, paragraph ends) and other characters
// that are no text; a screen reader would spell them out.
bool heard(QChar c)
{
    return c != QChar::ObjectReplacementCharacter && c != QChar::ParagraphSeparator && !c.isNonCharacter() &&
           c != QChar::Null;
}

// A list's number or bullet that the document holds as text (the RTF reader marks it): a screen
// reader would say "bullet" before every item, where a list of Qt's own has no such text at all.
QList<bool> markerCharacters(const QTextBlock &block)
{
    QList<bool> marker(block.length(), false);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().boolProperty(rtf::ListMarkerProperty))
            continue;
        const int from = fragment.position() - block.position();
        for (int i = from; i < from + fragment.length() && i < marker.size(); ++i)
            marker[i] = true;
    }
    return marker;
}

} // namespace

ReadingText::ReadingText(const QTextDocument &document)
{
    const int count = document.characterCount();
    offsets.fill(0, count);
    positions.reserve(count);
    spoken.reserve(count);
    const auto put = [this](QChar c, int position) {
        spoken += c;
        positions += position;
    };
    bool joined = true; // nothing said since the line began or the cell before ended
    int rowBegins = -1;
    int end = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Place here = placeOf(document, block);
        if (here.table && rowBegins < 0)
            rowBegins = int(spoken.size());
        const int start = block.position();
        const QString text = block.text();
        const QList<bool> marker = markerCharacters(block);
        for (int i = 0; i < text.size(); ++i) {
            offsets[start + i] = int(spoken.size());
            const QChar c = text.at(i);
            if (marker.at(i))
                continue;
            if (c == QChar::LineSeparator) {
                put(here.table ? QChar(' ') : QChar('\n'), start + i);
                joined = true;
            } else if (heard(c)) {
                put(c, start + i);
                joined = false;
            }
        }
        end = start + int(text.size());
        offsets[end] = int(spoken.size());
        const QTextBlock next = block.next();
        if (!next.isValid())
            break; // the document's last paragraph end is no text
        const Place there = placeOf(document, next);
        if (!here.sameRow(there)) {
            put('\n', end);
            if (here.table)
                rows += {std::exchange(rowBegins, -1), int(spoken.size())};
            joined = true;
        } else if (!joined) {
            // A cell that ends a sentence keeps its own punctuation; paragraphs of one cell run on.
            const bool punctuated = spoken.back().category() == QChar::Punctuation_Other;
            if (here.column == there.column || punctuated) {
                put(' ', end);
            } else {
                put(',', end);
                put(' ', end);
            }
            joined = true;
        }
    }
    positions += end;
}

int ReadingText::offsetOf(int position) const
{
    if (offsets.isEmpty())
        return 0;
    return offsets[std::clamp(position, 0, int(offsets.size()) - 1)];
}

int ReadingText::positionOf(int offset) const
{
    if (positions.isEmpty())
        return 0;
    return positions[std::clamp(offset, 0, int(positions.size()) - 1)];
}

std::pair<int, int> ReadingText::rowAt(int offset) const
{
    const auto row = std::upper_bound(rows.cbegin(), rows.cend(), offset,
                                      [](int o, const std::pair<int, int> &r) { return o < r.second; });
    if (row != rows.cend() && row->first <= offset)
        return *row;
    return {-1, -1};
}
