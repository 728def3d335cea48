// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/printing.h"

// Prints on the system's default printer. Nothing of the print system is loaded before the
// first print: it costs several megabytes that a player who never prints should not pay.
class SystemPrinter : public DocumentPrinter
{
public:
    void print(const QTextDocument &document, const QString &jobTitle) override;
};
