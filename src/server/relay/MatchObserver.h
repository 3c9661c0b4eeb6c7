#pragma once

#include <cstdint>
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
    /// A sealed tick holds an input that the slot sent for the first time, ahead of that tick's `Sealed`. Until then
    /// its player has not played: he may have refused the opening, and the relay has sealed neutral inputs for him.
    virtual void Began(int slot, double secondsPlayed) = 0;
    /// Each tick's inputs by slot, as every runner gets them, and the seconds since the match began.
    virtual void Sealed(std::span<const lockstep::PackedInput> inputs, double secondsPlayed) = 0;
};

/// What the services give the relay to hear of its matches. It is called on the relay's thread.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    /// A match whose opening is settled, in the room of that serial number, with its users by slot. Null when it need
    /// not be followed.
    virtual std::unique_ptr<MatchWatcher> Watch(std::uint64_t room, const lockstep::StartPacket& opening,
                                                const std::vector<std::string>& userIds) = 0;
};

}  // namespace vandoria::server
