// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

// The stored settings of section "Main" in "quolip.ini": sounds on or off (key "sounds"), peg symbols (key
// "symbols"), practice aids (key "practice").
namespace settings {

// On when the file, the key or an integer value is missing.
bool loadSounds();
// A file that could not be parsed is replaced by a good one. Throws std::runtime_error
// "Unable to write to <file>" when the file on the disk does not hold the setting afterwards.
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
