#include "server/media/MediaServer.h"

#include "platform/online/wire/Endpoint.h"
#include "server/media/StreamPaths.h"

namespace vandoria::server {
namespace {

constexpr size_t kLongestChannel = 256;
constexpr char kNamedStreamPrefix[] = "vip-";

struct Metadata {
    std::string key;

    void Describe(JsonCursor& json) { json("signaling_key", key); }
};

}  // namespace

MediaServer::MediaServer(Api& api, World& world, RoomOf roomOf)
    : world(world),
      roomOf(std::move(roomOf)),
      unit(online::Endpoint::Parse(world.options.listen).value().host, std::bind_front(&MediaServer::TargetsOf, this),
           world.options.access) {
    ServeSignalling(api, "/signalling/chat", &MediaServer::ChatSeat);
    ServeSignalling(api, "/signalling/stream", &MediaServer::StreamSeat);
    ServeStreamPaths(api, sources);
}

void MediaServer::ServeSignalling(Api& api, const std::string& path, SeatFinder findSeat) {
    api.ServeLengthy(path + rtc::kJoinPath, [this, findSeat](const std::string& player, const Request& request) {
        const auto join = FromJson<rtc::JoinRequest>(request.body);
        RequireLine(join.channel, kLongestChannel, "The channel");
        RequireKey(join.metadata);
        const std::string member = world.vault.NewSecret();
        return Response{
            ToJson(rtc::JoinReply{member, unit.Join(member, (this->*findSeat)(player, join.channel), join)})};
    });
    api.ServeLengthy(path + rtc::kLeavePath, [this](const std::string& player, const Request& request) {
        const auto leave = FromJson<rtc::LeaveRequest>(request.body);
        unit.Dismiss([&](const Member& member) { return member.id == leave.member && member.seat.player == player; });
        return Response{"{}"};
    });
}

void MediaServer::RequireKey(const std::string& metadata) const {
    const std::string& key = world.options.signallingKey;
    const std::string shown = TryFromJson<Metadata>(metadata).value_or(Metadata{}).key;
    if (!key.empty() && !world.vault.IsDigestOf(world.vault.Digest(key), shown))
        throw Forbidden("Wrong signalling key");
}

/// A room's name can be taken again while its match goes on, so the channel goes by the room itself.
Seat MediaServer::ChatSeat(const std::string& player, const std::string& channel) {
    const std::optional<uint64_t> room = roomOf(player, channel);
    if (!room) throw Forbidden("You are not in that room");
    const Seat seat{Seat::Kind::Chat, std::to_string(*room), player};
    // Whoever has left the room must not meet the player who takes his place.
    unit.Dismiss([&](const Member& member) {
        return member.seat.SharesChannelWith(seat) && roomOf(member.seat.player, channel) != room;
    });
    return seat;
}

/// A seat is for a channel that its player belongs to: a source of his own, or the one that the game names after him
/// for a stream without a source, which reaches nobody here.
Seat MediaServer::StreamSeat(const std::string& player, const std::string& channel) {
    const std::optional<StreamSource> source = sources.Find(channel);
    const bool isOwn = source ? source->owner == player : channel == kNamedStreamPrefix + DisplayNameOf(player);
    if (!isOwn) throw Forbidden("You have no such stream source");
    return {Seat::Kind::Stream, channel, player};
}

std::string MediaServer::DisplayNameOf(const std::string& player) {
    const Transaction reading(world.database);
    return world.database.Value<std::string>("SELECT name FROM players WHERE id = ?", player).value_or("");
}

std::vector<std::string> MediaServer::TargetsOf(const Seat& seat) const {
    const auto source = seat.kind == Seat::Kind::Stream ? sources.Find(seat.channel) : std::nullopt;
    if (!source || source->owner != seat.player || source->stopped) return {};
    return source->targets;
}

}  // namespace vandoria::server
