/*
 * Builds the meshes of the pitch and the goals around an origin at the centre spot, with x across
 * the pitch and z along it. The turf is laid out whole, but the markings and the goal are written
 * for the end at positive z only, and `BuildPitch` and `BuildGoals` turn them by 180 degrees for
 * the other end. Shapes gather in a `MeshBuilder` before they join the scene with a material.
 */
#include "scenes/stadium/scenery/Scenery.h"
#include "scenes/stadium/scenery/Shapes.h"

namespace vandoria::stadium {
namespace {

// An even count puts a seam on the halfway line, with six stripes to each half.
constexpr int kStripes = 12;
constexpr float kTurfTile = 4;
constexpr float kLineWidth = 0.11f;
constexpr float kLineHeight = 0.008f;
constexpr float kTouchlineInset = 0.2f;
constexpr float kCentreCircleRadius = 2.1f;
constexpr Vec2 kPenaltyArea{3.9f, 3.6f};
constexpr Vec2 kGoalArea{2.7f, 1.3f};

constexpr float kPostRadius = 0.095f;
constexpr float kNetMesh = 0.3f;
/// The net's roof slopes down to this share of the goal's height.
constexpr float kNetBackShare = 0.82f;

Colour TurfLight(const Venue& venue, Vec2 place) {
    const Vec2 share = place / Vec2(kHalfWidth, kHalfLength);
    // The weight grows with the square of the distance: 0 at the centre spot, 0.6 where the
    // halfway line meets the pitch's edge.
    return Lerp(kWhite, venue.vignette, glm::dot(share, share) * 0.6f);
}

void AddTurf(MeshBuilder& shapes, const Venue& venue, Vec2 low, Vec2 high, Colour colour) {
    constexpr int kRows = 6;
    shapes.Grid(1, kRows, [&](int column, int row) {
        // The six rows run across the width and the single column along the length, since colour
        // is set per vertex and a stripe is divided only where it is wide. Texture coordinates
        // come from the place itself, so the grass runs on from stripe to stripe.
        const Vec2 place = glm::mix(low, high, Vec2(static_cast<float>(row) / kRows, column));
        return Vertex{.position = OnGround(place), .uv = place / kTurfTile, .colour = colour * TurfLight(venue, place)};
    });
}

MeshBuilder Turf(const Venue& venue) {
    MeshBuilder shapes;
    constexpr float kStripe = 2 * kHalfLength / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float start = i * kStripe - kHalfLength;
        AddTurf(shapes, venue, {-kHalfWidth, start}, {kHalfWidth, start + kStripe},
                i % 2 ? venue.stripes : venue.pitch.colour);
    }
    for (const float start : {kHalfLength, -kHalfLength - kGoalDepth}) {
        AddTurf(shapes, venue, {-kGoalHalfWidth, start}, {kGoalHalfWidth, start + kGoalDepth},
                Darker(venue.stripes, 0.2f));
    }
    return shapes;
}

/// Angles are turns, as `AroundY` takes them.
std::vector<Vec3> Arc(Vec2 centre, float radius, float from, float to) {
    // Longer arcs get more steps. A full circle of radius 0.08 takes 17.6, cut to 17, plus 2,
    // which makes 19.
    const int steps = static_cast<int>((to - from) * (16 + 20 * radius)) + 2;
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(OnGround(centre) + AroundY(from + (to - from) * i / steps) * radius);
    return path;
}

void AddHalfMarkings(MeshBuilder& shapes, Colour colour) {
    const auto stroke = [&](const std::vector<Vec3>& path) { AddStroke(shapes, path, kLineWidth, colour); };
    const auto box = [&](float halfWidth, float z) {
        for (const float x : {-halfWidth, halfWidth}) stroke({{x, 0, kHalfLength}, {x, 0, z}});
        // Half a line's width more at each end fills the corners with the side lines.
        stroke({{-halfWidth - kLineWidth / 2, 0, z}, {halfWidth + kLineWidth / 2, 0, z}});
    };
    constexpr float kTouchline = kHalfWidth - kTouchlineInset;
    box(kTouchline, 0);
    for (const Vec2 area : {kPenaltyArea, kGoalArea}) box(area.x, kHalfLength - area.y);
    // Set in by half its width, so that the line's outer edge lies on `kHalfLength`.
    stroke({{-kTouchline, 0, kHalfLength - kLineWidth / 2}, {kTouchline, 0, kHalfLength - kLineWidth / 2}});
    stroke(Arc({0, 0}, kCentreCircleRadius, 0.25f, 0.75f));
    // The ends, 60 degrees to either side, lie 1.8 * 0.5 = 0.9 ahead of the arc's centre. That
    // centre is 0.9 behind the area's front line, so the arc ends on the line. Change these
    // numbers together.
    stroke(Arc({0, kHalfLength - kPenaltyArea.y + 0.9f}, 1.8f, -1 / 6.0f, 1 / 6.0f));
    stroke(Arc({-kTouchline, kHalfLength}, 0.8f, 0, 0.25f));
    stroke(Arc({kTouchline, kHalfLength}, 0.8f, 0.75f, 1));
    // A stroke 0.15 wide around a radius of 0.08 all but closes into a solid dot.
    for (const float z : {0.0f, kHalfLength - 2.6f}) AddStroke(shapes, Arc({0, z}, 0.08f, 0, 1), 0.15f, colour);
}

// The corners go round the quad, with `b` and `d` next to `a`, since those two edges decide how
// often the texture repeats: an edge of 3 gives 3 / 0.3 = 10 times.
void AddNet(MeshBuilder& shapes, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    shapes.Map({.bottomRight = Vec2(glm::distance(a, b), glm::distance(a, d)) / kNetMesh}).Quad(a, b, c, d);
}

void BuildGoal(SceneObject& goal, const Venue& venue) {
    constexpr Vec3 kMirror{-1, 1, 1};
    constexpr Vec3 kFoot{kGoalHalfWidth, 0, kHalfLength};
    constexpr Vec3 kTop{kGoalHalfWidth, kGoalHeight, kHalfLength};
    constexpr Vec3 kBackTop{kGoalHalfWidth, kGoalHeight * kNetBackShare, kHalfLength + kGoalDepth * 0.8f};
    constexpr Vec3 kBackFoot{kGoalHalfWidth, 0, kHalfLength + kGoalDepth};
    MeshBuilder frame;
    MeshBuilder net;
    const auto post = [&](Vec3 from, Vec3 to) { frame.Tint(kWhite).Capsule(from, to, kPostRadius, kPostRadius); };
    const auto stay = [&](Vec3 from, Vec3 to) { frame.Tint(venue.seats).Tube(from, to, 0.045f, 0.045f); };

    frame.Sides(8);
    for (const Vec3 side : {Vec3(1), kMirror}) {
        post(kFoot * side, kTop * side);
        stay(kTop * side, kBackTop * side);
        stay(kBackTop * side, kBackFoot * side);
        stay(kBackFoot * side, kFoot * side);
        // The mirrored side has the opposite winding, so the net's material has to be two-sided.
        AddNet(net, kTop * side, kBackTop * side, kBackFoot * side, kFoot * side);
    }
    post(kTop, kTop * kMirror);
    for (const Vec3 corner : {kBackTop, kBackFoot}) stay(corner, corner * kMirror);
    AddNet(net, kTop, kTop * kMirror, kBackTop * kMirror, kBackTop);
    AddNet(net, kBackTop, kBackTop * kMirror, kBackFoot * kMirror, kBackFoot);

    AddMesh(goal, "Frame", frame, {.shading = Shading::Toon, .outline = 0.03f});
    AddMesh(goal, "Net", net,
            {.texture = Art("stadium/net"), .blending = Blending::Alpha, .order = kNetDepth, .twoSided = true});
}

}  // namespace

void BuildPitch(SceneObject& parent, const Venue& venue) {
    AddMesh(parent, "Turf", Turf(venue), {.texture = Art("stadium/" + venue.pitch.art), .order = 1});
    MeshBuilder markings;
    // The small lift keeps the lines from fighting with the turf for the same depth. Both halves
    // draw the halfway line and the centre spot in the same place.
    for (const float yaw : {0, 180}) AddHalfMarkings(markings.Place(kUp * kLineHeight, kUp * yaw), venue.lines);
    AddMesh(parent, "Markings", markings, {.blending = Blending::Decal, .order = kLineDepth, .twoSided = true});
}

void BuildGoals(SceneObject& parent, const Venue& venue) {
    for (const float yaw : {0, 180}) {
        SceneObject& goal = parent.AddChild("Goal");
        goal.localRotation = Euler(kUp * yaw);
        BuildGoal(goal, venue);
    }
}

}  // namespace vandoria::stadium
