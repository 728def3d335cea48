// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class QWidget;

// Where the game's windows go and how big they are, frame included where the window system draws one.
namespace placement {

// Centres a top-level window on its screen, frame included, now.
void centreOnScreen(QWidget *window);

// From now on, at every show: a centred window goes to the centre of its screen (not over its
// parent, as a dialog would), and a window with an outer size gets that size frame included.
// The frame is known only once the window system reports it (without a window manager there is
// none); both are done again then, once per show, so a window the player resizes or moves stays
// as the player left it.
void keep(QWidget *window, bool centred, QSize outer = QSize());

} // namespace placement
