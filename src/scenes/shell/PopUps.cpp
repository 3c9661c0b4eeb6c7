/*
 * Builds the pop-up manager and hands it a preset for each kind: a type, a name and a function
 * that builds the pop-up on a scene object. Making the presets draws nothing; a builder works only
 * when it is called. Most kinds differ in their Look alone and share the builder from Standard,
 * while two have their own. Each builder calls AddPanel first and AddTextsAndButtons last, so a
 * picture added between them comes before the texts in the column.
 */
#include "scenes/shell/PopUps.h"

#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/popups/LeaderboardInformationPopup.h"
#include "shell/popups/PopUpManager.h"
#include "shell/popups/TeamConsentPopup.h"
#include "shell/sound/SoundEmitter.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

/// How one kind looks. The labels are in English, and a button without one is left out.
struct Look {
    // Initialisers that name their fields must keep to the order of these members. Only Standard
    // reads this field, so the two kinds with their own builders leave it empty.
    std::string art;
    std::string firstChoice;
    std::string secondChoice;
    /// There is no way past it but its first choice, and that does not close it unless its action does.
    bool binding = false;
    /// It says that the game is waiting for something, which will close it.
    bool waits = false;
    // A builder keeps this pointer and not a copy of the text, so it must point to something that
    // lasts, such as the constants in Sounds.
    const char* sound = Sounds::kPopUp;
};

/// The dimmed screen and the panel, whose top is left for a picture. Returns the panel.
Piece<Shape> AddPanel(const Piece<DefaultPopUp>& popUp, const Look& look) {
    popUp.And<SoundEmitter>(look.sound, true).Dimmer();
    const Piece<Shape> panel = popUp.Panel().Width(1080).At(Anchor::kCentre).And<Entrance>(Entrance::Kind::Pop);
    panel->style.border = 6;
    panel->style.borderColour = kRaised;
    panel->style.radius = 48;
    return panel.AsColumn({.padding = {64, 48}, .gap = 24});
}

// Hands each control to the pop-up as it is made, and assigns no button for an empty label.
// DEFAULT gets Cancel, then Confirm, and a close button. MAINTENANCE gets Quit alone.
// CONNECTION_ERROR gets a spinner and no choices, but still a close button, because waiting does
// not make a kind binding.
void AddTextsAndButtons(const Piece<DefaultPopUp>& popUp, const Node& panel, const Look& look) {
    popUp->Title = panel.Headline("", 68).Named("Title").GrowX();
    popUp->Description = panel.Sentence("", 38, Lighter(kSoftText, 0.5f)).Named("Description").GrowX();
    // A binding kind depends on two things: this flag, which is false for it, and the missing
    // close button further down. Change them together.
    popUp->firstChoiceCloses = !look.binding;

    const Box buttons = panel.Row({.padding = {0, 16, 0, 0}, .gap = 32});
    if (look.waits) buttons.Spinner();
    if (!look.secondChoice.empty()) {
        popUp->SecondChoiceButton = buttons.SecondaryButton("SecondChoice", Term(look.secondChoice), kRaised);
    }
    if (!look.firstChoice.empty())
        popUp->FirstChoiceButton = buttons.PrimaryButton("FirstChoice", Term(look.firstChoice));
    if (!look.binding) {
        popUp->ClosePopUpButton = panel.IconButton("Close", Icons::kClose, kAlarm).At(Anchor::kTopRight, {24, 24});
    }
}

template <class T = DefaultPopUp>
PopUpPreset Standard(PopUpType type, std::string name, Look look) {
    // The look is captured by value, because the builder runs after this function's parameters are
    // gone.
    const auto build = [look](SceneObject& object) -> DefaultPopUp& {
        const Piece<DefaultPopUp> popUp(RectOf(object).Object().Add<T>());
        const Piece<Shape> panel = AddPanel(popUp, look);
        panel.Picture(Art(look.art)).Size(240, 240).And<Bob>(6);
        AddTextsAndButtons(popUp, panel, look);
        return *popUp;
    };
    return {type, {std::move(name), build}};
}

DefaultPopUp& BuildTeamConsent(SceneObject& object) {
    const Look look{.firstChoice = "Accept", .secondChoice = "Not now"};
    const Piece<DefaultPopUp> popUp = Box(RectOf(object)).With<DefaultPopUp>();
    const Piece<TeamConsentPopup> team = popUp.With<TeamConsentPopup>();
    const Piece<Shape> panel = AddPanel(popUp, look);
    team->icon = panel.Picture().Size(240, 240);
    AddTextsAndButtons(popUp, panel, look);
    // AddTextsAndButtons gave both texts to the DefaultPopUp. They move to the TeamConsentPopup on
    // the same object, and the first owner is left with null, so this must come after that call.
    team->Title = std::exchange(popUp->Title, nullptr);
    team->Description = std::exchange(popUp->Description, nullptr);
    return *popUp;
}

