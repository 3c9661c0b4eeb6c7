/*
 * Builds the ball and the marker of its landing place out of scene objects and hands the parts to
 * the components that drive them. `BuildBallView` adds the `BallGFXManager` first, since the
 * effects, sounds, model and shadow are then stored in it. The sizes of model, rim, shadow and
 * trail derive from `kShownRadius`, so they change together. The model can also be built alone,
 * for use outside the ball's own view.
 */
#include "match/ball/BallFX.h"
#include "match/ball/BallGFXManager.h"
#include "match/ball/Rolling.h"
#include "match/ball/TrajectoryTracerComp.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/stadium/scenery/Shapes.h"
#include "scenes/stadium/views/Effects.h"
#include "scenes/stadium/views/Views.h"

namespace vandoria::stadium {
namespace {

/// Larger than life, to be found at a glance.
constexpr float kShownRadius = kBallRadius * 1.25f;
constexpr Colour kGold = Rgb(0xFFD23F);
constexpr Colour kFire = Rgb(0xFF7A1A);
constexpr Colour kElectric = Rgb(0x7FF0FF);

/// A pentagon at each corner of an icosahedron.
void AddPatches(MeshBuilder& shapes) {
    constexpr float kGoldenRatio = 1.618f;
    shapes.Sides(5).Tint(Rgb(0x27306B));
    // The corners are (±1, ±1.618, 0) and the same with the axes rotated. `i % 3` picks the axis
    // of the 1, the next axis takes the golden ratio and the third stays 0. Corners 0, 3, 6 and 9
    // share their axes and get all four pairs of signs: (-1, +), (1, +), (-1, -), (1, -).
    for (int i = 0; i < 12; ++i) {
        Vec3 corner(0);
        corner[i % 3] = i & 1 ? 1 : -1;
        corner[(i + 1) % 3] = i < 6 ? kGoldenRatio : -kGoldenRatio;
        const Vec3 out = glm::normalize(corner) * kShownRadius;
        // Each patch starts inside the sphere and ends 2% above it, so that its face does not
        // coincide with the sphere's surface.
        shapes.Tube(out * 0.96f, out * 1.02f, kShownRadius * 0.34f, 0);
    }
}

TrailRenderer& AddTrail(SceneObject& ball) {
    TrailRenderer& trail = ball.AddChild("Trail").Add<TrailRenderer>();
    trail.material = EffectPicture("band");
    trail.material.colour.a = 0.75f;
    trail.startWidth = kShownRadius * 2;
    trail.seconds = 0.32f;
    // Off at first; `BallFX` gets the trail as `trailShoot`.
    trail.emitting = false;
    return trail;
}

/// Shows where the ball is while a footballer stands in front of it.
void AddRim(SceneObject& model) {
    // 2.2 radii make the picture a tenth wider than the ball.
    SpriteRenderer& rim = model.Add<SpriteRenderer>(Art("markers/rim"), Vec2(kShownRadius * 2.2f));
    rim.material.onTop = true;
    rim.facesCamera = true;
}

void AddBallEffects(BallGFXManager& gfx) {
    SceneObject& ball = gfx.Object();
    gfx.shootFX = AddEffect(ball, "Kick", {Puffs(4, 0.36f), Sparks(7, 10, kGold), Flash("ring", 1.5f, kWhite, 0.2f)});
    gfx.impactFX = AddEffect(ball, "Bounce", {Puffs(4, 0.26f)});
    gfx.electricFX = AddEffect(
        ball, "WallHit", {Sparks(12, 9, kElectric), Flash("ring", 2.2f, kElectric), Flash("sparkle", 2.6f, kWhite)});
    gfx.superShoot = AddEffect(
        ball, "SuperKick", {Sparks(26, 20, kGold), Puffs(10, 0.7f), GroundWave(7, kGold), Flash("sparkle", 6, kWhite)});
    // `Flames` loop, so this effect and the next run until they are stopped, while the ones above
    // end by themselves.
    gfx.superFX = AddEffect(ball, "SuperAura", {Flames(1.2f, 240, {kGold, kFire, Rgb(0xF0435A)})});
    gfx.hotFX = AddEffect(ball, "Heat", {Flames(0.75f, 120, {kWhite})});
    gfx.gradient = {{0, kWhite}, {0.1f, Rgb(0xFFF07A)}, {0.4f, kFire}, {0.8f, Rgb(0xFF3355)}, {1, Rgb(0xFF3DCB)}};

    gfx.shootSound = AddSound(ball, Sounds::kKickHard);
    gfx.superSound = AddSound(ball, Sounds::kKickSuper);
    gfx.impact = AddSound(ball, Sounds::kBounce);
    gfx.impactEl = AddSound(ball, Sounds::kWallHit);
}

}  // namespace

MeshRenderer& AddBallModel(SceneObject& parent) {
    MeshBuilder shapes;
    shapes.Sides(14).Sphere({}, Vec3(kShownRadius));
    AddPatches(shapes.Part(1));
    MeshRenderer& model = AddMesh(parent, "BallModel", shapes);
    // One material per part, in order: the sphere is shaded as a toon with an outline, the patches
    // of part 1 take the defaults.
    model.materials = {{.shading = Shading::Toon, .outline = 0.025f}, {}};
    return model;
}

void BuildBallView(EntityView& view) {
    SceneObject& ball = view.Object();
    BallGFXManager& gfx = ball.Add<BallGFXManager>();
    gfx.ballMesh = AddBallModel(ball);
    // On the model's object, not the ball's: shadow, trail and effects are the ball's own children
    // and do not turn with the model. The rim does sit on the model, but faces the camera.
    gfx.ballMesh->Object().Add<Rolling>(kShownRadius);
    AddRim(gfx.ballMesh->Object());
    gfx.shadow = AddDecal(ball, "effects/shadow", kShownRadius * 3.2f, Rgb(0x0B1437, 0.5f)).Object();
    AddBallEffects(gfx);
    ball.Add<BallFX>().trailShoot = AddTrail(ball);
}

void BuildLandingView(EntityView& view) {
    // The entity faces along the normal of where the ball lands.
    SpriteRenderer& ring = AddDecal(view.Object(), "markers/landing", 1.2f, kGold);
    // `AddDecal` lays a picture flat for level ground. Here both its lift and its turn are
    // replaced, so that the ring follows the entity's facing, on a wall as well, 0.03 off the
    // surface.
    ring.Object().localPosition = kForward * 0.03f;
    ring.Object().localRotation = kNoRotation;
    ring.SetEnabled(false);
    Animator& pulse = ring.Object().Add<Animator>();
    // The first and last keys are equal, so the loop has no jump.
    pulse.Layer().AddState(
        "Pulse", Clip{.duration = 0.5f, .loops = true}.Keys(pulse.BindScale(ring.Object()),
                                                            {{0, Vec3(1)}, {0.25f, Vec3(0.8f)}, {0.5f, Vec3(1)}}));

    LineRenderer& path = view.Object().AddChild("Path").Add<LineRenderer>();
    path.material = EffectPicture("band");
    path.startColour = WithAlpha(kWhite, 0.1f);
    path.endColour = WithAlpha(kGold, 0.7f);
    view.Object().Add<TrajectoryTracerComp>();
}

}  // namespace vandoria::stadium
