// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the window system lets the program do. Everything the game does differently under Wayland
// follows from this one fact, so it is asked here and nowhere else.
struct WindowSystem
{
    bool wayland = false;

    // The window system of a Qt platform plugin ("xcb", "wayland", "wayland-egl", "offscreen").
    static WindowSystem of(const QString &platformName);
    // The running application's.
    static WindowSystem current();

    // X lets a program place its windows; Wayland leaves that to the compositor.
    bool windowsCanBePlaced() const { return !wayland; }
    // A Wayland compositor takes the keyboard from the window for the length of a drag and does
    // not give it back, nor may a program ask for it: there the window carries its drags itself.
    bool dragsCarriedByWindow() const { return wayland; }
    // The compositor's socket as the environment names it (WAYLAND_DISPLAY); empty for the default.
    static QString waylandSocket();
};
