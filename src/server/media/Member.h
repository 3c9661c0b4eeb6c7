#pragma once

#include <atomic>
#include <map>
#include <memory>

#include "platform/rtc/link/PeerLink.h"
#include "server/AccessLimits.h"
#include "server/media/Restreamer.h"

namespace vandoria::server {

/// Where a player has been admitted.
struct Seat {
    enum class Kind { Chat, Stream };

    Kind kind = Kind::Chat;
    std::string channel;
    std::string player;

    /// A stream's channel is its publisher's alone, whatever it is named.
    bool SharesChannelWith(const Seat& other) const {
        return kind == Kind::Chat && other.kind == kind && other.channel == channel;
    }
};

/// One client of the forwarding unit, and the places its packets go to. Once it has answered the offer, only the
/// unit's own thread calls its methods.
class Member {
public:
    Member(std::string id, Seat seat, const rtc::JoinRequest& request, const std::string& localAddress);

    std::string Answer(const std::string& offer) { return link.Answer(offer); }

    /// Keeps the link alive, and passes texts on to the partner.
    void Poll();
    bool IsOpen() const { return link.IsOpen(); }
    bool HasGone() const { return dismissed || link.IsLost(); }
    /// An offer that nobody follows up, as a forged one, holds its seat no longer than this.
    bool NeverOpened(std::chrono::milliseconds openingTime) const {
        return !link.IsOpen() && std::chrono::steady_clock::now() - joined > openingTime;
    }

    bool HasPartner() const { return partner != nullptr; }
    void Meet(Member& other);
    /// Parts from the partner and tells the client. It must come before destruction.
    void Depart();

    /// Starts and stops restreamers to match `targets`, and tries again where one has failed. Each try connects only
    /// where `limits` allows.
    void RestreamTo(const std::vector<std::string>& targets, const AccessLimits& limits);

    const std::string id;
    const Seat seat;
    /// Any thread may set it.
    std::atomic<bool> dismissed = false;

private:
    struct Restream {
        std::unique_ptr<Restreamer> running;
        std::chrono::steady_clock::time_point nextAttempt;
    };

    void Forward(rtc::Lane lane, rtc::Bytes packet);
    void SetPartner(Member* other);
    void Maintain(Restream& restream, const std::string& target, const AccessLimits& limits);
    void Replace(Restream& restream, std::unique_ptr<Restreamer> restreamer);

    const std::chrono::steady_clock::time_point joined = std::chrono::steady_clock::now();
    const std::optional<rtc::Lane> video;
    const bool receives;
    /// Held to change where packets go, and by the link's threads as they forward one.
    std::mutex routing;
    Member* partner = nullptr;
    std::map<std::string, Restream> restreams;
    rtc::PeerLink link;
};

}  // namespace vandoria::server
