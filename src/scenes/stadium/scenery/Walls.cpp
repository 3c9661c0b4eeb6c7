/*
 * Builds the walls with their glowing rails and glass, the lights that rove along them, and the
 * advertising boards. The walls come from one table of directed segments, and the direction tells
 * which side is the pitch, so blocks, glow and shade all derive from it. The roving lights share a
 * single looping clip. The boards are placed apart from that table, by turning a row that is
 * modelled along X.
 */
#include "analytics/ads/AdClient.h"
#include "analytics/ads/InGameAdsHandler.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "scenes/stadium/scenery/Scenery.h"
#include "scenes/stadium/scenery/Shapes.h"

namespace vandoria::stadium {
namespace {

constexpr float kThickness = 0.22f;
constexpr float kKerbHeight = 0.12f;
constexpr float kGlassHeight = 0.7f;
constexpr float kShadeWidth = 0.7f;

constexpr std::array kSponsors = {"zaplume", "fizzwock", "cloudhopp", "munchoro", "stridoza", "pennyfern"};
constexpr int kProviders = 3;
constexpr int kBoardsPerSide = 8;
constexpr float kBoardWidth = 2 * kHalfLength / kBoardsPerSide;

/// The pitch lies to the right of the way from its start to its end.
struct Wall {
    Vec2 from;
    Vec2 to;
    float height;

