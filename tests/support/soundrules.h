// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <utility>

// The sounds as the game's rules give them, written once for every test that listens.
namespace soundrules {

inline constexpr const char *peg = "nappi.dat";
inline constexpr const char *levelWon = "alppa.dat";

// The row-result sound of each score that neither wins nor ends the game: exact pegs, then
// colour-only ones.
inline constexpr std::array<std::pair<const char *, const char *>, 13> byScore = {{
    {"00", "lostu0.dat"},
    {"01", "lostu4.dat"},
    {"02", "lostu4.dat"},
    {"10", "lostu4.dat"},
    {"03", "lostu5.dat"},
    {"11", "lostu5.dat"},
    {"12", "lostu5.dat"},
    {"20", "lostu5.dat"},
    {"21", "lostu6.dat"},
    {"30", "lostu6.dat"},
    {"04", "lostu7.dat"},
    {"13", "lostu7.dat"},
    {"22", "lostu7.dat"},
}};

// The game-lost sound of levels 1 to 8.
inline constexpr std::array<const char *, 8> byLevel = {"laug.dat", "esroh.dat", "kolkus.dat", "peeh.dat",
                                                        "nox.dat",  "torob.dat", "yrt.dat",    "nazr.dat"};

} // namespace soundrules
