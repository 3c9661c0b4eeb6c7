#pragma once

#include "platform/engine/Maths.h"
#include "platform/engine/scene/Component.h"
#include "progression/cards/CardRules.h"

// Steps that the views of a card have in common. Each passes over a widget that is missing.
namespace vandoria {

class Customizer;
class Graphic;
class Image;
class Slider;
class Text;

/// One for each role, or for each rarity.
using Palette = std::array<Colour, 4>;

void ShowText(const Ref<Text>& label, std::string text);
void Paint(const Ref<Graphic>& graphic, Colour colour);
/// "3/10".
std::string Fraction(int value, int maximum);
bool IsFull(const Slider& bar);
void PaintFill(const Slider& bar, Colour colour);
void ShowRole(const SoccerInformations& footballer, const Ref<Text>& code, const Ref<Graphic>& shield,
              const Palette& colours);
void Dress(const Ref<Customizer>& figure, const SoccerInformations& footballer);
/// Activates that child and no other.
void ShowOnlyChild(SceneObject& container, int index);

}  // namespace vandoria
