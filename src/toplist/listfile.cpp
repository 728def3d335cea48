// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplist/listfile.h"

#include "platform/files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace listfile {

namespace {

constexpr unsigned long pollMs = 2;

// Writable by its mode bits as well as by access(): root passes access() for a file or folder the
// player made read-only, and such a one is meant to stay as it is.
bool mayWrite(const QByteArray &path, const struct stat &status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.constData(), W_OK) == 0;
}

// The file a save reads and writes: the list itself, or the regular file its link ends at.
struct Target
{
    enum Kind
    {
        Missing, // nothing of that name: a save creates it
        Regular,
        Unusable // a dangling link, a pipe, a folder...: left alone
    };
    Kind kind = Missing;
    QByteArray path;
    struct stat status = {};
    bool fileWritable = false;
    bool folderWritable = false;
};

Target resolve()
{
    Target t;
    const QString found = files::find(QString::fromLatin1(fileName));
    t.path = QFile::encodeName(found.isEmpty() ? QString::fromLatin1(fileName) : found);
    struct stat link = {};
    if (::lstat(t.path.constData(), &link) != 0) {
        t.kind = errno == ENOENT ? Target::Missing : Target::Unusable;
    } else if (S_ISREG(link.st_mode)) {
        t.kind = Target::Regular;
        t.status = link;
    } else if (S_ISLNK(link.st_mode)) {
        // Followed only to its end, and only when that is a regular file.
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(t.path.constData(), nullptr), &std::free);
        if (real && ::stat(real.get(), &t.status) == 0 && S_ISREG(t.status.st_mode)) {
            t.kind = Target::Regular;
            t.path = real.get();
        } else {
            t.kind = Target::Unusable;
        }
    } else {
        t.kind = Target::Unusable;
    }
    if (t.kind == Target::Unusable)
        return t;
    t.fileWritable = t.kind == Target::Missing || mayWrite(t.path, t.status);
    const int slash = t.path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : t.path.left(slash);
    struct stat folderStatus = {};
    t.folderWritable = ::stat(folder.constData(), &folderStatus) == 0 && mayWrite(folder, folderStatus);
    return t;
}

// Opened without blocking (a pipe swapped in after the lookup would wait for a writer for good)
// and checked on the handle; -1 for anything but a regular file.
int openRegular(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// At most readLimit bytes from the start.
std::string readFrom(int fd)
{
    std::string bytes;
    char buffer[65536];
    while (static_cast<long long>(bytes.size()) < readLimit) {
        const size_t want =
            std::min<size_t>(sizeof buffer, size_t(readLimit - static_cast<long long>(bytes.size())));
        const ssize_t n = ::pread(fd, buffer, want, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, size_t(n));
    }
    return bytes;
}

// Every slot filled from the list's bytes (readList empties them first): no bytes, an empty list.
void parse(const std::string &bytes, toplist::Names &names, toplist::Levels &levels)
{
    std::istringstream in(bytes);
    toplist::readList(in, names, levels);
}

void readPath(const QByteArray &path, toplist::Names &names, toplist::Levels &levels)
{
    std::string bytes;
    const int fd = openRegular(path, O_RDONLY);
    if (fd >= 0) {
        bytes = readFrom(fd);
        ::close(fd); // before the parse, which may throw
    }
    parse(bytes, names, levels);
}

// The lock every game takes around its read and write of the list: a lock on a file beside the
// list where the folder may be written (a replaced list is a new file, so a lock on the list
// itself would not hold), else on the list, which is then rewritten in place. The system lets go
// of such a lock when its holder ends in any way, so a killed game leaves none behind; a lock
// file that only names its holder (as QLockFile's does) is left in place by a killed game, with
// more such files beside it, and stops the next games for as long as it takes to call it stale.
class ListLock
{
public:
    enum State
    {
        Held,
        Busy,
        NotNeeded // nothing can be written: reading needs no lock
    };

    // takeOver: a holder that keeps the list past the wait is taken to be stuck, and the save
    // goes ahead.
    State take(const Target &target, int waitMs, bool takeOver)
    {
        if (target.folderWritable && target.fileWritable)
            return takeLockFile(target.path + ".lock", waitMs, takeOver);
        if (target.kind != Target::Regular || !target.fileWritable)
            return NotNeeded;
        fd = openRegular(target.path, O_RDWR);
        struct stat opened = {};
        if (fd < 0 || ::fstat(fd, &opened) != 0 || opened.st_ino != target.status.st_ino ||
            opened.st_dev != target.status.st_dev)
            return NotNeeded;
        return waitFor(fd, waitMs, takeOver) ? Held : Busy;
    }

    // The locked list, for a rewrite in place; -1 when the lock is a lock file.
    int handle() const { return fd; }

    ~ListLock()
    {
        if (lockFd >= 0) {
            // Removed while still held, so whoever opens it next makes a new one.
            if (held)
                ::unlink(lockPath.constData());
            ::close(lockFd);
        }
        if (fd >= 0)
            ::close(fd); // ends its lock too
    }

private:
    static bool waitFor(int descriptor, int waitMs, bool takeOver)
    {
        QElapsedTimer waited;
        waited.start();
        while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return takeOver;
            if (waited.elapsed() >= waitMs)
                return takeOver;
            QThread::msleep(pollMs);
        }
        return true;
    }

    State takeLockFile(const QByteArray &path, int waitMs, bool takeOver)
    {
        lockPath = path;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // Read-only is enough for the lock: one left by another player's killed game in a
            // shared folder may not be ours to write.
            const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
            lockFd = ::open(path.constData(), O_RDWR | flags, 0666);
            if (lockFd < 0 && errno == EACCES)
                lockFd = ::open(path.constData(), O_RDONLY | flags, 0666);
            if (lockFd < 0)
                return NotNeeded;
            const int left = std::max(0, waitMs - int(waited.elapsed()));
            if (!waitFor(lockFd, left, false)) {
                ::close(lockFd);
                lockFd = -1;
                return takeOver ? Held : Busy;
            }
            // Locked; but the holder before may have removed the file as it let go, so the
            // lock counts only when it is still on the file of that name.
            struct stat opened = {}, named = {};
            if (::fstat(lockFd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
                opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
                held = true;
                return Held;
            }
            ::close(lockFd);
            lockFd = -1;
        }
    }

    int fd = -1;
    int lockFd = -1;
    bool held = false;
    QByteArray lockPath;
};

