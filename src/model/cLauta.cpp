// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cLauta.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <random>
#include <utility>

namespace {
// The engine is held by shared pointer, so copies of the returned function advance one common
// sequence instead of each repeating it from the same state.
cLauta::Generator clockSeededGenerator()
{
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    return [engine] { return static_cast<unsigned int>((*engine)()); };
}
} // namespace

cLauta::cLauta() : cLauta(clockSeededGenerator())
{
}

cLauta::cLauta(Generator gen) : generator(std::move(gen))
{
    // Must run after the generator is stored, since it draws the secret at once; the default
    // constructor delegates here too.
    start();
}

void cLauta::start()
{
    newSecret();
    clearRows();
    currentRow = 1;
    level = 1;
}

void cLauta::newSecret()
{
    // Each peg is drawn independently, so colours can repeat; a generator value of 8 gives 8 % 6 =
    // 2, "vihr".
    for (int i = 0; i < cRivi::pegCount; ++i)
        secret.setPeg(i, drawList[generator() % drawList.size()]);
    currentRow = 1;
}

void cLauta::clearRows()
{
    currentRow = 1;
    for (cRivi &r : rows)
        r.clear();
}

void cLauta::resetLevel()
{
    level = 1;
}

int cLauta::setCurrentPeg(int index, const std::string &colour)
{
    return current().setPeg(index, colour);
}

int cLauta::currentRowComplete() const
{
    return current().isComplete();
}

std::string cLauta::currentRowText() const
{
    return std::to_string(currentRow);
}

// Returns the exact matches, then the right colours in wrong places: secret 1124 against guess
// 1213 has one exact and three shared colours, so "12".
std::string cLauta::score() const
{
    const cRivi &guess = current();
    int exact = 0;
    for (int i = 0; i < cRivi::pegCount; ++i) {
        if (guess.pegDigit(i) == secret.pegDigit(i))
            ++exact;
    }
    if (exact == cRivi::pegCount)
        return "40";
    // The smaller count keeps a repeated colour from scoring more often than both rows hold it;
    // exact matches are included, hence the subtraction below.
    int total = 0;
    for (const Colour &c : colours)
        total += std::min(guess.countColour(c.number), secret.countColour(c.number));
    return std::to_string(exact) + std::to_string(total - exact);
}

void cLauta::nextRow()
{
    currentRow = (currentRow >= 1 && currentRow < rowCount) ? currentRow + 1 : 1;
}

int cLauta::nextLevel()
{
    level = level + 1;
    if (level > levelCount)
        level = 1;
    return level;
}

void cLauta::setCurrentRow(int n)
{
    // current() indexes without a bounds check, so an out-of-range number falls back to row 1.
    currentRow = (n >= 1 && n <= rowCount) ? n : 1;
}

std::string cLauta::secretDigits() const
{
    std::string digits;
    for (int i = 0; i < cRivi::pegCount; ++i)
        digits += secret.pegDigit(i);
    return digits;
}
