// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Keys as a keyboard gives them: each with its scan code, and a held key's repeats as pairs of a
// release and a press marked as repeats (X autorepeat), `repeatMs` apart.
struct PhysicalKey
{
    Qt::Key key;
    quint32 scanCode;
    QString text = {};
};

namespace keys {
inline const PhysicalKey enter{Qt::Key_Return, 36, QStringLiteral("\r")};
inline const PhysicalKey f1{Qt::Key_F1, 67};
inline const PhysicalKey f2{Qt::Key_F2, 68};
inline const PhysicalKey z{Qt::Key_Z, 52, QStringLiteral("z")};
constexpr int repeatMs = 40;

// As the window system delivers it (QTest's own keys carry no scan code): the shortcut override
// first, then the event itself.
inline void send(QWidget *to, QEvent::Type type, const PhysicalKey &k, bool autoRepeat = false)
{
    QKeyEvent event(type, k.key, Qt::NoModifier, k.scanCode, 0, 0, k.text, autoRepeat);
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(to, event.timestamp(), k.key, Qt::NoModifier, k.text, autoRepeat))
        return;
    qApp->notify(to, &event);
}
inline void press(QWidget *to, const PhysicalKey &k)
{
    send(to, QEvent::KeyPress, k);
}
inline void release(QWidget *to, const PhysicalKey &k)
{
    send(to, QEvent::KeyRelease, k);
}
// The key held for `ms` more: its repeats go to whatever has the focus as they come.
inline void holdFor(const PhysicalKey &k, int ms)
{
    for (int waited = 0; waited < ms; waited += repeatMs) {
        QTest::qWait(repeatMs);
        QWidget *to = QApplication::focusWidget();
        if (!to)
            continue;
        send(to, QEvent::KeyRelease, k, true);
        send(to, QEvent::KeyPress, k, true);
    }
}
// The same from the event loop, one repeat at a time, for a hold inside a loop that must go on
// meanwhile; `then` runs as it ends. While no widget has the focus (a window closing, the next
// not yet active) the repeats go to `window`, as the window system's do.
inline void holdLater(const PhysicalKey &k, int ms, QWidget *window, const std::function<void()> &then)
{
    auto *timer = new QTimer;
    auto repeats = std::make_shared<int>(ms / repeatMs);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if ((*repeats)-- <= 0) {
            timer->stop();
            timer->deleteLater();
            then();
        } else {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            send(to, QEvent::KeyRelease, k, true);
            send(to, QEvent::KeyPress, k, true);
        }
    });
    timer->start(repeatMs);
}
} // namespace keys

// What Qt's accessibility bridge does while a screen reader listens to keys (seen with Qt 6.4 and
// 6.8): it takes each key event the window system delivers, hands it to the reader, and delivers
// a copy once the reader leaves it; the copy's press comes with a shortcut override of its own that
// has no scan code. The shortcut override of the window system's press goes by it. Made after the
// game window, it takes each event before the window's own filter sees it, as the bridge does.
class KeysDeliveredAgain : public QObject
{
public:
    KeysDeliveredAgain() { qApp->installEventFilter(this); }
    ~KeysDeliveredAgain() override { qApp->removeEventFilter(this); }
    KeysDeliveredAgain(const KeysDeliveredAgain &) = delete;
    KeysDeliveredAgain &operator=(const KeysDeliveredAgain &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !event->spontaneous())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        QCoreApplication::postEvent(watched, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                                           key->nativeScanCode(), key->nativeVirtualKey(),
                                                           key->nativeModifiers(), key->text(),
                                                           key->isAutoRepeat(), key->count()));
        return true;
    }
};
