#include "files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace files {

namespace {
// Listing the folder on every sound would cost more than the sound, so the listing is kept
// while the folder's modification time stays the same. A listing made within a couple of
// seconds of that time is not kept: a change in the same clock tick would not show in it.
const QStringList &workingDirectoryEntries()
{
    static QString listedPath;
    static QDateTime listedModified;
    static bool trusted = false;
    static QStringList entries;
    const QString path = QDir::currentPath();
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!trusted || path != listedPath || modified != listedModified) {
        entries = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
        listedPath = path;
        listedModified = modified;
        trusted = modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > 2000;
    }
    return entries;
}
} // namespace

QString find(const QString &bareName)
{
    if (bareName.isEmpty() || bareName.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(bareName).isFile())
        return bareName;
    for (const QString &entry : workingDirectoryEntries()) {
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

bool exists(const QString &bareName)
{
    return !find(bareName).isEmpty();
}

} // namespace files
