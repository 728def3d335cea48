// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/systemprinter.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <cups/cups.h>

#include <string>

namespace {
std::string translated(const char *text)
{
    return QCoreApplication::translate("Printing", text).toStdString();
}

const char *const noPrinter = QT_TRANSLATE_NOOP(
    "Printing", "There is no printer to print on. Set up a printer and make it the default one.");
} // namespace

void SystemPrinter::print(const QTextDocument &document, const QString &jobTitle)
{
    // Without a default printer Qt would print on whatever queue comes first, or drop the job
    // in silence when there is none.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw PrintError(translated(noPrinter));
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName().isEmpty())
        throw PrintError(translated(noPrinter));
    printer.setDocName(jobTitle);

    document.print(&printer);

    // Qt does not look at the answer of the print service: a queue that rejects jobs, or a
    // service that went away, loses the job quietly. libcups still holds the answer.
    const ipp_status_t status = cupsLastError();
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const char *reason = cupsLastErrorString();
        QString message =
            reason && *reason
                ? QCoreApplication::translate("Printing", "The printer did not take the print job. %1",
                                              "%1 is the print service's own reason")
                      .arg(QString::fromLocal8Bit(reason))
                : QCoreApplication::translate("Printing", "The printer did not take the print job");
        if (!message.endsWith(QLatin1Char('.')))
            message += QLatin1Char('.');
        throw PrintError(message.toStdString());
    }
    if (printer.printerState() == QPrinter::Error)
        throw PrintError(translated(QT_TRANSLATE_NOOP("Printing", "The print job could not be made.")));
}
