/*
 * Shows a footballer's card and works out whether it can be upgraded. Show takes the selection,
 * TakeInformations fills in the name, role, stats, level and cost, and ApplyPageState paints the
 * state that DeterminePageState finds. That state rests on the copies and the cost that
 * TakeInformations stores, so the card has to be taken in first. Name, look and stat data come
 * from the card on show, but level, copies and cost come from the one that Grown returns.
 * SelectSoccer puts the card on show into the roster.
 */
#include "progression/upgrade/SoccerInfoPage.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/text/Text.h"
#include "progression/currency/MultipleCurrencyUIComponent.h"
#include "progression/currency/SingleCurrencyUIComponent.h"
#include "progression/roster/TeamRosterPage.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

// Matched by index with the stats of CardRules and with both lists of stat elements, so the order
// matters.
constexpr std::array kStatNames{"Speed", "Shoot", "Dribling", "Tackling", "Keeping"};

}  // namespace

void SoccerInfoPage::Show() {
    // A copy, so that a change to the shared selection while Page::Show runs has no effect here.
    const CardSelection selection = Static<CardSelection>();
    recordTeamElement = selection.CurrentTeamElement;
    Page::Show();
    if (const CardPtr& chosen = selection.CurrentTeamElementCard) {
        // The page opens on the footballer's own card even if a look was chosen. The chosen look
        // is still passed to ListSkins, which makes sure that it is offered.
        const CardPtr base = chosen->basePlayer();
        TakeInformations(base ? base : chosen);
        ListSkins(SoccerCardToShow, chosen);
    }
    CloseSecondaryLayout();
    ApplyPageState(DeterminePageState());
    TeamRosterUIElement::ResetPlayerSelection();
}

void SoccerInfoPage::Hide() {
    Page::Hide();
    animPowerUp->SetActive(false);
}

void SoccerInfoPage::Update() {
    if (Service<Keyboard>().DevelopmentKeyWentDown("space")) ApplyPageState(DeterminePageState());
}

void SoccerInfoPage::ListSkins(const CardPtr& card, const CardPtr& chosen) {
    Cards looks{card};
    looks.insert(looks.end(), card->skins.begin(), card->skins.end());
    // A footballer who is not owned lists no skins, though the player came here by one.
    if (!FindCard(looks, chosen->catalogItem.ItemId)) looks.push_back(chosen);
    // The buttons of the card shown before go first, or its looks would stay in the list.
    containerSkins->DestroyChildren();
    for (const CardPtr& look : looks) skinButton.Instantiate(containerSkins.Get()).SetupSkinShow(look, *this);
}

void SoccerInfoPage::TakeInformations(const CardPtr& card) {
    if (!card) return;
    // Stored before anything is shown, because Grown, and through it ShownLevel and ShowCost,
    // starts from this member. A null card leaves the page as it was.
    SoccerCardToShow = card;
    Informations = SoccerInformations::Parse(card->catalogItem.CustomData);
    for (const Layout& layout : {first, secondary}) {
        ShowText(layout.SoccerNameText, SoccerInformations::NameReturn(card->catalogItem.DisplayName));
        ShowRole(Informations, layout.SoccerTypeText, layout.SoccerTypeImage, SoccerTypeColors);
        Dress(layout.SoccerGFX, Informations);
    }
    const int level = ShownLevel();
    ShowStats(level);
    const CardPtr grown = Grown();
    // Without a card to upgrade, or with an unreadable count, there are 0 copies. A level that has
    // no number of copies needed gets the default.
    CardXPValues = {grown ? CardRules::CopiesOf(*grown).value_or(0) : 0,
                    CardRules::CopiesNeeded(level).value_or(CardRules::kDefaultCopiesNeeded)};
    ShowLevel(level, CardXPValues);
    ShowCost(level);
}

CardPtr SoccerInfoPage::Grown() const {
    return SoccerCardToShow && SoccerCardToShow->IsNft ? SoccerCardToShow->basePlayer() : SoccerCardToShow;
}

int SoccerInfoPage::ShownLevel() const {
    const CardPtr grown = Grown();
    // A look whose footballer is not owned is shown at level 1 as well, but nothing is logged for
    // it.
    if (!grown) return 1;
    const std::optional<int> level = CardRules::ReadLevel(*grown);
    if (!level) LogUnreadableLevel(*grown, "ShownLevel");
    return level.value_or(1);
}

