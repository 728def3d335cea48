#include "soundsetting.h"

#include <QSettings>

#include <stdexcept>

namespace soundsetting {

// Lives with the player's other settings (XDG config folder), never in the game's working directory.
bool load()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                             QStringLiteral("quolip"));
    bool isInteger = false;
    const int value = settings.value(QStringLiteral("Main/sounds")).toString().trimmed().toInt(&isInteger);
    return !isInteger || value != 0;
}

void save(bool on)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                       QStringLiteral("quolip"));
    settings.setValue(QStringLiteral("Main/sounds"), on ? QStringLiteral("1") : QStringLiteral("0"));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("Unable to write to " + settings.fileName().toStdString());
}

bool loadSymbols()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                             QStringLiteral("quolip"));
    bool isInteger = false;
    const int value = settings.value(QStringLiteral("Main/symbols")).toString().trimmed().toInt(&isInteger);
    return isInteger && value != 0;
}

void saveSymbols(bool on)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                       QStringLiteral("quolip"));
    settings.setValue(QStringLiteral("Main/symbols"), on ? QStringLiteral("1") : QStringLiteral("0"));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("Unable to write to " + settings.fileName().toStdString());
}

} // namespace soundsetting
