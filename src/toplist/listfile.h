// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/toplist.h"

#include <functional>

// The list file "tulpex.dat" in the working directory, found without regard to letter case.
// A symbolic link counts only when it ends at a regular file, which is then the file read and
// written; anything else of that name (a dangling link, a pipe, a folder) is left alone.
namespace listfile {

constexpr const char *fileName = "tulpex.dat";
// Twenty lines take at most about 1.6 KB; this leaves room for hundreds of comment lines, and past
// it the rest of a file counts as its end, so a huge file costs no more to show than a small one.
constexpr long long readLimit = 64 * 1024;
// How long a save waits for another game's save, and how long another game may hold the list
// before it is taken to be stuck and the save goes ahead without it.
constexpr int lockWaitMs = 1000;
constexpr int stuckLockMs = 3000;

// Fills all slots from the file and puts them in order; a file that cannot be opened gives an
// empty list. Never blocks on what the name stands for. Throws toplist::ConversionError.
void loadList(toplist::Names &names, toplist::Levels &levels);

enum class Outcome
{
    Saved,
    NotWritten, // nothing may be written there, or the write failed: the file is as it was
    Busy        // another save held the list longer than the wait: nothing was read or written
};

// One step under the list's lock: reads the file into names/levels, lets `change` alter them and
// writes slots 0 to 19 back, so a save of another game in between is never undone. The file is
// replaced (keeping its mode) where its folder may be written, else rewritten in place where the
// file may be. The lock is a lock file "<list>.lock" beside the list, removed as the save ends,
// or a lock on the list itself where the folder may not be written. takeOver: a lock still held
// after waitMs does not stop the save. Throws toplist::ConversionError from the read, with
// nothing written.
Outcome update(toplist::Names &names, toplist::Levels &levels,
               const std::function<void(toplist::Names &, toplist::Levels &)> &change,
               int waitMs = lockWaitMs, bool takeOver = false);

// Writes slots 0 to 19 as they are, under the same lock and by the same ways.
bool saveList(const toplist::Names &names, const toplist::Levels &levels);

} // namespace listfile
