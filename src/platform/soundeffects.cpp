#include "soundeffects.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundEffects::SoundEffects(QObject *parent) : QObject(parent) {}

SoundEffects::~SoundEffects() = default;

// Each sound gets an effect of its own. Played again, an effect that has finished can stay
// silent (its audio stream keeps a stale "playing" state), so effects are not reused;
// loading a short file anew costs a few milliseconds.
void SoundEffects::play(const QString &path)
{
    if (playing) {
        playing->stop(); // a new sound cuts off the one playing
        playing->deleteLater();
    }
    playing = new QSoundEffect(this);
    playing->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    playing->play();
}
