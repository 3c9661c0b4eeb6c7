/*
 * Small helpers that put card data on widgets, shared by the tiles and pages that show cards. Most
 * take a reference that may be null and then do nothing, so callers need not check their optional
 * widgets first.
 */
#include "progression/cards/widgets/CardDisplay.h"

#include "match/appearance/Customizer.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

void ShowText(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Paint(const Ref<Graphic>& graphic, Colour colour) {
    if (graphic) graphic->colour = colour;
}

std::string Fraction(int value, int maximum) {
    return std::to_string(value) + "/" + std::to_string(maximum);
}

bool IsFull(const Slider& bar) {
    return bar.Value() >= bar.Max();
}

void PaintFill(const Slider& bar, Colour colour) {
    if (bar.fill) Paint(bar.fill->Object().Get<Graphic>(), colour);
}

void ShowRole(const SoccerInformations& footballer, const Ref<Text>& code, const Ref<Graphic>& shield,
              const Palette& colours) {
    const std::optional<int> role = CardRules::RoleOf(footballer);
    // A role outside the known four leaves both widgets as they were, and keeps the palette index
    // in range.
    if (!role) return;
    ShowText(code, CardRules::RoleCode(*role));
    Paint(shield, colours[*role]);
}

void Dress(const Ref<Customizer>& figure, const SoccerInformations& footballer) {
    if (!figure) return;
    figure->customization = footballer.gfx;
    figure->Init(footballer.stats.spType == sim::PlayerType::GoalKeeper);
}

void ShowOnlyChild(SceneObject& container, int index) {
    int position = 0;
    // The count advances for each child, so an index that matches none, such as -1, hides them
    // all.
    for (const auto& child : container.Children()) child->SetActive(position++ == index);
}

}  // namespace vandoria
