// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/settings.h"

#include "platform/inifile.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <stdexcept>

namespace settings {

namespace {
constexpr QLatin1String section("Main");

// Lives with the player's other settings (XDG config folder), never in the game's working directory:
// where QSettings keeps a user's "Quolip/quolip" file. Named here, not asked of QSettings, which
// reads the file as it is made, a pipe for good.
IniFile settingsFile()
{
    return IniFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/Quolip/quolip.ini"));
}

// One line on stderr, as the game says what it cannot do with its files.
void tellStderr(const QString &message)
{
    std::fprintf(stderr, "Quolip: %s\n", qPrintable(message));
    std::fflush(stderr);
}

// Whatever is wrong with it (a folder, a pipe, a device, a link loop, too large, not text), the
// player learns what the file must be.
QString unusableText(const IniFile &file)
{
    return QCoreApplication::translate(
               "Settings",
               "%1 is not a plain text file of at most %2 kilobytes. The game starts with its "
               "default settings and leaves that file as it is.",
               "%1 is the settings file's path, %2 its largest size")
        .arg(file.fileName())
        .arg(IniFile::maxSize / 1024);
}

// A stored integer as a yes or no; fallback when the key is missing or not an integer.
bool read(const QString &key, bool fallback)
{
    const std::optional<QString> text = settingsFile().value(section, key);
    bool isInteger = false;
    const int value = text ? text->toInt(&isInteger) : 0;
    return isInteger ? value != 0 : fallback;
}

void write(const QString &key, bool on, bool fallback)
{
    // Said once: at the first write that fails, on stderr and (by the exception) in the window.
    static bool failureSaid = false;
    const IniFile file = settingsFile();
    if (file.problem() != IniFile::Problem::None)
        return; // never written over: problem() said why
    // What the file says already is not written again: the game writes the sounds as it ends, and
    // a disk slow to sync would hold the leaving for nothing.
    if (read(key, fallback) == on)
        return;
    if (file.setValue(section, key, on ? QStringLiteral("1") : QStringLiteral("0")) !=
            IniFile::Written::Failed ||
        failureSaid)
        return;
    failureSaid = true;
    const QString message =
        QCoreApplication::translate("Settings", "Unable to write to %1", "%1 is the settings file's path")
            .arg(file.fileName());
    tellStderr(message);
    throw std::runtime_error(message.toStdString());
}
} // namespace

QString problem()
{
    const IniFile file = settingsFile();
    return file.problem() == IniFile::Problem::None ? QString() : unusableText(file);
}

bool loadSounds()
{
    return read(QStringLiteral("sounds"), true);
}

void saveSounds(bool on)
{
    write(QStringLiteral("sounds"), on, true);
}

bool loadSymbols()
{
    return read(QStringLiteral("symbols"), false);
}

void saveSymbols(bool on)
{
    write(QStringLiteral("symbols"), on, false);
}

bool loadPractice()
{
    return read(QStringLiteral("practice"), false);
}

void savePractice(bool on)
{
    write(QStringLiteral("practice"), on, false);
}

} // namespace settings
