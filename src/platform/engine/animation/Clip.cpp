/*
 * Reads and writes the channels of a pose, and builds clips out of tracks and cues with calls that
 * can be chained.
 */
#include "platform/engine/animation/Clip.h"

namespace vandoria {

Vec3 Pose::Get(VectorChannel channel) const {
    return {values.at(channel.index), values.at(channel.index + 1), values.at(channel.index + 2)};
}

void Pose::Set(VectorChannel channel, Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) values.at(channel.index + axis) = value[axis];
}

Clip& Clip::Keys(Channel channel, std::vector<Key<float>> keys) {
    // The track owns its keys. An empty list is accepted here and throws only when the clip is
    // sampled.
    return Drive([channel, keys = std::move(keys)](float time, Pose& pose) { pose.Set(channel, ValueAt(keys, time)); });
}

Clip& Clip::Keys(VectorChannel channel, std::vector<Key<Vec3>> keys) {
    return Drive([channel, keys = std::move(keys)](float time, Pose& pose) { pose.Set(channel, ValueAt(keys, time)); });
}

Clip& Clip::Drive(Track track) {
    tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::At(float time, Callback<> callback) {
    cues.push_back({time, std::move(callback)});
    return *this;
}

}  // namespace vandoria
