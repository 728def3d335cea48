// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/imageview.h"

#include "components/artwork.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
const char imageMimeType[] = "application/x-quolip-image";

// To a screen reader an image that says what it shows is an image; one that says nothing
// (background, board, tray) is decoration.
class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(QWidget *widget) : QAccessibleWidget(widget) {}
    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ImageView") && object && object->isWidgetType())
        return new ImageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

ImageView::ImageView(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(imageAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageView::setPicture(const QString &picture)
{
    if (picture == source)
        return;
    source = picture;
    update();
    emit pictureChanged();
}

void ImageView::setStretch(bool on)
{
    stretched = on;
    update();
}

void ImageView::onDragOver(DragOverHandler handler)
{
    dragOverHandler = std::move(handler);
    setAcceptDrops(static_cast<bool>(dragOverHandler));
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (source.isEmpty())
        return;
    const QSize size = stretched ? this->size() : artwork::naturalSize(source);
    QPainter painter(this);
    painter.drawPixmap(0, 0, artwork::pixmap(source, size, devicePixelRatioF()));
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        leftPressed = true;
        pressPosition = event->position().toPoint();
    }
    if (mouseDownHandler)
        mouseDownHandler(this, event->button());
}

void ImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || !leftPressed || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    leftPressed = false;
    startDrag();
}

void ImageView::mouseReleaseEvent(QMouseEvent *)
{
    leftPressed = false;
}

void ImageView::startDrag()
{
    // Nothing to carry from an empty image.
    if (!hasPicture())
        return;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(imageMimeType, objectName().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap());
    drag->setHotSpot(pressPosition);
    drag->exec(Qt::CopyAction);
}

QPixmap ImageView::dragPixmap() const
{
    if (!hasPicture())
        return {};
    const QSize size = stretched ? this->size() : artwork::naturalSize(source);
    return artwork::pegPixmap(source, size, devicePixelRatioF());
}

bool ImageView::accepts(QObject *dragSource) const
{
    // Nothing lands on a window that a modal dialog is blocking.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window())
        return false;
    return dragOverHandler && dragOverHandler(const_cast<ImageView *>(this), dragSource);
}

void ImageView::dragEnterEvent(QDragEnterEvent *event)
{
    if (accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dragMoveEvent(QDragMoveEvent *event)
{
    if (accepts(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dropEvent(QDropEvent *event)
{
    if (!accepts(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropHandler)
        dropHandler(this, event->source());
}
