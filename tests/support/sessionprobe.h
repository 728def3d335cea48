// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/session.h"

#include <optional>
#include <string>
#include <utility>

// Sets up a session in states play does not reach in a line or two: a row scored by hand, the
// secret shown, the game over, an entry waiting.
struct GameSessionProbe
{
    static cLauta &board(GameSession &session) { return session.lauta; }
    static void setRow(GameSession &session, int row, const std::string (&pegs)[4],
                       std::optional<std::pair<int, int>> keyPegs)
    {
        const int current = session.currentRow();
        session.lauta.setCurrentRow(row);
        for (int i = 0; i < 4; ++i)
            session.lauta.setCurrentPeg(i, pegs[i].empty() ? emptyColour : pegs[i]);
        session.lauta.setCurrentRow(current);
        session.scores[static_cast<std::size_t>(row - 1)] = keyPegs;
    }
    static void showSecret(GameSession &session) { session.secretOpen = true; }
    static void setOver(GameSession &session, bool over) { session.over = over; }
    static void setPendingEntry(GameSession &session, std::optional<int> level) { session.pending = level; }
};
