// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/soundplayer.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

// Plays WAV files through the desktop's audio service.
class SoundEffects : public QObject, public SoundPlayer
{
public:
    explicit SoundEffects(QObject *parent = nullptr);
    ~SoundEffects() override;
    void play(const QString &path) override;

private:
    QPointer<QSoundEffect> playing;
};
