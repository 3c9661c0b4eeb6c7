/*
 * Makes the boxes, surfaces, scenery, texts and pictures from which controls and pages are put
 * together. Child adds an empty rectangle, and the other functions put a component or a layout on
 * one; richer pieces such as Icon, Rays and Spinner start from a simpler piece and change its
 * style. Avatar and Badge return an inner component paired with the outer object, so that placing
 * the piece moves the whole while the arrow operator reaches the part that changes.
 */
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

namespace {

ShapeStyle Striped(Colour top, Colour bottom) {
    return {.fill = top, .fillBottom = bottom, .stripes = 120, .stripeColour = WithAlpha(kWhite, 0.035f)};
}

void AddStadium(const Node& backdrop, const std::string& art) {
    const Piece<Image> picture = backdrop.Child("Stadium").With<Image>(Art(art));
    // The proportions are read from the texture at once, so it must already be there when the
    // backdrop is built.
    picture.With<AspectFitter>(AspectFitter::Mode::Cover, picture->texture->Aspect());
    // Touches that miss every control end here and do not reach what lies behind the backdrop.
    picture->blocksTouches = true;
}

}  // namespace

Box Node::Child(std::string name) const {
    return Box(AddRect(*object, std::move(name)));
}

Box Node::Screen(std::string name, int sortOrder) const {
    return Child(std::move(name)).And<Canvas>(sortOrder);
}

Box Node::Row(const StackOptions& options) const {
    return Child("Row").AsRow(options);
}

Box Node::Column(const StackOptions& options) const {
    return Child("Column").AsColumn(options);
}

Box Node::Spacer() const {
    // Growing both ways lets the same box serve in a row and in a column. Two of them in one row
    // take equal shares of the spare width.
    return Child("Spacer").GrowX().GrowY();
}

Box Node::ScrollContent(const Node& view, Axis direction) {
    // The scroll view goes on `view` itself, while the box returned is a separate object for the
    // items.
    return Box(view.With<ScrollView>(direction)->AddContent());
}

Piece<Shape> Node::Plate(const ShapeStyle& style) const {
    return Child("Plate").With<Shape>(style);
}

Piece<Shape> Node::Panel(Colour colour) const {
    return Plate(Theme::Panel(colour)).Named("Panel");
}

Piece<Shape> Node::Well() const {
    return Plate(Theme::Well()).Named("Well");
}

Box Node::Backdrop(Scenery scenery) const {
    const Box backdrop = Child("Backdrop").Fill();
    // There is no default, so a scenery added to the enum without a case here gets an empty
    // backdrop with nothing on it to take touches.
    switch (scenery) {
        case Scenery::Stripes: backdrop.Plate(Striped(Rgb(0x2456C9), Rgb(0x0F1A4D))); break;
        case Scenery::Celebration:
            backdrop.Plate(Striped(Rgb(0x7B3FE4), Rgb(0x1B1464)));
            backdrop.Rays(1700, WithAlpha(kWhite, 0.22f)).At(Anchor::kCentre);
            break;
        case Scenery::Day: AddStadium(backdrop, "backdrops/day"); break;
        case Scenery::Sunset: AddStadium(backdrop, "backdrops/sunset"); break;
        case Scenery::Night: AddStadium(backdrop, "backdrops/night"); break;
    }
    return backdrop;
}

Piece<Shape> Node::Dimmer() const {
    return Plate({.fill = WithAlpha(Darker(kNight, 0.4f), 0.78f)}).Named("Dimmer").Fill();
}

Piece<Text> Node::Headline(std::string text, float size, Colour colour) const {
    const Piece<Text> headline = Child("Headline").With<Text>(std::move(text), Theme::Headline(size));
    headline->colour = colour;
    return headline;
}

Piece<Text> Node::Sentence(std::string text, float size, Colour colour) const {
    const Piece<Text> sentence = Child("Sentence").With<Text>(std::move(text), Theme::Sentence(size));
    sentence->colour = colour;
    return sentence;
}

Piece<Text> Node::Icon(std::string glyph, float size, Colour colour) const {
    const Piece<Text> icon = Headline(std::move(glyph), size, colour).Named("Icon");
    // Headline never lets its minimum size fall below kSmallestText, which matters for words; a
    // glyph may shrink further. Spacing and an ellipsis are of no use to a single character.
    icon->style.minSize = 0;
    icon->style.letterSpacing = 0;
    icon->style.ellipsis = false;
    return icon;
}

Piece<Image> Node::Picture(TexturePtr texture) const {
    const Piece<Image> picture = Child("Picture").With<Image>(std::move(texture));
    picture->keepAspect = true;
    return picture;
}

Piece<UIImageFitter> Node::Avatar(float size, Colour ring) const {
    const Piece<Shape> frame = Plate({.radius = kFullyRound, .fill = ring, .shadow = 12, .shadowOffset = {0, -4}});
    frame.Named("Avatar").Size(size, size)->blocksTouches = false;
    // The rim is a 24th of the size but at least 4: a face of 240 gets 10, while one of 72 would
    // get 3 and so gets 4.
    const Box window = frame.Child("Window").Fill(std::max(4.0f, size / 24)).And<Mask>(kFullyRound);
    // This is added before "Face", so it lies behind and shows until a picture covers it.
    window.Picture(Art("icons/default-avatar")).Named("StandIn");
    const auto fitter = window.Child("Face").And<Image>().And<AspectFitter>(AspectFitter::Mode::Cover);
    return {frame.Object(), *fitter.With<UIImageFitter>()};
}

Piece<Image> Node::Rays(float size, Colour colour) const {
    // At 12 degrees a second, a full turn takes 30 seconds; the spinner's 300 make it 1.2 seconds.
    const Piece<Image> rays = Picture(Art("effects/rays")).Named("Rays").Size(size, size).And<Spin>(12);
    rays->colour = colour;
    return rays;
}

Piece<Text> Node::Spinner(float size) const {
    const Piece<Text> spinner = Icon(Icons::kBall, size).Named("Spinner").Size(size, size).And<Spin>(300);
    // The shadow would turn with the glyph and circle round it, so it gets no offset.
    spinner->style.shadowOffset = Vec2(0);
    return spinner;
}

Piece<Text> Node::Badge(std::string text, Colour colour) const {
    const Piece<Shape> pill = Plate(Pill(colour)).Named("Badge").Height(48).AsRow({.padding = {16, 0}});
    pill->blocksTouches = false;
    return {pill.Object(), *pill.Headline(std::move(text), 28)};
}

Box Node::EmptyState(TexturePtr art, std::string sentence) const {
    // Fill takes the state out of its parent's layout, so it can cover a list's box even where
    // that box is a row or column.
    const Box state = Column({.padding = 32, .gap = 16, .justify = Align::Centre}).Named("Empty").Fill();
    state.Picture(std::move(art)).Size(224, 224);
    state.Sentence(std::move(sentence), 36, kSoftText).GrowX();
    return state;
}

}  // namespace vandoria
