// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cRivi.h"

namespace {
// Accepts 0 to 3. Callers check before the cast to std::size_t, where -1 would become a huge
// number that operator[] does not catch.
bool validIndex(int index)
{
    return index >= 0 && index < cRivi::pegCount;
}
} // namespace

int cRivi::setPeg(int index, const std::string &colour)
{
    if (!validIndex(index))
        return 1;
    pegs[static_cast<std::size_t>(index)].setColour(colour);
    return 0;
}

int cRivi::isComplete() const
{
    for (const cNappi &p : pegs) {
        // Colour number 0 means an empty peg, and one is enough to answer no.
        if (p.colourNumber() == 0)
            return 0;
    }
    return 1;
}

void cRivi::clear()
{
    for (cNappi &p : pegs)
        p.setColour(emptyColour);
}

std::string cRivi::pegDigit(int index) const
{
    if (!validIndex(index))
        return "0";
    return pegs[static_cast<std::size_t>(index)].colourDigit();
}

// Repeated colours count each time: pegs numbered 3, 1, 3, 0 give 2 for n = 3.
int cRivi::countColour(int n) const
{
    int count = 0;
    for (const cNappi &p : pegs) {
        if (p.colourNumber() == n)
            ++count;
    }
    return count;
}
