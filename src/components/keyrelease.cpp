// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "keyrelease.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Modifiers open nothing, and text with no key of its own (an input method's) has no release.
bool untracked(int key)
{
    switch (key) {
    case Qt::Key_unknown:
    case 0:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// The physical key: a release may carry another key code than its press (Shift let go first).
quint64 physicalKey(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return (quint64{1} << 32) | static_cast<quint32>(event.key());
}
} // namespace

KeyRelease *KeyRelease::watcher = nullptr;

KeyRelease::KeyRelease(QObject *parent) : QObject(parent)
{
    watcher = this;
    holdLimit.setSingleShot(true);
    holdLimit.setInterval(longestHold);
    connect(&holdLimit, &QTimer::timeout, this, [this] {
        held.clear();
        runSteps();
    });
    qApp->installEventFilter(this);
}

KeyRelease::~KeyRelease()
{
    if (watcher == this)
        watcher = nullptr;
    qApp->removeEventFilter(this);
}

void KeyRelease::waitUntilLetGo()
{
    if (!watcher || (watcher->held.isEmpty() && watcher->steps.empty()))
        return;
    QEventLoop loop;
    bool letGo = false;
    watcher->whenLetGo([&] {
        letGo = true;
        loop.quit();
    });
    if (!letGo)
        loop.exec();
}

void KeyRelease::whenLetGo(std::function<void()> step)
{
    if (held.isEmpty() && steps.empty()) {
        step();
        return;
    }
    steps.push_back(std::move(step));
    if (!holdLimit.isActive())
        holdLimit.start();
}

bool KeyRelease::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (untracked(key->key()))
            break;
        const quint64 physical = physicalKey(*key);
        if (steps.empty()) {
            if (!key->isAutoRepeat())
                held.insert(physical);
            break;
        }
        // A step waits: a held key's repeats would act on the window behind it, and another key
        // is the player going on; the window opens now and gets the key.
        if (!held.contains(physical) && !key->isAutoRepeat() && event->type() == QEvent::KeyPress) {
            typedMeanwhile.push_back(std::make_unique<QKeyEvent>(
                QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                key->nativeVirtualKey(), key->nativeModifiers(), key->text()));
            QMetaObject::invokeMethod(this, &KeyRelease::runSteps, Qt::QueuedConnection);
        }
        event->accept(); // for a shortcut: taken, so no shortcut runs
        return true;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() || untracked(key->key()))
            break;
        held.remove(physicalKey(*key));
        if (held.isEmpty() && !steps.empty())
            runSteps();
        break;
    }
    case QEvent::ApplicationStateChange:
        // Keys let go in another program are never seen here.
        if (watched == qApp && QGuiApplication::applicationState() != Qt::ApplicationActive) {
            held.clear();
            if (!steps.empty())
                QMetaObject::invokeMethod(this, &KeyRelease::runSteps, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyRelease::runSteps()
{
    if (steps.empty())
        return;
    holdLimit.stop();
    std::vector<std::function<void()>> now;
    now.swap(steps);
    // Each step may open a window and wait in its loop: the keys typed meanwhile go to that
    // window as soon as it shows.
    if (!typedMeanwhile.empty())
        QTimer::singleShot(0, this, &KeyRelease::replayKeys);
    for (const auto &step : now)
        step();
}

void KeyRelease::replayKeys()
{
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.swap(typedMeanwhile);
    for (const auto &key : keys) {
        QWidget *to = QApplication::activeModalWidget();
        if (to && to->focusWidget())
            to = to->focusWidget();
        if (!to)
            to = QApplication::focusWidget();
        if (to)
            QCoreApplication::sendEvent(to, key.get());
    }
}
