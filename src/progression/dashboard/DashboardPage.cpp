/*
 * Brings the hub up to date each time it is shown and passes its buttons on to matches, streaming
 * and other pages. Show runs through events, stream camera, feature buttons, hints, invites and
 * prestige, and ends with the team. Before that last step it notes the selected team and line-up,
 * which SwitchTeam later compares with and restores. UpdateTeam draws name, flag and figures from
 * the global game state, so that state has to be changed before it is called.
 */
#include "progression/dashboard/DashboardPage.h"

#include "backend/cards/SoccerInformations.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/appearance/Customizer.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Guard.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "progression/cards/widgets/CardDisplay.h"
#include "progression/events/EventBanner.h"
#include "progression/events/PlayWithStarsPage.h"
#include "progression/leaderboards/LeaderboardPage.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {
namespace {

constexpr double kInvitesInterval = 3;

// Sets both states together, so a button that is not offered is neither visible nor pressable.
void Offer(ButtonExt& button, bool offered) {
    button.SetInteractable(offered);
    button.Object().SetActive(offered);
}

/// The catalogue item of the owned card or collectible that `instance` is.
std::optional<CatalogItem> ItemOf(const std::optional<ItemInstance>& instance) {
    // The item class decides which of the two collections is searched. An instance of another
    // class, or one that is not found there, gives no item.
    if (!instance) return {};
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    CardPtr card;
    if (instance->ItemClass == online::kCollectibleClass)
        card = FindCard(session.NFTInventoryCards(), instance->ItemId);
    if (instance->ItemClass == online::kCardClass) card = FindCard(session.InventoryCards(), instance->ItemId);
    return card ? std::optional(card->catalogItem) : std::nullopt;
}

// Lets teams be compared by id without a test for a missing one at each place.
std::string TeamIdOf(const TeamPtr& team) {
    return team ? team->Team.ItemId : "";
}

}  // namespace

void DashboardPage::OnEnable() {
    // The search includes inactive objects, as the events page need not be open while the
    // dashboard is.
    if (PlayWithStarsPage* const events = FindByType<PlayWithStarsPage>(Inactive::Include)) events->RefreshList();
}

void DashboardPage::Show() {
    Page::Show();
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    if (!session.LootBoxes().empty()) Log("Lootboxes on stack!");
    RequestEvents();
    Log("[Dashboard]SoraCheck");
    ShowStreamerCam();
    Log("[Dashboard]FeatureButtons");
    ShowFeatureButtons();
    displayname->SetText(session.Current ? session.Current->displayName : "");

    Log("ftue");
    GuardStep("OfferUpgradeHint", [this] { OfferUpgradeHint(); });
    OfferMatchAndPrizeHints();
    Log("start checking invites!");
    Run(CheckInvites());
    Log("[Dashboard]Prestige");
    GetPrestige();
    Log("[Dashboard]Team");
    GlobalGameManager& game = *GlobalGameManager::Instance();
    // Taken on every Show, so a team or line-up changed on another page becomes the one that
    // SwitchTeam returns to.
    shownTeam = TeamIdOf(game.selectedTeam());
    shownRoster = game.currentTeamRoster.itemInstances;
    UpdateTeam();
}

void DashboardPage::RequestEvents() {
    // A standard exception thrown by the request ends here, so that Show still goes on to the
    // buttons, hints and team.
    try {
        eventBanner->RequestEvents();
    } catch (const std::exception&) {
        CountException();
        LogError("Leaderboard events could not be loaded!");
    }
}

void DashboardPage::ShowStreamerCam() {
    const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
    if (!media || !media->isStreaming) return;
    Log("is streaming true show streamer cam");
    media->ShowStreamerCam(true, false);
}

// The streaming and friends buttons depend on the media manager's existence, the shop and event
// buttons on the session. Both are read anew at each Show, so a change between visits takes effect
// then.
void DashboardPage::ShowFeatureButtons() {
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    const bool hasMedia = SoraManagerV2::Exist();
    for (const auto* buttons : {&streamingButtons, &streamingVipButtons, &playWithFriendsButtons}) {
        for (const Ref<ButtonExt>& button : *buttons) {
            Log("stream button is " + button->Name());
            Offer(*button, hasMedia);
        }
    }
    for (const Ref<ButtonExt>& button : shopButtons) {
        Log("shop button is " + button->Name());
        Offer(*button, session.HasShop());
    }
    Log(playWithStars ? "play with stars assigned" : "play with stars not assigned");
    if (playWithStars) Offer(*playWithStars, session.HasEvents());
    eventBanner->Object().SetActive(session.HasEvents());
}

