// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/cLauta.h"

#include <memory>
#include <string>
#include <vector>

// A generator that makes the board draw exactly the given colour names, one peg after another,
// then repeats them. Its values are large, so the board must take them modulo 6.
inline cLauta::Generator drawing(std::vector<std::string> names)
{
    auto next = std::make_shared<std::size_t>(0);
    return [names = std::move(names), next] {
        const std::string &name = names[(*next)++ % names.size()];
        for (unsigned int i = 0; i < cLauta::drawList.size(); ++i) {
            if (name == cLauta::drawList[i])
                return i + 6 * 1000;
        }
        return 0u;
    };
}
