#include "services.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
// The modules sit beside the program.
template <class Factory> Factory *resolve(const char *module, const char *factory, QString *error)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(module));
    auto *create = reinterpret_cast<Factory *>(library.resolve(factory));
    if (!create && error)
        *error = library.errorString();
    return create; // the library stays loaded for the rest of the run
}
} // namespace

LoadedSoundPlayer::LoadedSoundPlayer() = default;
LoadedSoundPlayer::~LoadedSoundPlayer() = default;

void LoadedSoundPlayer::play(const QString &path)
{
    if (!loaded) {
        loaded = true;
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
            throw PrintError("Printing is not available: " + error.toStdString());
        printer.reset(create());
    }
    printer->print(document, jobTitle);
}
