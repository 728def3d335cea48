// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// The application object the Qt fuzz targets need: fonts and images want a GUI application, and the
// offscreen platform needs no display.
#include <QByteArray>
#include <QGuiApplication>

namespace {
// Decoders of broken images warn for every input; that output is noise here.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(quiet);
    return 0;
}
