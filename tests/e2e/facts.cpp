// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

// Prints, as shell assignments, what the real-window tests take from the model and from the
// tests' sound rules, so that the scripts copy neither.
#include "model/cNappi.h"
#include "soundrules.h"

#include <cstdio>
#include <string>

int main()
{
    // By colour digit; index 0 is the empty peg.
    std::string names = "COLOUR_NAME=(tyhja", shown = "COLOUR_SHOWN=(empty";
    for (const Colour &c : colours) {
        names += std::string(" ") + c.name;
        shown += std::string(" ") + c.shown;
    }
    std::printf("%s)\n%s)\n", names.c_str(), shown.c_str());
    // The row-result sound by score (exact pegs, then colour-only ones), without ".dat".
    std::printf("declare -gA ROW_SOUND=(");
    for (const auto &[score, file] : soundrules::byScore)
        std::printf("[%s]=%.*s ", score, static_cast<int>(std::string(file).size() - 4), file);
    std::printf(")\n");
    std::printf("QT_VERSION=%s\n", QUOLIP_QT_VERSION);
    return 0;
}
