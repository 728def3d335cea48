#include "cNappi.h"

#include <array>

namespace {
// Order matters: the first equal name wins, and its place + 1 is its number.
const std::array<const char *, 6> colourNames = {"puna", "sini", "vihr", "must", "kelt", "pink"};
} // namespace

int colourNumberOf(const std::string &colour)
{
    for (std::size_t i = 0; i < colourNames.size(); ++i) {
        if (colour == colourNames[i])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

cNappi::cNappi() : colour("tyhja") {}

void cNappi::setColour(const std::string &newColour)
{
    colour = newColour;
}

int cNappi::colourNumber() const
{
    return colourNumberOf(colour);
}

std::string cNappi::colourDigit() const
{
    return std::string(1, static_cast<char>('0' + colourNumber()));
}
