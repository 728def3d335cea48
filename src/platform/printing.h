// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <stdexcept>

class QTextDocument;

// Raised when a document cannot be printed; its message is for the player.
class PrintError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Prints a document on the system's default printer as one job.
class DocumentPrinter
{
public:
    virtual ~DocumentPrinter() = default;
    // Throws PrintError when there is no printer or the print service refuses or loses the job.
    virtual void print(const QTextDocument &document, const QString &jobTitle) = 0;
};
