// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cLauta.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {
// How many boards this process has seeded: two made within one tick of the clock still differ
// where the system has no entropy source.
std::atomic<unsigned long long> boardsSeeded{0};

std::uint32_t fromSystem()
{
    // One per thread: a random_device is not to be shared between threads.
    thread_local std::random_device device;
    return device();
}
} // namespace

cLauta::Generator cLauta::seededGenerator(const Entropy &entropy)
{
    const auto tick =
        static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const unsigned long long count = boardsSeeded.fetch_add(1);
    int local = 0;
    // Where the stack lies differs from one start to the next (address space layout
    // randomisation): a little more for the fallback.
    const auto stack = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&local));
    std::vector<std::uint32_t> words = {
        std::uint32_t(tick),        std::uint32_t(tick >> 32), std::uint32_t(count),
        std::uint32_t(count >> 32), std::uint32_t(stack),      std::uint32_t(stack >> 32),
    };
    try {
        for (int i = 0; i < 8; ++i)
            words.push_back(entropy());
    } catch (...) {
        // No entropy source: the clock, the count and the stack are what there is.
    }
    std::seed_seq seed(words.begin(), words.end());
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<unsigned int>((*engine)()); };
}

cLauta::cLauta() : cLauta(seededGenerator(fromSystem))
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
