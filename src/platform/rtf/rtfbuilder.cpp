// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/rtf/rtfbuilder.h"

#include <QImage>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace rtf::detail {

namespace {

// Table cells one document may have; past it tables become plain paragraphs. Bounds the time and
// memory a small hostile file can cost (one "\cell\row" can add 64 cells).
constexpr long long kMaxTableCells = 200000;

void startEditing(QTextDocument &document, QTextCursor &editBlock)
{
    document.setUndoRedoEnabled(false);
    editBlock = QTextCursor(&document);
    editBlock.beginEditBlock();
}

} // namespace

DocumentBuilder::DocumentBuilder(QTextDocument &document)
    : document_(document), undoWasEnabled_(document.isUndoRedoEnabled()), cellBudget_(kMaxTableCells),
      body_(document, formats_, cellBudget_)
{
    startEditing(document_, editBlock_);
}

DocumentBuilder::~DocumentBuilder()
{
    notes_.reset();
    if (notesDocument_) {
        notesEditBlock_.endEditBlock();
    }
    editBlock_.endEditBlock();
    document_.setUndoRedoEnabled(undoWasEnabled_);
}

Writer &DocumentBuilder::notes()
{
    if (!notes_) {
        notesDocument_ = std::make_unique<QTextDocument>();
        startEditing(*notesDocument_, notesEditBlock_);
        notes_ = std::make_unique<Writer>(*notesDocument_, formats_, cellBudget_);
    }
    return *notes_;
}

QString DocumentBuilder::addImage(const QImage &image)
{
    // An absolute URL of a scheme of our own: nothing resolves it against the file's location, and
    // no name from the file is ever looked up.
    const QString name = QStringLiteral("quolip-rtf:image/%1").arg(++images_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    return name;
}

long long DocumentBuilder::cost() const
{
    constexpr long long kCellCost = 50;
    return document_.characterCount() + (notesDocument_ ? notesDocument_->characterCount() : 0) +
           (kMaxTableCells - cellBudget_) * kCellCost;
}

void DocumentBuilder::finish(const ParaState &para)
{
    body_.finish(para);
    if (!notes_ || notes_->isEmpty()) {
        return;
    }
    notes_->finish(ParaState{});

    // Footnotes go after the body, under a short rule.
    QTextCursor end(&document_);
    end.movePosition(QTextCursor::End);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 30));
    end.insertBlock(rule);
    end.insertBlock(QTextBlockFormat());
    end.insertFragment(QTextDocumentFragment(notesDocument_.get()));
}

} // namespace rtf::detail
