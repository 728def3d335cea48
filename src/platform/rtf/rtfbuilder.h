// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/rtf/rtfformats.h"
#include "platform/rtf/rtfwriter.h"

#include <QTextCursor>

#include <memory>

class QImage;
class QTextDocument;

namespace rtf::detail {

// Owns the output: the body writer, a second document collecting footnotes (appended to the body at
// the end), the image resources, and Qt's edit state while the document is built.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(QTextDocument &document);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder &) = delete;
    DocumentBuilder &operator=(const DocumentBuilder &) = delete;

    Formats &formats() { return formats_; }
    Writer &writer(bool footnote) { return footnote ? notes() : body_; }
    Writer &notes();

    // Adds the image as a resource under a name of our own; returns the name.
    QString addImage(const QImage &image);

    void finish(const ParaState &para);

    // What the document costs so far, in characters, footnotes included; a table cell costs
    // Qt's document about as much as 50 characters (measured).
    long long cost() const;

private:
    QTextDocument &document_;
    bool undoWasEnabled_;
    // Inside an edit block Qt does not lay out the block at every cursor edit (quadratic otherwise).
    QTextCursor editBlock_;
    Formats formats_;
    long long cellBudget_;
    Writer body_;
    std::unique_ptr<QTextDocument> notesDocument_;
    QTextCursor notesEditBlock_;
    std::unique_ptr<Writer> notes_;
    int images_ = 0;
};

} // namespace rtf::detail
