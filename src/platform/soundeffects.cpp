// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/soundeffects.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
// The game's sounds are a few hundred kilobytes; a larger file would hold the audio service and
// memory for nothing.
constexpr qint64 kMaxSoundBytes = 8 << 20;
} // namespace

SoundEffects::SoundEffects(QObject *parent) : QObject(parent)
{
    // The audio backend starts here, on the caller's thread, rather than inside the first sound:
    // what its libraries print on stderr as it starts is then printed while the caller holds it.
    QMediaDevices::defaultAudioOutput();
}

SoundEffects::~SoundEffects() = default;

// Each sound gets an effect of its own. Played again, an effect that has finished can stay
// silent (its audio stream keeps a stale "playing" state), so effects are not reused;
// loading a short file anew costs a few milliseconds.
void SoundEffects::play(const QString &path)
{
    // Only a regular file: the loader thread would wait for ever on a pipe, and keep the
    // program from ending.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kMaxSoundBytes)
        return;
    if (playing) {
        playing->stop(); // a new sound cuts off the one playing
        playing->deleteLater();
    }
    playing = new QSoundEffect(this);
    playing->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    playing->play();
}
