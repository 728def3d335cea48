// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// Lays out a document's pictures no wider than the line they stand in and no taller than a
// height the view sets, shape kept; a picture that already fits keeps the size the document
// gives it. Replaces Qt's own picture handling in the layouts it is installed on.
class PictureFit : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit PictureFit(QObject *parent = nullptr) : QObject(parent) {}

    void install(QTextDocument &document);
    // No limit while zero or less. Takes effect at the next layout of the documents.
    void setMaxHeight(qreal height) { maxHeight_ = height; }
    qreal maxHeight() const { return maxHeight_; }

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    qreal maxHeight_ = 0;
};
