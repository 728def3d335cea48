// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class QMainWindow;
class SoundPlayer;

// The game window as the program's start makes it, with none of its insides: a change to main.h
// recompiles the game window's own units alone.
namespace gamewindow {
// Owned by the caller.
std::unique_ptr<QMainWindow> make(SoundPlayer &sound);
// Sets the window's global (Form1), or clears it with null.
void setGlobal(QMainWindow *window);
} // namespace gamewindow
