// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Plays one sound file once, asynchronously; a new sound cuts off the one playing.
class SoundPlayer
{
public:
    using Finder = QString (*)(const QString &bareName);

    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path) = 0;
    // Plays the file `find` finds for the name (files::find); nothing when it finds none. Found
    // at once here; a player may find it later, off the caller's path.
    virtual void playFound(const QString &bareName, Finder find)
    {
        const QString path = find(bareName);
        if (!path.isEmpty())
            play(path);
    }
};
