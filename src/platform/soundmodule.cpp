// SPDX-FileCopyrightText: 2026 The Quolip developers
// SPDX-License-Identifier: MIT

#include "platform/services.h"
#include "platform/soundeffects.h"

extern "C" Q_DECL_EXPORT SoundPlayer *quolipCreateSoundPlayer()
{
    return new SoundEffects;
}
