// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "platform/rtf/picturefit.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace {

// Fits the pictures of a QTextDocument to the line they stand in and to an optional height limit,
// and paints them. After install() the document's layout calls intrinsicSize() for the room a
// picture needs and drawObject() to paint it in the rectangle laid out. Both fetch the picture
// through imageOf(), so measured size and painted pixels come from the same resource.
// intrinsicSize() starts from the size the format asks for and shrinks it to the bounds given by
// lineWidth() and maxHeight_.
QImage imageOf(QTextDocument &document, const QTextImageFormat &format)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    // A missing resource gives a null image: its size is empty, and drawObject() paints nothing
    // for it.
    return resource.value<QImage>();
}

// The size the document asks for, as Qt's own handling reads it: one side given scales the other.
QSizeF askedSize(const QTextImageFormat &format, QSizeF natural)
{
    const bool hasWidth = format.width() > 0;
    const bool hasHeight = format.height() > 0;
    if (hasWidth && hasHeight)
        return {format.width(), format.height()};
    // Without a natural size there is no proportion to scale by, and the divisions below would be
    // by zero; a side not given stays 0.
    if (natural.isEmpty())
        return {hasWidth ? format.width() : 0, hasHeight ? format.height() : 0};
    // A 400 x 200 picture given only a width of 100 becomes 100 x 50.
    if (hasWidth)
        return {format.width(), natural.height() * format.width() / natural.width()};
    if (hasHeight)
        return {natural.width() * format.height() / natural.height(), format.height()};
    return natural;
}

qreal frameInsets(const QTextFrameFormat &f)
{
    return 2 * (f.border() + f.padding()) + f.leftMargin() + f.rightMargin();
}

// The width of the line at `position` when the document is laid out at its text width; in a table,
// an even share of it per column, so no picture makes a table wider than the page.
qreal lineWidth(QTextDocument &document, int position)
{
    qreal width = document.textWidth();
    if (width <= 0)
        return 0;
    QList<QTextFrame *> frames;
    for (QTextFrame *frame = document.frameAt(position); frame; frame = frame->parentFrame())
        frames.prepend(frame);
    // Outermost frame first: a table divides what is left after the insets around it, so the order
    // changes the result. With 600 px left, two columns, spacing 2, padding 4 and border 1, a cell
    // gets (600 - 6) / 2 - 10 = 287.
    for (QTextFrame *frame : frames) {
        width -= frameInsets(frame->frameFormat());
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            const QTextTableFormat f = table->format();
            const int columns = std::max(1, table->columns());
            width = (width - (columns + 1) * f.cellSpacing()) / columns - 2 * (f.cellPadding() + f.border());
        }
    }
    const QTextBlock block = document.findBlock(position);
    const QTextBlockFormat format = block.blockFormat();
    int indent = format.indent();
    if (const QTextList *list = block.textList())
        indent += list->format().indent();
    // A negative first-line indent is not counted as extra room.
    width -= format.leftMargin() + format.rightMargin() + std::max(0.0, format.textIndent()) +
             indent * document.indentWidth();
    // At least 1, because the caller reads 0 as a width without limit.
    return std::max(width, 1.0);
}

} // namespace

void PictureFit::install(QTextDocument &document)
{
    // The handler is registered with the layout the document has now; a layout set later needs its
    // own install().
    document.documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QSizeF PictureFit::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format)
{
    const QTextImageFormat image = format.toImageFormat();
    QSizeF size = askedSize(image, imageOf(*document, image).size());
    if (size.isEmpty())
        return size;
    const qreal width = lineWidth(*document, position);
    // Without a limit the picture's own height is the bound, so the height test below cannot
    // trigger.
    const qreal height = maxHeight_ > 0 ? maxHeight_ : size.height();
    // Each bound is capped by the picture's own side, so scaling only shrinks: 800 x 400 on a 200
    // px line is fitted into 200 x 400 and becomes 200 x 100.
    if ((width > 0 && size.width() > width) || size.height() > height)
        size.scale(width > 0 ? std::min(width, size.width()) : size.width(), std::min(height, size.height()),
                   Qt::KeepAspectRatio);
    // Shrinking can push a thin picture's side below a pixel: 1000 x 2 at width 100 would be 0.2
    // high.
    return {std::max(size.width(), 1.0), std::max(size.height(), 1.0)};
}

void PictureFit::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                            const QTextFormat &format)
{
    const QImage image = imageOf(*document, format.toImageFormat());
    if (!image.isNull())
        painter->drawImage(rect, image);
}
