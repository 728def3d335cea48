// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QString>

// Where the program's error messages go: a standard error box, or a test's recorder.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString &message) = 0;
};

class MessageBoxReporter : public ErrorReporter
{
public:
    void report(const QString &message) override;
};

namespace errors {
// Replaces the reporter (not owned); nullptr restores the message box.
void setReporter(ErrorReporter *reporter);
void report(const QString &message);
} // namespace errors

// Reports an exception escaping an event handler and goes on with the next event.
class QuolipApplication : public QApplication
{
public:
    QuolipApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
