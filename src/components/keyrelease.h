// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QWindow;

// Opens windows once the key that asked for them is let go. A screen reader handles a key press
// by asking the program which window is active; a window opened on the press may already be
// active by the time the program answers, and then the reader speaks the key's name over the
// window and never reads what has the focus in it. Opened after the release, the window comes
// after the reader is done with the key.
//
// It watches every key of the application from the moment it is made. Keys pressed while a step
// waits open it at once and go to the window it opened. A key's repeats act only in the window its
// press acted in, and only until a window opens while it is down: a held key acts in a new window
// once it has been let go and pressed again. A key still held keeps a step waiting for as long as
// its repeats come (or the X server says it is down); one whose release never came (taken by
// another program) holds it `longestHold` after the last sign of it.
class KeyRelease : public QObject
{
    Q_OBJECT

public:
    explicit KeyRelease(QObject *parent = nullptr);
    ~KeyRelease() override;

    // Runs `step` now when no key is held, else when the last held key is let go.
    void whenLetGo(std::function<void()> step);
    // For a window that opens on its own as another closes, with no step to hand over: waits in
    // a loop of its own until the keys are let go.
    void waitUntilLetGo();

    static constexpr int longestHold = 500; // ms

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        quint32 scanCode; // 0: not known (a shortcut override sent again, a platform that gives none)
        int key;
        QPointer<QWindow> window; // where its press acted, the one window its repeats may reach
        bool spent;               // a window opened while it was down: it acts again once pressed again
        bool typedMeanwhile;      // pressed while a step waited, its press not yet kept for the window
        bool downThroughout;      // a release came while the X server had it down: a repeat
    };

    bool pressed(QKeyEvent *key, bool isPress);
    void released(const QKeyEvent &key);
    Held *find(const QKeyEvent &key);
    bool holding() const;
    void forgetKeysUp();
    void holdLimitReached();
    void runSteps();
    void replayKeys();

    std::vector<Held> held;
    std::vector<std::function<void()>> steps;
    std::vector<std::unique_ptr<QKeyEvent>> typed;
    bool replaying = false;
    QTimer holdLimit;
};
