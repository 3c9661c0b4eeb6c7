/*
 * Shows one upcoming event with its countdown, and congratulates the player on events about to
 * start. The reply to a request goes to OnEvents, which picks the lead event and, for the first
 * list alone, has CheckRank look at each event. That reads the top of the event's board and, for a
 * win not yet noted in the preferences, opens a pop-up whose first choice starts a mail. Update
 * redraws from the stored lead event and asks for nothing itself.
 */
#include "progression/events/EventBanner.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Strings.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/Cultures.h"
#include "platform/engine/services/Localizer.h"
#include "platform/engine/services/Preferences.h"
#include "platform/ui/text/Text.h"
#include "progression/events/EventTimes.h"
#include "progression/events/MakerContact.h"
#include "shell/core/GameEventsManager.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {

using namespace std::chrono_literals;
using online::LeaderboardEvent;

namespace {

// The bound is exclusive: an event 43 h 59 min away is checked, one exactly 44 h away is not.
constexpr auto kCongratulationWindow = 44h;
// HasWon looks at no place number, so the count of entries asked for is what makes a place a
// winning one.
constexpr int kWinners = 50;

bool IsAhead(const LeaderboardEvent& event) {
    return EventTimes::Until(event.expireDate) > 0s;
}

/// Each round of an event has a board of its own.
std::string CongratulatedKey(const std::string& player, const LeaderboardEvent& event) {
    // With the player's id in the key, a second account that shares these preferences still gets
    // its own congratulation.
    return "EventCongratulated " + player + " " + event.leaderboardName;
}

/// Whether the player has scored in the first places of the board.
bool HasWon(const online::LeaderboardResult& top, const std::string& player) {
    return std::ranges::any_of(top.entries, [&](const online::LeaderboardEntry& entry) {
        // A score of 0 does not count, however high the entry stands.
        return entry.playerId == player && entry.score > 0;
    });
}

}  // namespace

void EventBanner::RequestEvents() {
    PlayFabAuthManager::Instance()->GetAllLeaderboards({this, &EventBanner::OnEvents});
}

void EventBanner::OnEvents(const std::vector<LeaderboardEvent>& events) {
    // The exchange sets the flag and returns its old value, so the first list uses up the turn,
    // even an empty one.
    if (!std::exchange(showonce, true)) {
        for (const LeaderboardEvent& event : events) CheckRank(event);
    }
    const auto next = std::ranges::find_if(events, IsAhead);
    // A copy is kept, so the banner does not depend on the reply's list.
    leadEvent = next == events.end() ? std::nullopt : std::optional(*next);
}

void EventBanner::CheckRank(const LeaderboardEvent& event) {
    if (!IsAhead(event) || EventTimes::Until(event.expireDate) >= kCongratulationWindow) return;
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    const std::string key = CongratulatedKey(session.Current->playerId, event);
    // He hears of a round once, and only once he has scored in it: to have joined is not to have won.
    if (Service<Preferences>().HasKey(key)) return;
    // Everything is captured by value because the reply comes after CheckRank has returned. The
    // key is tested again since another reply may have set it in the meantime.
    const auto check = [event, key, player = session.Current->playerId](const online::LeaderboardResult& top) {
        if (!HasWon(top, player) || Service<Preferences>().HasKey(key)) return;
        Service<Preferences>().SetInt(key, 1);
        Congratulate(event);
    };
    session.GetLeadeboard(event.leaderboardName, {this, check}, {}, kWinners);
}

void EventBanner::Congratulate(const LeaderboardEvent& event) {
    const std::string description =
        ReplaceAll(Term("CongratsEventDesc"), "{0}", device::FormatLocalTime(event.expireDate));
    // The callback holds its own copy of the event, and the address is read when the choice is
    // taken, not when the pop-up is built.
    const Callback<> write(Lifetime::Forever(), [event] { SendEmail(event, Service<MakerContact>().email); });
    PopUpManager::Instance()->PushNewPopUp({.Type = PopUpType::PlayWithStars,
                                            .Title = ReplaceAll(Term("CongratsEventTitle"), "{0}", event.name),
                                            .Description = ReplaceAll(description, "{1}", event.player),
                                            .Logic = {.FirstChoiceAction = write},
                                            .Subject = event});
}

void EventBanner::SendEmail(const LeaderboardEvent& l, const std::string& email) {
    const std::string& name = PlayFabAuthManager::Instance()->Current->displayName;
    // The event as the player knows it: its board's name is ours.
    const std::string body = name + " want to join the " + l.name + " event with " + l.player + "!";
    // Subject and body are encoded because a raw "&" in an event's name would end the field early.
    const bool opened = Service<device::AddressOpener>().Open(
        "mailto:" + email + "?subject=" + PercentEncode(l.player + " Leaderboard!") + "&body=" + PercentEncode(body));
    // The mail program may not open, or be missing, so the address is given in words either way.
    const std::string notice = opened ? "If no mail opened, write to {0} to claim your place."
                                      : "There is no mail program here. Write to {0} to claim your place.";
    GameEventsManager::Instance()->OnShowMessage(ReplaceAll(Term(notice), "{0}", email));
}

void EventBanner::Update() {
    titlestars->SetText(leadEvent ? leadEvent->player + " - " + leadEvent->name : "No live events ahead!");
    // Hides the whole panel, so the text of an earlier countdown may stay in it unseen.
    timestars->Object().Parent()->SetActive(leadEvent.has_value());
    if (leadEvent) timestars->SetText(EventTimes::BannerCountdown(EventTimes::Until(leadEvent->expireDate)));
}

}  // namespace vandoria
