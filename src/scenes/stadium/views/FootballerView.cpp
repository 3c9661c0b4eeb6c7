/*
 * Assembles a footballer's view: figure, effects, sounds and marker, all under one object at his
 * feet. `AddFigure` has to run first, since it creates the `PlayerComponent` whose fields
 * `AddEffects` and `AddSounds` fill. The marker has a `MarkerScript` of its own and needs only the
 * feet and the role. The code here builds and connects the parts; when they play or show is left
 * to those components.
 */
#include "match/footballer/MarkerScript.h"
#include "match/footballer/PlayerComponent.h"
#include "scenes/figure/Footballer.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/stadium/scenery/Shapes.h"
#include "scenes/stadium/views/Effects.h"
#include "scenes/stadium/views/Views.h"

namespace vandoria::stadium {
namespace {

constexpr float kBadgeHeight = 2.15f;
constexpr Colour kDust = Rgb(0xFFFBE8, 0.85f);
constexpr Vec2 kBarSize{0.9f, 0.1f};
constexpr float kBarRim = 0.03f;
constexpr float kPointerSize = 0.42f;
/// Where the pointer's picture ends at the top.
constexpr float kPointerTop = 0.36f;
constexpr float kNameSize = 0.3f;
/// Of capitals, and most of a name, above the line that they stand on.
constexpr float kLettersHeight = 0.24f;

/// Its lower edge is `lift` above the badge, as the camera sees it.
void Float(SpriteRenderer& sprite, float lift, float height, int order) {
    sprite.facesCamera = true;
    // The pivot is a fraction of the picture's height, and a negative one lies below its lower
    // edge. A lift of 0.03 on a height of 0.1 gives -0.3, which draws the picture 0.03 higher.
    // Shifting by the pivot rather than the position keeps the lift upright on the screen from any
    // camera angle. `height` must not be zero.
    sprite.pivot.y = -lift / height;
    sprite.material.onTop = true;
    sprite.material.order = order;
}

SpriteRenderer& AddFloating(SceneObject& badge, const std::string& art, Vec2 size, float lift, Colour colour,
                            int order) {
    // The renderer is added to the given object itself, not to a child, so pictures on one object
    // share its position and are set apart by pivot and order alone.
    SpriteRenderer& sprite = badge.Add<SpriteRenderer>(Art(art), size);
    sprite.material.colour = colour;
    Float(sprite, lift, size.y, order);
    return sprite;
}

/// From the head up: for his own footballer the pointer, then the breath and the name above it.
void AddBadge(MarkerScript& marker) {
    SceneObject& badge = marker.Object().AddChild("Badge");
    badge.localPosition = kUp * kBadgeHeight;
    marker.badge = badge;
    marker.spriteArrow = AddFloating(badge, "markers/pointer", Vec2(kPointerSize), 0, kWhite, 0);
    marker.pointerHeight = kPointerTop;

    SceneObject& tag = badge.AddChild("Tag");
    marker.tag = tag;
    // The dark backing is larger by the rim on every side: 0.1 + 2 * 0.03 = 0.16 high. The bar
    // itself is lifted by one rim and drawn later, so it sits in the middle of it.
    const float barHeight = kBarSize.y + 2 * kBarRim;
    AddFloating(tag, "markers/bar", kBarSize + 2 * kBarRim, 0, Rgb(0x0B1437, 0.85f), 1);
    marker.barstamina = AddFloating(tag, "markers/bar", kBarSize, kBarRim, Rgb(0xB8F02B), 2);
    WorldText& name = tag.Add<WorldText>(kNameSize);
    // Subtracting `LetterLine` puts the line that the letters stand on, not the lower edge of the
    // text's picture, one rim above the backing.
    Float(name, barHeight + kBarRim - name.LetterLine(), name.PictureHeight(), 3);
    marker.nameText = name;
    // 0.16 + 0.03 + 0.24 = 0.43, from the foot of the backing to the top of the capitals.
    marker.tagHeight = barHeight + kBarRim + kLettersHeight;
}

void AddMarker(SceneObject& feet, sim::PlayerType role) {
    MarkerScript& marker = feet.AddChild("Marker").Add<MarkerScript>();
    marker.ptype = role;
    marker.local = Rgb(0xFFE22E);
    marker.remote = Rgb(0xFF3355);
    marker.weak = kWhite;
    marker.strong = Rgb(0xFF5A1A);
    marker.selected = Art("markers/selected");
    marker.unselected = Art("markers/unselected");
    marker.sprite = AddDecal(marker.Object(), "markers/unselected", 1.45f);
    marker.arrowOutline = AddDecal(marker.Object(), "markers/heading", 1.3f);
    marker.arrow = AddDecal(marker.Object(), "markers/aim", 1);
    // The pivot is at the middle of the lower edge, so the stretching below lengthens the arrow
    // away from the footballer and not back through him.
    marker.arrow->pivot = {0.5f, 0};
    // Only z is set, which keeps the small lift off the ground that `AddDecal` gave.
    marker.arrow->Object().localPosition.z = 0.8f;
    marker.arrow->Object().localScale = {1.1f, 1.8f, 1};
    marker.arrow->SetEnabled(false);
    AddBadge(marker);
}

void AddEffects(PlayerComponent& player, SceneObject& feet) {
    ParticleSettings spray = Puffs(3, 0.42f, kDust);
    // On top of the burst of three, a rate of 40 for 0.4 seconds adds about 16 puffs.
    spray.rate = 40;
    spray.duration = 0.4f;
    player.slideFX = AddEffect(feet, "Spray", {spray}, {0, 0.15f, 0.4f});
    player.smokewalk = AddEffect(feet, "Dust", {Puffs(1, 0.26f, kDust)}, {0, 0.12f, -0.25f});
    player.Fall = AddEffect(feet, "Fall", {Puffs(8, 0.5f, kDust), GroundWave(2.8f, kWhite)}, kUp * 0.1f);
    player.badContrast = AddEffect(feet, "Trip", {Stars(5, Rgb(0xFFD23F)), Flash("sparkle", 2.2f, kWhite)}, kUp);
    player.saveFX = AddEffect(feet, "Save", {Sparks(12, 9, Rgb(0x7FF0FF)), Flash("ring", 2.8f, kWhite)}, {0, 1, 0.4f});

    TrailRenderer& skid = feet.AddChild("Skid").Add<TrailRenderer>();
    skid.Object().localPosition = kUp * 0.2f;
    skid.material = EffectPicture("band");
    skid.startWidth = 0.55f;
    skid.startColour = WithAlpha(kDust, 0.6f);
    skid.endColour = WithAlpha(kDust, 0);
    skid.seconds = 0.6f;
    // Off until a slide begins; otherwise the footballer would draw a trail wherever he runs.
    skid.emitting = false;
    player.slideRenderer = skid;
}

void AddSounds(PlayerComponent& player, SceneObject& feet) {
    player.footsteps = AddSound(feet, Sounds::kFootstep);
    player.slideSound = AddSound(feet, Sounds::kSlide);
    player.voice = AddSound(feet, Sounds::kGrunt);
    player.fallSound = AddSound(feet, Sounds::kFall);
    player.diveSound = AddSound(feet, Sounds::kDive);
    player.saveSound = AddSound(feet, Sounds::kSave);
}

PlayerComponent& AddFigure(SceneObject& feet, sim::PlayerType role) {
    Footballer& figure = BuildFootballer(feet.AddChild("Figure"));
    figure.customizer->iskeeper = role == sim::PlayerType::GoalKeeper;
    PlayerComponent& player = figure.Object().Add<PlayerComponent>();
    // The figure's events are bound to the component by plain pointer. Both sit on the same
    // object.
    figure.FootstepPlay.Add(&player, &PlayerComponent::FootstepPlay);
    figure.SlideFXActivate.Add(&player, &PlayerComponent::SlideFXActivate);
    figure.SlideFXDeactivate.Add(&player, &PlayerComponent::SlideFXDeactivate);
    figure.FallContrast.Add(&player, &PlayerComponent::FallContrast);
    figure.TripContrast.Add(&player, &PlayerComponent::TripContrast);
    // The same model as the ball in play, placed in the figure's hands and hidden at first.
    // `heldBall` has to be set by `BuildFootballer`, as it is dereferenced unchecked.
    player.ballKeepre = AddBallModel(*figure.heldBall).Object();
    player.ballKeepre->SetActive(false);
    return player;
}

}  // namespace

void BuildFootballerView(EntityView& view, sim::PlayerType role) {
    SceneObject& feet = view.Object().AddChild("Feet");
    // The feet hang one ball radius below the entity's origin. This is the match's `kBallRadius`,
    // not the enlarged radius that the ball is drawn with.
    feet.localPosition = kUp * -kBallRadius;
    PlayerComponent& player = AddFigure(feet, role);
    player.viewRef = view;
    AddEffects(player, feet);
    AddSounds(player, feet);
    AddMarker(feet, role);
}

}  // namespace vandoria::stadium
