// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace files {

namespace {
// Listing the folder on every sound would cost more than the sound, so the listing is kept
// while the folder's modification time stays the same. A listing made within a couple of
// seconds of that time is not kept: a change in the same clock tick would not show in it. The
// Top 20's save looks its list up on a worker thread while the window plays sounds: one lock.
QStringList workingDirectoryEntries()
{
    static QMutex guard;
    const QMutexLocker locked(&guard);
    static QString listedPath;
    static QDateTime listedModified;
    static bool trusted = false;
    static QStringList entries;
    const QString path = QDir::currentPath();
    const QDateTime modified = QFileInfo(path).lastModified();
    if (!trusted || path != listedPath || modified != listedModified) {
        // Without QDir::System: no pipes, devices, sockets or dangling links.
        entries = QDir(path).entryList(QDir::Files | QDir::Hidden);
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
    const QStringList entries = workingDirectoryEntries();
    for (const QString &entry : entries) {
        if (entry.compare(bareName, Qt::CaseInsensitive) == 0 && QFileInfo(entry).isFile())
            return entry;
    }
    return {};
}

bool exists(const QString &bareName)
{
    return !find(bareName).isEmpty();
}

Contents read(const QString &path, qint64 maxBytes)
{
    Contents contents;
    if (path.isEmpty())
        return contents;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return contents;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return contents;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        contents.status = Contents::TooLarge;
        return contents;
    }
    // The size can change while we read; one byte more than allowed tells a file that grew.
    QByteArray data(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (true) {
        if (got == data.size()) {
            if (got > maxBytes)
                break;
            data.resize(std::min<qint64>(maxBytes + 1, qint64(data.size()) * 2 + 4096));
        }
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return contents;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        contents.status = Contents::TooLarge;
        return contents;
    }
    data.truncate(got);
    contents.status = Contents::Read;
    contents.data = std::move(data);
    return contents;
}

} // namespace files
