// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/placement.h"

#include "platform/windowsystem.h"
#include "platform/xwindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace placement {

QSize clientSize(QSize outer, QMargins frame, QSize least)
{
    const bool believable = frame.left() >= 0 && frame.right() >= 0 && frame.top() >= 0 &&
                            frame.bottom() >= 0 && frame.left() <= largestBorder &&
                            frame.right() <= largestBorder && frame.bottom() <= largestBorder &&
                            frame.top() <= largestTitleBar;
    if (!believable)
        return outer;
    const QSize client = outer.shrunkBy(frame);
    return client.expandedTo(least).boundedTo(outer);
}

void centreOnScreen(QWidget *window)
{
    if (!WindowSystem::current().windowsCanBePlaced())
        return;
    const QWidget *near = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint centre = screen->availableGeometry().center();
    QSize frame = window->frameGeometry().size();
    QPoint shift;
    // The widget's own record of the frame can stay at none when it was first asked before the
    // frame came; the platform window's is right. Then the widget is moved as if it had no frame,
    // so the frame's corner lands where it should.
    const QWindow *handle = window->windowHandle();
    if (handle && window->frameGeometry() == window->geometry() && !handle->frameMargins().isNull()) {
        const QMargins m = handle->frameMargins();
        frame = window->size().grownBy(m);
        shift = QPoint(m.left(), m.top());
    }
    window->move(centre.x() - (frame.width() - 1) / 2 + shift.x(),
                 centre.y() - (frame.height() - 1) / 2 + shift.y());
}

namespace {
class Keeper : public QObject
{
public:
    Keeper(QWidget *window, bool centred, QSize outer, QSize least)
        : QObject(window), window(window), centred(centred), outer(outer), least(least)
    {
        window->installEventFilter(this);
        timer.setInterval(25);
        connect(&timer, &QTimer::timeout, this, [this] {
            if (++checks > maxChecks)
                timer.stop(); // no window manager: no frame will come
            placeOnceFramed();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            pending = true;
            place();
            // The frame's size may come as a property change that brings no event of its own.
            checks = 0;
            timer.start();
            break;
        case QEvent::Move: // the frame comes with the window manager's first placement
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            placeOnceFramed();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void placeOnceFramed()
    {
        if (!pending)
            return;
        if (hasFrame()) {
            pending = false;
            timer.stop();
            place();
        }
    }

    QMargins frame() const
    {
        if (const QWindow *handle = window->windowHandle())
            return handle->frameMargins(); // see centreOnScreen
        const QRect outside = window->frameGeometry();
        const QRect inside = window->geometry();
        return {inside.left() - outside.left(), inside.top() - outside.top(),
                outside.right() - inside.right(), outside.bottom() - inside.bottom()};
    }
    bool hasFrame() const { return !frame().isNull(); }

    // What the controls need: the layout's least, or the extent of controls placed by hand.
    QSize controlsNeed() const
    {
        if (least.isValid())
            return least;
        if (window->layout())
            return window->minimumSizeHint();
        const QRect extent = window->childrenRect();
        return extent.isEmpty() ? QSize() : QSize(extent.right() + 1, extent.bottom() + 1);
    }

    // The frame as the design counts it, in the screen's pixels: an X window manager draws its
    // frame unscaled whatever the program's own scale (QT_SCALE_FACTOR), so at scale 2 the frame
    // Qt reports is half as many of the window's pixels (rounded), and the window would keep the
    // rest. A Wayland frame is the program's own, drawn at its scale.
    QMargins designFrame() const
    {
        if (window->devicePixelRatioF() != 1) {
            if (const auto extents = xwindows::frameExtents(window->winId()))
                return *extents;
        }
        return frame();
    }

    void place()
    {
        if (outer.isValid()) {
            const QSize client = clientSize(outer, designFrame(), controlsNeed());
            if (window->size() != client) {
                if (window->minimumSize() == window->maximumSize())
                    window->setFixedSize(client);
                else
                    window->resize(client);
            }
        }
        if (centred)
            centreOnScreen(window);
    }

    QWidget *window;
    bool centred;
    QSize outer;
    QSize least;
    bool pending = false;
    QTimer timer;
    int checks = 0;
    static constexpr int maxChecks = 80; // two seconds
};
} // namespace

void keep(QWidget *window, bool centred, QSize outer, QSize least)
{
    new Keeper(window, centred, outer, least);
}

} // namespace placement
