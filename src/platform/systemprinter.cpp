// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/systemprinter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <cups/cups.h>

#include <string>

namespace {
const char *const noPrinter =
    "There is no printer to print on. Set up a printer and make it the default one.";
}

void SystemPrinter::print(const QTextDocument &document, const QString &jobTitle)
{
    // Without a default printer Qt would print on whatever queue comes first, or drop the job
    // in silence when there is none.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw PrintError(noPrinter);
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName().isEmpty())
        throw PrintError(noPrinter);
    printer.setDocName(jobTitle);

    document.print(&printer);

    // Qt does not look at the answer of the print service: a queue that rejects jobs, or a
    // service that went away, loses the job quietly. libcups still holds the answer.
    const ipp_status_t status = cupsLastError();
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        std::string message = "The printer did not take the print job";
        const char *reason = cupsLastErrorString();
        if (reason && *reason)
            message += std::string(": ") + reason;
        if (message.back() != '.')
            message += '.';
        throw PrintError(message);
    }
    if (printer.printerState() == QPrinter::Error)
        throw PrintError("The print job could not be made.");
}
