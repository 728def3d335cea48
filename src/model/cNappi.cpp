// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "model/cNappi.h"

const Colour *colourOf(const std::string &name)
{
    for (const Colour &c : colours) {
        if (name == c.name)
            return &c;
    }
    // Callers must handle null; a found pointer refers into the constant table and stays valid.
    return nullptr;
}

const Colour *colourOfNumber(int number)
{
    // Checked before the subtraction, so 0, the number of an empty peg, never becomes an index; 6
    // gives index 5.
    if (number < 1 || number > static_cast<int>(colours.size()))
        return nullptr;
    return &colours[static_cast<std::size_t>(number - 1)];
}

int colourNumberOf(const std::string &colour)
{
    const Colour *c = colourOf(colour);
    return c ? c->number : 0;
}

cNappi::cNappi() : colour(emptyColour)
{
}

void cNappi::setColour(const std::string &newColour)
{
    // Any name is stored unchecked; an unknown one reads back unchanged but gives number 0 and
    // digit "0".
    colour = newColour;
}

int cNappi::colourNumber() const
{
    return colourNumberOf(colour);
}

std::string cNappi::colourDigit() const
{
    const Colour *c = colourOf(colour);
    return std::string(1, c ? c->digit : '0');
}
