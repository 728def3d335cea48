// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/printing.h"
#include "platform/soundplayer.h"

#include <memory>

// Sound and printing each come from a module of their own, loaded at first use: their
// libraries (audio client, print system) would cost every start time and megabytes.
class LoadedSoundPlayer : public SoundPlayer
{
public:
    LoadedSoundPlayer();
    ~LoadedSoundPlayer() override;
    // Silent when the module cannot be loaded.
    void play(const QString &path) override;

private:
    std::unique_ptr<SoundPlayer> player;
    bool loaded = false;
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
