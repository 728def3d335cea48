// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#include "components/fonts.h"

#include <QFont>
#include <QStringList>

namespace fonts {
// Registers substitute families with QFont, tried in the listed order when a requested face is
// missing, so code can go on asking for the original names.
void substitute()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
} // namespace fonts
