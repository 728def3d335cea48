// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "toplist/listfile.h"

#include "platform/files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace listfile {

namespace {

constexpr unsigned long pollMs = 2;

Result failed(Problem problem, int error, const QByteArray &path)
{
    Result r;
    r.problem = problem;
    r.error = error;
    r.path = path.toStdString();
    return r;
}

// What a failed write's error number says to the player.
Result writeFailed(int error, const QByteArray &path)
{
    if (error == 0)
        error = EIO;
    if (error == ENOSPC || error == EDQUOT)
        return failed(Problem::DiskFull, error, path);
    if (error == EACCES || error == EPERM || error == EROFS)
        return failed(Problem::NotWritable, error, path);
    return failed(Problem::WriteFailed, error, path);
}

// Writable by its mode bits as well as by access(): root passes access() for a file or folder the
// player made read-only, and such a one is meant to stay as it is.
bool mayWrite(const QByteArray &path, const struct stat &status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.constData(), W_OK) == 0;
}

// The folder a path is in.
QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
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
    const QByteArray folder = folderOf(t.path);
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

// The bytes it parsed.
std::string readPath(const QByteArray &path, toplist::Names &names, toplist::Levels &levels)
{
    std::string bytes;
    const int fd = openRegular(path, O_RDONLY);
    if (fd >= 0) {
        bytes = readFrom(fd);
        ::close(fd); // before the parse, which may throw
    }
    parse(bytes, names, levels);
    return bytes;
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
        Failed // no lock can be had: `problem` says why
    };

    State take(const Target &target, int waitMs)
    {
        if (target.folderWritable && target.fileWritable)
            return takeLockFile(target.path + ".lock", waitMs);
        if (target.kind != Target::Regular || !target.fileWritable) {
            problem = failed(Problem::NotWritable, EACCES, target.path);
            return Failed;
        }
        fd = openRegular(target.path, O_RDWR);
        struct stat opened = {};
        if (fd < 0 || ::fstat(fd, &opened) != 0 || opened.st_ino != target.status.st_ino ||
            opened.st_dev != target.status.st_dev) {
            problem = failed(Problem::NotWritable, EACCES, target.path);
            return Failed;
        }
        return waitFor(fd, waitMs) ? Held : Busy;
    }

    // The locked list, for a rewrite in place; -1 when the lock is a lock file.
    int handle() const { return fd; }

    Result problem;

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
    // Tried without blocking until the wait is over: a flock that blocks could not be given up.
    static bool waitFor(int descriptor, int waitMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return false;
            if (waited.elapsed() >= waitMs)
                return false;
            QThread::msleep(pollMs);
        }
        return true;
    }

    // Anything but a regular file of that name is no lock: the save says so and writes nothing.
    State notAFile(const struct stat &status)
    {
        problem = failed(S_ISDIR(status.st_mode)   ? Problem::LockIsFolder
                         : S_ISLNK(status.st_mode) ? Problem::LockIsLink
                                                   : Problem::LockNotFile,
                         0, lockPath);
        return Failed;
    }

    State takeLockFile(const QByteArray &path, int waitMs)
    {
        lockPath = path;
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            struct stat named = {};
            if (::lstat(path.constData(), &named) == 0 && !S_ISREG(named.st_mode))
                return notAFile(named);
            // Read-only is enough for the lock: one left by another player's killed game in a
            // shared folder may not be ours to write.
            const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
            lockFd = ::open(path.constData(), O_RDWR | flags, 0666);
            if (lockFd < 0 && errno == EACCES)
                lockFd = ::open(path.constData(), O_RDONLY | flags, 0666);
            if (lockFd < 0) {
                const int error = errno;
                if (error == EACCES)
                    problem = failed(Problem::LockUnreadable, error, path);
                else if (::lstat(path.constData(), &named) == 0 && !S_ISREG(named.st_mode))
                    return notAFile(named);
                else
                    problem = writeFailed(error, path);
                return Failed;
            }
            struct stat opened = {};
            if (::fstat(lockFd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(lockFd);
                lockFd = -1;
                return notAFile(opened);
            }
            const int left = std::max(0, waitMs - int(waited.elapsed()));
            if (!waitFor(lockFd, left)) {
                ::close(lockFd);
                lockFd = -1;
                return Busy;
            }
            // Locked; but the holder before may have removed the file as it let go, so the
            // lock counts only when it is still on the file of that name.
            if (::lstat(path.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
                opened.st_dev == named.st_dev) {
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

// The new list is written under a name of the game's own beside the list, which no player gives a
// copy: the sweep below removes only such names, so a copy named "tulpex.dat.Backup" or
// "tulpex.dat.2027q1" is never taken for a leftover. Older versions named theirs "tulpex.dat." and six
// random characters, which cannot be told from a player's copy: those are left alone.
constexpr const char temporaryMark[] = ".quolip-save-";
constexpr int randomLength = 6;

// What saves killed before their rename left in the list's folder: the mark and six characters,
// regular and last changed before this save began. Called under the lock, so no other save is
// making one.
void removeStrayTemporaries(const QByteArray &folder, const struct timespec &saveStart)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const QByteArray mark(temporaryMark);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != mark.size() + randomLength || !name.startsWith(mark))
            continue;
        struct stat status = {};
        if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        const bool older =
            status.st_mtim.tv_sec < saveStart.tv_sec ||
            (status.st_mtim.tv_sec == saveStart.tv_sec && status.st_mtim.tv_nsec < saveStart.tv_nsec);
        if (older)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file of the game's mark in the folder, made by this call alone (O_EXCL) with the mode a
// new file gets (0666 less the umask); -1 with errno set when none can be made.
int makeTemporary(const QByteArray &folder, QByteArray &path)
{
    static const char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder + '/' + temporaryMark;
        for (int i = 0; i < randomLength; ++i)
            name += characters[QRandomGenerator::system()->bounded(int(sizeof characters) - 1)];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            path = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// A new file beside the list that then replaces it: the old list stays whole when anything fails.
Result replace(const Target &target, const std::string &text)
{
    QByteArray temporary;
    const int fd = makeTemporary(folderOf(target.path), temporary);
    if (fd < 0)
        return writeFailed(errno, target.path);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return writeFailed(error, target.path);
    };
    if (target.kind == Target::Regular) {
        // The new file is the list the player had: same mode, and same owner where we may give it.
        ::fchmod(fd, target.status.st_mode & 07777);
        if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), target.status.st_gid) != 0) {
            // neither is ours to give: the new file keeps the player's owner and group
        }
    }
    // Every step is checked before the new file replaces the old, so a full disk never puts a
    // short or empty list in place.
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += size_t(n);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return writeFailed(error, target.path);
    }
    if (::rename(temporary.constData(), target.path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return writeFailed(error, target.path);
    }
    return Result{Outcome::Saved, Problem::None, 0, {}};
}

