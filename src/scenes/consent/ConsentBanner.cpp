/*
 * Puts up the consent sheet when the consent client raises its first-layer event, and sends back
 * the ids that the player grants. `Show` builds the sheet and fills `ticks` with an entry for each
 * processor. `Answer` empties `ticks`, destroys the sheet and reports to the client.
 */
#include "scenes/consent/ConsentBanner.h"

#include "scenes/kit/Kit.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {
namespace {

constexpr float kWidth = 1344;

void AddIntroduction(const Node& panel) {
    panel.Picture(Art("coach/happy")).Size(320, 320).At({0, 1}, {32, 312});
    panel.Headline(Term("Your data, your call"), 64, Theme::kAction);
    panel.Sentence(Term("Tick what Vandoria may use your data for. You can play whatever you choose."), 34);
}

}  // namespace

void ConsentBanner::AddTo(SceneObject& scene) {
    Node(scene).Screen("ConsentBanner", Theme::kPopUpLayer - 1).And<ConsentBanner>().Object().MakePersistent();
}

void ConsentBanner::OnCreate() {
    ConsentClient::Instance().onFirstLayer.Add(this, &ConsentBanner::Show);
}

void ConsentBanner::Show(BannerLayout layout) {
    // A repeated event must not stack a second sheet over the first.
    if (sheet) return;
    const Box root = Node(Object()).Child("ConsentSheet");
    sheet = root.Object();
    root.Dimmer();
    const Piece<Shape> panel = root.Child().And<Entrance>(Entrance::Kind::Rise).Panel().Width(kWidth);
    layout == BannerLayout::Sheet ? panel.At(Anchor::kBottom, {0, Theme::kMargin}) : panel.At(Anchor::kCentre);
    panel.AsColumn({.padding = 40, .gap = 24});
    AddIntroduction(panel);
    AddServices(panel);
    AddButtons(panel);
}

void ConsentBanner::AddServices(const Node& panel) {
    const Box grid = panel.Column({.gap = 16});
    std::optional<Box> row;
    for (const DataProcessor& service : ConsentClient::kProcessors) {
        // A new row starts when the count so far is 0, 2, 4 and so on. Two wells of 624 and a gap
        // of 16 make 1264, just what `kWidth` leaves inside two paddings of 40.
        if (ticks.size() % 2 == 0) row = grid.Row({.gap = 16});
        const std::string label = "<color=#FAC20E>" + Term(service.name) + "</color>\n" + Term(service.purpose);
        const Piece<ToggleExt> tick = row->Well().Size(624, 128).Checkbox(service.name, label).Fill({24, 0});
        // An essential service starts ticked and locked, so the player sees it but can't change
        // it.
        tick->SetOnWithoutNotify(service.essential);
        tick->SetInteractable(!service.essential);
        ticks.emplace_back(service.templateId, tick);
    }
}

void ConsentBanner::AddButtons(const Node& panel) {
    const Piece<ConsentBanner> banner(*this);
    const Box row = panel.Row({.gap = 24});
    row.SecondaryButton("RefuseAll", Term("Refuse all")).GrowX().OnClick(banner, &ConsentBanner::Answer, Choice::None);
    row.SecondaryButton("SaveChoice", Term("Save choice"))
        .GrowX()
        .OnClick(banner, &ConsentBanner::Answer, Choice::Ticked);
    row.PrimaryButton("AcceptAll", Term("Accept all")).GrowX().OnClick(banner, &ConsentBanner::Answer, Choice::All);
}

void ConsentBanner::Answer(Choice choice) {
    if (ticks.empty()) return;
    std::vector<std::string> granted;
    // Taking the ticks out first makes a second click return at the check above. They are read
    // before the sheet that holds them is destroyed.
    for (const auto& [templateId, tick] : std::exchange(ticks, {})) {
        if (choice == Choice::All || (choice == Choice::Ticked && tick->IsOn())) granted.push_back(templateId);
    }
    sheet->Destroy();
    ConsentClient::Instance().Answer(granted);
}

}  // namespace vandoria
