// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the program and its libraries print on stderr. Audio and image libraries repeat the same
// warning for every sound and every picture; a player's terminal gets each kind once.
namespace messages {

// The kind a message is counted by: its category and its text up to the first ": ", so
// "QSoundEffect(qaudio): Error decoding source <file>" is one kind whatever the file; and a few
// families of texts that say one thing, such as the audio server's absence.
QString kindOf(const QString &category, const QString &text);

// Say once, for each kind; thread-safe, as sounds load on threads of their own.
class OncePerKind
{
public:
    bool firstTime(const QString &kind);

private:
    struct Seen;
    Seen *seen();
};

// Installed before the application object is made: repeated kinds are dropped, and a start
// without a display ends with one plain line on stderr and exit code 1 instead of Qt's abort.
void install();
// Called once the application object stands: start-up messages held back are printed.
void started();
// Qt's platform plugins end the process with exit code 1 when the connection to the window
// system breaks, at times without a word: from now on such an end says so in one line,
// unless the program is leaving of its own accord (leaving()) or Qt said it already.
void sayLostDisplayAtExit(const QString &platformName);
void leaving();
// Called on the window's thread once the display is gone for good, just before the end: what
// can still be done without a window (a waiting Top-20 entry saved, or its loss said) is done.
void whenDisplayLost(void (*lastWords)());

// libpng prints its errors on stderr itself, past Qt's message handler, one for every broken
// picture. While a HeldStderr lives, what is written to stderr is held back; then each kind of
// line held is printed once.
class HeldStderr
{
public:
    HeldStderr();
    ~HeldStderr();
    HeldStderr(const HeldStderr &) = delete;
    HeldStderr &operator=(const HeldStderr &) = delete;

private:
    int saved = -1;
    int held = -1;
};

// The line for a display that could not be opened, from what Qt's platform plugin said; a
// Wayland compositor is named by its socket (WAYLAND_DISPLAY, empty for the default one).
QString noDisplayLine(const QString &platformMessages, const QString &waylandDisplay = QString());

} // namespace messages
