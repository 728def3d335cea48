// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/cNappi.h"

#include <array>
#include <string>

// A row of four pegs; index 0 is the leftmost column.
class cRivi
{
public:
    static constexpr int pegCount = 4;

    cRivi() = default;

    // 0 on success, 1 when the index is outside 0..3 (the row is left as it was).
    int setPeg(int index, const std::string &colour);
    int isComplete() const;
    void clear();
    // Indices outside 0..3 give "0", like an empty peg.
    std::string pegDigit(int index) const;
    int countColour(int n) const;
    const cNappi &peg(int index) const { return pegs.at(static_cast<std::size_t>(index)); }

private:
    std::array<cNappi, pegCount> pegs;
};
