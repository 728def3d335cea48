// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/settings.h"

#include "platform/inifile.h"

#include <QCoreApplication>
#include <QSettings>

#include <stdexcept>

namespace settings {

namespace {
constexpr QLatin1String section("Main");

// Lives with the player's other settings (XDG config folder), never in the game's working directory.
IniFile settingsFile()
{
    return IniFile(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                             QStringLiteral("quolip"))
                       .fileName());
}

// A stored integer as a yes or no; fallback when the key is missing or not an integer.
bool read(const QString &key, bool fallback)
{
    const std::optional<QString> text = settingsFile().value(section, key);
    bool isInteger = false;
    const int value = text ? text->toInt(&isInteger) : 0;
    return isInteger ? value != 0 : fallback;
}

void write(const QString &key, bool on)
{
    const IniFile file = settingsFile();
    if (!file.setValue(section, key, on ? QStringLiteral("1") : QStringLiteral("0")))
        throw std::runtime_error(
            QCoreApplication::translate("Settings", "Unable to write to %1", "%1 is the settings file's path")
                .arg(file.fileName())
                .toStdString());
}
} // namespace

bool loadSounds()
{
    return read(QStringLiteral("sounds"), true);
}

void saveSounds(bool on)
{
    write(QStringLiteral("sounds"), on);
}

bool loadSymbols()
{
    return read(QStringLiteral("symbols"), false);
}

void saveSymbols(bool on)
{
    write(QStringLiteral("symbols"), on);
}

bool loadPractice()
{
    return read(QStringLiteral("practice"), false);
}

void savePractice(bool on)
{
    write(QStringLiteral("practice"), on);
}

} // namespace settings
