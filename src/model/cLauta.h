// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/cRivi.h"
#include "model/codes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The board: eight guess rows (row 1 at the bottom), the secret, the current row and the level.
class cLauta
{
public:
    static constexpr int rowCount = 8;
    static constexpr int levelCount = 8;
    // The order the secret's colours are drawn in: index = generator value modulo 6.
    static constexpr std::array<const char *, 6> drawList = {"kelt", "must", "vihr", "pink", "sini", "puna"};

    // Rows in play at level L: rows 1 to 9 - L, so eight at level 1 and one at level 8.
    static constexpr int rowsForLevel(int L) { return 9 - L; }
    // The row that level L no longer allows, covered as the level starts: row 10 - L.
    static constexpr int blockedRowOfLevel(int L) { return rowsForLevel(L) + 1; }

    // Yields non-negative integers; the secret is drawn from it.
    using Generator = std::function<unsigned int()>;

    // A source of random words; it may throw where the system has none.
    using Entropy = std::function<std::uint32_t()>;
    // A generator seeded from the entropy mixed with a high-resolution clock, a count of the
    // generators made and where the stack lies; from those alone when the entropy throws.
    static Generator seededGenerator(const Entropy &entropy);

    // Draws from a generator seeded once from the system's entropy (std::random_device).
    cLauta();
    // For tests that need to know the secret.
    explicit cLauta(Generator generator);
    cLauta(const cLauta &) = delete;
    cLauta &operator=(const cLauta &) = delete;

    void newSecret();
    void clearRows();
    void resetLevel();
    int setCurrentPeg(int index, const std::string &colour);
    int currentRowComplete() const;
    std::string currentRowText() const;
    int getCurrentRow() const { return currentRow; }
    int getLevel() const { return level; }
    std::string score() const;
    void nextRow();
    int nextLevel();
    void setCurrentRow(int n);
    std::string secretDigits() const;
    // Rows 1 to `rows` as guesses with the key pegs each got.
    codes::History history(int rows) const;
    // A row's pegs as colour numbers, 0 for an empty slot.
    static codes::Code codeOf(const cRivi &row);

    // Read-only views for the window and for tests.
    const cRivi &row(int number) const { return rows.at(static_cast<std::size_t>(number - 1)); }

private:
    cRivi &current() { return rows[static_cast<std::size_t>(currentRow - 1)]; }
    const cRivi &current() const { return rows[static_cast<std::size_t>(currentRow - 1)]; }
    void start();

    Generator generator;
    std::array<cRivi, rowCount> rows;
    cRivi secret;
    int currentRow = 1;
    int level = 1;
};
