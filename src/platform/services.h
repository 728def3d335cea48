// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/printing.h"
#include "platform/soundplayer.h"

#include <memory>

class QObject;
class QThread;
class SoundHandOver;

// Sound and printing each come from a module of their own, loaded at first use: their
// libraries (audio client, print system) would cost every start time and megabytes.
// The sound module is loaded and plays on a thread of its own: a key that plays a sound never
// waits for the module's libraries, the audio service or a sound's file.
class LoadedSoundPlayer : public SoundPlayer
{
public:
    LoadedSoundPlayer();
    ~LoadedSoundPlayer() override;
    // Both return at once; silent when the module cannot be loaded. The sounds asked for go to
    // the thread once the window has painted what the same event changed.
    void play(const QString &path) override;
    void playFound(const QString &bareName, Finder find) override;

private:
    void handOver();

    std::unique_ptr<SoundHandOver> waiting; // on the window's thread
    QThread *thread = nullptr;
    QObject *onThread = nullptr;         // lives on the thread: what is handed over runs there
    std::unique_ptr<SoundPlayer> player; // made, used and destroyed on the thread
};

class LoadedPrinter : public DocumentPrinter
{
public:
    LoadedPrinter();
    ~LoadedPrinter() override;
    void print(const QTextDocument &document, const QString &jobTitle) override;

private:
    std::unique_ptr<DocumentPrinter> printer;
};

// The factories the modules export.
extern "C" {
using CreateSoundPlayer = SoundPlayer *();
using CreatePrinter = DocumentPrinter *();
}
