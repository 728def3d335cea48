// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/imageview.h"

#include "components/artwork.h"
#include "platform/windowsystem.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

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

// Drags stay inside the game window: where the window system's drag would take the keyboard away,
// the window carries them itself and the window system never hears of them.
ImageView::ImageView(QWidget *parent)
    : QWidget(parent), carriesDrags(WindowSystem::current().dragsCarriedByWindow())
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

bool ImageView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        // Qt shows a plain tip on one line however long it is; rich text it wraps to a few
        // lines, and it keeps the tip on the screen.
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), QStringLiteral("<p>%1</p>").arg(toolTip().toHtmlEscaped()),
                           this, rect());
        return true;
    }
    return QWidget::event(event);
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
    if (carried) {
        carryTo(mapTo(window(), event->position().toPoint()));
        return;
    }
    if (!dragging || !leftPressed || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    leftPressed = false;
    startDrag();
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    leftPressed = false;
    if (!carried)
        return;
    ImageView *target = carriedOver(mapTo(window(), event->position().toPoint()));
    endCarry();
    if (target && target->dropHandler)
        target->dropHandler(target, this);
}

void ImageView::hideEvent(QHideEvent *event)
{
    endCarry();
    QWidget::hideEvent(event);
}

ImageView *ImageView::carriedOver(QPoint inWindow) const
{
    for (QWidget *w = window()->childAt(inWindow); w; w = w->parentWidget()) {
        auto *view = qobject_cast<ImageView *>(w);
        if (view && view->acceptDrops())
            return view->accepts(const_cast<ImageView *>(this)) ? view : nullptr;
    }
    return nullptr;
}

void ImageView::carryTo(QPoint inWindow)
{
    carried->move(inWindow - pressPosition);
    setCursor(carriedOver(inWindow) ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void ImageView::endCarry()
{
    if (!carried)
        return;
    delete carried;
    carried = nullptr;
    unsetCursor();
}

void ImageView::startDrag()
{
    // Nothing to carry from an empty image.
    if (!hasPicture())
        return;
    if (dragsCarriedByWindow()) {
        // The peg follows the pointer over the window, above everything and invisible to the mouse.
        carried = new QLabel(window());
        carried->setObjectName(QStringLiteral("carriedPeg"));
        carried->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPixmap pixmap = dragPixmap();
        carried->setPixmap(pixmap);
        carried->resize(pixmap.deviceIndependentSize().toSize());
        carried->show();
        carried->raise();
        carryTo(mapTo(window(), pressPosition));
        return;
    }
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(imageMimeType, objectName().toUtf8());
    drag->setMimeData(mime);
    drag->setPixmap(dragPixmap());
    drag->setHotSpot(pressPosition);
    drag->exec(Qt::CopyAction);
    // Where the window system moved the keyboard elsewhere for the drag, the game takes it back.
    window()->activateWindow();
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
