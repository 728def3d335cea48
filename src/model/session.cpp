// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/session.h"

#include <algorithm>
#include <string>

namespace {
// Runs one game over the board model, turning moves into board changes and telling an optional
// listener after each one. Pegs arrive through place(), submit() scores a full row and either
// opens the next row or shows the secret, and its return value tells the caller how play goes on.
// After LevelWon the board stays as it is until nextLevel() is called; newGame() starts again from
// level 1. The scores, the order of placed columns and the open secret belong to one level, and
// clearScores() drops them together.
std::size_t indexOf(int oneBased)
{
    return static_cast<std::size_t>(oneBased - 1);
}

bool onBoard(int row)
{
    return row >= 1 && row <= cLauta::rowCount;
}
} // namespace

// An empty generator selects the board that seeds itself. cLauta cannot be copied, so either
// branch builds it directly in the member.
GameSession::GameSession(cLauta::Generator generator)
    : lauta(generator ? cLauta(std::move(generator)) : cLauta())
{
}

bool GameSession::rowInPlay() const
{
    return !over && currentRow() <= cLauta::rowsForLevel(level());
}

const Colour *GameSession::slotColour(int row, int column) const
{
    if (!onBoard(row) || column < 1 || column > cRivi::pegCount)
        return nullptr;
    return colourOfNumber(lauta.row(row).peg(column - 1).colourNumber());
}

const Colour *GameSession::secretColour(int column) const
{
    if (!secretOpen || column < 1 || column > cRivi::pegCount)
        return nullptr;
    return colourOfNumber(lauta.secretDigits().at(indexOf(column)) - '0');
}

bool GameSession::scored(int row) const
{
    return onBoard(row) && scores[indexOf(row)].has_value();
}

// An unscored row gives {0, 0}, the same as a scored row that matched nothing; scored() tells them
// apart.
std::pair<int, int> GameSession::keyPegs(int row) const
{
    return scored(row) ? *scores[indexOf(row)] : std::pair<int, int>{0, 0};
}

int GameSession::scoredRowCount() const
{
    return static_cast<int>(
        std::count_if(scores.begin(), scores.end(), [](const auto &s) { return s.has_value(); }));
}

std::optional<int> GameSession::codesLeft() const
{
    // Rows are scored from row 1 up, one after another.
    const int rows = scoredRowCount();
    if (!aids || rows == 0)
        return std::nullopt;
    return static_cast<int>(codes::agreeing(lauta.history(rows)).size());
}

void GameSession::clearScores()
{
    scores.fill(std::nullopt);
    placedColumns.clear();
    secretOpen = false;
}

void GameSession::newGame()
{
    over = false;
    if (told)
        told->gameOverChanged();
    lauta.newSecret();
    lauta.clearRows();
    lauta.resetLevel();
    clearScores();
    pending.reset();
    practice = aids;
    if (told) {
        told->gameStarted();
        told->rowStarted(currentRow());
    }
}

bool GameSession::acceptsDrop(int row) const
{
    return rowInPlay() && row == currentRow();
}

// Asked even once the game is over: after level 8's win the board is level 1's again, and a
// right click still fills it.
std::optional<int> GameSession::firstFreeColumn() const
{
    for (int column = 1; column <= cRivi::pegCount; ++column) {
        if (!slotColour(currentRow(), column))
            return column;
    }
    return std::nullopt;
}

void GameSession::place(int column, const Colour &colour)
{
    if (lauta.setCurrentPeg(column - 1, colour.name) != 0)
        return;
    // Each column is listed once, at its latest placing: with 1, 2, 3 placed, a new peg in 1 gives
    // 2, 3, 1, so takeBack() empties 1 first.
    placedColumns.erase(std::remove(placedColumns.begin(), placedColumns.end(), column), placedColumns.end());
    placedColumns.push_back(column);
    if (told)
        told->slotChanged(currentRow(), column);
}

std::optional<std::pair<int, const Colour *>> GameSession::takeBack()
{
    if (!rowInPlay())
        return std::nullopt;
    while (!placedColumns.empty()) {
        const int column = placedColumns.back();
        placedColumns.pop_back();
        const Colour *colour = slotColour(currentRow(), column);
        if (!colour)
            continue;
        lauta.setCurrentPeg(column - 1, emptyColour);
        if (told)
            told->slotChanged(currentRow(), column);
        return std::make_pair(column, colour);
    }
    return std::nullopt;
}

GameSession::Submitted GameSession::submit()
{
    if (!rowComplete())
        return Submitted::NotFull;
    const int row = currentRow();
    const std::string score = lauta.score();
    // The score text is black then white, one digit each: "12" is stored as {1, 2}. It is stored
    // before rowScored() so that the listener can read it through keyPegs().
    scores[indexOf(row)] = std::make_pair(score.at(0) - '0', score.at(1) - '0');
    if (told)
        told->rowScored(row);
    const bool won = score == "40";
    // At level 3 six rows are in play, so row 6 is the last: 7 > 6.
    const bool lastRow = row + 1 > cLauta::rowsForLevel(level());
    if (!won && !lastRow) {
        lauta.nextRow();
        placedColumns.clear();
        if (told)
            told->rowStarted(currentRow());
        return Submitted::NextRow;
    }
    secretOpen = true;
    if (told)
        told->secretShown();
    if (won && level() < cLauta::levelCount)
        return Submitted::LevelWon;
    over = true;
    // A practice game still ends with the list, but adds no entry to it.
    if (level() > 1 && !practice)
        pending = level();
    // Told once the secret, the end and any pending entry are set, so the listener sees the
    // finished state.
    if (told)
        told->gameOverChanged();
    return won ? Submitted::GameWon : Submitted::GameLost;
}

void GameSession::nextLevel()
{
    const int next = lauta.nextLevel();
    lauta.clearRows();
    lauta.setCurrentRow(1);
    lauta.newSecret();
    clearScores();
    if (told) {
        told->levelStarted(next);
        told->rowStarted(currentRow());
    }
}

void GameSession::setPracticeAids(bool on)
{
    aids = on;
    // Switching the aids off does not undo this; only newGame() sets the mark afresh.
    practice = practice || on;
    if (told)
        told->practiceChanged();
}

// The code is chosen before any peg is placed, and only differing columns change: with 1 0 3 0 in
// the row and 1234 chosen, columns 2 and 4 are filled. An empty list means the row already held
// the code. The pegs go through place(), so takeBack() can remove them.
std::optional<std::vector<std::pair<int, const Colour *>>> GameSession::hint()
{
    if (!rowInPlay())
        return std::nullopt;
    const int row = currentRow();
    const std::optional<codes::Hint> chosen =
        codes::hint(lauta.history(scoredRowCount()), cLauta::codeOf(lauta.row(row)));
    if (!chosen)
        return std::nullopt;
    std::vector<std::pair<int, const Colour *>> placed;
    for (int column = 1; column <= cRivi::pegCount; ++column) {
        const Colour *colour = colourOfNumber(chosen->code[indexOf(column)]);
        if (!colour || lauta.row(row).peg(column - 1).colourNumber() == colour->number)
            continue;
        place(column, *colour);
        placed.emplace_back(column, colour);
    }
    return placed;
}
