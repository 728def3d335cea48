// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Quolip: break the hidden code of four coloured pegs.
#include "components/artwork.h"
#include "components/fonts.h"
#include "gamewindow.h"
#include "helppi.h"
#include "platform/endsignals.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/xwindows.h"
#include "toplista2.h"

#include <QIcon>
#include <QMainWindow>

#include <cstdio>
#include <exception>
#include <vector>

namespace {
// The small icon is drawn for its size; the larger one is the full picture.
QIcon programIcon()
{
    return artwork::icon({{QStringLiteral(":/assets/quolip-32.svg"), QSize(32, 32)},
                          {QStringLiteral(":/assets/quolip.svg"), QSize(64, 64)}});
}

// The windows' globals, set while the windows live and all cleared before the first of them goes.
class WindowGlobals
{
public:
    WindowGlobals(QMainWindow &form1, TForm2 &form2, TForm4 &form4)
    {
        gamewindow::setGlobal(&form1);
        Form2 = &form2;
        Form4 = &form4;
    }
    ~WindowGlobals()
    {
        Form4 = nullptr;
        Form2 = nullptr;
        gamewindow::setGlobal(nullptr);
    }
    WindowGlobals(const WindowGlobals &) = delete;
    WindowGlobals &operator=(const WindowGlobals &) = delete;
};

int run(QuolipApplication &app)
{
    LoadedSoundPlayer sound;
    LoadedPrinter printer;
    const std::unique_ptr<QMainWindow> game = gamewindow::make(sound);
    QMainWindow &form1 = *game;
    // The level-up and name dialogs are made where they open, one for each time.
    TForm2 form2(&form1);
    TForm4 form4(printer, &form1);
    const WindowGlobals globals(form1, form2, form4);
    // Ended by a signal, the game leaves as its close box makes it leave; with its display gone,
    // a waiting entry is still saved or said lost before the end.
    const EndSignals endSignals(form1);
    messages::whenDisplayLost([] {
        if (Form2)
            Form2->settleWithoutWindow();
    });
    form1.show();
    const int result = app.exec();
    messages::whenDisplayLost(nullptr);
    // An entry given up at the bound: whoever started the game learns it from the status too.
    return result == 0 && form2.lostWhileLeaving() ? 1 : result;
}
} // namespace

int main(int argc, char *argv[])
{
    language::useUtf8Locale();
    messages::install();
    // X tells a window's program by its WM_CLASS, whose instance Qt takes from "-name": the
    // menu entry's id, as the Wayland app id is below.
    char nameOption[] = "-name";
    char appId[] = QUOLIP_APP_ID;
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {nameOption, appId});
    arguments.push_back(nullptr);
    int count = argc + 2;
    QuolipApplication app(count, arguments.data());
    messages::started();
    messages::sayLostDisplayAtExit(QGuiApplication::platformName());
    xwindows::keepPositionsTrue();
    QApplication::setApplicationName(QStringLiteral("Quolip"));
    // The menu entry's id: a shell matches the window to its icon and launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOLIP_APP_ID));
    language::installForSystem();
    QApplication::setWindowIcon(programIcon());
    fonts::substitute();
    // Said once here, however often the settings are read.
    if (const QString why = settings::problem(); !why.isEmpty()) {
        std::fprintf(stderr, "Quolip: %s\n", qPrintable(why));
        std::fflush(stderr);
    }
    int result = 0;
    try {
        result = run(app);
    } catch (const std::exception &e) {
        errors::report(QString::fromLocal8Bit(e.what()));
    }
    messages::leaving();
    return result;
}
