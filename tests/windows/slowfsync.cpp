// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Preloaded into a test's saver only: a disk whose every fsync takes SLOW_FSYNC_MS, as a busy USB
// stick's does. Says "syncing" on stderr as each one starts, so the test knows the saver is in it.
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <unistd.h>

namespace {
void slowly()
{
    const char *ms = std::getenv("SLOW_FSYNC_MS");
    if (!ms)
        return;
    static const char said[] = "syncing\n";
    if (::write(2, said, sizeof said - 1) < 0) {
        // nobody to tell
    }
    const long wait = std::atol(ms);
    struct timespec pause = {wait / 1000, (wait % 1000) * 1000000L};
    while (::nanosleep(&pause, &pause) != 0) {
    }
}

template <class F> F real(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int fsync(int fd)
{
    slowly();
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int fdatasync(int fd)
{
    slowly();
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(fd);
}
