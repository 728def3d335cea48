#include "soundsetting.h"

#include <QFile>
#include <QSaveFile>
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

// Whether the file last read could not be parsed.
bool unparsable = false;
} // namespace

// Lives with the player's other settings (XDG config folder), never in the game's working directory.
bool load()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                             QStringLiteral("quolip"));
    bool isInteger = false;
    const int value = settings.value(QStringLiteral("Main/sounds")).toString().trimmed().toInt(&isInteger);
    // A parse error shows only once every key was read, and only to the first QSettings to read
    // the file.
    (void)settings.allKeys();
    unparsable = settings.status() == QSettings::FormatError;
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
        (void)settings.allKeys();
        unparsable = unparsable || settings.status() == QSettings::FormatError;
    }
    if (unparsable) {
        // A file that cannot be parsed is replaced whole by a good one: QSettings would write back
        // the junk it made keys of, and clear() does not remove them.
        unparsable = false;
        QSaveFile file(fileName);
        const QByteArray text = "[Main]\nsounds=" + value.toLatin1() + "\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            throw std::runtime_error("Unable to write to " + fileName.toStdString());
    } else {
        // What a good file holds besides is kept.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quolip"),
                           QStringLiteral("quolip"));
        settings.setValue(QStringLiteral("Main/sounds"), value);
        settings.sync();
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
