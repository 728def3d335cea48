#pragma once

#include "soundplayer.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

// Plays WAV files through the desktop's audio service. Each file gets its own effect,
// made at its first play: the audio client costs memory and start-up time.
class SoundEffects : public QObject, public SoundPlayer
{
public:
    explicit SoundEffects(QObject *parent = nullptr);
    void play(const QString &path) override;

private:
    QSoundEffect *effectFor(const QString &path);

    QHash<QString, QSoundEffect *> effects;
    QSoundEffect *playing = nullptr;
};
