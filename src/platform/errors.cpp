// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/errors.h"

#include <QMessageBox>

#include <exception>

void MessageBoxReporter::report(const QString &message)
{
    // Plain text: messages may quote file contents or names.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Runs its own event loop and returns only when the box is closed, so the caller waits.
    box.exec();
}

namespace {
// Must stay valid while set: whoever destroys a reporter first calls setReporter again.
ErrorReporter *currentReporter = nullptr;
}

namespace errors {

void setReporter(ErrorReporter *reporter)
{
    currentReporter = reporter;
}

void report(const QString &message)
{
    if (currentReporter) {
        currentReporter->report(message);
        return;
    }
    MessageBoxReporter().report(message);
}

} // namespace errors

QuolipApplication::QuolipApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool QuolipApplication::notify(QObject *receiver, QEvent *event)
{
    // Qt's event loop is not made for exceptions passing through it, so they are caught here,
    // around the delivery of each event.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        errors::report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        errors::report(QCoreApplication::translate("Errors", "Unknown error"));
    }
    // Reached only after an exception: the event counts as not handled.
    return false;
}