Task DashboardPage::CheckInvites() {
    // The container is tested before each round, so the loop ends once the reference is empty, and
    // never starts without one.
    while (friendRequestsCounterContainer) {
        const Ref<PlayFabAuthManager> session = PlayFabAuthManager::IfExists();
        // A session or user data that is not there yet counts as zero requests, which hides the
        // counter until a later round.
        const size_t requests = session && session->UserData ? session->UserData->FriendRequests.size() : 0;
        friendRequestsCounterContainer->SetActive(requests > 0);
        friendRequestsCounterText->SetText(requests > 0 ? std::to_string(requests) : "");
        co_await Seconds(kInvitesInterval);
    }
}

void DashboardPage::OnRetrieved(TexturePtr texture) {
    imageProfile->texture = std::move(texture);
}

void DashboardPage::SwitchTeam(int verse) {
    GlobalGameManager& game = *GlobalGameManager::Instance();
    game.ChangeTeam(verse, {}, true, false);
    // The roster follows the team. The team that the page came with keeps the line-up that the player chose for it,
    // which is the only one when he owns one team.
    const bool back = TeamIdOf(game.selectedTeam()) == shownTeam && shownRoster.size() == TeamRoster::kSize;
    // With teams A, B and C and a page that came with A, a step to B draws B at once. The step
    // back to A first selects the noted line-up again, and UpdateTeam runs as the callback of
    // that. An incomplete noted line-up is not restored.
    if (!back) return UpdateTeam();
    game.SelectLastValidTeam(game.team.selectedTeam, shownRoster, {this, &DashboardPage::UpdateTeam});
}

void DashboardPage::UpdateTeam() {
    GlobalGameManager& game = *GlobalGameManager::Instance();
    teamname->SetText(game.selectedTeam() ? game.selectedTeam()->name : "");
    // Stops the wait of the previous call, so that repeated team changes do not pile up waiting
    // tasks.
    flagCO.Stop();
    if (flag) flagCO = Run(WaitTillFlag());

    const TeamRoster::Instances& instances = game.currentTeamRoster.itemInstances;
    // With too few instances the figures keep their present look; name and flag are already
    // updated by then.
    if (instances.size() < TeamRoster::kSize) return;
    const Members members = game.currentTeamRoster.teamMembers();
    for (size_t i = 0; i < std::min(members.size(), teamVis.size()); ++i) {
        // The roster's own item comes first, and the inventory is searched only for a position
        // where it has none. If that fails too, the figure is left as it is.
        const std::optional<CatalogItem> card = members[i] ? members[i] : ItemOf(instances[i]);
        if (card)
            Guard("a figure of the dashboard", [&] { Dress(teamVis[i], SoccerInformations::Parse(card->CustomData)); });
    }
}

/// A flag that never comes leaves the plain crest in its place.
Task DashboardPage::WaitTillFlag() {
    // Asks for the selected team anew on each call instead of holding on to one, so the flag that
    // is set belongs to the team selected at that moment.
    const auto selected = [] { return GlobalGameManager::Instance()->selectedTeam(); };
    co_await Until([selected] { return selected() && selected()->FlagSettled(); });
    flag->texture = selected()->Flag();
}

void DashboardPage::OnQuickMatch() {
    MatchStarters::PlayQuickMatch();
    ShowPage("WaitMatchPage");
}

void DashboardPage::OnPlayButton() {
    ShowPage("WaitMatchPage");
    MatchStarters::PlayOpenMatch();
}

void DashboardPage::StartStreamVip() {
    const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
    if (!media) return;
    const PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    // The display name makes the channel the player's own: for the name Ana it is "vip-Ana".
    media->StartStreamVip("vip-" + (session.Current ? session.Current->displayName : std::string()));
}

void DashboardPage::OnPlayTutorial() {
    MatchStarters::PlayTutorial();
}

void DashboardPage::OnTrainButton() {
    // Cleared before the tutorial is entered, so that no rematch value is carried into it.
    PunManager::Instance()->ClearRematchValue();
    MatchStarters::EnterTutorial();
}

void DashboardPage::OnTrainPressed() {
    ExtSceneManager::Instance()->LoadSceneAsync("Game", 0, LoadMode::Single, false);
}

void DashboardPage::OnStartMatch() {
    PunManager::Instance()->OnStartClicked();
}

void DashboardPage::OnLeaderboard() {
    // Reset before the page is shown, so that a value set for an earlier visit does not reach this
    // one.
    LeaderboardPage::Next() = {};
    ShowPage("LeaderboardPage");
}

}  // namespace vandoria
