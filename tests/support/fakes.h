// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/errors.h"
#include "platform/printing.h"
#include "platform/soundplayer.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTextDocument>

#include <string>

// Records what the window asked to play, by file name.
class FakeSound : public SoundPlayer
{
public:
    void play(const QString &path) override { played << QFileInfo(path).fileName(); }
    QStringList played;
};

// Records the messages the player would have seen in error boxes.
class RecordingReporter : public ErrorReporter
{
public:
    void report(const QString &message) override { messages << message; }
    QStringList messages;
};

// Records each print job; fails every job with `failWith` when that is set.
class FakePrinter : public DocumentPrinter
{
public:
    struct Job
    {
        QString title;
        QString text;
        const QTextDocument *document;
    };

    void print(const QTextDocument &document, const QString &jobTitle) override
    {
        jobs.append({jobTitle, document.toPlainText(), &document});
        if (!failWith.empty())
            throw PrintError(failWith);
    }

    QList<Job> jobs;
    std::string failWith;
};
