// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "main.h"

// How the tests reach inside the game window: the board it plays on.
struct GameWindowProbe
{
    static const cLauta &board(const TForm1 &window) { return window.board; }
    static bool practiceGame(const TForm1 &window) { return window.practiceGame; }
    // The window's own speech, for the texts a test expects to hear.
    static const BoardSpeech &speech(const TForm1 &window) { return window.speech; }
};
