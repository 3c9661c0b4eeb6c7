#pragma once

#include "platform/engine/Texture.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Rect.h"
#include "platform/ui/layout/StackLayout.h"
#include "scenes/kit/Theme.h"

namespace vandoria {

class ButtonExt;
class Dropdown;
class Image;
class Selectable;
class Slider;
class Text;
class TextEntry;
class ToggleExt;
class ToggleGroup;
class UIImageFitter;

template <class T>
class Piece;
using Box = Piece<Rect>;

/// Presses a control's face, and all that stands on it, down into its lip.
void SinkWhenPressed(Selectable& control, Shape& face);

enum class Scenery { Stripes, Celebration, Day, Sunset, Night };

/// A place in a tree of widgets, and everything that the kit can add there. Each function adds a last child, which
/// fills its parent unless it has a size of its own or the parent lays it out. Texts are passed translated, and a
/// control's `name` is the one by which the driver and analytics know it.
class Node {
public:
    explicit Node(SceneObject& object) : object(&object) {}

    SceneObject& Object() const { return *object; }

    /// Adds a component to this very object.
    template <class T, class... Args>
    Piece<T> With(Args&&... args) const {
        return Piece<T>(object->Add<T>(std::forward<Args>(args)...));
    }

    Box Child(std::string name = "Box") const;
    /// A child with a canvas of its own.
    Box Screen(std::string name, int sortOrder = 0) const;
    Box Row(const StackOptions& options = {}) const;
    Box Column(const StackOptions& options = {}) const;
    /// Takes the spare room of a row or column.
    Box Spacer() const;
    /// A list that scrolls. Lay out the box that it returns, with `AsColumn` and the like; `view` is what shows of it.
    static Box ScrollContent(const Node& view, Axis direction = kVertical);

    Piece<Shape> Plate(const ShapeStyle& style) const;
    Piece<Shape> Panel(Colour colour = Theme::kPanel) const;
    Piece<Shape> Well() const;
    /// Covers the screen and takes every touch.
    Box Backdrop(Scenery scenery) const;
    Piece<Shape> Dimmer() const;

    Piece<Text> Headline(std::string text, float size = 56, Colour colour = kWhite) const;
    Piece<Text> Sentence(std::string text, float size = 36, Colour colour = kWhite) const;
    /// `glyph` is one of Icons.h.
    Piece<Text> Icon(std::string glyph, float size = 48, Colour colour = kWhite) const;
    /// Keeps its proportions within its rectangle.
    Piece<Image> Picture(TexturePtr texture = {}) const;
    /// A round frame of that size, with a stand-in face, "StandIn", behind its fitter's picture.
    Piece<UIImageFitter> Avatar(float size, Colour ring = kWhite) const;
    /// Turning rays, to go behind a prize.
    Piece<Image> Rays(float size, Colour colour = WithAlpha(kWhite, 0.35f)) const;
    Piece<Text> Spinner(float size = 72) const;
    /// A small count or word on a pill.
    Piece<Text> Badge(std::string text, Colour colour = Theme::kAlarm) const;
    /// What a list shows when it has nothing to list.
    Box EmptyState(TexturePtr art, std::string sentence) const;

    /// The yellow one: the thing to do next, once a screen. A button is a row, so more can be put beside its label,
    /// which is its `buttonTextRef`.
    Piece<ButtonExt> PrimaryButton(std::string name, std::string label) const;
    Piece<ButtonExt> SecondaryButton(std::string name, std::string label, Colour colour = Theme::kSky) const;
    Piece<ButtonExt> IconButton(std::string name, std::string glyph, Colour colour = Theme::kRaised) const;
    /// A button with no looks of its own, or with those of `style`, to build a tile in.
    Piece<ButtonExt> Tappable(std::string name) const;
    Piece<ButtonExt> Tile(std::string name, const ShapeStyle& style) const;

