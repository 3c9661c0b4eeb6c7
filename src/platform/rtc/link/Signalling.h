#pragma once

#include <optional>
#include <string>

#include "platform/base/Json.h"
#include "platform/rtc/link/Lanes.h"

// What a client and the forwarding unit say to each other. The paths follow the signalling address.
namespace vandoria::rtc {

inline constexpr char kJoinPath[] = "/join";
inline constexpr char kLeavePath[] = "/leave";

struct JoinRequest {
    std::string channel;
    /// JSON text, or empty. The unit looks in it for the signalling key.
    std::string metadata;
    /// The lane of the client's picture, when it sends one.
    std::optional<Lane> video;
    bool receives = false;
    std::string offer;

    void Describe(JsonCursor& json) {
        json("channel", channel)("metadata", metadata)("video", video)("receives", receives)("offer", offer);
    }
};

struct JoinReply {
    std::string member;
    std::string answer;

    void Describe(JsonCursor& json) { json("member", member)("answer", answer); }
};

struct LeaveRequest {
    std::string member;

    void Describe(JsonCursor& json) { json("member", member); }
};

/// One message of the data channel.
struct LinkMessage {
    enum class Kind {
        Heartbeat,
        /// From a client, and passed on to its peer.
        Text,
        /// From the unit: a peer's picture starts to arrive on `lane`.
        PeerVideoBegan,
        PeerVideoEnded,
        /// From the unit: the client is no longer in its channel.
        Dismissed,
    };

    static constexpr size_t kLongestText = 4096;

    Kind kind = Kind::Heartbeat;
    std::string text;
    Lane lane = Lane::Vp9;

    void Describe(JsonCursor& json) { json("kind", kind)("text", text)("lane", lane); }
};

constexpr bool IsVideo(Lane lane) {
    return lane == Lane::Vp9 || lane == Lane::Vp8;
}

}  // namespace vandoria::rtc
