#include "match/footballer/MarkerScript.h"
#include "scenes/stadium/scenery/Shapes.h"
#include "scenes/stadium/views/Effects.h"
#include "scenes/stadium/views/Views.h"

namespace vandoria::stadium {
namespace {

constexpr float kBadgeHeight = 2.3f;
constexpr Vec2 kBarSize{0.9f, 0.1f};

/// Its lower edge is `lift` above the badge, as the camera sees it.
void Float(SpriteRenderer& sprite, float lift, float height, int order) {
    sprite.facesCamera = true;
    sprite.pivot.y = -lift / height;
    sprite.material.onTop = true;
    sprite.material.order = order;
}

SpriteRenderer& AddFloating(SceneObject& badge, const std::string& art, Vec2 size, float lift, Colour colour,
                            int order) {
    SpriteRenderer& sprite = badge.Add<SpriteRenderer>(Art(art), size);
    sprite.material.colour = colour;
    Float(sprite, lift, size.y, order);
    return sprite;
}

void AddBadge(MarkerScript& marker) {
    SceneObject& badge = marker.Object().AddChild("Badge");
    badge.localPosition = kUp * kBadgeHeight;
    marker.badge = badge;
    marker.spriteArrow = AddFloating(badge, "markers/pointer", Vec2(0.5f), 0.6f, kWhite, 0);
    AddFloating(badge, "markers/bar", kBarSize + 0.06f, 0.02f, Rgb(0x0B1437, 0.85f), 1);
    marker.barstamina = AddFloating(badge, "markers/bar", kBarSize, 0.05f, Rgb(0xB8F02B), 2);
    marker.nameText = badge.Add<WorldText>(0.33f);
    Float(*marker.nameText, 0.11f, 0.53f, 3);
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
    marker.arrow->pivot = {0.5f, 0};
    marker.arrow->Object().localPosition.z = 0.8f;
    marker.arrow->Object().localScale = {1.1f, 1.8f, 1};
    marker.arrow->SetEnabled(false);
    AddBadge(marker);
}

}  // namespace

void BuildFootballerView(EntityView& view, sim::PlayerType role) {
    SceneObject& feet = view.Object().AddChild("Feet");
    feet.localPosition = kUp * -kBallRadius;
    AddMarker(feet, role);
}

}  // namespace vandoria::stadium
