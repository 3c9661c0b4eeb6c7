#pragma once

#include "platform/engine/Maths.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// `Static<Lighting>()` lights whatever is not on a stage.
struct Lighting {
    /// The way that the light travels.
    Vec3 direction{0.45f, -0.75f, 0.5f};
    /// What lit surfaces and those in the shade are multiplied by.
    Colour light = kWhite;
    Colour ambient = Rgb(0xB8B0D4);
};

/// Makes its object a world of its own: the cameras below it see only what is below it, and no other camera sees that.
class Stage : public Component {
public:
    Lighting lighting;
};

}  // namespace vandoria