    /// A slider from 0 to 1 that a tap flips.
    Piece<Slider> Switch(std::string name) const;
    Piece<ToggleExt> Checkbox(std::string name, std::string label) const;
    Piece<ToggleExt> Tab(std::string name, std::string label, ToggleGroup& group) const;
    /// Shows progress and takes no touch.
    Piece<Slider> Bar(Colour colour = Theme::kPitch) const;
    /// Its `targetGraphic` is its frame, which is white so that it can be given any colour.
    Piece<TextEntry> Entry(std::string name, std::string placeholder) const;
    Piece<Dropdown> Chooser(std::string name, std::vector<std::string> options = {}) const;

private:
    SceneObject* object;
};

/// A `Node` together with the component that a page wants of it. It converts to that component's `Ref`, and its own
/// functions place it and can be chained. For the length of a builder function only.
template <class T>
class Piece : public Node {
public:
    explicit Piece(T& component) : Piece(component.Object(), component) {}
    /// For a component that lies somewhere below the object that is placed.
    Piece(SceneObject& outer, T& component) : Node(outer), component(&component) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return component; }

    Rect& Frame() const { return RectOf(Object()); }

    /// Zero stands for the size of the content.
    Piece Size(float width, float height) const { return Do(Frame().sizeDelta = {width, height}); }
    Piece Width(float width) const { return Do(Frame().sizeDelta.x = width); }
    Piece Height(float height) const { return Do(Frame().sizeDelta.y = height); }

    /// Pins that point of it to the same point of its parent, Y up, whatever the parent's layout. Give its size first.
    Piece At(Vec2 anchor, Vec2 offset = Vec2(0)) const {
        Rect& rect = Frame().Place(anchor, offset, Frame().sizeDelta);
        rect.fitWidth = rect.sizeDelta.x == 0;
        rect.fitHeight = rect.sizeDelta.y == 0;
        return Do(rect.ignoreLayout = true);
    }

    /// Spans its parent, or those shares of it, less the margins, whatever the parent's layout.
    Piece Fill(Edges margins = {}, Vec2 from = Vec2(0), Vec2 to = Vec2(1)) const {
        return Do(Frame().Stretch(margins, from, to).ignoreLayout = true);
    }

    /// Takes a share of the spare width, or height, of its row or column.
    Piece GrowX(float share = 1) const { return Do(Frame().flexible.x = share); }
    Piece GrowY(float share = 1) const { return Do(Frame().flexible.y = share); }

    Piece AsRow(const StackOptions& options = {}) const { return Do(With<StackLayout>(kHorizontal, options)); }
    Piece AsColumn(const StackOptions& options = {}) const { return Do(With<StackLayout>(kVertical, options)); }
    Piece AsGrid(const GridOptions& options) const { return Do(With<GridLayout>(options)); }

    Piece Named(std::string name) const { return Do(Object().name = std::move(name)); }
    Piece Tilted(float degrees) const { return Do(Object().localRotation = Euler({0, 0, degrees})); }
    Piece Hidden() const {
        Object().SetActive(false);
        return *this;
    }

    /// Adds a component, such as those of Motion.h, and goes on with this one.
    template <class Extra, class... Args>
    Piece And(Args&&... args) const {
        return Do(With<Extra>(std::forward<Args>(args)...));
    }

    /// For a text.
    Piece Aligned(Align align) const { return Do(component->style.align = align); }
    /// For a text that shows what players wrote: tags in it are not read.
    Piece Literal() const { return Do(component->style.rich = false); }

    /// For a button: `OnClick(page, &LevelUpPage::Continue)`, or `OnClick(page, &Page::ShowPage, "StorePage")`.
    /// `handler` may also be a lambda that takes the owner's component.
    template <class Listener, class Handler, class... Args>
    Piece OnClick(const Piece<Listener>& owner, Handler handler, Args... args) const {
        Listener* const target = &*owner;
        component->onClick.Add(target, [=] { std::invoke(handler, *target, args...); });
        return *this;
    }

private:
    Piece Do(const auto& /*done*/) const { return *this; }

    T* component;
};

}  // namespace vandoria
