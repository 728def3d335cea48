// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// The program names its files by bare names in the working directory and matches them
// without regard to letter case, as players moving files between systems expect.
namespace files {

// Path of the file in the working directory whose name equals bareName ignoring case
// (the exact spelling is tried first); empty when there is none. Only regular files count, also
// through a symbolic link: a pipe, device, socket or folder of that name would block or
// flood a reader.
QString find(const QString &bareName);

bool exists(const QString &bareName);

struct Contents
{
    enum Status
    {
        Read,
        Missing,
        TooLarge
    };
    Status status = Missing;
    QByteArray data;
};

// The whole of a regular file of at most maxBytes. Missing also stands for unreadable and for
// anything but a regular file, which is checked on the opened file itself, so a name swapped
// for a pipe after the lookup cannot block.
Contents read(const QString &path, qint64 maxBytes);

} // namespace files
