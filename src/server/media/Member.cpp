/*
 * Hands each packet from a client's link to its partner, if it has one that receives, and to its
 * running restreamers. Packets arrive on the link's threads through Forward, while the unit's
 * thread changes the partner and the restreamers. Both sides take `routing`, so a packet sees
 * either the old routes or the new ones. RestreamTo has to be called repeatedly, since a failed
 * restream is only noticed and retried there.
 */
#include "server/media/Member.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "server/media/StreamTargets.h"

namespace vandoria::server {
namespace {

using namespace rtc;
using Kind = LinkMessage::Kind;

constexpr std::chrono::seconds kRetryInterval{3};

}  // namespace

Member::Member(std::string id, Seat seat, const JoinRequest& request, const std::string& localAddress)
    : id(std::move(id)),
      seat(std::move(seat)),
      video(request.video),
      receives(request.receives),
      link(localAddress, std::bind_front(&Member::Forward, this)) {}

void Member::Forward(Lane lane, Bytes packet) {
    const std::scoped_lock lock(routing);
    if (partner && partner->receives) partner->link.Send(lane, packet);
    for (const auto& [target, restream] : restreams) {
        if (restream.running) restream.running->Send(lane, packet);
    }
}

void Member::Poll() {
    for (const LinkMessage& message : link.Poll()) {
        if (message.kind == Kind::Text && partner) partner->link.Say(message);
    }
}

void Member::Meet(Member& other) {
    SetPartner(&other);
    other.SetPartner(this);
}

void Member::Depart() {
    // The partner's pointer to this member goes first. SetPartner takes the partner's lock, so
    // once it returns, no thread of the partner is still sending into this link.
    if (partner) partner->SetPartner(nullptr);
    SetPartner(nullptr);
    link.Say({Kind::Dismissed});
}

void Member::SetPartner(Member* other) {
    if (!other) link.Say({Kind::PeerVideoEnded});
    if (other && other->video && receives) link.Say({.kind = Kind::PeerVideoBegan, .lane = *other->video});
    const std::scoped_lock lock(routing);
    partner = other;
}

void Member::RestreamTo(const std::vector<std::string>& targets, const AccessLimits& limits) {
    if (!video) return;
    const auto isUnwanted = [&](const auto& entry) { return std::ranges::count(targets, entry.first) == 0; };
    for (auto& entry : restreams) {
        // The pipelines are taken down one by one through Replace, so the erase below finds only
        // empty entries and holds the lock briefly.
        if (isUnwanted(entry)) Replace(entry.second, nullptr);
    }
    {
        const std::scoped_lock lock(routing);
        std::erase_if(restreams, isUnwanted);
        // Entries already there keep their restreamer and retry time. A new one has a default
        // `nextAttempt`, so the loop below tries it in this same call.
        for (const std::string& target : targets) restreams.try_emplace(target);
    }
    for (auto& [target, restream] : restreams) Maintain(restream, target, limits);
}

void Member::Maintain(Restream& restream, const std::string& target, const AccessLimits& limits) {
    const auto now = std::chrono::steady_clock::now();
    if (now < restream.nextAttempt || (restream.running && !restream.running->HasFailed())) return;
    if (restream.running) Log::Warning("A restream of player {} has failed, and starts again", seat.player);
    // Set before the lookup, so that a refused target waits too. After a try at second 10 that
    // fails at 11, calls return early until 13, and then the restreamer is replaced.
    restream.nextAttempt = now + kRetryInterval;
    Replace(restream, nullptr);
    // Looked up at each try, as the host's addresses may have changed since the target was added.
    const std::optional<std::string> location = PinStreamTarget(limits, target);
    if (!location) {
        return Log::Warning("A restream target of player {} is not at a public address of a streaming platform",
                            seat.player);
    }
    Replace(restream, std::make_unique<Restreamer>(*video, *location));
}

void Member::Replace(Restream& restream, std::unique_ptr<Restreamer> restreamer) {
    const std::scoped_lock lock(routing);
    // The old restreamer leaves in the parameter, which outlives the lock, so its pipeline is
    // destroyed without holding up Forward.
    restream.running.swap(restreamer);
}

}  // namespace vandoria::server
