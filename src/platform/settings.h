// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The stored settings of section "Main" in "quolip.ini": sounds on or off (key "sounds"), peg symbols (key
// "symbols"), practice aids (key "practice").
namespace settings {

// A file that is no settings file (see IniFile) counts as none and is never written over, so the
// settings then last for the run. Why it is none, for the one line the game says at start; empty
// when it is a settings file or there is none.
QString problem();

// On when the file, the key or an integer value is missing.
bool loadSounds();
// Keeps the file's other lines; writes nothing when the file says so already. Throws
// std::runtime_error "Unable to write to <file>" (said on
// stderr too) at the first write of the run that fails; later ones fail without a word.
void saveSounds(bool on);

// Peg symbols, key "symbols" beside "sounds": off unless the stored value is a non-zero integer.
bool loadSymbols();
// Throws as saveSounds does.
void saveSymbols(bool on);

// Practice aids, key "practice": off unless the stored value is a non-zero integer.
bool loadPractice();
// Throws as saveSounds does.
void savePractice(bool on);

} // namespace settings