    // For the far wall, which runs toward +Z, this gives +X. A segment with equal ends has no
    // direction to normalize.
    Vec3 Inward() const { return glm::normalize(glm::cross(kUp, OnGround(to - from))); }
};

// The lines mark the inner faces, and the thickness is added outward. End walls start kThickness
// beyond the side walls' faces to fill the corners, and leave the goal mouths open. The long wall
// on the camera's side is just a kerb.
constexpr Wall kWalls[] = {
    {{-kHalfWidth, -kHalfLength}, {-kHalfWidth, kHalfLength}, kBoardHeight},
    {{-kHalfWidth - kThickness, kHalfLength}, {-kGoalHalfWidth, kHalfLength}, kBoardHeight},
    {{kGoalHalfWidth, kHalfLength}, {kHalfWidth + kThickness, kHalfLength}, kBoardHeight},
    {{kHalfWidth, kHalfLength}, {kHalfWidth, -kHalfLength}, kKerbHeight},
    {{kHalfWidth + kThickness, -kHalfLength}, {kGoalHalfWidth, -kHalfLength}, kBoardHeight},
    {{-kGoalHalfWidth, -kHalfLength}, {-kHalfWidth - kThickness, -kHalfLength}, kBoardHeight},
};

void AddGlow(MeshBuilder& shapes, const Wall& wall, Colour glow) {
    // Moves from the inner edge to the middle of the wall's top, 0.01 above it so that the two
    // surfaces do not coincide.
    const Vec3 toRail = kUp * 0.01f - wall.Inward() * (kThickness / 2);
    const Vec3 from = OnGround(wall.from, wall.height) + toRail;
    const Vec3 to = OnGround(wall.to, wall.height) + toRail;
    AddStroke(shapes, {from, to}, kThickness, glow);
    AddFade(shapes, from, to, kUp * kGlassHeight, WithAlpha(glow, 0.5f), WithAlpha(glow, 0));
    // The pale core, a third of the rail's width, lies at the same height as the glow and is added
    // after it to blend on top.
    AddStroke(shapes, {from, to}, kThickness / 3, Lerp(glow, kWhite, 0.8f));
}

/// A glow that lies on the ground or on a wall, and goes back and forth between two points.
void AddRovingLight(Animator& animator, Clip& clip, Vec3 from, Vec3 to, Vec2 size, Colour colour) {
    SceneObject& light = animator.Object().AddChild("Light");
    light.localRotation = Euler({90, 0, 0});
    light.Add<SpriteRenderer>(nullptr, size).material = {
        .colour = colour, .texture = Art("effects/glow"), .blending = Blending::Additive};
    // Keys at 0, 4.5 and 9 s for a clip of 9 s. The last equals the first, so the loop has no
    // jump. The duration must be set before this call.
    clip.Keys(animator.BindPosition(light), {{0, from}, {clip.duration / 2, to}, {clip.duration, from}});
}

SceneObject& BuildBoards(SceneObject& provider, std::string name, float yaw, int firstSponsor) {
    SceneObject& boards = provider.AddChild(std::move(name));
    boards.localRotation = Euler(kUp * yaw);
    constexpr float kRight = kBoardWidth / 2 - 0.03f;
    constexpr float kTop = kBoardHeight / 2 - 0.02f;
    const MeshPtr face =
        MeshBuilder().Quad({-kRight, kTop, 0}, {kRight, kTop, 0}, {kRight, -kTop, 0}, {-kRight, -kTop, 0}).Build();
    for (int i = 0; i < kBoardsPerSide; ++i) {
        SceneObject& board = boards.AddChild("Board");
        // The row is centred: the first board's middle is half a board from one end, the last
        // one's half a board from the other. Each stands 0.01 inside the wall's face so as not to
        // coincide with it.
        board.localPosition = {(i + 0.5f) * kBoardWidth - kHalfLength, kBoardHeight / 2, kHalfWidth - 0.01f};
        // Eight boards share six sponsors, so the last two repeat the first two. The remainder
        // keeps the index in range: a row starting at 5 goes on with 0.
        const std::string sponsor = kSponsors[(firstSponsor + i) % kSponsors.size()];
        board.Add<MeshRenderer>(face, Material{.texture = Art("boards/" + sponsor)});
        board.Add<AdSurface>();
    }
    return boards;
}

}  // namespace

void BuildWalls(SceneObject& parent, const Venue& venue) {
    MeshBuilder solid;
    MeshBuilder glass;
    MeshBuilder shade;
    for (const Wall& wall : kWalls) {
        const Vec3 foot = OnGround(wall.from);
        const Vec3 top = OnGround(wall.to, wall.height) - wall.Inward() * kThickness;
        // The segments run in different directions, so the corners are sorted for AddBlock. This
        // works because each wall is parallel to an axis.
        AddBlock(solid, glm::min(foot, top), glm::max(foot, top), venue.walls);
        AddGlow(glass, wall, venue.glow);
        const Colour ink = Darker(WithAlpha(venue.walls, 0.35f), 0.8f);
        // The shade reaches inward in proportion to the wall: 0.525 for a height of 0.75, but
        // 0.084 for the kerb.
        AddFade(shade, OnGround(wall.from, 0.004f), OnGround(wall.to, 0.004f),
                wall.Inward() * kShadeWidth * wall.height, ink, WithAlpha(ink, 0));
    }
    SceneObject& walls = parent.AddChild("Collisions");
    AddMesh(walls, "Walls", solid);
    AddMesh(walls, "Glass", glass, {.blending = Blending::Alpha, .order = kGlassDepth, .twoSided = true});
    AddMesh(walls, "Shade", shade, {.blending = Blending::Decal, .order = kShadeDepth, .twoSided = true});
}

SceneObject& BuildLightShow(SceneObject& parent, const Venue& venue) {
    Animator& animator = parent.AddChild("EffectsLight").Add<Animator>();
    Clip clip{.duration = 9, .loops = true};
    for (const float way : {-1, 1}) {
        const Vec3 end{-kHalfWidth - kThickness / 2, kBoardHeight + 0.03f, way * (kHalfLength - 1)};
        // The two lights start at opposite ends of the far wall and pass each other in the middle.
        AddRovingLight(animator, clip, end, end * Vec3(1, 1, -1), {0.8f, 4}, Lerp(venue.glow, kWhite, 0.5f));
        if (!venue.floodlit) continue;
        AddRovingLight(animator, clip, {way * 3, 0.02f, way * 9}, {way * -2, 0.02f, way * -7}, Vec2(6),
                       WithAlpha(way > 0 ? venue.glow : venue.seats, 0.25f));
    }
    // The clip is moved away here, so all lights have to be added before.
    animator.Layer().AddState("Roving", std::move(clip));
    return animator.Object();
}

void BuildAdvertising(SceneObject& parent) {
    InGameAdsHandler& ads = parent.AddChild("Advertising").Add<InGameAdsHandler>();
    // A board has no back, so the first player's never hide anything from the second.
    ads.showFromStartAway = true;
    for (int i = 0; i < kProviders; ++i) {
        SceneObject& provider = ads.Object().AddChild("Provider");
        provider.SetActive(i == 0);
        // The three lists grow together, so one index finds a provider and both its rows. Just the
        // first provider starts active. Its away row begins with sponsor 0 and its home row with
        // 1, and each next provider begins two further on.
        ads.adsProvider.emplace_back(provider);
        ads.home.emplace_back(BuildBoards(provider, "Home", 90, 2 * i + 1));
        ads.away.emplace_back(BuildBoards(provider, "Away", -90, 2 * i));
    }
}

}  // namespace vandoria::stadium
