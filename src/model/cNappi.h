// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>

// Marks a text for the translation tools; the model itself stays free of the GUI library.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// One of the six colours, everything the program knows of it in one place.
struct Colour
{
    const char *name;  // the colour name the model stores: "puna"
    int number;        // 1..6
    char digit;        // the number as one character
    const char *shown; // what the player sees, in English: "red"
    const char *image; // the game window's tray image of it: "punanappi"
};

// In colour number order: a name is tested against them in this order, the first equal one wins.
inline constexpr std::array<Colour, 6> colours = {{
    {"puna", 1, '1', QT_TRANSLATE_NOOP("Colour", "red"), "punanappi"},
    {"sini", 2, '2', QT_TRANSLATE_NOOP("Colour", "blue"), "sininappi"},
    {"vihr", 3, '3', QT_TRANSLATE_NOOP("Colour", "green"), "vihrnappi"},
    {"must", 4, '4', QT_TRANSLATE_NOOP("Colour", "black"), "mustnappi"},
    {"kelt", 5, '5', QT_TRANSLATE_NOOP("Colour", "yellow"), "keltnappi"},
    {"pink", 6, '6', QT_TRANSLATE_NOOP("Colour", "pink"), "pinknappi"},
}};

// The colour name of an empty peg; any name that is not one of the six counts as it.
inline constexpr const char *emptyColour = "tyhja";

// The colour of a name, or null for "tyhja" and anything unknown.
const Colour *colourOf(const std::string &name);
// The colour of number 1..6, or null.
const Colour *colourOfNumber(int number);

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
