// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

namespace fonts {
// The layout was drawn for faces the desktop may not have: use the nearest ones it has.
void substitute();
} // namespace fonts
