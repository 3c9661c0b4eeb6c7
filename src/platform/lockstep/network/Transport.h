#pragma once

#include <optional>

#include "platform/lockstep/frame/BitStream.h"

namespace vandoria::lockstep {

/// Carries packets between a NetworkRunner and its Sequencer. It may lose, repeat, delay and reorder them.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void Send(const Bytes& packet) = 0;
    /// The next packet that has arrived, if any. It never waits.
    virtual std::optional<Bytes> Receive() = 0;
};

}  // namespace vandoria::lockstep
