#include "scenes/shell/Settings.h"

#include "scenes/kit/Kit.h"
#include "shell/settings/SettingsPage.h"

namespace vandoria {
namespace {

Piece<Slider> AddSwitchRow(const Node& column, const char* icon, const std::string& name) {
    const Piece<Shape> row = column.Panel(Theme::kRaised).Height(144).GrowX().AsRow({.padding = {32, 0}, .gap = 24});
    row.Icon(icon, 56, Theme::kAction).Width(80);
    row.Headline(Term(name), 48).Aligned(Align::Start).GrowX();
    return row.Switch(name);
}

}  // namespace

void AddSoundAndVibrationRows(const Node& column, Component& page, SoundAndVibration& switches) {
    switches.audioOn = AddSwitchRow(column, Icons::kSound, "Sound");
    switches.audioOn->onValueChanged.Add(&page, [&switches](float value) { switches.SoundState(value); });
    switches.vibrationOn = AddSwitchRow(column, Icons::kPhone, "Vibration");
    switches.vibrationOn->onValueChanged.Add(&page, [&switches](float value) { switches.VibrationState(value); });
}

void BuildSettingsPage(const Node& pages) {
    const PageBuilder<SettingsPage> page(pages, "SettingsPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Settings"), "DashboardPage");

    const Piece<Shape> panel = page.Content().Panel().Width(1040).At(Anchor::kCentre, {0, 40});
    panel.AsColumn({.padding = 48, .gap = 32}).Picture(Art("popups/settings")).Size(224, 224);
    AddSoundAndVibrationRows(panel, *page, *page);
}

}  // namespace vandoria
