// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "components/boardplaces.h"
#include "main.h"
#include "sessionprobe.h"

#include <optional>

// How the tests reach inside the game window: the session it plays, and its drag handlers as a
// drag over a slot calls them.
struct GameWindowProbe
{
    static const GameSession &session(const TForm1 &window) { return window.session; }
    static GameSession &session(TForm1 &window) { return window.session; }
    static const cLauta &board(const TForm1 &window) { return window.session.board(); }
    static bool practiceGame(const TForm1 &window) { return window.session.practiceGame(); }
    // Whether the game's entry waits for the Top 20: 1 or 0.
    static int scorePending(const TForm1 &window) { return window.session.pendingEntry() ? 1 : 0; }
    static void setScorePending(TForm1 &window)
    {
        GameSessionProbe::setPendingEntry(window.session, window.session.level());
    }
    // The window's own speech, for the texts a test expects to hear.
    static const BoardSpeech &speech(const TForm1 &window) { return window.speech; }

    static bool dragOver(const TForm1 &window, const QObject *slot, const QObject *source)
    {
        const std::optional<BoardPlace> place = boardplaces::parse(slot->objectName());
        return place && place->kind == BoardPlace::Kind::Slot && window.dragOver(*place, source);
    }
    static void drop(TForm1 &window, const QObject *slot, const QObject *source)
    {
        if (const std::optional<BoardPlace> place = boardplaces::parse(slot->objectName()))
            window.drop(*place, source);
    }
};
