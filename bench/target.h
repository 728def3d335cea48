// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>

// One target line as tools/bench collects it: a figure against its limit, met when at most
// the limit. Returns whether it was met, so a benchmark can exit with 1 on a miss.
inline bool target(const char *name, double figure, double limit)
{
    const bool met = figure <= limit;
    std::printf("TARGET %s %.3f %.3f %s\n", name, figure, limit, met ? "ok" : "MISSED");
    std::fflush(stdout);
    return met;
}
