// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT
#pragma once

#include "components/artwork.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

// The baseline the input benchmarks repaint: a label over the window's background only, below
// the board, flipping between two peg pictures of the game's own size.
struct BareLabel
{
    explicit BareLabel(QWidget *parent, qreal dpr) : label(new QLabel(parent))
    {
        pixmaps[0] = artwork::pixmap(QStringLiteral(":/assets/punanappi.svg"), QSize(32, 32), dpr);
        pixmaps[1] = artwork::pixmap(QStringLiteral(":/assets/sininappi.svg"), QSize(32, 32), dpr);
        label->setGeometry(72, 342, 32, 32);
        label->setPixmap(pixmaps[1]);
    }
    QLabel *label;
    QPixmap pixmaps[2];
};
