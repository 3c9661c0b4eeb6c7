#pragma once

#include <span>

#include "platform/audio/Samples.h"

namespace vandoria::audio {

/// Keeps a mix within full scale without the crackle of clipping: it turns loud passages down, and rounds off what
/// gets past before it has reacted. Quiet sound passes unchanged.
class Limiter {
public:
    void Process(std::span<StereoFrame> block);

private:
    float level = 0;
    float gain = 1;
};

}  // namespace vandoria::audio