// Where no new file may be made: the whole list in one write from the start, then the file cut
// to its length. Killed between the two, the file starts with the new 20 lines, which is all a
// read takes. Room is taken first, so a full disk fails before anything is written.
Result rewriteInPlace(int fd, const std::string &text, const QByteArray &path)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        return writeFailed(errno, path);
    const off_t length = static_cast<off_t>(text.size());
    if (status.st_size < length) {
        const int error = ::posix_fallocate(fd, status.st_size, length - status.st_size);
        if (error != 0)
            return writeFailed(error, path);
    }
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return writeFailed(n < 0 ? errno : ENOSPC, path);
        done += size_t(n);
    }
    if (::ftruncate(fd, length) != 0 || ::fsync(fd) != 0)
        return writeFailed(errno, path);
    std::string back(text.size() + 1, '\0');
    const ssize_t n = ::pread(fd, back.data(), back.size(), 0);
    if (n != length || back.compare(0, text.size(), text) != 0)
        return writeFailed(EIO, path);
    return Result{Outcome::Saved, Problem::None, 0, {}};
}

Result write(const Target &target, const ListLock &lock, const toplist::Names &names,
             const toplist::Levels &levels, const struct timespec &saveStart)
{
    const std::string text = toplist::writeList(names, levels);
    if (target.folderWritable) {
        removeStrayTemporaries(folderOf(target.path), saveStart);
        return replace(target, text);
    }
    return rewriteInPlace(lock.handle(), text, target.path);
}

Result locked(toplist::Names &names, toplist::Levels &levels,
              const std::function<void(toplist::Names &, toplist::Levels &)> &change, bool read, int waitMs)
{
    struct timespec saveStart = {};
    ::clock_gettime(CLOCK_REALTIME, &saveStart);
    const Target target = resolve();
    if (target.kind == Target::Unusable) {
        if (read) {
            parse({}, names, levels);
            change(names, levels);
        }
        return failed(Problem::NotWritable, 0, target.path);
    }
    ListLock lock;
    const ListLock::State state = lock.take(target, waitMs);
    if (state == ListLock::Busy)
        return Result{Outcome::Busy, Problem::None, 0, {}};
    // Read under the lock just before the write: whatever another game saved while this one
    // waited, was slowed or was stopped is kept.
    std::string before;
    if (read) {
        if (lock.handle() >= 0) {
            before = readFrom(lock.handle());
            parse(before, names, levels);
        } else {
            before = readPath(target.path, names, levels);
        }
        change(names, levels);
    }
    if (state == ListLock::Failed)
        return lock.problem;
    // A list that holds already what would be written stays as it is: a show of the Top 20 without
    // a new entry then costs no write and no wait for the disk to sync.
    if (read && target.kind == Target::Regular && toplist::writeList(names, levels) == before) {
        if (target.folderWritable)
            removeStrayTemporaries(folderOf(target.path), saveStart);
        return Result{Outcome::Saved, Problem::None, 0, {}};
    }
    return write(target, lock, names, levels, saveStart);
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

Result update(toplist::Names &names, toplist::Levels &levels,
              const std::function<void(toplist::Names &, toplist::Levels &)> &change, int waitMs)
{
    return locked(names, levels, change, true, waitMs);
}

bool saveList(const toplist::Names &names, const toplist::Levels &levels)
{
    toplist::Names n = names;
    toplist::Levels l = levels;
    const auto asGiven = [](toplist::Names &, toplist::Levels &) {};
    return locked(n, l, asGiven, false, lockWaitMs) == Outcome::Saved;
}

} // namespace listfile
