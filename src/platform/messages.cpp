// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/messages.h"

#include "platform/qtwords.h"
#include "platform/windowsystem.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace messages {

namespace {
// Texts that say the same thing in other words count as one kind; an empty kind is a line
// that tells the player nothing, never printed.
const struct
{
    const char *prefix;
    const char *kind;
} families[] = {
    {qtwords::noAudioServer, "no audio"}, // the audio server is not there...
    {qtwords::noAudioDevice, "no audio"}, // ...so no sound can play
    {qtwords::noAudioOutput, "no audio"},
    {qtwords::libpng, "libpng"},  // its warnings and its errors on broken pictures
    {qtwords::noVdpauDriver, ""}, // a video driver a game of sounds never uses
};
} // namespace

QString kindOf(const QString &category, const QString &text)
{
    for (const auto &family : families) {
        if (text.startsWith(QLatin1String(family.prefix)))
            return QLatin1String(family.kind);
    }
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    return category + QLatin1Char('|') + (colon > 0 ? text.left(colon) : text);
}

struct OncePerKind::Seen
{
    QMutex mutex;
    QSet<QString> kinds;
};

OncePerKind::Seen *OncePerKind::seen()
{
    static Seen instance; // never destroyed before the last message of a run
    return &instance;
}

bool OncePerKind::firstTime(const QString &kind)
{
    if (kind.isEmpty())
        return false;
    Seen *s = seen();
    const QMutexLocker lock(&s->mutex);
    if (s->kinds.contains(kind))
        return false;
    s->kinds.insert(kind);
    return true;
}

QString noDisplayLine(const QString &platformMessages, const QString &waylandDisplay)
{
    static const QLatin1String prefix("Quolip needs a graphical display: ");
    // Qt names a platform plugin it cannot find; say which package brings it.
    static const QRegularExpression missingPlugin(
        QRegularExpression::escape(QLatin1String(qtwords::missingPlugin)) + QStringLiteral("([^\"]+)\""));
    const QRegularExpressionMatch plugin = missingPlugin.match(platformMessages);
    if (plugin.hasMatch()) {
        const QString name = plugin.captured(1);
        const QString package = WindowSystem::of(name).wayland ? QStringLiteral("qt6-wayland")
                                                               : QStringLiteral("qt6-qpa-plugins");
        return QStringLiteral("Quolip needs the Qt platform plugin '%1': install the package %2")
            .arg(name, package);
    }
    if (platformMessages.contains(QLatin1String(qtwords::noCompositor))) {
        const QString socket = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
        return prefix + QStringLiteral("no Wayland compositor answers at '%1'").arg(socket);
    }
    static const QLatin1String marker(qtwords::noXServer);
    const qsizetype at = platformMessages.indexOf(marker);
    QString display;
    if (at >= 0)
        display = platformMessages.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (at >= 0 && display.isEmpty())
        return prefix + QStringLiteral("no display is set");
    if (at >= 0)
        return prefix + QStringLiteral("cannot open display '%1'").arg(display);
    return prefix + platformMessages.section(QLatin1Char('\n'), 0, 0, QString::SectionSkipEmpty).trimmed();
}

namespace {

QtMessageHandler previous = nullptr;
OncePerKind once;
// Until the application object stands, the platform plugin's messages are held back: they
// become the one line of a failed start, or are printed as usual.
struct Held
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
struct Start
{
    QMutex mutex;
    bool starting = true;
    QList<Held> heldBack;
    QString heldText;
};
// Made on first use: the handler may run before, or during, any other file's static set-up.
Start &start()
{
    static Start s;
    return s;
}

// "The Wayland connection broke. ...", "The X11 connection broke (error 1). ...": Qt's last words.
bool lostConnection(const QString &text)
{
    return text.startsWith(QLatin1String("The ")) && text.contains(QLatin1String(qtwords::connectionBroke));
}

std::atomic<bool> leavingNow{false};
std::atomic<bool> brokeSaid{false};
const char *lostDisplayLine = "";
std::atomic<void (*)()> lostDisplayHook{nullptr};

// Once only, whichever of Qt's words or the exit comes first.
void runLostDisplayHook()
{
    if (void (*hook)() = lostDisplayHook.exchange(nullptr))
        hook();
}

void print(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool lastWord = lostConnection(text);
    if (lastWord)
        brokeSaid = true;
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
    if (lastWord) {
        // Qt's plugin ends the process right after these words, with an exit code that depends
        // on its version: end it here, with the one a lost display has always had.
        std::fflush(stderr);
        runLostDisplayHook();
        std::fflush(stderr);
        std::_Exit(1);
    }
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    {
        Start &s = start();
        QMutexLocker lock(&s.mutex);
        if (s.starting) {
            s.heldText += text + QLatin1Char('\n');
            // Qt ends the process right after this one (_exit, no fatal message): say it now.
            const bool lastWord = lostConnection(text);
            if (type == QtFatalMsg || lastWord) {
                const QString socket = WindowSystem::waylandSocket();
                std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine(lastWord ? text : s.heldText, socket)));
                std::fflush(stderr);
                std::_Exit(1); // no abort, no core dump; nothing of the program has run yet
            }
            // The platform plugin also warns outside its categories ("Failed to create wl_display").
            s.heldBack.append({type, category.toLatin1(), text});
            return;
        }
    }
    if (type == QtFatalMsg || once.firstTime(kindOf(category, text)))
        print(type, context, text);
}

} // namespace

HeldStderr::HeldStderr()
{
    std::fflush(stderr);
    held = ::memfd_create("quolip-stderr", MFD_CLOEXEC);
    saved = held < 0 ? -1 : ::dup(STDERR_FILENO);
    if (saved < 0 || ::dup2(held, STDERR_FILENO) < 0) {
        if (saved >= 0)
            ::close(saved);
        if (held >= 0)
            ::close(held);
        saved = held = -1;
    }
}

HeldStderr::~HeldStderr()
{
    if (held < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QByteArray text;
    char buffer[4096];
    ssize_t n = 0;
    ::lseek(held, 0, SEEK_SET);
    while ((n = ::read(held, buffer, sizeof buffer)) > 0 && text.size() < (1 << 20))
        text.append(buffer, n);
    ::close(held);
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty() && once.firstTime(kindOf(QString(), QString::fromLocal8Bit(line))))
            std::fprintf(stderr, "%s\n", line.constData());
    }
}

void install()
{
    previous = qInstallMessageHandler(handle);
    QLoggingCategory::setFilterRules(QLatin1String(qtwords::ffmpegInfoRule));
}

void started()
{
    QList<Held> held;
    {
        Start &s = start();
        QMutexLocker lock(&s.mutex);
        s.starting = false;
        held.swap(s.heldBack);
        s.heldText.clear();
    }
    for (const Held &h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        handle(h.type, context, h.text);
    }
}

void sayLostDisplayAtExit(const QString &platformName)
{
    const bool wayland = WindowSystem::of(platformName).wayland;
    lostDisplayLine = wayland ? "Quolip lost its display: the Wayland connection broke"
                              : "Quolip lost its display: the X connection broke";
    std::atexit([] {
        if (!leavingNow && !brokeSaid) {
            std::fprintf(stderr, "%s\n", lostDisplayLine);
            std::fflush(stderr);
            runLostDisplayHook();
        }
    });
}

void leaving()
{
    leavingNow = true;
}

void whenDisplayLost(void (*lastWords)())
{
    lostDisplayHook = lastWords;
}

} // namespace messages
