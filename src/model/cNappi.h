#pragma once

#include <string>

// One peg: a colour name, "tyhja" when empty. Unknown names count as empty.
class cNappi
{
public:
    cNappi();

    void setColour(const std::string &colour);
    const std::string &getColour() const { return colour; }
    int colourNumber() const;
    std::string colourDigit() const;

private:
    std::string colour;
};

// The colour number of a colour name: 1..6, 0 for "tyhja" and anything unknown.
int colourNumberOf(const std::string &colour);
