/*
 * Lays out the settings page, and offers its two switch rows separately so that another page can
 * add them to a column of its own. Each row's switch is stored in the SoundAndVibration it belongs
 * to, and a change of its value is passed back to that same object.
 */
#include "scenes/shell/Settings.h"

#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "shell/settings/SettingsPage.h"

namespace vandoria {
namespace {

// The name serves twice: through Term as the label, and as it stands as the name of the switch.
Piece<Slider> AddSwitchRow(const Node& column, const char* icon, Colour colour, const std::string& name) {
    const Piece<Shape> row =
        column.Panel(Theme::kRaised).Height(144).GrowX().AsRow({.padding = {24, 0, 32, 0}, .gap = 24});
    row.Plate(Theme::Pill(colour)).Size(96, 96).Icon(icon, 48);
    row.Headline(Term(name), 48).Aligned(Align::Start).GrowX();
    return row.Switch(name);
}

}  // namespace

void AddSoundAndVibrationRows(const Node& column, Component& page, SoundAndVibration& switches) {
    switches.audioOn = AddSwitchRow(column, Icons::kSound, Theme::kSky, "Sound");
    // The listener holds `switches` by reference and is registered under `page`, so `switches`
    // must live as long as the page does.
    switches.audioOn->onValueChanged.Add(&page, [&switches](float value) { switches.SoundState(value); });
    switches.vibrationOn = AddSwitchRow(column, Icons::kPhone, Rgb(0x7B4FE8), "Vibration");
    switches.vibrationOn->onValueChanged.Add(&page, [&switches](float value) { switches.VibrationState(value); });
}

// The picture on its own stage at the left, and the switches on a panel beside it, both centred as one on any screen.
void BuildSettingsPage(const Node& pages) {
    const PageBuilder<SettingsPage> page(pages, "SettingsPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Settings"), "DashboardPage");

    // The row takes 640 for the picture, 64 for the gap and 1040 for the side, 1744 in all, and is
    // centred in the content.
    const Box stage = page.Content().Row({.gap = 64, .justify = Align::Centre}).Fill();
    const Box art = stage.Child("Art").Size(640, 640);
    art.Plate({.radius = kFullyRound, .fill = WithAlpha(Theme::kSky, 0.18f)}).Size(480, 480).At(Anchor::kCentre);
    art.Rays(640, WithAlpha(kWhite, 0.14f)).At(Anchor::kCentre);
    art.Picture(Art("popups/settings"))
        .Size(384, 384)
        .At(Anchor::kCentre)
        .And<Bob>(10)
        .And<Entrance>(Entrance::Kind::Pop, 0.1f);

    const Box side = stage.Column({.gap = 32}).Width(1040);
    side.Picture(Art("brand/logo")).Named("Logo").Size(544, 168);
    const Piece<Shape> panel = side.Panel().Width(1040).AsColumn({.padding = 48, .gap = 32});
    // The page is passed twice because it is both the component that listens and the holder of the
    // switches.
    AddSoundAndVibrationRows(panel, *page, *page);
}

}  // namespace vandoria
