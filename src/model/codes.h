// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <vector>

// Every code the board can hide, and which of them still agree with the rows scored so far: the
// practice aid's count and hint.
namespace codes {

constexpr int pegCount = 4;
constexpr int colourCount = 6;
// Colour numbers 1..6 from the left; 0 is an empty slot.
using Code = std::array<int, pegCount>;
// 6 to the 4th.
constexpr int codeCount = 1296;

// Key pegs: black for a right colour in the right place, white for a further right colour.
struct Result
{
    int black = 0;
    int white = 0;
    bool operator==(const Result &other) const { return black == other.black && white == other.white; }
};

// The board's scoring of a guess against a secret; an empty slot matches nothing.
Result score(const Code &guess, const Code &secret);

// A scored row: the guess and the key pegs it got.
struct Scored
{
    Code guess{};
    Result result;
};
using History = std::vector<Scored>;

// Every code in order of its colour numbers: 1111, 1112, ... 6666.
const std::vector<Code> &all();
// The codes that would have given every row of the history its result.
std::vector<Code> agreeing(const History &history);

// The codes the hint chooses from and the one it chose.
struct Hint
{
    Code code{};
    // Whether the pegs the player placed could stay: otherwise the code replaces the whole row.
    bool keepsPlaced = false;
};

// A code agreeing with the history, chosen to leave the fewest agreeing codes whatever its result
// (then the most distinct results, then the first in order); among those that keep the placed pegs
// (non-zero entries of `placed`) when there are any. None when no code agrees.
std::optional<Hint> hint(const History &history, const Code &placed = {});

// How many codes the candidate leaves in the worst case among `remaining`.
int worstCase(const Code &candidate, const std::vector<Code> &remaining);

} // namespace codes
