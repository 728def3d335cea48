#include "files.h"

#include <QDir>
#include <QFileInfo>

namespace files {

QString find(const QString &bareName)
{
    if (bareName.isEmpty() || bareName.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(bareName).isFile())
        return bareName;
    const QStringList entries = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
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
