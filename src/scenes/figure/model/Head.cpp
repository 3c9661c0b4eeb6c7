/*
 * Turns places measured in portrait units into points on a model head, and lays flat drawings over
 * it. InHead converts the units, OnHead adds the skin's outline and the joint weights, and the
 * sculpting functions run their grids through OnHead. A band's Sculpt and Frame use the same
 * bounds and width, so that a drawing lands where the portrait has it.
 */
#include "scenes/figure/model/Head.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/animation/Clip.h"

namespace vandoria::figure {
namespace {

constexpr float kCrownHeight = 1.8f;
constexpr float kMiddleHeight = 168;
/// A head seen in the round looks narrower than its portrait, and this makes up for it.
constexpr float kBreadth = 1.12f;
/// Below 1 the cross-section is squarer than a circle, which flattens the face.
constexpr float kRoundness = 0.88f;
constexpr Vec2 kJawSpan{196, 260};

constexpr int kFirstFaceColumn = 4;
constexpr float kPortraitMiddle = 192;
constexpr float kBandWidth = 192;
constexpr float kTexelsPerUnit = 2;

/// Half the head's width, by height.
const std::vector<Key<float>> kProfile = [] {
    std::vector<Key<float>> keys{{kCrown, 0}, {78, 34},  {93, 60},  {118, 77}, {150, 82},
                                 {196, 82},   {232, 75}, {258, 58}, {274, 33}, {kChin, 0}};
    // Straight lines between the keys match the flat faces of the mesh: height 134 gives 79.5,
    // halfway from 77 to 82.
    for (Key<float>& key : keys) key.ease = Ease::Linear;
    return keys;
}();

// The height must equal a key of the profile, as 196 does for row 5; otherwise the result is 10,
// one past the last row.
int RowAt(float height) {
    return static_cast<int>(std::ranges::find(kProfile, height, &Key<float>::time) - kProfile.begin());
}

float Squared(float value) {
    // A negative base with a fractional power gives NaN, so the sign is put back afterwards.
    return std::abs(value) < 1e-4f ? 0 : std::copysign(std::pow(std::abs(value), kRoundness), value);
}

}  // namespace

Vec3 InHead(float right, float height, float forward) {
    return Vec3(right * kBreadth, kCrown - height, forward) * kHeadUnit + kUp * kCrownHeight;
}

Vertex OnHead(int column, float height, float lift) {
    const Vec3 around = AroundY(static_cast<float>(column) / kHeadSides);
    const float radius = ValueAt(kProfile, height);
    const Vec3 skin = InHead(Squared(around.x) * radius, height, Squared(around.z) * radius);
    // The jaw's pull grows from none at 196 to full at 260, with half at 228.
    const float onJaw = Clamp01((height - kJawSpan.x) / (kJawSpan.y - kJawSpan.x));
    return {.position = skin + glm::normalize(skin - InHead(0, kMiddleHeight, 0)) * lift * kHeadUnit,
            .weights = {kHead, kJaw, onJaw}};
}

void SculptHead(Sculptor& sculptor) {
    sculptor.Grid(kHeadSides, RowAt(kChin), [](int column, int row) { return OnHead(column, kProfile[row].time); });
    sculptor.Joint(kHead).Sides(7);
    sculptor.BothSides([&](Side) { sculptor.Sphere(InHead(86, 192, 4), Vec3(17, 23, 14) * kHeadUnit); });
    sculptor.Tint({1, 0.92f, 0.9f, 1}).Sides(6).Sphere(InHead(0, 209, 79), Vec3(16, 13, 15) * kHeadUnit).Tint(kWhite);
}

void FaceBand::Sculpt(Sculptor& sculptor) const {
    sculptor.Grid(kHeadSides - 2 * kFirstFaceColumn, RowAt(bottom) - RowAt(top), [&](int column, int row) {
        const float height = kProfile[RowAt(top) + row].time;
        Vertex vertex = OnHead(kFirstFaceColumn + column, height, lift);
        // Undoing InHead's scale projects the picture flat from the front. A point 48 to the right
        // gets u = 0.25, since the figure's right is the picture's left.
        const float right = vertex.position.x / (kHeadUnit * kBreadth);
        vertex.uv = {0.5f - right / kBandWidth, (height - top) / (bottom - top)};
        return vertex;
    });
}

std::string FaceBand::Frame(const std::string& drawing) const {
    // The translation acts before the scale, so with kBrowBand the portrait's point (192, 118)
    // lands at (192, 0), the middle of the top edge of a picture 384 wide.
    return fmt::format(R"svg(<svg viewBox="0 0 {} {}" stroke-linejoin="round" stroke-linecap="round">)svg"
                       R"svg(<g transform="scale({}) translate({} {})">{}</g></svg>)svg",
                       kBandWidth * kTexelsPerUnit, (bottom - top) * kTexelsPerUnit, kTexelsPerUnit,
                       kBandWidth / 2 - kPortraitMiddle, -top, drawing);
}

}  // namespace vandoria::figure
