// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "main.h"

// How the tests reach inside the game window: the board it plays on.
struct GameWindowProbe
{
    static const cLauta &board(const TForm1 &window) { return window.board; }
    static bool practiceGame(const TForm1 &window) { return window.practiceGame; }
};
