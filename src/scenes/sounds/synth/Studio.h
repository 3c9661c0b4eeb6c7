#pragma once

#include "platform/audio/SoundEvent.h"
#include "platform/base/Random.h"
#include "scenes/sounds/synth/Tone.h"

namespace vandoria::synth {

/// Records tones on to a clip. In a loop, whatever runs past the end comes round to the beginning, so there is no seam.
class Studio {
public:
    using Recipe = void (*)(Studio&);

    /// A track that `recipe` records, brought to the level `peak`. The same recipe always gives the same sound.
    static audio::Track Record(Recipe recipe, double seconds, float peak,
                               audio::Track::Kind kind = audio::Track::Kind::Once);

    void Play(double at, const Tone& tone);
    float Between(float min, float max) { return random.Range(min, max); }

    /// Repeats all that was played so far, from side to side.
    void Echo(double delay, float feedback);
    /// Puts all that was played so far in a hall that rings for about `seconds`.
    void Reverb(float amount, float seconds);

private:
    Studio(audio::Clip& clip, bool loops) : clip(clip), loops(loops) {}

    template <class Effect>
    void Apply(Effect effect);
    void Master(float peak);

    audio::Clip& clip;
    bool loops;
    Random random{clip.size()};
};

}  // namespace vandoria::synth
