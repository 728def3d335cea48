// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>

class QWidget;

// SIGTERM (a desktop's logout), SIGHUP (a terminal closed) and SIGINT (Ctrl+C) end the game as its
// window's close box does, so whatever leaving does (a waiting Top-20 entry saved within its bound,
// or its loss said) is done however the game is ended. A handler only writes the signal into a
// pipe, which the event loop reads: nothing runs inside the handler, and nothing is cut in half.
//
// The first signal closes the windows open in front of the window (as Escape would), then the
// window itself. A second one, while leaving waits, closes whatever leaving shows too: the wait
// gives up, as when the player closes the window that says it waits. Once the window is closed,
// `afterClose` runs (by default the event loop ends).
class EndSignals
{
public:
    // One at a time in a process; the default handling is back when it goes.
    explicit EndSignals(QWidget &window, std::function<void()> afterClose = {});
    ~EndSignals();
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
