#pragma once

#include <deque>

#include "backend/economy/LootBoxesType.h"
#include "platform/engine/scene/Template.h"
#include "progression/cards/widgets/CurrencyFigure.h"
#include "progression/cards/widgets/EnergyCard.h"
#include "shell/pages/Page.h"

namespace vandoria {

namespace online {
struct OpenedLootBox;
}

struct LootBoxPreset {
    TexturePtr LootBoxImage;
    /// The two halves that fly apart.
    TexturePtr lid;
    TexturePtr base;
};

/// What one box gave.
struct LootBoxContainedInfo {
    /// Copies for a card that the player owns; `card` has them already.
    struct Experience {
        CardPtr card;
        int energyAtStart = 0;
        int energyToAdd = 0;
    };

    /// Passes over cards that the session does not know.
    static LootBoxContainedInfo From(const online::OpenedLootBox& reply);
    int ItemCount() const;

    int grantedCoins = 0;
    int grantedGems = 0;
    Cards newCards;
    std::vector<Experience> experienceCards;
};

/// Opens the player's boxes one after another, reveals what each holds item by item, and leaves when none is left.
class LootBoxPage : public Page {
public:
    /// The widgets that reveal coins, or gems.
    struct Purse {
        Ref<SceneObject> panel;
        /// Its children are five piles, smallest first.
        Ref<SceneObject> container;
        Ref<Text> toAdd;
    };

    void Show() override;
    /// Goes to the dashboard when there is no page to go back to.
    void ShowPreviousPage() override;

    void OpenNextLootBox();
    /// Tells that the box has burst, so that the reveal starts without a tap.
    void OpenNext() { opennext = true; }
    void OnTap() { tapped = true; }

    /// By tier. Boxes of a tier without a picture are never opened.
    std::vector<LootBoxPreset> presets;
    Ref<Text> lootBoxesCounterText, lootBoxesLabelText, openlootBoxText;
    Ref<Image> lootBoxImage, lidImage, baseImage;
    Ref<SceneObject> closedLootBoxPanel, bglootbox, emptyPicture, openedLootBoxPanel, backButton;
    /// Takes the taps of an opening.
    Ref<SceneObject> tapArea;

    Purse coins, gems;
    Ref<SceneObject> CardPanel, EnergyPanel;
    Ref<FigureCard> cardFi;
    /// Covers a new footballer for a moment.
    Ref<Graphic> hideCharMat;
    Ref<EnergyCard> cardEn;
    Ref<Text> EnergyToAdd;

    Ref<SceneObject> recapLootBoxPanel, recapContainer, recapContainer2Row;
    Template<FigureCard> cardRecap;
    Template<EnergyCard> energyRecap;
    Template<CurrencyFigure> coinRecap, gemsRecap;

    std::string openLootboxSND, transitionSND, coinSND, powerUpSND;

private:
    void OnDisable() override;
    void Update() override;

    void FindLootBoxes();
    void AddedNewLootBox(int tier);
    void ShowNextClosedLootBox();
    void ShowCounter(std::string label, int amount);
    void CountDownItem();
    /// Hides the other panels. With none it hides them all.
    void ShowPanel(const Ref<SceneObject>& panel);
    void PlaySound(const std::string& event);
    void SetCover(float alpha);
    Until Tap();

    Task Open(LootBoxesType tier);
    /// Leaves `latestlootboxInfo` empty when it fails.
    Task UseLootbox(LootBoxesType tier);
    void OnOpeningFailed();
    Task RevealCurrency(Purse purse, int amount, std::array<int, 4> steps, float pause);
    Task RevealNewCard(CardPtr card);
    Task RevealExperience(LootBoxContainedInfo::Experience gain);
    Task AwaitTapAfterChime();

    Task Recap(LootBoxContainedInfo box);
    template <class T>
    T& AddToRecap(const Template<T>& recipe);
    void DestroyRecap();

    std::deque<LootBoxesType> LootBoxesQueue;
    std::optional<LootBoxContainedInfo> latestlootboxInfo;
    std::vector<Ref<SceneObject>> recapItems;
    TaskHandle opening;
    TaskHandle recap;
    int remaining = 0;
    bool opennext = false;
    bool tapped = false;
    /// A new card was revealed since the page was enabled.
    bool shouldRefresh = false;
    double lastTimeCooldown = 0;
};

}  // namespace vandoria
