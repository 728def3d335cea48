// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toplist/toplist.h"

// The list file "tulpex.dat" in the working directory, found without regard to letter case.
namespace listfile {

constexpr const char *fileName = "tulpex.dat";

// Fills all slots from the file and puts them in order; a file that cannot be opened gives an
// empty list. Throws toplist::ConversionError.
void loadList(toplist::Names &names, toplist::Levels &levels);

// Replaces the file with slots 0 to 19 in one step: the old file stays whole when anything fails
// (no message, as for a file that cannot be written). Returns whether the file was replaced.
bool saveList(const toplist::Names &names, const toplist::Levels &levels);

} // namespace listfile