void SoccerInfoPage::LogUnreadableLevel(const CardInfo& card, std::string_view step) const {
    LogFailure("the level of " + card.catalogItem.ItemId + " is not a number", "", step);
}

void SoccerInfoPage::ShowStats(int level) {
    const CardRules::Stats current = CardRules::StatsAt(Informations, level);
    const CardRules::Stats next = CardRules::StatsAfterUpgrade(Informations, level);
    // The first list sets the present value against the upper bound, the preview sets the value
    // after an upgrade against the present one. The preview list must be as long as the number of
    // stats shown, since `at` throws beyond its end.
    for (size_t i = 0; i < std::min(SoccerStatsUI.size(), current.size()); ++i) {
        SoccerStatsUI[i]->RefreshStats(kStatNames[i], {current[i], CardRules::StatBound()});
        SoccerStatsUIUpgradePreview.at(i)->RefreshStats(kStatNames[i], {next[i], current[i]});
    }
}

void SoccerInfoPage::ShowLevel(int level, std::pair<int, int> values) {
    SoccerLevelStatsUI->RefreshStats("Level " + std::to_string(level), values);
    ShowText(levelText, Term("Level") + " " + std::to_string(level));
}

void SoccerInfoPage::ShowCost(int level) {
    const CardPtr grown = Grown();
    const std::optional<int> rarity = grown ? CardRules::RarityOf(grown->catalogItem) : std::nullopt;
    if (rarity) Log::Info("rarity {}", *rarity);
    CardCostValue = CardRules::UpgradeCost(rarity, level);
    for (const Layout& layout : {first, secondary}) {
        // Without a cost the text is blank in both layouts, and TryOpenSecondaryLayout refuses to
        // open.
        ShowText(layout.upgradeCostText, CardCostValue ? std::to_string(*CardCostValue) : "");
    }
}

SoccerInfoPageState SoccerInfoPage::DeterminePageState() const {
    // The balance is the one that the coin counter holds. Without a counter it is taken as 0, and
    // so is a missing cost.
    const Ref<SingleCurrencyUIComponent> coins = MultipleCurrencyUIComponent::Counter(CurrencyType::COIN);
    return CardRules::UpgradeState(CardXPValues.first, CardXPValues.second, coins ? coins->CurrentCurrencyValue : 0,
                                   CardCostValue.value_or(0));
}

void SoccerInfoPage::ApplyPageState(SoccerInfoPageState state) {
    currentState = state;
    // Copies alone decide the colour of the bar and the button. A lack of coins shows in the cost
    // text.
    const bool hasCopies = CardRules::HasEnoughCopies(state);
    Paint(xpBarImage, hasCopies ? greenColor : yellowColor);
    for (const Layout& layout : {first, secondary}) {
        Paint(layout.upgradeButtonGFX, hasCopies ? greenColor : blueColor);
        Paint(layout.upgradeCostText, state == SoccerInfoPageState::NeedJustCoins ? orangeColor : kWhite);
    }
}

void SoccerInfoPage::SelectSoccer() {
    const std::optional<int> role = CardRules::RoleOf(Informations);
    // The card on show must itself be owned here, whereas an upgrade asks this of the card that
    // Grown returns.
    if (!IsOwned() || !role) return;
    GlobalGameManager::Instance()->currentTeamRoster.Field(*role, SoccerCardToShow, true,
                                                           {this, [this] { Log("Team roster Updated!"); }},
                                                           {this, [this] { LogError("something went wrong! "); }});
    // If the page was opened for a roster element, that one is marked. Otherwise the roster page
    // is asked for the role's element, and it is found even while it is inactive.
    if (recordTeamElement) {
        recordTeamElement->SetAsUpdated();
    } else if (TeamRosterPage* const roster = FindByType<TeamRosterPage>(Inactive::Include)) {
        roster->GetTeamUIElementByRole(*role);
    }
    // Does not wait for the roster's reply, as both callbacks just write to the log.
    ShowPage("TeamRosterPage");
}

void SkinButton::SetupSkinShow(CardPtr card, SoccerInfoPage& page) {
    parentpage = page;
    skininfo = std::move(card);
    // Uses the member, as `card` has been moved from.
    image->Show(skininfo);
}

}  // namespace vandoria
