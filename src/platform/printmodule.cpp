// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/services.h"
#include "platform/systemprinter.h"

extern "C" Q_DECL_EXPORT DocumentPrinter *quolipCreatePrinter()
{
    return new SystemPrinter;
}
