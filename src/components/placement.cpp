// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace placement {

void centreOnScreen(QWidget *window)
{
    const QWidget *near = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen *screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = window->frameGeometry().size();
    const QPoint centre = screen->availableGeometry().center();
    window->move(centre.x() - (frame.width() - 1) / 2, centre.y() - (frame.height() - 1) / 2);
}

namespace {
class Keeper : public QObject
{
public:
    Keeper(QWidget *window, bool centred, QSize outer)
        : QObject(window), window(window), centred(centred), outer(outer)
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

    QSize frame() const { return window->frameGeometry().size() - window->geometry().size(); }
    bool hasFrame() const { return frame().width() > 0 || frame().height() > 0; }

    void place()
    {
        if (outer.isValid()) {
            const QSize client = outer - frame();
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
    bool pending = false;
    QTimer timer;
    int checks = 0;
    static constexpr int maxChecks = 80; // two seconds
};
} // namespace

void keep(QWidget *window, bool centred, QSize outer)
{
    new Keeper(window, centred, outer);
}

} // namespace placement
