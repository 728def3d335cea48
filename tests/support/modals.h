// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Runs an action that opens modal windows, one inside another or one after another. Each window
// is handed to `onOpen` as it opens and closed afterwards if it is still open. A window still open
// `guardMs` after it opened is forced shut and the test failed, so a dialog that stops closing
// fails within seconds instead of hanging the run.
class Modals
{
public:
    std::function<void(QWidget *)> onOpen;
    QStringList seen; // object names, in the order the windows opened
    bool stuck = false;
    int guardMs = 5000;

    void run(const std::function<void()> &action)
    {
        QTimer timer;
        timer.setInterval(5);
        QPointer<QWidget> current;
        QElapsedTimer openFor;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (modal != current) {
                current = modal;
                openFor.start();
                seen << modal->objectName();
                if (onOpen)
                    onOpen(modal);
                if (current && current->isVisible())
                    current->close();
            } else if (openFor.elapsed() > guardMs) {
                stuck = true;
                QTest::qFail(qPrintable(modal->objectName() + " did not close"), __FILE__, __LINE__);
                modal->hide(); // ends its modal loop whatever its close handling does
            }
        });
        timer.start();
        action();
    }
};

// The object names of the modal windows `action` opens, each closed as soon as it is open.
inline QStringList closingModals(const std::function<void()> &action)
{
    Modals modals;
    modals.run(action);
    return modals.seen;
}

// Runs `action`, which must open a modal window; `whileOpen` then runs inside it, once it is the
// active window. Fails the test when no window opens, or when the window does not close within
// the guard after `whileOpen` (what `whileOpen` leaves open is closed).
inline void withModal(const std::function<void()> &action, const std::function<void(QWidget *)> &whileOpen)
{
    Modals modals;
    modals.onOpen = [&](QWidget *modal) {
        if (QTest::qWaitForWindowActive(modal))
            whileOpen(modal);
        else
            QTest::qFail(qPrintable(modal->objectName() + " never became active"), __FILE__, __LINE__);
    };
    modals.run(action);
    if (modals.seen.isEmpty())
        QTest::qFail("no modal window opened", __FILE__, __LINE__);
}

// For what a test proves does not happen: runs the event loop for `ms` milliseconds and says
// whether `happened` stayed false all along. What does happen is waited for with QTRY_ instead.
inline bool nothingWithin(int ms, const std::function<bool()> &happened)
{
    return !QTest::qWaitFor(happened, ms);
}
