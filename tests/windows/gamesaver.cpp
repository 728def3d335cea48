// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// One game in a process of its own, in the working directory it is started in: it plays to a game
// over at LEVEL, enters NAME, shows the Top 20 and closes it, as a player does; then
//   wait        waits (at most a minute) until the entry is saved or given up
//   answer      as wait, and with the Top 20 open says "answered: pending" once a timer and a key
//               posted to the window were handled while the entry was still being saved (or
//               "answered: saved" when they came after), then "landed: LINE" once it is saved
//   exit        File > Exit at once, while the save may still wait
//   exit-again  File > Exit, then closes the window that says it waits, as a player in a hurry
//   toggle      plays nothing: turns peg symbols on, says "toggled: answered" once a timer and a key
//               posted to the window were handled while the settings file was still being written
//               (or "toggled: held" when they came after), then "written: LINE", the file's symbols
//               line, and leaves
//   signal      says "ready: " with the Top 20 still open and goes on as the game does, until a
//               signal (or the display going away) ends it as it ends the game; says "leaving: "
//               when the window that says leaving waits for the list opens
// LEAVE_WAIT_MS replaces how long leaving waits for the list. It prints "shown: LINE" for the Top-20
// window's save line as the window shows and "entry: SPOKEN" for its first row, "message: TEXT" for
// every message box, and "done: LINE".
// It ends with status 1 when leaving gave an entry up at the bound, as the game does.
//   gamesaver LEVEL NAME wait|answer|exit|exit-again|toggle|signal [LEAVE_WAIT_MS]
#include "components/listreader.h"
#include "platform/endsignals.h"
#include "platform/messages.h"
#include "top20game.h"
#include "top20probe.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
void say(const char *what, const QString &text)
{
    std::printf("%s: %s\n", what, qPrintable(text));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    // The game's own handling of its messages and of a display that goes away.
    messages::install();
    QApplication app(argc, argv);
    messages::started();
    messages::sayLostDisplayAtExit(QGuiApplication::platformName());
    messages::whenDisplayLost([] {
        if (Form2)
            Form2->settleWithoutWindow();
    });
    if (argc < 4 || argc > 5) {
        std::fprintf(
            stderr,
            "usage: gamesaver LEVEL NAME wait|answer|exit|exit-again|toggle|signal [LEAVE_WAIT_MS]\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QByteArray mode = argv[3];
    const QString folder = QDir::currentPath();
    Top20Game game;
    if (argc == 5)
        Top20WindowProbe::setLeaveWaitMs(*game.top, std::atoi(argv[4]));
    QDir::setCurrent(folder);
    {
        // A player's settings as the game leaves them (the fixture's game plays without sound), so
        // leaving has nothing of them to write.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(config + "/Quolip");
        QFile ini(config + "/Quolip/quolip.ini");
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[Main]\nsounds=0\n") < 0)
            say("stuck", QStringLiteral("no settings file"));
    }
    if (mode == "toggle") {
        const QString ini =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quolip/quolip.ini";
        const auto symbolsLine = [&ini] {
            QFile file(ini);
            return file.open(QIODevice::ReadOnly)
                       ? QString::fromUtf8(file.readAll()).split('\n').filter("symbols")
                       : QStringList();
        };
        game.form->show();
        // Both go through the window's event loop: a write on its thread would hold them.
        bool ticked = false;
        QTimer::singleShot(20, game.form.get(), [&ticked] { ticked = true; });
        game.action("PegSymbols")->trigger();
        QCoreApplication::postEvent(game.form.get(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        const bool answered = QTest::qWaitFor([&ticked] { return ticked; }, 20000);
        say("toggled",
            answered && symbolsLine().isEmpty() ? QStringLiteral("answered") : QStringLiteral("held"));
        const bool written = QTest::qWaitFor([&] { return !symbolsLine().isEmpty(); }, 20000);
        say("written", written ? symbolsLine().value(0) : QStringLiteral("never"));
        game.action("Exit")->trigger();
        messages::leaving();
        return 0;
    }
    game.onName = [&](TFormNimi *dialog) { Top20Game::enterName(dialog, name); };
    game.onTop = [&](TForm2 *top) {
        say("shown", top->saveStateText());
        // A screen reader's first entry: the list's first item.
        const auto *list = top->findChild<ListReader *>();
        say("entry", list && list->count() > 0 ? list->item(0)->text() : QString());
        if (mode == "answer") {
            // Both go through the window's event loop: a save on its thread would hold them.
            bool ticked = false;
            QTimer::singleShot(20, top, [&ticked] { ticked = true; });
            const int before = top->scrollPosition();
            QCoreApplication::postEvent(top, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            const bool answered =
                QTest::qWaitFor([&] { return ticked && top->scrollPosition() != before; }, 20000);
            say("answered", !answered            ? QStringLiteral("never")
                            : top->savePending() ? QStringLiteral("pending")
                                                 : QStringLiteral("saved"));
            const bool landed = QTest::qWaitFor([top] { return !top->savePending(); }, 60000);
            say("landed", landed ? top->saveStateText() : QStringLiteral("never"));
        }
        if (mode == "signal") {
            say("ready", QString());
            if (!QTest::qWaitFor([top] { return !top->isVisible(); }, 60000))
                say("stuck", QStringLiteral("the Top 20 stayed open"));
        }
    };
    bool ended = false;
    std::unique_ptr<EndSignals> endSignals;
    QTimer watch; // says "leaving: " once the window that says leaving waits is open
    if (mode == "signal") {
        endSignals = std::make_unique<EndSignals>(*game.form, [&ended] { ended = true; });
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&watch] {
            if (QWidget *modal = QApplication::activeModalWidget();
                modal && modal->objectName() == QLatin1String("saveWait")) {
                say("leaving", QString());
                watch.stop();
            }
        });
        watch.start();
    }
    game.gameOverAt(level);
    if (mode == "signal") {
        if (!QTest::qWaitFor([&ended] { return ended; }, 60000))
            say("stuck", QStringLiteral("no end within a minute"));
    } else if (mode == "wait" || mode == "answer") {
        QElapsedTimer waited;
        waited.start();
        while (Form2->savePending() && waited.elapsed() < 60000)
            QTest::qWait(20);
    } else {
        QTimer closer;
        if (mode == "exit-again") {
            closer.setInterval(300);
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (QWidget *modal = QApplication::activeModalWidget();
                    modal && modal->objectName() == QLatin1String("saveWait"))
                    modal->close();
            });
            closer.start();
        }
        game.action("Exit")->trigger();
    }
    for (const QString &message : std::as_const(game.reporter.messages))
        say("message", message);
    say("done", Form2->saveStateText());
    const bool lost = Form2->lostWhileLeaving();
    messages::leaving();
    return lost ? 1 : 0;
}
