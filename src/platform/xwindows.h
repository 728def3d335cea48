// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QtGlobal>

#include <optional>

// What the program does about X window managers that mislead it.
namespace xwindows {

// A window manager tells a window where it is, after it reparents or moves it, with a made-up
// configure notification; some (a Wayland compositor's, under XWayland) give the position inside
// their frame rather than on the screen. With this installed (on X only) such a notification is
// set right before Qt reads it, so menus open under the menu bar and drops land where the
// pointer is. Does nothing on other platforms.
void keepPositionsTrue();

// Whether the X server has the key of this X keycode (a key event's native scan code there) down
// now; nothing off X or without a keycode.
std::optional<bool> keyDown(quint32 keycode);

// The frame an X window manager says it draws round a window (_NET_FRAME_EXTENTS), in the
// screen's pixels, unscaled by the program's own scale; nothing off X or before it has said.
std::optional<QMargins> frameExtents(quintptr window);

} // namespace xwindows
