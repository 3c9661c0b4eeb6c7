/*
 * Fills the page on each enabling with a tile for every owned card, the role filter and the slots
 * of the current team. Tiles are kept by role, and filtering only switches them on and off. The
 * global game state owns the team and its roster; the page copies both on opening and compares
 * against that copy when a team change comes back. While `isftue` is set, the team cannot be
 * switched.
 */
#include "progression/roster/TeamRosterPage.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Toggle.h"
#include "progression/upgrade/FirstUpgradeHint.h"
#include "shell/hints/FTUEManager.h"
#include "shell/state/GlobalGameManager.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr std::array kCategoryTerms{"goalkeeper", "defender", "middlefield", "Sniper"};

GlobalGameManager& Game() {
    return *GlobalGameManager::Instance();
}

const vandoria::Cards& OwnedCards() {
    return PlayFabAuthManager::Instance()->InventoryCards();
}

// The ordinary inventory is searched first, and the collectibles only for an instance of the
// collectible class. The result is null when the card is not found.
CardPtr OwnedCardOf(const ItemInstance& instance) {
    const CardPtr card = FindCard(OwnedCards(), instance.ItemId);
    if (card || instance.ItemClass != online::kCollectibleClass) return card;
    return FindCard(PlayFabAuthManager::Instance()->NFTInventoryCards(), instance.ItemId);
}

std::string IdOf(const std::optional<CatalogItem>& member) {
    return member ? member->ItemId : "";
}

}  // namespace

void TeamRosterPage::OnEnable() {
    using Self = TeamRosterPage;
    // The order matters: the old tiles go before new ones are built, and RestoreCategory needs the
    // new tiles in place to show one role of them.
    const std::pair<const char*, void (Self::*)()> steps[] = {
        {"DestroyAllCachedCards", &Self::DestroyAllCachedCards},
        {"GetAllCardsFromInventory", &Self::GetAllCardsFromInventory},
        {"RestoreCategory", &Self::RestoreCategory},
        {"NoteTeam", &Self::NoteTeam},
        {"ShowTeam", &Self::ShowTeam}};
    for (const auto& [name, step] : steps) GuardStep(name, [&] { (this->*step)(); });
    Run(CheckHint());
}

void TeamRosterPage::DestroyAllCachedCards() {
    // The map is emptied first, so it no longer holds the tiles while they are being destroyed.
    for (const auto& [role, tiles] : std::exchange(Cards, {})) {
        for (const Ref<CardUIElement>& tile : tiles) tile->Object().Destroy();
    }
}

void TeamRosterPage::GetAllCardsFromInventory() {
    for (const CardPtr& card : OwnedCards()) {
        CardUIElement& tile = *CardTile::InstantiateCardUIElement(cardTile, cardsContainer.Get(), card);
        const int role = static_cast<int>(tile.CardType());
        tile.Object().SetActive(role == currentCardType);
        Cards[role].push_back(tile);
    }
    // Done after the loop, because the index must count all the new tiles.
    for (const Ref<SceneObject>& placeholder : {emptyCardElement, emptyCardElement2}) {
        placeholder->SetSiblingIndex(static_cast<int>(cardsContainer->Children().size()));
    }
}

void TeamRosterPage::RestoreCategory() {
    Toggle& toggle = currentCategoryToggle ? *currentCategoryToggle : *CategoryToggles.front();
    toggle.SetOnWithoutNotify(true);
    // The handler is called by hand, so the category is applied even when this toggle was already
    // on.
    toggle.onValueChanged(true);
}

void TeamRosterPage::FilterCardsByFilter(int typeIndex) {
    currentCategoryToggle = CategoryToggles.at(typeIndex);
    // Hiding must come before showing. If role 2 is chosen while 2 is current, its tiles are
    // hidden and shown again; the other way round they would end up hidden.
    EnableDisableCardType(currentCardType, false);
    EnableDisableCardType(typeIndex, true);
    currentCardType = typeIndex;
    ShowText(soccerTypeShortText, CardRules::RoleCode(typeIndex));
    ShowText(soccerTypeLongText, Term(kCategoryTerms[typeIndex]));
    Paint(selectedTypeImage, soccerTypeColors[typeIndex]);
}

