// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/services.h"

#include "platform/messages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QThread>

#include <functional>
#include <utility>
#include <vector>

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

// The sounds asked for since the last hand-over. Posted below the priority of a widget's paint
// request, so a key's sound reaches the sound thread (and wakes it) after the window has painted
// what the key changed.
class SoundHandOver : public QObject
{
public:
    struct Sound
    {
        QString name;
        SoundPlayer::Finder find = nullptr; // none: the name is the file's path
    };

    explicit SoundHandOver(std::function<void()> handOver) : handOver(std::move(handOver)) {}

    void add(const QString &name, SoundPlayer::Finder find)
    {
        sounds.push_back({name, find});
        if (sounds.size() == 1)
            QCoreApplication::postEvent(this, new QEvent(type()), Qt::LowEventPriority - 1);
    }

    std::vector<Sound> take() { return std::exchange(sounds, {}); }

    bool event(QEvent *event) override
    {
        if (event->type() != type())
            return QObject::event(event);
        handOver();
        return true;
    }

private:
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }

    std::function<void()> handOver;
    std::vector<Sound> sounds;
};

LoadedSoundPlayer::LoadedSoundPlayer() = default;

LoadedSoundPlayer::~LoadedSoundPlayer()
{
    waiting.reset();
    if (!thread)
        return;
    // After the sounds handed over so far, the effects end on their own thread, and it stops.
    const auto end = [this] {
        player.reset();
        QThread::currentThread()->quit();
    };
    QMetaObject::invokeMethod(onThread, end, Qt::QueuedConnection);
    // An audio service that never answers must not keep the game from ending: the thread is
    // then left to the process's end.
    if (thread->wait(QDeadlineTimer(2000))) {
        delete onThread;
        delete thread;
    }
}

void LoadedSoundPlayer::play(const QString &path)
{
    playFound(path, nullptr);
}

void LoadedSoundPlayer::playFound(const QString &bareName, Finder find)
{
    if (!waiting)
        waiting = std::make_unique<SoundHandOver>([this] { handOver(); });
    waiting->add(bareName, find);
}

void LoadedSoundPlayer::handOver()
{
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("Quolip sound"));
        onThread = new QObject;
        onThread->moveToThread(thread);
        thread->start();
        const auto load = [this] {
            // The audio libraries write on stderr past Qt as they start (a video driver not found).
            const messages::HeldStderr quiet;
            if (auto *create = resolve<CreateSoundPlayer>("quolip-sound", "quolipCreateSoundPlayer", nullptr))
                player.reset(create());
        };
        QMetaObject::invokeMethod(onThread, load, Qt::QueuedConnection);
    }
    for (const SoundHandOver::Sound &sound : waiting->take()) {
        const auto playIt = [this, sound] {
            // Looked for here: the folder's listing can take a while.
            const QString path = sound.find ? sound.find(sound.name) : sound.name;
            if (player && !path.isEmpty())
                player->play(path);
        };
        QMetaObject::invokeMethod(onThread, playIt, Qt::QueuedConnection);
    }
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