// A new file beside the list that then replaces it: the old list stays whole when anything fails.
bool replace(const Target &target, const std::string &text)
{
    QSaveFile file(QFile::decodeName(target.path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (target.kind == Target::Regular) {
        // The new file is the list the player had: same mode, and same owner where we may give it.
        ::fchmod(file.handle(), target.status.st_mode & 07777);
        if (::fchown(file.handle(), target.status.st_uid, target.status.st_gid) != 0 &&
            ::fchown(file.handle(), static_cast<uid_t>(-1), target.status.st_gid) != 0) {
            // neither is ours to give: the new file keeps the player's owner and group
        }
    }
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

// Where no new file may be made: the whole list in one write from the start, then the file cut
// to its length. Killed between the two, the file starts with the new 20 lines, which is all a
// read takes. Room is taken first, so a full disk fails before anything is written.
bool rewriteInPlace(int fd, const std::string &text)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return false;
    const off_t length = static_cast<off_t>(text.size());
    if (status.st_size < length && ::posix_fallocate(fd, status.st_size, length - status.st_size) != 0)
        return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    if (::ftruncate(fd, length) != 0 || ::fsync(fd) != 0)
        return false;
    std::string back(text.size() + 1, '\0');
    const ssize_t n = ::pread(fd, back.data(), back.size(), 0);
    return n == length && back.compare(0, text.size(), text) == 0;
}

bool write(const Target &target, const ListLock &lock, const toplist::Names &names,
           const toplist::Levels &levels)
{
    if (!target.fileWritable)
        return false;
    const std::string text = toplist::writeList(names, levels);
    if (target.folderWritable)
        return replace(target, text);
    return lock.handle() >= 0 && rewriteInPlace(lock.handle(), text);
}

Outcome locked(toplist::Names &names, toplist::Levels &levels,
               const std::function<void(toplist::Names &, toplist::Levels &)> &change, bool read, int waitMs,
               bool takeOver)
{
    const Target target = resolve();
    if (target.kind == Target::Unusable) {
        if (read) {
            parse({}, names, levels);
            change(names, levels);
        }
        return Outcome::NotWritten;
    }
    ListLock lock;
    const ListLock::State state = lock.take(target, waitMs, takeOver);
    if (state == ListLock::Busy)
        return Outcome::Busy;
    if (read) {
        if (lock.handle() >= 0)
            parse(readFrom(lock.handle()), names, levels);
        else
            readPath(target.path, names, levels);
        change(names, levels);
    }
    if (state == ListLock::NotNeeded)
        return Outcome::NotWritten;
    return write(target, lock, names, levels) ? Outcome::Saved : Outcome::NotWritten;
}

} // namespace

void loadList(toplist::Names &names, toplist::Levels &levels)
{
    const Target target = resolve();
    if (target.kind == Target::Regular)
        readPath(target.path, names, levels);
    else
        parse({}, names, levels);
}

Outcome update(toplist::Names &names, toplist::Levels &levels,
               const std::function<void(toplist::Names &, toplist::Levels &)> &change, int waitMs,
               bool takeOver)
{
    return locked(names, levels, change, true, waitMs, takeOver);
}

bool saveList(const toplist::Names &names, const toplist::Levels &levels)
{
    toplist::Names n = names;
    toplist::Levels l = levels;
    return locked(
               n, l, [](toplist::Names &, toplist::Levels &) {}, false, lockWaitMs, false) == Outcome::Saved;
}

} // namespace listfile