void TeamRosterPage::EnableDisableCardType(int role, bool wantToEnable) {
    for (const Ref<CardUIElement>& tile : Cards[role]) tile->Object().SetActive(wantToEnable);
}

void TeamRosterPage::TakeCurrentPlayerTeamRosterInfos() {
    const TeamRoster::Instances& roster = Game().currentTeamRoster.itemInstances;
    // The position in the roster is the role. The shorter of the two lists sets the limit, and an
    // empty place is skipped.
    for (size_t role = 0; role < std::min(roster.size(), teamRosterSoccers.size()); ++role) {
        if (roster[role]) teamRosterSoccers[role]->TakeInformations(OwnedCardOf(*roster[role]));
    }
}

void TeamRosterPage::NoteTeam() {
    LatestTeam = Game().team.selectedTeam;
    latestRoster = Game().currentTeamRoster.teamMembers();
}

void TeamRosterPage::ShowTeam() {
    if (const TeamPtr& team = Game().selectedTeam()) {
        ShowText(teamNameText, team->name);
        teamLogoFitter->ChangeTexture(team->Flag());
    }
    TakeCurrentPlayerTeamRosterInfos();
}

void TeamRosterPage::SwitchTeam(int verse) {
    if (!isftue) Game().ChangeTeam(verse, {this, &TeamRosterPage::RefreshTeam}, true);
}

void TeamRosterPage::RefreshTeam() {
    // Members are compared in order by item id, where an empty place counts as "", so two empty
    // places are equal.
    const bool changed = !std::ranges::equal(latestRoster, Game().currentTeamRoster.teamMembers(), {}, IdOf, IdOf);
    // The last valid team is asked for in one case: the selection is the one from opening, but its
    // members differ. With LatestTeam 1, a selection of 2 is simply shown, and so is 1 with the
    // same members.
    if (Game().team.selectedTeam != LatestTeam || !changed) return ShowTeam();
    Game().SelectLastValidTeam(LatestTeam, latestRoster, {this, &TeamRosterPage::ShowTeam});
}

void TeamRosterPage::SaveRosterAndTeam() {
    Game().ChangeTeam(0);
    PlayFabUserData* const data = PlayFabAuthManager::Instance()->UserData.get();
    if (!data) return;
    data->SubmitUserTeam(
        {this, [this] { Log("[Team] submitted successfully!"); }},
        {this, [this](const BackendError& error) { Log("[Team] submitted with error " + error.message); }});
}

void TeamRosterPage::SaveCurrentRoster() {
    TeamRoster& roster = Game().currentTeamRoster;
    roster.UpdateTeam(roster.itemInstances, true);
}

void TeamRosterPage::UpdateRoster(const CardPtr& cardInfo, const SoccerInformations& soccerInfo) {
    const std::optional<int> role = CardRules::RoleOf(soccerInfo);
    if (!role) return;
    teamRosterSoccers[*role]->TakeInformations(cardInfo);
    Game().currentTeamRoster.Field(*role, cardInfo, false);
}

void TeamRosterPage::GetTeamUIElementByRole(int role) {
    teamRosterSoccers.at(role)->SetAsUpdated();
}

Task TeamRosterPage::CheckHint() {
    // The inventory may still be empty when the page opens, so the hint waits for the first card.
    co_await Until([] { return !OwnedCards().empty(); });
    isftue = false;
    OfferFirstUpgradeHint(firstUpgradeFTUE);
}

void TeamRosterPage::TriggerUpgrade() {
    isftue = false;
    const auto ready = std::ranges::find_if(
        OwnedCards(), [](const CardPtr& card) { return CardRules::IsReadyForFirstUpgrade(*card); });
    if (ready == OwnedCards().end()) return;
    for (const Ref<TeamRosterUIElement>& slot : teamRosterSoccers) {
        // Slots are matched by item id, and empty ones are passed over. `isftue` is set only on a
        // match, so a ready card outside the team leaves switching allowed.
        if (!slot->CardInfo || slot->CardInfo->catalogItem.ItemId != (*ready)->catalogItem.ItemId) continue;
        isftue = true;
        firstUpgradeFTUE.targetGlove = slot->ftuehand;
        firstUpgradeFTUE.targetText = slot->ftuemessage;
        FTUEManager::Instance()->ShowFTUE(firstUpgradeFTUE);
    }
}

}  // namespace vandoria
