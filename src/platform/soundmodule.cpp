#include "services.h"
#include "soundeffects.h"

extern "C" Q_DECL_EXPORT SoundPlayer *quolipCreateSoundPlayer()
{
    return new SoundEffects;
}
