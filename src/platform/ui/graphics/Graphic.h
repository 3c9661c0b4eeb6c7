#pragma once

#include "platform/engine/time/Tween.h"
#include "platform/ui/Widget.h"

namespace vandoria {

class Image;
class Shape;
class Text;

/// What the renderer implements to be told a graphic's kind.
class GraphicVisitor {
public:
    virtual void Visit(const Image& image) = 0;
    virtual void Visit(const Shape& shape) = 0;
    virtual void Visit(const Text& text) = 0;

protected:
    ~GraphicVisitor() = default;
};

/// Something drawn in a rectangle: behind the object's later graphics, and behind its children.
class Graphic : public Widget {
public:
    /// Multiplies all of its own colours.
    Colour colour = kWhite;
    /// Whether touches stop here instead of reaching what is behind. A control needs no graphic to be touched.
    bool blocksTouches = false;

    /// Fades a second multiplier, with which controls show their state without disturbing `colour`.
    void CrossFade(Colour target, float duration);
    Colour ShownColour() const { return colour * tint; }

    /// The size that it would like; a height depends on the width.
    virtual float Measure(Axis /*axis*/, float /*width*/) const { return 0; }
    virtual void Accept(GraphicVisitor& visitor) const = 0;

private:
    Colour tint = kWhite;
    /// The target of `tinting`, so that killing the graphic's tweens does not leave it half tinted.
    Owner fader;
    Tween tinting;
};

}  // namespace vandoria
