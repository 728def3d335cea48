// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// Where the game's windows go and how big they are, frame included where the window system draws one.
namespace placement {

// Centres a top-level window on its screen, frame included, now (where the window system lets it).
void centreOnScreen(QWidget *window);

// The largest frame a window system draws around a window: borders of a few pixels and a title
// bar. A reported frame past these is a shadow or a mistake, not room taken from the window.
constexpr int largestBorder = 12;
constexpr int largestTitleBar = 48;

// The client size of a window whose outer size is `outer`, given the frame the window system
// reports: the outer size less a believable frame, never smaller than `least` (what the window's
// controls need). No frame, or one not to be believed, leaves the design's client size: the
// outer size itself, as it is where no window manager draws a frame.
QSize clientSize(QSize outer, QMargins frame, QSize least);

// From now on, at every show: a centred window goes to the centre of its screen (not over its
// parent, as a dialog would), and a window with an outer size gets that size frame included.
// The frame is known only once the window system reports it (without a window manager there is
// none); both are done again then, once per show, so a window the player resizes or moves stays
// as the player left it. `least` is the smallest client area its controls can do with; an empty
// one means the extent of its controls as laid out.
void keep(QWidget *window, bool centred, QSize outer = QSize(), QSize least = QSize());

} // namespace placement
