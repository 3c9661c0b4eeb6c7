#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/lockstep/network/Packets.h"

namespace vandoria::server {

/// Follows one relayed match. The relay carries the inputs of a game that it knows nothing of.
class MatchWatcher {
public:
    virtual ~MatchWatcher() = default;
    /// Each tick's inputs by slot, as every runner gets them, and the seconds since the match began.
    virtual void Sealed(std::span<const lockstep::PackedInput> inputs, double secondsPlayed) = 0;
};

/// What the services give the relay to hear of its matches. It is called on the relay's thread.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    /// A match whose opening is settled, with its users by slot. Null when it need not be followed.
    virtual std::unique_ptr<MatchWatcher> Watch(const lockstep::StartPacket& opening,
                                                const std::vector<std::string>& userIds) = 0;
};

}  // namespace vandoria::server
