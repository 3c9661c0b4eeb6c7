#pragma once

#include "server/api/Api.h"
#include "server/media/ForwardingUnit.h"
#include "server/media/StreamSources.h"

namespace vandoria::server {

/// Decides who may join which channel of the forwarding unit, and keeps the stream sources.
class MediaServer {
public:
    /// The serial number of the relay's room of that name that holds the player.
    using RoomOf = std::function<std::optional<uint64_t>(const std::string& player, const std::string& name)>;

    /// Adds the signalling paths and the stream paths to `api`.
    MediaServer(Api& api, World& world, RoomOf roomOf);

private:
    using SeatFinder = Seat (MediaServer::*)(const std::string& player, const std::string& channel);

    void ServeSignalling(Api& api, const std::string& path, SeatFinder findSeat);
    void RequireKey(const std::string& metadata) const;
    Seat ChatSeat(const std::string& player, const std::string& channel);
    Seat StreamSeat(const std::string& player, const std::string& channel);
    std::string DisplayNameOf(const std::string& player);
    std::vector<std::string> TargetsOf(const Seat& seat) const;

    World& world;
    const RoomOf roomOf;
    StreamSources sources{world.options.access};
    ForwardingUnit unit;
};

}  // namespace vandoria::server
