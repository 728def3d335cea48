#include "soundsetting.h"

#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace soundsetting {

namespace {
bool storedOnDisk(const QString &fileName, const QString &value)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    bool inMain = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMain = line == QLatin1String("[Main]");
        else if (inMain && line.section(QLatin1Char('='), 0, 0).trimmed() == QLatin1String("sounds"))
            return line.section(QLatin1Char('='), 1).trimmed() == value;
    }
    return false;
}
} // namespace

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
    const QString value = on ? QStringLiteral("1") : QStringLiteral("0");
    QString fileName;
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                           QStringLiteral("quolip"));
        fileName = settings.fileName();
        settings.setValue(QStringLiteral("Main/sounds"), value);
        settings.sync();
        // A file that could not be parsed reports FormatError, yet is rewritten whole and good.
        if (settings.status() == QSettings::AccessError)
            throw std::runtime_error("Unable to write to " + fileName.toStdString());
    }
    // Only the disk tells that the write took: QSettings would answer from its own cache.
    if (!storedOnDisk(fileName, value))
        throw std::runtime_error("Unable to write to " + fileName.toStdString());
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
