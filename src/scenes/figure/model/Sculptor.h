#pragma once

#include "platform/engine/graphics/MeshBuilder.h"
#include "scenes/figure/Joints.h"

namespace vandoria::figure {

/// A cross-section of a limb, a lock of hair or the like.
struct Section {
    Vec3 centre;
    /// Along X, and across that.
    Vec2 radii;
    JointWeights weights;
    /// Multiplies the colour.
    float brightness = 1;
};

using Sections = std::vector<Section>;

/// The point of a section at `turn`, which for sections that run downward is as for `AroundY`.
Vertex OnSection(const Sections& sections, int index, float turn, float swell = 0);

/// A mesh builder for the footballer, who is mostly made of tubes and has most things twice.
class Sculptor : public MeshBuilder {
public:
    /// A smooth skin over the sections.
    Sculptor& Sweep(int sides, const Sections& sections);

    /// Calls `model` for each side, to make the right-hand piece; the second time it comes out mirrored.
    Sculptor& BothSides(const std::function<void(Side)>& model);
};

}  // namespace vandoria::figure
