// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where a control of the board sits, as the game window's form names it: "r3p2" is the slot of
// row 3, column 2; "r3n2" the row's second key peg; "oikea2" the secret's second peg.
struct BoardPlace
{
    enum class Kind : unsigned char
    {
        Slot,
        KeyPeg,
        Secret
    };
    Kind kind = Kind::Slot;
    int row = 0;    // 1 to 8; 0 for the secret
    int column = 0; // 1 to 4

    friend bool operator==(const BoardPlace &a, const BoardPlace &b)
    {
        return a.kind == b.kind && a.row == b.row && a.column == b.column;
    }
    friend bool operator!=(const BoardPlace &a, const BoardPlace &b) { return !(a == b); }
};

namespace boardplaces {
// The form's name of a place.
QString nameOf(const BoardPlace &place);
// The place a name of the form stands for; none for any other name.
std::optional<BoardPlace> parse(QStringView name);
} // namespace boardplaces
