// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/endsignals.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int handled[] = {SIGTERM, SIGHUP, SIGINT};
int writeEnd = -1;

extern "C" void onSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds signals enough to act on.
    [[maybe_unused]] const ssize_t n = ::write(writeEnd, &byte, 1);
    errno = saved;
}
} // namespace

struct EndSignals::Private
{
    enum class Stage
    {
        Running,
        ClosingOthers, // the windows in front of the window, one by one
        Closing,       // the window's close runs: what it opens is its own
        Closed
    };

    QPointer<QWidget> window;
    std::function<void()> afterClose;
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer sweep;
    Stage stage = Stage::Running;
    int received = 0;
    std::vector<int> installed;

    void readSignals()
    {
        unsigned char bytes[64];
        ssize_t n = 0;
        while ((n = ::read(fds[0], bytes, sizeof bytes)) > 0)
            received += int(n);
        if (received > 0 && stage == Stage::Running) {
            stage = Stage::ClosingOthers;
            sweep.start();
        }
        step();
    }

    // Runs on a timer of its own, so it goes on inside the modal loops the close opens.
    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            if (stage != Stage::Closing || received >= 2)
                modal->close();
            return;
        }
        if (stage != Stage::ClosingOthers)
            return;
        stage = Stage::Closing;
        // Queued: the close waits in modal loops of its own, and this timer must keep running there.
        QTimer::singleShot(0, window.data(), [this] {
            if (window)
                window->close();
            stage = Stage::Closed;
            if (afterClose)
                afterClose();
            else
                QCoreApplication::quit();
        });
    }
};

EndSignals::EndSignals(QWidget &window, std::function<void()> afterClose) : d(std::make_unique<Private>())
{
    d->window = &window;
    d->afterClose = std::move(afterClose);
    if (::pipe2(d->fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // no pipe: the signals keep their default, which ends the game at once
    writeEnd = d->fds[1];
    d->notifier = std::make_unique<QSocketNotifier>(d->fds[0], QSocketNotifier::Read);
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, &window, [this] { d->readSignals(); });
    d->sweep.setInterval(10);
    QObject::connect(&d->sweep, &QTimer::timeout, &d->sweep, [this] { d->step(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : handled) {
        // One the game was started to ignore (nohup, a job a script put in the background) stays so.
        struct sigaction before = {};
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(number, &action, nullptr);
        d->installed.push_back(number);
    }
}

EndSignals::~EndSignals()
{
    if (d->fds[0] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : d->installed)
        ::sigaction(number, &action, nullptr);
    writeEnd = -1;
    d->notifier.reset();
    ::close(d->fds[0]);
    ::close(d->fds[1]);
}
