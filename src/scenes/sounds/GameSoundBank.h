#pragma once

#include "platform/audio/SoundEvent.h"

namespace vandoria {

/// Every event of Sounds.h. This only lists the recipes; the mixer renders them once somebody listens.
audio::SoundBank GameSoundBank();

}  // namespace vandoria
