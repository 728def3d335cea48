// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/toplist.h"

#include <string>

struct FlipList
{
    toplist::Names names;
    toplist::Levels levels{};
};

struct FlipLists
{
    FlipList first;
    FlipList second;
};

// Two full lists of different lengths on disk, so a rewrite in place leaves a tail when it
// shrinks the file and grows it the other way.
inline FlipLists flipLists()
{
    FlipLists lists;
    for (int i = 0; i < toplist::listLength; ++i) {
        lists.first.names[i] = std::string(70, char('a' + i));
        lists.first.levels[i] = 8;
        lists.second.names[i] = std::string(3, char('A' + i));
        lists.second.levels[i] = 7;
    }
    return lists;
}
