// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplist/listfile.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fstream>

#include <unistd.h>

namespace listfile {

namespace {
// The file under the spelling it already has, so it is rewritten in place, never beside itself.
QString listPath()
{
    const QString found = files::find(QString::fromLatin1(fileName));
    return found.isEmpty() ? QString::fromLatin1(fileName) : found;
}
} // namespace

void loadList(toplist::Names &names, toplist::Levels &levels)
{
    names.fill(std::string());
    levels.fill(0);
    const QString path = listPath();
    // Only a regular file: opening a pipe or a device of that name could block for good.
    if (!QFileInfo(path).isFile())
        return;
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in)
        return;
    toplist::readList(in, names, levels);
}

bool saveList(const toplist::Names &names, const toplist::Levels &levels)
{
    const QString path = listPath();
    const QFileInfo info(path);
    // The list is written to a new file that then replaces it, which would also replace a list
    // the player made read-only.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = toplist::writeList(names, levels);
    // Every step is checked before the new file replaces the old: commit() alone has been seen to
    // put an empty file in place when the disk was full.
    const bool written =
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.flush() && ::fsync(file.handle()) == 0;
    if (!written) {
        file.cancelWriting();
        return false; // the temporary file goes with `file`
    }
    return file.commit();
}

} // namespace listfile
