// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

namespace accessiblerole {
// Every widget of the class shows to a screen reader with this role, and Qt's own widget
// interface otherwise (its name, state and place).
void install(const QString &className, QAccessible::Role role);
} // namespace accessiblerole
