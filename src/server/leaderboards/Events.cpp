/*
 * Works out the current round of each planned event from the clock, with the caller's standing in
 * it, and lets him join and score. No round is stored: its number, dates and statistic name follow
 * from the plan and call.now, and membership is a row in the scores of that statistic. All three
 * handlers go through CurrentEvents, which may itself enter the caller in a partner event, so even
 * listing can write.
 */
#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"
#include "server/economy/Grants.h"
#include "server/leaderboards/Consent.h"
#include "server/leaderboards/Leaderboards.h"

namespace vandoria::server {

using namespace online;

namespace {

using namespace std::chrono_literals;
using enum LeaderboardEventStatus;

/// The time of day, in UTC, at which events go live.
constexpr auto kLiveAt = 19h;
constexpr auto kLeaderboardClosesBefore = 24h;
constexpr auto kLiveFor = 1h;
/// A round is shown as closed for a while before the next one takes its place.
constexpr auto kListedAfter = kLiveFor + 1h;

// Matches by prefix and without regard to case, so a plan's tag "club" accepts a player's
// "Club-spring". An empty plan tag would match every tag, which is why StatusIn tests for that
// first.
bool HasPartnerTag(Call& call, const EventPlan& plan) {
    return std::ranges::any_of(
        TeamTagsOf(call), [&](const std::string& tag) { return ToLower(tag).starts_with(ToLower(plan.partnerTag)); });
}

LeaderboardEventStatus StatusIn(Call& call, const EventPlan& plan, const std::string& statistic) {
    // Consent comes before everything else in a partner event: without it, even a player who
    // already has a score is not shown as subscribed. One who consents but has no matching tag
    // goes on to the ordinary checks below and can join by hand.
    if (!plan.partnerTag.empty()) {
        const TagStatus sharing = SharingStatusOf(call);
        if (sharing != TagStatus::accepted) return sharing == TagStatus::needToAsk ? needToAsk : tagNotAccepted;
        if (HasPartnerTag(call, plan)) return subscribedUsingTag;
    }
    // Tests whether there is a score, not how high it is: a player who has just joined with 0
    // counts as subscribed.
    if (ScoreOf(call, statistic)) return manuallySubscribed;
    return plan.needsEmail && !HasGivenEmail(call) ? needToVerifyEmail : notSubscribed;
}

/// Every round has a statistic of its own, and to be listed in it is to have joined.
LeaderboardEvent CurrentRound(Call& call, const EventPlan& plan) {
    const std::chrono::days period(plan.periodDays);
    const UtcTime firstRound = UtcTime(std::chrono::days(plan.offsetDays)) + kLiveAt;
    // Whole periods since the first round left the list, plus one; periodDays must be positive.
    // With a period of 7 days and an offset of 0, round 1 has its expireDate on day 7 at 19:00. At
    // 20:30 that day the difference is half an hour short of 7 days, so the division gives 0 and
    // round 1 is still listed. From 21:00 it gives 1, and round 2 appears.
    const int64_t round = (call.now - kListedAfter - firstRound) / period + 1;
    const std::string id = fmt::format("{}-{}", plan.id, round);

    LeaderboardEvent event{.name = plan.name,
                           .expireDate = firstRound + round * period,
                           .player = plan.player,
                           .url = plan.picture,
                           .logo = plan.logo,
                           .urlBG = plan.background,
                           .subscriptionID = id,
                           .leaderboardName = "event-" + id};
    event.playerStatus = StatusIn(call, plan, event.leaderboardName);
    event.active = event.playerStatus == manuallySubscribed || event.playerStatus == subscribedUsingTag;
    // A tagged player never subscribes by hand, so he is entered here. Without a row he would be
    // missing from the standings until his first score.
    if (event.playerStatus == subscribedUsingTag) EnterLeaderboard(call, event.leaderboardName);
    return event;
}

std::vector<LeaderboardEvent> CurrentEvents(Call& call) {
    std::vector<LeaderboardEvent> events;
    for (const EventPlan& plan : call.data.events) events.push_back(CurrentRound(call, plan));
    return events;
}

void ListEvents(Call& call, const Empty&, GetAllLeaderboardsCloudResponse& reply) {
    reply.data.leaderboards = CurrentEvents(call);
}

void Subscribe(Call& call, const SubscriptionArgument& argument, SubscribeToLeaderboardCloudReponse& reply) {
    const std::vector<LeaderboardEvent> events = CurrentEvents(call);
    const auto event = std::ranges::find(events, argument.subscriptionID, &LeaderboardEvent::subscriptionID);
    // The id carries the round number, so an id from an earlier round is not found either. Joining
    // stays possible until an hour after expireDate, although scores stop counting 24 hours before
    // it.
    if (event == events.end() || call.now >= event->expireDate + kLiveFor) throw NotFound("This event is over");
    if (event->playerStatus == needToVerifyEmail) throw Forbidden("This event needs your e-mail address");
    // What is left here is needToAsk and tagNotAccepted. Those already subscribed pass, and
    // entering them again changes nothing.
    if (!event->active && event->playerStatus != notSubscribed) throw Forbidden("This event needs your consent");

    EnterLeaderboard(call, event->leaderboardName);
    // The events are worked out anew, as the list above still holds the status from before he
    // joined.
    reply.data = {.leaderboardsAfterUpdate = CurrentEvents(call), .subscriptionID = argument.subscriptionID};
}

/// A gain is what a match gave; a loss needs no proof.
void AddPrestige(Call& call, const ScoreArgument& argument) {
    if (!BelievesClients(call) && !DrawFromMatches(call, Earning::Prestige, argument.score)) throw NotEarned();
    const int prestige = AddScore(call, kPrestigeStatistic, argument.score);
    PlayerData(call, call.player).Set(kPrestigeKey, std::to_string(prestige), UserDataPermission::Public);
    // Each statistic takes the raw change and stops at 0 by itself. A loss of 5 turns a prestige
    // of 10 into 5, but an event score of 3 into 0.
    for (const LeaderboardEvent& event : CurrentEvents(call)) {
        const bool open = call.now < event.expireDate - kLeaderboardClosesBefore;
        if (event.active && open) AddScore(call, event.leaderboardName, argument.score);
    }
}

}  // namespace

void ServeEvents(Api& api) {
    for (const std::string suffix : {"", "Preview"}) {
        api.scripts.Add("getAllLeaderboards" + suffix, ListEvents);
        api.scripts.Add("subscribeToLeaderboard" + suffix, Subscribe);
        api.scripts.Add("updateLeaderboards" + suffix, AddPrestige);
    }
}

}  // namespace vandoria::server
