/*
 * Fetches the events, builds a row for each, and leads the player through joining one. A row's
 * click reaches Join, which chooses the next step by the player's status. A subscription that
 * succeeds brings a new list, which rebuilds the rows before the board opens. Consent to sharing
 * reloads the list instead and enters Join again with the fresh status.
 */
#include "progression/events/PlayWithStarsPage.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/ui/layout/Group.h"
#include "progression/events/LeaderboardSubscriptionItem.h"
#include "progression/events/PSWLeaderboardPage.h"
#include "shell/consent/ContactMailPage.h"
#include "shell/consent/TeamConsentPage.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {

using online::LeaderboardEvent;
using enum online::LeaderboardEventStatus;

void PlayWithStarsPage::Show() {
    Page::Show();
    RefreshList();
}

void PlayWithStarsPage::Reload(Callback<const Events&> then) {
    if (firstTime) ClearRows();
    SetLoading(false);
    vandoria::Log::Info("Getting play with stars leaderboards...");
    PlayFabAuthManager::Instance()->GetAllLeaderboards({this, [this, then](const Events& events) {
                                                            // The rows are rebuilt before `then` runs, so a step
                                                            // it starts finds the list current.
                                                            RefreshList(events);
                                                            then(events);
                                                        }});
}

void PlayWithStarsPage::RefreshList(Events leaderboardsAfterUpdate) {
    ClearRows();
    // The latest start comes first, and events with equal times keep the reply's order. The list
    // is taken by value, so sorting leaves the caller's untouched.
    std::ranges::stable_sort(leaderboardsAfterUpdate, std::greater(), &LeaderboardEvent::expireDate);
    for (const LeaderboardEvent& event : leaderboardsAfterUpdate) {
        items.emplace_back(rowTemplate.Instantiate(container.Get()))->Setup(event, *this);
    }
    emptyState->SetActive(items.empty());
    SetLoading(false);
    firstTime = false;
}

void PlayWithStarsPage::ClearRows() {
    // The exchange empties `items` before the first row is destroyed, so the member never holds a
    // row that is gone.
    for (const Ref<LeaderboardSubscriptionItem>& item : std::exchange(items, {})) item->Object().Destroy();
}

void PlayWithStarsPage::SetLoading(bool loading) {
    constexpr float kDimmed = 0.2f;
    layoutGroupCanvasGroup->alpha = loading ? kDimmed : 1;
    loadingText->SetActive(loading);
}

void PlayWithStarsPage::Join(const LeaderboardEvent& event, TexturePtr logo) {
    switch (event.playerStatus) {
        case notSubscribed:
            vandoria::Log::Info("Subscribing manually");
            SetLoading(false);
            return Subscribe(event);
        case needToVerifyEmail: return AskForEmail(event);
        case tagNotAccepted:
            vandoria::Log::Info("Subscribing using tag");
            // Only the id is kept for later: the status in this event is out of date once the
            // player has consented.
            return PopUpManager::Instance()->ShowTeamPopUP(
                event.name, std::move(logo), {this, [this, id = event.subscriptionID] { ShareWithPartner(id); }});
        case needToAsk: TeamConsentPage::teamTag = event.name; return ShowPage("DateOfBirthPage");
        case manuallySubscribed:
        // He is in already, so there is no step left to take.
        case subscribedUsingTag: return;
    }
}

void PlayWithStarsPage::Subscribe(const LeaderboardEvent& event) {
    // The event is captured by value, since RefreshList destroys the rows, and one of them may own
    // the event passed in. The mail pop-up is closed here because Subscribe may have been reached
    // through it.
    const auto joined = [this, event](const Events& events) {
        subscriptionmailpopup->SetActive(false);
        RefreshList(events);
        OpenLeaderboard(event);
    };
    const auto failed = [this](const std::string& message) {
        // Reads the list again, so that the rows show the status the backend now holds.
        RefreshList();
        vandoria::Log::Info("Error while subscribing: {}", message);
    };
    PlayFabAuthManager::Instance()->SubscribeToLeaderboard(event.subscriptionID, {this, joined}, {this, failed});
}

void PlayWithStarsPage::AskForEmail(const LeaderboardEvent& event) {
    vandoria::Log::Info("Firstly show email popup");
    // Set before the pop-up appears, so that it is in place when the player answers. It replaces
    // the callback of any event asked about earlier.
    ContactMailPage::onSucces = {this, [this, event] { Subscribe(event); }};
    subscriptionmailpopup->SetActive(true);
}

void PlayWithStarsPage::ShareWithPartner(const std::string& subscriptionID) {
    if (const Ref<DefaultPopUp> popUp = PopUpManager::Instance()->CurrentPopUp) popUp->CloseThisPopUp();
    SetLoading(true);
    const Callback<const Events&> resume(this,
                                         [=, this](const Events& events) { ResumeJoining(subscriptionID, events); });
    PlayFabAuthManager::Instance()->UpdateUserDataShareWithTolvaring({this, [=, this] { Reload(resume); }},
                                                                     {this, [this] { RefreshList(); }});
}

void PlayWithStarsPage::ResumeJoining(const std::string& subscriptionID, const Events& events) {
    const auto event = std::ranges::find(events, subscriptionID, &LeaderboardEvent::subscriptionID);
    // A status still at tagNotAccepted would open the same pop-up again, so joining stops there.
    // As only that case uses the logo, an empty one will do.
    if (event != events.end() && event->playerStatus != tagNotAccepted) Join(*event, {});
}

void PlayWithStarsPage::OpenLeaderboard(const LeaderboardEvent& event) {
    // The page reads this event in its Show, so it has to be stored before the page opens.
    PSWLeaderboardPage::eventLeaderboard() = event;
    ShowPage("PWSLeaderboardPage");
}

}  // namespace vandoria
