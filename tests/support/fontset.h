// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "components/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

// For a test that measures texts: the layout's faces as the program maps them, and the font set
// ctest gives the test (FONTCONFIG_FILE, QUOLIP_FONT_FAMILIES) really there, each face it names
// installed and the layout's faces coming out as the first of them. Without the set, what fits
// would be measured with whatever the machine has.
inline void useFontSet()
{
    fonts::substitute();
    const QStringList families =
        qEnvironmentVariable("QUOLIP_FONT_FAMILIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &family : families)
        QVERIFY2(QFontDatabase::hasFamily(family),
                 qPrintable(family + " is not installed (tools/install-deps installs it)"));
    if (!families.isEmpty())
        QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), families.first());
}