DefaultPopUp& BuildEventWon(SceneObject& object) {
    const Look look{.firstChoice = "Claim my place", .sound = Sounds::kUnlock};
    const Piece<LeaderboardInformationPopup> won = Box(RectOf(object)).With<LeaderboardInformationPopup>();
    // This is the same component under its general type, which the shared helpers take; no second
    // one is added.
    const Piece<DefaultPopUp> popUp(*won);
    const Piece<Shape> panel = AddPanel(popUp, look);

    const auto fitted = [](const Node& frame, AspectFitter::Mode mode) {
        return frame.Picture().And<AspectFitter>(mode).With<UIImageFitter>();
    };
    // Cover can make a picture larger than its frame, so the mask cuts off what sticks out. The
    // logo below fits inside its frame and has no mask.
    const Piece<Shape> banner = panel.Well().Height(280).GrowX().And<Mask>(24);
    won->picture = fitted(banner, AspectFitter::Mode::Cover);
    const Box club = panel.Row({.gap = 24});
    won->logo = fitted(club.Child("Logo").Size(96, 96), AspectFitter::Mode::FitInside);
    won->teamName = club.Headline("", 44, kAction);
    won->descimg = banner.Badge("", kSky).At(Anchor::kBottomLeft, {16, 16});
    AddTextsAndButtons(popUp, panel, look);
    return *popUp;
}

std::vector<PopUpPreset> Presets() {
    using enum PopUpType;
    return {
        Standard(DEFAULT, "DefaultPopUp",
                 {.art = "popups/warning", .firstChoice = "Confirm", .secondChoice = "Cancel"}),
        Standard<SettingsPopUp>(SETTINGS, "SettingsPopUp",
                                {.art = "popups/settings", .firstChoice = "Open settings", .secondChoice = "Not now"}),
        Standard<MaintenancePopUp>(MAINTENANCE, "MaintenancePopUp",
                                   {.art = "popups/maintenance", .firstChoice = "Quit", .binding = true}),
        Standard<UpgradeAppPopUp>(UPGRADE, "UpgradeAppPopUp",
                                  {.art = "popups/update", .firstChoice = "Update", .binding = true}),
        Standard<UnknownErrorPopUp>(UNKNOWN_ERROR, "UnknownErrorPopUp",
                                    {.art = "popups/warning", .firstChoice = "OK", .sound = Sounds::kError}),
        Standard<ConnectionErrorPopUp>(CONNECTION_ERROR, "ConnectionErrorPopUp",
                                       {.art = "popups/no-connection", .waits = true, .sound = Sounds::kError}),
        Standard<LowPingErrorPopUp>(LOWPING_ERROR, "LowPingErrorPopUp", {.art = "popups/no-connection", .waits = true}),
        {Team_Consent, {"TeamConsentPopup", BuildTeamConsent}},
        Standard(MarvekTalk, "MarvekTalkPopUp", {.art = "coach/happy", .firstChoice = "OK"}),
        {PlayWithStars, {"LeaderboardInformationPopup", BuildEventWon}},
        Standard<NetworkFailPopup>(
            SPLASHLOGINFAIL, "NetworkFailPopup",
            {.art = "popups/no-connection", .firstChoice = "Try again", .binding = true, .sound = Sounds::kError}),
        Standard(InfoPWS, "InfoPopUp", {.art = "popups/info", .firstChoice = "OK"}),
    };
}

}  // namespace

void BuildPopUpManager(SceneObject& object) {
    PopUpManager& manager = object.Add<PopUpManager>();
    manager.isPersistent = true;
    manager.popupContainer = Node(object).Screen("PopUps", kPopUpLayer).Object();
    manager.presets = Presets();
    // The type must be the one that Presets pairs with BuildTeamConsent. The two strings are
    // localisation keys, not text to show.
    manager.teamPopupInfo = std::make_shared<PopUpInformations>(PopUpInformations{
        PopUpType::Team_Consent, "LocalizationI2/TeamConsentTitle", "LocalizationI2/TeamConsentDesc"});
}

}  // namespace vandoria
