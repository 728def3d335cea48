// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

// Opens windows once the key that asked for them is let go. A screen reader handles a key press
// by asking the program which window is active; a window opened on the press may already be
// active by the time the program answers, and then the reader speaks the key's name over the
// window and never reads what has the focus in it. Opened after the release, the window comes
// after the reader is done with the key.
//
// It watches every key of the application from the moment it is made. Keys pressed while a step
// waits open it at once and go to the window it opened; a key held down past `longestHold` opens
// it then.
class KeyRelease : public QObject
{
    Q_OBJECT

public:
    explicit KeyRelease(QObject *parent = nullptr);
    ~KeyRelease() override;

    // Runs `step` now when no key is held, else when the last held key is let go.
    void whenLetGo(std::function<void()> step);
    // For a window that opens on its own as another closes, with no step to hand over: waits in
    // a loop of its own until the keys are let go. At once when no watcher exists.
    static void waitUntilLetGo();

    static constexpr int longestHold = 500; // ms

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runSteps();
    void replayKeys();

    QSet<quint64> held;
    std::vector<std::function<void()>> steps;
    std::vector<std::unique_ptr<QKeyEvent>> typedMeanwhile;
    QTimer holdLimit;
    static KeyRelease *watcher;
};
