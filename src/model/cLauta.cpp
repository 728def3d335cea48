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

std::string cLauta::score() const
{
    const codes::Result r = codes::score(codeOf(current()), codeOf(secret));
    if (r.black == cRivi::pegCount)
        return "40";
    return std::to_string(r.black) + std::to_string(r.white);
}

codes::Code cLauta::codeOf(const cRivi &row)
{
    codes::Code code{};
    for (int i = 0; i < cRivi::pegCount; ++i)
        code[static_cast<std::size_t>(i)] = row.peg(i).colourNumber();
    return code;
}

codes::History cLauta::history(int count) const
{
    codes::History scored;
    const codes::Code hidden = codeOf(secret);
    for (int n = 1; n <= std::min(count, rowCount); ++n) {
        const codes::Code guess = codeOf(row(n));
        scored.push_back({guess, codes::score(guess, hidden)});
    }
    return scored;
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
    currentRow = (n >= 1 && n <= rowCount) ? n : 1;
}

std::string cLauta::secretDigits() const
{
    std::string digits;
    for (int i = 0; i < cRivi::pegCount; ++i)
        digits += secret.pegDigit(i);
    return digits;
}
