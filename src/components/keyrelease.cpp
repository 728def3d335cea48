// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "keyrelease.h"

#include "platform/xwindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
} // namespace

KeyRelease::KeyRelease(QObject *parent) : QObject(parent)
{
    holdLimit.setSingleShot(true);
    holdLimit.setInterval(longestHold);
    connect(&holdLimit, &QTimer::timeout, this, &KeyRelease::holdLimitReached);
    qApp->installEventFilter(this);
}

KeyRelease::~KeyRelease()
{
    qApp->removeEventFilter(this);
}

void KeyRelease::waitUntilLetGo()
{
    if (!holding() && steps.empty())
        return;
    QEventLoop loop;
    bool letGo = false;
    whenLetGo([&] {
        letGo = true;
        loop.quit();
    });
    if (!letGo)
        loop.exec();
}

void KeyRelease::whenLetGo(std::function<void()> step)
{
    forgetKeysUp();
    if (!holding() && steps.empty()) {
        step();
        return;
    }
    steps.push_back(std::move(step));
    if (!holdLimit.isActive())
        holdLimit.start();
}

// The same physical key. A release may carry another key code than its press (Shift let go
// first), so scan codes decide where both events have one; the shortcut override Qt 6.4 and 6.8
// send again for a press the accessibility bridge delivered again (after a screen reader left it)
// carries none.
KeyRelease::Held *KeyRelease::find(const QKeyEvent &key)
{
    const quint32 scanCode = key.nativeScanCode();
    const auto same = [&](const Held &h) {
        return scanCode != 0 && h.scanCode != 0 ? h.scanCode == scanCode : h.key == key.key();
    };
    const auto it = std::find_if(held.begin(), held.end(), same);
    return it == held.end() ? nullptr : &*it;
}

bool KeyRelease::holding() const
{
    return std::any_of(held.begin(), held.end(), [](const Held &h) { return !h.spent; });
}

// A release can be lost: the accessibility bridge of Qt 6.4 delivers it to the window the key
// was pressed in, which may have closed meanwhile. A key the X server says is up holds nothing
// back, but for the last one pressed, whose release may still be on its way (a key tapped).
void KeyRelease::forgetKeysUp()
{
    if (held.size() < 2)
        return;
    held.erase(std::remove_if(held.begin(), held.end() - 1,
                              [](const Held &h) { return !xwindows::keyDown(h.scanCode).value_or(true); }),
               held.end() - 1);
}

bool KeyRelease::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (replaying || untracked(key->key()) || !pressed(key, event->type() == QEvent::KeyPress))
            break;
        event->accept(); // for a shortcut: taken, so no shortcut runs
        return true;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!replaying && !key->isAutoRepeat() && !untracked(key->key()))
            released(*key);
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

// Each press is seen more than once (its shortcut override, the window and then the focus widget
// getting it, the bridge's delivery again): whether it acts follows from what is held, never from
// counting.
bool KeyRelease::pressed(QKeyEvent *key, bool isPress)
{
    QWindow *window = QGuiApplication::focusWindow();
    Held *h = find(*key);
    const bool repeat = key->isAutoRepeat() || (h && h->downThroughout);
    // Pressed again after a release that never came. A shortcut override sent again carries no
    // scan code, so it cannot pass for a new press of a key that had one.
    if (h && h->spent && !repeat && (key->nativeScanCode() != 0 || h->scanCode == 0)) {
        held.erase(held.begin() + (h - held.data()));
        h = nullptr;
    }
    if (!h) {
        if (repeat) {
            // Held since before this program had the keyboard: it acts once pressed here.
            if (isPress)
                held.push_back({key->nativeScanCode(), key->key(), nullptr, true, false, false});
            return true;
        }
        // A shortcut acts on the override that comes before the press: held from there.
        held.push_back({key->nativeScanCode(), key->key(), window, false, !steps.empty(), false});
        h = &held.back();
    }
    if (h->scanCode == 0)
        h->scanCode = key->nativeScanCode();
    if (h->typedMeanwhile && isPress) {
        // A step waits and another key is the player going on: the window opens now and gets it.
        h->typedMeanwhile = false;
        typed.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, key->key(), key->modifiers(),
                                                    key->nativeScanCode(), key->nativeVirtualKey(),
                                                    key->nativeModifiers(), key->text()));
        QMetaObject::invokeMethod(this, &KeyRelease::runSteps, Qt::QueuedConnection);
        return true;
    }
    if (repeat) {
        if (!steps.empty() && !h->spent)
            holdLimit.start(); // still down: the step waits on
        else if (h->window != window)
            h->spent = true;
    }
    return h->spent || !steps.empty();
}

void KeyRelease::released(const QKeyEvent &key)
{
    Held *h = find(key);
    if (!h)
        return;
    // Qt's X backend (6.4) tells a repeat from a release by the press right behind it in the queue;
    // when that press is late (a busy machine) the repeat comes as a release and a new press.
    // That matters only where the key must not act: a window waits, or the key is spent.
    if ((!steps.empty() || h->spent) && xwindows::keyDown(h->scanCode).value_or(false)) {
        h->downThroughout = true;
        return;
    }
    while ((h = find(key)))
        held.erase(held.begin() + (h - held.data()));
    if (!steps.empty() && !holding())
        runSteps();
}

void KeyRelease::holdLimitReached()
{
    // Only the X server can say a key is still down when it gives no repeats (autorepeat off, or
    // not yet begun: X waits 660 ms by default).
    forgetKeysUp();
    const bool down = std::any_of(held.begin(), held.end(), [](const Held &h) {
        return !h.spent && xwindows::keyDown(h.scanCode).value_or(false);
    });
    if (down)
        holdLimit.start();
    else
        runSteps();
}

void KeyRelease::runSteps()
{
    if (steps.empty())
        return;
    holdLimit.stop();
    // What is still down when a window opens does not reach it.
    for (Held &h : held)
        h.spent = true;
    std::vector<std::function<void()>> now;
    now.swap(steps);
    // Each step may open a window and wait in its loop: the keys typed meanwhile go to that
    // window as soon as it shows.
    if (!typed.empty())
        QTimer::singleShot(0, this, &KeyRelease::replayKeys);
    for (const auto &step : now)
        step();
}

void KeyRelease::replayKeys()
{
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.swap(typed);
    for (const auto &key : keys) {
        QWidget *to = QApplication::activeModalWidget();
        if (to && to->focusWidget())
            to = to->focusWidget();
        if (!to)
            to = QApplication::focusWidget();
        if (!to)
            continue;
        // The key is where its press went: its repeats may act in this window.
        if (Held *h = find(*key); h && to->window()->windowHandle()) {
            h->window = to->window()->windowHandle();
            h->spent = false;
        }
        replaying = true;
        QCoreApplication::sendEvent(to, key.get());
        replaying = false;
    }
}
