// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/toplist.h"

#include <functional>
#include <string>

// The list file "tulpex.dat" in the working directory, found without regard to letter case.
// A symbolic link counts only when it ends at a regular file, which is then the file read and
// written; anything else of that name (a dangling link, a pipe, a folder) is left alone.
namespace listfile {

constexpr const char *fileName = "tulpex.dat";
// Twenty lines take at most about 1.6 KB; this leaves room for hundreds of comment lines, and past
// it the rest of a file counts as its end, so a huge file costs no more to show than a small one.
constexpr long long readLimit = 64 * 1024;
// How long a save waits for another game's save before it says the list is busy.
constexpr int lockWaitMs = 1000;

// Fills all slots from the file and puts them in order; a file that cannot be opened gives an
// empty list. Never blocks on what the name stands for. Throws toplist::ConversionError.
void loadList(toplist::Names &names, toplist::Levels &levels);

enum class Outcome
{
    Saved,
    NotWritten, // nothing may be written there, or the write failed: the file is as it was
    Busy        // another save held the list longer than the wait: nothing was read or written
};

// Why nothing was written.
enum class Problem
{
    None,
    DiskFull,
    NotWritable,    // the list or its folder may not be written, or the name is no plain file
    LockIsFolder,   // the lock file beside the list is a folder,
    LockIsLink,     // a symbolic link,
    LockNotFile,    // a pipe or another special file,
    LockUnreadable, // or may not be opened at all
    WriteFailed     // any other error of the write or the rename
};

struct Result
{
    Outcome outcome = Outcome::NotWritten;
    Problem problem = Problem::None;
    int error = 0;    // the system's error number, where there was one
    std::string path; // the file the problem is about: the list or its lock file
    bool operator==(Outcome o) const { return outcome == o; }
    bool operator!=(Outcome o) const { return outcome != o; }
};

// One step under the list's lock: reads the file into names/levels, lets `change` alter them and
// writes slots 0 to 19 back, so a save of another game in between is never undone. Nothing is
// ever written without the lock: a holder that keeps it past waitMs makes the outcome Busy. The
// file is replaced (keeping its mode) by a new file ".quolip-save-XXXXXX" beside it where its folder
// may be written, removing such files that earlier saves were killed before renaming, and no
// other; else rewritten in place where the file may be.
// The lock is a lock file "<list>.lock" beside the list, removed as the save ends, or a lock on
// the list itself where the folder may not be written. Throws toplist::ConversionError from the
// read, with nothing written.
Result update(toplist::Names &names, toplist::Levels &levels,
              const std::function<void(toplist::Names &, toplist::Levels &)> &change,
              int waitMs = lockWaitMs);

// Writes slots 0 to 19 as they are, under the same lock and by the same ways.
bool saveList(const toplist::Names &names, const toplist::Levels &levels);

} // namespace listfile
