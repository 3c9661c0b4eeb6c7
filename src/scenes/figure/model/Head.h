#pragma once

#include "scenes/figure/model/Sculptor.h"

/// The head is measured in the units of the portraits, so that their pieces fit it: its crown is at a height of 72,
/// counted downward, the eyes at 183 and the chin at 278.
namespace vandoria::figure {

inline constexpr float kCrown = 72;
inline constexpr float kChin = 278;
inline constexpr int kHeadSides = 16;
/// The length of one portrait unit.
inline constexpr float kHeadUnit = 0.0036f;

/// A point `right` of the head's middle, at that height, and `forward` of its axis.
Vec3 InHead(float right, float height, float forward);
/// The point at that height, `lift` off the skin. Columns run round from the back; the middle one is the nose's.
Vertex OnHead(int column, float height, float lift = 0);

/// With ears and nose.
void SculptHead(Sculptor& sculptor);

/// A band of the face that a picture is laid on.
struct FaceBand {
    /// Two of the heights at which the head has a row of vertices.
    float top;
    float bottom;
    float lift = 1;

    void Sculpt(Sculptor& sculptor) const;
    /// An SVG document that shows this band of `drawing`, which is in a portrait's units.
    std::string Frame(const std::string& drawing) const;
};

inline constexpr FaceBand kBrowBand{118, 196};
inline constexpr FaceBand kEyeBand{150, 232};
inline constexpr FaceBand kJawBand{196, 274};
inline constexpr FaceBand kGlassesBand{150, 232, 6};

}  // namespace vandoria::figure
