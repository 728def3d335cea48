#include "soundeffects.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundEffects::SoundEffects(QObject *parent) : QObject(parent) {}

QSoundEffect *SoundEffects::effectFor(const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    auto it = effects.constFind(key);
    if (it != effects.constEnd())
        return *it;
    auto *effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(key));
    effects.insert(key, effect);
    return effect;
}

void SoundEffects::play(const QString &path)
{
    QSoundEffect *effect = effectFor(path);
    // A file that cannot be decoded never becomes ready; it stays silent.
    if (effect->status() == QSoundEffect::Error)
        return;
    // A new sound cuts off the one playing.
    if (playing && playing != effect && playing->isPlaying())
        playing->stop();
    playing = effect;
    effect->play();
}
