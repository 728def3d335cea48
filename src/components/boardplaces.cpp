// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "components/boardplaces.h"

#include "model/cLauta.h"

namespace boardplaces {
namespace {
// Converts board places to the names the form uses and back, both directions sharing this prefix
// for the secret's pegs. nameOf writes the numbers it is given without checking them; parse takes
// only exact spellings with row and column in range, and gives the secret row 0.
const QLatin1String secretPrefix("oikea");

// A column 1 to 4 written as its one digit; anything else is none.
int columnOf(QStringView digit)
{
    if (digit.size() != 1)
        return 0;
    // digitValue is -1 for a character that is no digit, so the range check turns that away too.
    const int column = digit.at(0).digitValue();
    return column >= 1 && column <= cRivi::pegCount ? column : 0;
}
} // namespace

QString nameOf(const BoardPlace &place)
{
    switch (place.kind) {
    case BoardPlace::Kind::Secret:
        return secretPrefix + QString::number(place.column);
    case BoardPlace::Kind::KeyPeg:
        return QStringLiteral("r%1n%2").arg(place.row).arg(place.column);
    case BoardPlace::Kind::Slot:
        break;
    }
    return QStringLiteral("r%1p%2").arg(place.row).arg(place.column);
}

std::optional<BoardPlace> parse(QStringView name)
{
    if (name.startsWith(secretPrefix)) {
        const int column = columnOf(name.mid(secretPrefix.size()));
        if (column == 0)
            return std::nullopt;
        return BoardPlace{BoardPlace::Kind::Secret, 0, column};
    }
    // The size is checked first because the lines below index four characters: in "r3p2" the row
    // is at 1, the letter at 2, the column at 3.
    if (name.size() != 4 || name.at(0) != QLatin1Char('r'))
        return std::nullopt;
    const int row = name.at(1).digitValue();
    const int column = columnOf(name.mid(3));
    if (row < 1 || row > cLauta::rowCount || column == 0)
        return std::nullopt;
    if (name.at(2) == QLatin1Char('p'))
        return BoardPlace{BoardPlace::Kind::Slot, row, column};
    if (name.at(2) == QLatin1Char('n'))
        return BoardPlace{BoardPlace::Kind::KeyPeg, row, column};
    return std::nullopt;
}

} // namespace boardplaces
