// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/services.h"

#include "platform/messages.h"

#include <QCoreApplication>
#include <QLibrary>

#ifndef QUOLIP_MODULE_DIR
#define QUOLIP_MODULE_DIR "."
#endif

namespace {
// In the build tree the modules sit beside the program; installed, in their own folder, named
// relative to the program so that a moved installation still finds them.
template <class Factory> Factory *resolve(const char *module, const char *factory, QString *error)
{
    const QString dir = QCoreApplication::applicationDirPath();
    QString firstError;
    for (const QString &path : {dir, dir + QStringLiteral("/" QUOLIP_MODULE_DIR)}) {
        QLibrary library(path + QLatin1Char('/') + QLatin1String(module));
        if (auto *create = reinterpret_cast<Factory *>(library.resolve(factory)))
            return create; // the library stays loaded for the rest of the run
        if (firstError.isEmpty())
            firstError = library.errorString();
    }
    if (error)
        *error = firstError;
    return nullptr;
}
} // namespace

LoadedSoundPlayer::LoadedSoundPlayer() = default;
LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::play(const QString &path)
{
    if (!loaded) {
        loaded = true;
        // The audio libraries write on stderr past Qt as they start (a video driver not found).
        const messages::HeldStderr quiet;
        if (auto *create = resolve<CreateSoundPlayer>("quolip-sound", "quolipCreateSoundPlayer", nullptr))
            player.reset(create());
    }
    if (player)
        player->play(path);
}

LoadedPrinter::LoadedPrinter() = default;
LoadedPrinter::~LoadedPrinter() = default;

void LoadedPrinter::print(const QTextDocument &document, const QString &jobTitle)
{
    if (!printer) {
        QString error;
        auto *create = resolve<CreatePrinter>("quolip-print", "quolipCreatePrinter", &error);
        if (!create)
            throw PrintError(QCoreApplication::translate("Printing", "Printing is not available. %1",
                                                         "%1 is why the printing module could not be loaded")
                                 .arg(error)
                                 .toStdString());
        printer.reset(create());
    }
    printer->print(document, jobTitle);
}
