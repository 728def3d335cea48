// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplista2.h"

// How the tests reach inside the Top-20 window: its list, and its bound on waiting for another
// game's save.
struct Top20WindowProbe
{
    static const toplist::Names &names(const TForm2 &window) { return window.names; }
    static const toplist::Levels &levels(const TForm2 &window) { return window.levels; }
    static void setLeaveWaitMs(TForm2 &window, int ms) { window.leaveWaitMs = ms; }
};
