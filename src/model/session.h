// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/cLauta.h"
#include "model/cNappi.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

// One game from its first row to its end: the board, the rows scored and their key pegs, the
// row in play, the level, whether the game is over, the practice state and the entry waiting
// for the Top 20. The windows draw and speak what it holds and ask it to act; it tells its
// listener what changed.
class GameSession
{
public:
    // Told of every change, after the session holds it.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // A slot of the row in play got a peg or lost it.
        virtual void slotChanged(int row, int column) = 0;
        // A row got its key pegs.
        virtual void rowScored(int row) = 0;
        // A new game: every row empty and unscored, the secret hidden, level 1.
        virtual void gameStarted() = 0;
        // The next level: its rows empty and unscored, the secret hidden. After level 8 it is
        // level 1 again, the game still over.
        virtual void levelStarted(int level) = 0;
        // A row is the one in play, or the game ended on it.
        virtual void rowStarted(int row) = 0;
        virtual void secretShown() = 0;
        // The game is over, or a new one began.
        virtual void gameOverChanged() = 0;
        virtual void practiceChanged() = 0;
    };

    // What submitting the row in play came to.
    enum class Submitted
    {
        NotFull,  // nothing happened
        NextRow,  // scored; the next row is in play
        LevelWon, // the secret found below level 8: the next level waits for nextLevel()
        GameWon,  // level 8 won: the game is over
        GameLost  // the level's last row scored without the secret
    };

    explicit GameSession(cLauta::Generator generator = {});
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;

    // At most one; null for none.
    void setListener(Listener *listener) { told = listener; }

    const cLauta &board() const { return lauta; }
    int level() const { return lauta.getLevel(); }
    int currentRow() const { return lauta.getCurrentRow(); }
    bool gameOver() const { return over; }
    // The row in play can take pegs from a drag, be taken back and hinted.
    bool rowInPlay() const;
    bool rowComplete() const { return lauta.currentRowComplete() == 1; }

    // The colour in a slot; none when empty.
    const Colour *slotColour(int row, int column) const;
    // A peg of the secret; none while it is hidden.
    const Colour *secretColour(int column) const;
    bool secretIsShown() const { return secretOpen; }
    bool scored(int row) const;
    // The black and the white key pegs a row got; none before it is scored.
    std::pair<int, int> keyPegs(int row) const;
    int scoredRowCount() const;

    // Practice aids on make the game a practice game until the next new game.
    bool practiceAids() const { return aids; }
    bool practiceGame() const { return practice; }
    // Codes that agree with every scored row, while the aids are on and a row is scored.
    std::optional<int> codesLeft() const;

    // The level of the game's entry waiting for the Top 20, if it has one.
    std::optional<int> pendingEntry() const { return pending; }
    // The list was opened from the menu: no entry goes in.
    void dropPendingEntry() { pending.reset(); }

    // ---- Acting ----
    void newGame();
    // Whether a drag may drop a peg on a slot of this row.
    bool acceptsDrop(int row) const;
    // The first empty slot of the row in play, where a right click or a key puts its peg.
    std::optional<int> firstFreeColumn() const;
    // A peg into the row in play.
    void place(int column, const Colour &colour);
    // The peg placed last in the row in play is taken out: its column and colour. None when the
    // row holds no peg placed since it began.
    std::optional<std::pair<int, const Colour *>> takeBack();
    Submitted submit();
    // After a win below level 8 and after level 8's (the game stays over).
    void nextLevel();
    void setPracticeAids(bool on);
    // Fills the row in play with a code that agrees with every scored row, keeping the pegs
    // already there where such a code allows: the pegs it placed, column and colour. None when
    // no code fits.
    std::optional<std::vector<std::pair<int, const Colour *>>> hint();

private:
    void clearScores();
    void startLevel();

    cLauta lauta;
    std::array<std::optional<std::pair<int, int>>, cLauta::rowCount> scores{};
    // Columns of the row in play in the order their pegs went in, for taking them back.
    std::vector<int> placedColumns;
    bool over = false;
    bool secretOpen = false;
    bool aids = false;
    bool practice = false;
    std::optional<int> pending;
    Listener *told = nullptr;

    // The tests set up a state no play reaches (a row scored by hand).
    friend struct GameSessionProbe;
};
