/*
 * Builds a scene that shows the game's widgets, pop-ups and settings page with sample content, so
 * that they can be looked at without playing. `OpenGallery` registers the builder under a scene
 * name and loads it. The builder sets up the shell managers, then the pages, then hints and
 * notices. The front page holds three columns of widgets and a row of buttons that lead to the
 * other pages or set off a notice, a hint or a reload.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include "platform/ui/controls/Joystick.h"
#include "platform/ui/controls/TextEntry.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/Overlays.h"
#include "scenes/shell/Settings.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/core/GameEventsManager.h"
#include "shell/hints/FTUEManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/popups/PopUpManager.h"
#include "shell/widgets/Links.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {

using namespace Theme;

namespace {

constexpr char kScene[] = "Gallery";
/// The settings page leads back to a page of this name.
constexpr char kFrontPage[] = "DashboardPage";

// Each column asks for the same width of 1 and grows from there, whatever it will contain.
Piece<Shape> AddColumn(const Node& row) {
    return row.Panel().GrowX().GrowY().Width(1).AsColumn({.padding = 32, .gap = 24});
}

void AddControls(const Node& column) {
    column.Entry("Name", "Your name").GrowX();
    column.Entry("Password", "Password").GrowX()->SetContent(TextEntry::Content::Password);
    column.Chooser("Month", {"January", "February", "March", "April", "May", "June", "July", "August"}).GrowX();
    column.Checkbox("Terms", "I have read the terms").GrowX();
    const Box row = column.Row({.gap = 24});
    row.Switch("Switch");
    row.IconButton("Gear", Icons::kGear);
    // Shows the disabled look, so it takes no taps.
    row.SecondaryButton("Locked", "Off", kPitch)->SetInteractable(false);
}

// The joystick works on two frames that must both be set. The knob is a child of the base and
// centred on it, at 88 half its width.
void AddStick(const Node& parent) {
    const Piece<Joystick> stick = parent.Child("Stick").Size(176, 176).With<Joystick>();
    const Piece<Shape> base = stick.Plate(Well(kFullyRound)).Size(176, 176).At(Anchor::kCentre);
    stick->base = base.Frame();
    stick->knob = base.Plate(Key(kSky, kFullyRound)).Size(88, 88).At(Anchor::kCentre).Frame();
}

void AddDisplays(const Node& column) {
    // Deliberately longer than the column, to show how a headline copes with too little room.
    column.Headline("A headline that is far too long to fit", 64).GrowX();
    // Exercises slant, colour, a link and letters beyond ASCII in one text. `ClickableText` is
    // added to go with the link markup.
    column
        .Sentence(
            "Text can be <i>slanted</i>, <color=#FAC20E>coloured</color> or "
            "<link=https://example.org><color=#5FD0FF>a link</color></link>. Zoë, Борис.",
            32)
        .GrowX()
        .And<ClickableText>();
    column.Bar().GrowX()->SetValue(0.65f);

    const Box badges = column.Row({.gap = 24});
    badges.Avatar(112, kAction);
    badges.Badge("New");
    badges.Spinner();
    const Box pictures = column.Row({.gap = 32});
    const Piece<Image> clock = pictures.Picture(Art("currency/coin")).Size(128, 128);
    clock->fill = Image::Fill::Radial;
    // Stops short of a full turn, so the radial fill can be told from a whole picture.
    clock->fillAmount = 0.7f;
    AddStick(pictures);
}

void AddLists(const Node& column) {
    const Box tabs = column.Row({.gap = 16});
    // Both tabs join this one group, which ties their states together; the listener below depends
    // on that.
    ToggleGroup& group = *tabs.With<ToggleGroup>();
    const Piece<ToggleExt> full = tabs.Tab("Full", "Full", group);
    const Piece<ToggleExt> empty = tabs.Tab("Empty", "Empty", group);

    const Piece<Shape> well = column.Well().GrowX().GrowY();
    const Box view = well.Child("List");
    const Box list = Node::ScrollContent(view).AsGrid({.cell = {144, 176}, .gap = {16, 16}, .padding = 16});
    // Colours repeat every four tiles, so tiles 1, 5 and 9 look alike. Twenty-four tiles give the
    // scrolling view plenty to hold.
    for (int i = 0; i < 24; ++i) list.Tile("Tile", Key(kRarities[i % 4])).Headline(std::to_string(i + 1));
    const Box nothing = well.EmptyState(Art("empty/friends"), "Nobody here yet.").Hidden();

    // Set before the listener is attached. The opening state needs no call from it, as the list is
    // already showing and the empty state was built hidden.
    full->SetOn(true);
    // Only the `Empty` tab is listened to. Turning it on swaps the list for the empty state;
    // choosing `Full` turns it off through the group, and the same handler swaps them back.
    empty->onValueChanged.Add(&*empty, [shown = Ref(view.Object()), other = Ref(nothing.Object())](bool on) {
        shown->SetActive(!on);
        other->SetActive(on);
    });
}

void BuildWidgetsPage(const Node& pages) {
    // Takes the name the settings page goes back to, so leaving the settings lands here.
    const PageBuilder<Page> page(pages, kFrontPage);
    page->ShowOnStart = true;
    page.Backdrop(Scenery::Stripes);
    page.Header("Gallery");
    const Box columns = page.ContentAboveActions().AsRow({.gap = 32});
    AddControls(AddColumn(columns));
    AddDisplays(AddColumn(columns));
    AddLists(AddColumn(columns));

    const Box actions = page.Actions();
    actions.SecondaryButton("Notice", "Notice").OnClick(page, [](Page&) {
        // Raises the notice through the event for a sent friend request, with a sample name,
        // instead of building one directly.
        GameEventsManager::Instance()->OnSendFriendRequestButtonTap("Zoë");
    });
    const Piece<ButtonExt> hint = actions.SecondaryButton("Hint", "Hint");
    hint.OnClick(page, [target = Ref(hint.Frame())](Page& self) {
        const Ref<FTUEManager> hints = FTUEManager::Instance();
        // Makes the button a toggle: a second tap sends the hint away. Without this check each tap
        // would ask for another hint while one is current.
        if (hints->currentFTUE) return self.HideFTUE();
        hints->ShowFTUE({"gallery", "Tap here again to send me away.", target, RectOf(self.Object())});
    });
    actions.SecondaryButton("Loading", "Loading").OnClick(page, [](Page& self) {
        // Names this very scene as the level to load, so the gallery loads itself again. It is set
        // before `ShowPage` is called.
        self.SetLevelToLoad(kScene);
        self.ShowPage(kFrontPage);
    });
    actions.SecondaryButton("Settings", "Settings").OnClick(page, &Page::ShowPage, "SettingsPage");
    actions.PrimaryButton("PopUps", "Pop-ups").OnClick(page, &Page::ShowPage, "PopUpsPage");
}

// The page parameter goes unused, but `OnClick` passes the page ahead of the bound type.
void Push(Page&, PopUpType type) {
    PopUpManager& popUps = *PopUpManager::Instance();
    // This type has its own method, which takes a team's name and crest; the generic data below
    // has no place for them.
    if (type == PopUpType::Team_Consent) return popUps.ShowTeamPopUP("Harbour Town", Art("cards/team"), {});
    popUps.PushNewPopUp({type,
                         "A title",
                         "A sentence or two that say what has happened, and what the player can do about it.",
                         {.FirstChoiceAction = {&popUps, &PopUpManager::ReleaseCurrentPopUp}}});
}

void BuildPopUpsPage(const Node& pages) {
    const PageBuilder<Page> page(pages, "PopUpsPage");
    page.Backdrop(Scenery::Sunset);
    page.Header("Pop-ups", kFrontPage);
    const Box grid = page.Content().AsGrid({.cell = {400, kButtonHeight}, .gap = {32, 32}, .padding = 32});
    // Walks the enum by number, so its values must run from 0 without gaps and `InfoPWS` must stay
    // the last. A type added after it gets no button here.
    for (int kind = 0; kind <= static_cast<int>(PopUpType::InfoPWS); ++kind) {
        grid.SecondaryButton(fmt::format("Kind{}", kind), fmt::format("Kind {}", kind))
            .OnClick(page, Push, static_cast<PopUpType>(kind));
    }
}

void BuildGallery(SceneObject& scene) {
    // The managers come first, since the buttons on the pages reach for their instances.
    AddShellManagers(scene);
    const Node pages = AddPageContainer(scene);
    BuildWidgetsPage(pages);
    BuildPopUpsPage(pages);
    BuildSettingsPage(pages);
    AddHints(scene);
    AddNotice(scene);
}

}  // namespace

void OpenGallery() {
    // Must come before `LoadNow`, which finds the builder by this name. The registration also
    // serves the `Loading` button later.
    Service<Scenes>().Register(kScene, BuildGallery);
    Service<Scenes>().LoadNow(kScene);
}

}  // namespace vandoria
