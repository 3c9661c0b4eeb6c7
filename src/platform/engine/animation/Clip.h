#pragma once

#include <functional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/engine/Maths.h"
#include "platform/engine/time/Ease.h"

namespace vandoria {

/// One number that an animator drives; `Animator::Bind` hands them out.
struct Channel {
    size_t index = 0;
};

/// Three channels in a row.
struct VectorChannel {
    size_t index = 0;
};

/// A value for every channel of an animator.
struct Pose {
    std::vector<float> values;

    float& operator[](Channel channel) { return values.at(channel.index); }
    Vec3 Get(VectorChannel channel) const;
    void Set(Channel channel, float value) { (*this)[channel] = value; }
    void Set(VectorChannel channel, Vec3 value);
};

template <class T>
struct Key {
    float time;
    T value;
    /// How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
};

/// The value at `time` of keys that are in order; the first and the last hold beyond their times.
template <class T>
T ValueAt(const std::vector<Key<T>>& keys, float time) {
    const Key<T>* before = &keys.at(0);
    for (const Key<T>& key : keys) {
        if (time < key.time) {
            if (&key == before) break;
            const float progress = Eased(key.ease, (time - before->time) / (key.time - before->time));
            return before->value + (key.value - before->value) * progress;
        }
        before = &key;
    }
    return before->value;
}

/// A motion over some seconds. A channel that it does not write keeps the value of the layers below, or its rest.
struct Clip {
    using Track = std::function<void(float seconds, Pose& pose)>;

    struct Cue {
        float time;
        Callback<> callback;
    };

    float duration = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;

    Clip& Keys(Channel channel, std::vector<Key<float>> keys);
    Clip& Keys(VectorChannel channel, std::vector<Key<Vec3>> keys);
    /// Adds a function of time. Tracks run in order, so it sees what the earlier ones wrote.
    Clip& Drive(Track track);
    /// Calls back whenever playing passes `time`.
    Clip& At(float time, Callback<> callback);
};

}  // namespace vandoria
