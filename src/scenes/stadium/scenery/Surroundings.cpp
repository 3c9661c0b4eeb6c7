/*
 * Lays the apron and the ground round the pitch, hangs the skyline behind them and stands the
 * props up as cut-outs. The flat patches lie at slightly different heights, so the apron covers
 * the ground where the two overlap. Skyline and props take their proportions from their pictures,
 * so the venue gives only a height for each prop.
 */
#include "platform/engine/graphics/SpriteRenderer.h"
#include "scenes/stadium/scenery/Scenery.h"
#include "scenes/stadium/scenery/Shapes.h"

namespace vandoria::stadium {
namespace {

constexpr float kApronWidth = 1.1f;
constexpr float kGroundTile = 3;
constexpr float kGroundReach = 40;

// The camera looks down too steeply to see a true horizon. The ground ends just behind the stands, and the skyline
// hangs far beyond and below that edge, facing the camera.
constexpr float kGroundEdge = -9.6f;
constexpr Vec3 kSkylineCentre{-37.5f, -13.9f, 0};
constexpr Vec3 kSkylineAngles{40, -90, 0};
constexpr float kSkylineWidth = 88;

// Rows run along X and columns along Z, from the lower corner to the higher. The texture follows
// the position and not the patch, one tile every 3 units, so neighbouring patches join without a
// seam.
void AddGround(MeshBuilder& shapes, Vec2 low, Vec2 high, float height) {
    shapes.Grid(1, 1, [&](int column, int row) {
        const Vec2 place = glm::mix(low, high, Vec2(row, column));
        return Vertex{.position = OnGround(place, height), .uv = place / kGroundTile};
    });
}

void BuildGround(SceneObject& parent, const Venue& venue) {
    constexpr Vec2 kApron{kHalfWidth + kApronWidth, kHalfLength + kApronWidth};
    // The apron reaches kGoalDepth - 0.55 farther out behind each goal than elsewhere, to pass
    // round the goal's back.
    constexpr Vec2 kBehindGoals{kGoalHalfWidth + kApronWidth / 2, kHalfLength + kGoalDepth + kApronWidth / 2};
    MeshBuilder apron;
    MeshBuilder ground;
    apron.Tint(venue.apron);
    ground.Tint(venue.ground.colour);
    // Both leave the pitch out: a software renderer pays for hidden pixels too.
    for (const float yaw : {0, 180}) {
        // One end, one side and the patch behind one goal are described, and the half turn makes
        // the opposite three from the same numbers.
        apron.Place({}, kUp * yaw);
        AddGround(apron, {-kApron.x, kHalfLength}, kApron, -0.01f);
        AddGround(apron, {kHalfWidth, -kHalfLength}, {kApron.x, kHalfLength}, -0.01f);
        AddGround(apron, {-kBehindGoals.x, kApron.y}, kBehindGoals, -0.01f);
    }
    // The two long strips take the corners, so the end pieces span just the width of the apron.
    // The strip on the far side stops at kGroundEdge.
    AddGround(ground, {kGroundEdge, -kGroundReach}, {-kApron.x, kGroundReach}, -0.02f);
    AddGround(ground, {kApron.x, -kGroundReach}, Vec2(kGroundReach), -0.02f);
    AddGround(ground, {-kApron.x, kApron.y}, {kApron.x, kGroundReach}, -0.02f);
    AddGround(ground, {-kApron.x, -kGroundReach}, {kApron.x, -kApron.y}, -0.02f);
    AddMesh(parent, "Apron", apron, {.order = 2});
    AddMesh(parent, "Ground", ground, {.texture = Art("stadium/" + venue.ground.art), .order = 3});

    MeshBuilder verge;
    // The line is centred on the edge, so 0.15 of it lies over the ground and 0.15 hangs out over
    // the skyline, which hides the hard seam.
    AddStroke(verge, {{kGroundEdge, 0, -kGroundReach}, {kGroundEdge, 0, kGroundReach}}, 0.3f, venue.verge);
    AddMesh(parent, "Verge", verge, {.blending = Blending::Decal, .order = kLineDepth, .twoSided = true});
}

void BuildSkyline(SceneObject& parent, const Venue& venue) {
    const TexturePtr picture = Art("stadium/skylines/" + venue.skyline);
    SceneObject& skyline = parent.AddChild("Skyline");
    skyline.localPosition = kSkylineCentre;
    skyline.localRotation = Euler(kSkylineAngles);
    // The height follows from the width: a picture four times as wide as high would be 22 high at
    // a width of 88.
    skyline.Add<SpriteRenderer>(nullptr, Vec2(kSkylineWidth, kSkylineWidth / picture->Aspect())).material = {
        .texture = picture, .order = 4};
}

void BuildProp(SceneObject& parent, const Prop& prop, Colour daylight) {
    const TexturePtr picture = Art("stadium/props/" + prop.art);
    SceneObject& object = parent.AddChild(prop.art);
    object.localPosition = OnGround(prop.place);
    auto& sprite = object.Add<SpriteRenderer>(picture, Vec2(picture->Aspect(), 1) * prop.height);
    sprite.material.colour = daylight;
    sprite.material.order = kPropDepth;
    // The pivot is the middle of the lower edge, so the picture stands on its place and grows
    // upward from it.
    sprite.pivot = {0.5f, 0};
    sprite.facesCamera = true;
}

}  // namespace

void BuildSurroundings(SceneObject& parent, const Venue& venue) {
    BuildGround(parent, venue);
    BuildSkyline(parent, venue);
    for (const Prop& prop : venue.props) BuildProp(parent, prop, venue.daylight);
}

}  // namespace vandoria::stadium
