/*
 * Seats members in channels and pairs those who can meet, with one worker thread doing the regular
 * work. Join negotiates on the caller's thread and Admit adds the member under the mutex, starting
 * the worker for the first one. The worker then takes a copy of the list on every tick, and polls,
 * pairs, restreams and removes without holding the lock for the whole round. Other threads only
 * mark a member as dismissed; taking him off the list is left to the worker.
 */
#include "server/media/ForwardingUnit.h"

#include <algorithm>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/rtc/link/LocalAddress.h"
#include "server/api/Refusal.h"
#include "server/media/Offers.h"

namespace vandoria::server {
namespace {

constexpr std::chrono::milliseconds kTick{20};
constexpr std::chrono::milliseconds kFarewellTime{20};

std::string MediaAddress(const std::string& listenHost) {
    return listenHost == "0.0.0.0" || listenHost == "::" ? "" : rtc::LocalAddressTowards(listenHost);
}

bool CanMeet(const Member& a, const Member& b) {
    const auto isFree = [](const Member& member) {
        return member.IsOpen() && !member.HasPartner() && !member.HasGone();
    };
    // The list that Serve searches contains the member himself, so he has to be ruled out by
    // address.
    return &a != &b && isFree(a) && isFree(b) && a.seat.SharesChannelWith(b.seat);
}

}  // namespace

ForwardingUnit::ForwardingUnit(std::string listenHost, TargetsOf targetsOf, const AccessLimits& limits)
    : listenHost(std::move(listenHost)), targetsOf(std::move(targetsOf)), limits(limits) {}

std::string ForwardingUnit::Join(const std::string& memberId, const Seat& seat, const rtc::JoinRequest& request) {
    if (request.video && !rtc::IsVideo(*request.video)) throw Invalid("There is no such video codec");
    const std::string offer = RebuildOffer(request.offer);
    const auto member = std::make_shared<Member>(memberId, seat, request, MediaAddress(listenHost));
    // Negotiated before Admit, so the slow part holds no lock, and a failed offer costs the player
    // neither his earlier seat nor anyone else's place.
    const std::string answer = member->Answer(offer);
    Admit(member);
    return answer;
}

void ForwardingUnit::RequirePlace(const Seat& seat) const {
    if (std::cmp_greater_equal(members.size(), limits.mostSeats))
        throw Refusal(Status::Unavailable, "Busy", "The forwarding unit is full");
    // Dismissed members no longer fill a channel, though they count towards mostSeats until they
    // are removed. The player's own seats are left out, so he can rejoin: one seat of another
    // player lets him in, two make the channel full.
    const auto others = std::ranges::count_if(members, [&](const auto& member) {
        return !member->dismissed && member->seat.SharesChannelWith(seat) && member->seat.player != seat.player;
    });
    if (others > 1) throw Forbidden("The channel is full");
}

void ForwardingUnit::Admit(std::shared_ptr<Member> member) {
    const std::scoped_lock lock(mutex);
    // Checked under the same lock as the insertion, so two joins cannot both take the last place.
    // It comes before the dismissals, so a refused player keeps his earlier seat.
    RequirePlace(member->seat);
    for (const auto& earlier : members) {
        if (earlier->seat.player == member->seat.player && earlier->seat.kind == member->seat.kind) {
            earlier->dismissed = true;
        }
    }
    members.push_back(std::move(member));
    if (!thread.joinable()) thread = std::jthread(std::bind_front(&ForwardingUnit::Run, this));
    joined.notify_one();
}

// The predicate runs with the mutex held, so it must not call back into the unit.
void ForwardingUnit::Dismiss(const std::function<bool(const Member&)>& isMeant) {
    const std::scoped_lock lock(mutex);
    for (const auto& member : members) {
        if (isMeant(*member)) member->dismissed = true;
    }
}

void ForwardingUnit::Run(std::stop_token stop) {
    const auto waitForMembers = [&] {
        std::unique_lock lock(mutex);
        // Also returns when a stop is requested, with a copy that may be empty. The copy lets
        // Serve run unlocked, which it must, since Remove takes this same mutex.
        joined.wait(lock, stop, [this] { return !members.empty(); });
        return members;
    };
    while (!stop.stop_requested()) {
        Guard("the forwarding unit", [&] { Serve(waitForMembers()); });
        std::this_thread::sleep_for(kTick);
    }
    // A join may still be on its way while the unit stops.
    const Members leaving = [&] {
        const std::scoped_lock lock(mutex);
        return members;
    }();
    for (const auto& member : leaving) member->Depart();
    // The copy keeps the members alive during this pause, so their farewells have time to leave
    // before they are destroyed.
    std::this_thread::sleep_for(kFarewellTime);
}

void ForwardingUnit::Serve(const Members& present) {
    for (const auto& member : present) {
        member->Poll();
        if (member->HasGone() || member->NeverOpened(std::chrono::seconds(limits.seatOpeningSeconds))) {
            // He stays in this round's copy, but CanMeet passes over members who have gone or are
            // not open, so nobody is paired with him afterwards.
            Remove(member);
            continue;
        }
        const auto other = std::ranges::find_if(present, [&](const auto& other) { return CanMeet(*member, *other); });
        if (other != present.end()) member->Meet(**other);
        // Asked again on every tick, so a change of targets takes effect without a new join. The
        // callback runs on the worker thread and holds up all members while it works.
        if (member->IsOpen()) member->RestreamTo(targetsOf(member->seat), limits);
    }
}

void ForwardingUnit::Remove(const std::shared_ptr<Member>& member) {
    member->Depart();
    const std::scoped_lock lock(mutex);
    std::erase(members, member);
}

}  // namespace vandoria::server
