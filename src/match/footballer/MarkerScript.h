#pragma once

#include <utility>
#include <vector>

#include "match/runner/EntityView.h"
#include "platform/render/scene/WorldText.h"

namespace vandoria {

/// Marks the footballer whose view is above it: his side, his name, his breath and his aim.
class MarkerScript : public Component {
public:
    sim::PlayerType ptype{};
    /// The pointer over his head, the ring at his feet, his aim, and the wedge that shows which way he faces.
    Ref<SpriteRenderer> spriteArrow, sprite, arrow, arrowOutline;
    Ref<WorldText> nameText;
    Ref<SpriteRenderer> barstamina;
    /// What floats over his head. It shows while he is selected or has the ball.
    Ref<SceneObject> badge;
    /// The name and the breath, which stand on the pointer of one's own footballer and right on the head of
    /// another, and rise above another tag that they would cover.
    Ref<SceneObject> tag;
    /// The height of the pointer, and of the name and breath together, in world units.
    float pointerHeight = 0, tagHeight = 0;
    TexturePtr selected, unselected;
    Colour local = kWhite, remote = kWhite;
    /// Of the aim, at no power and at full power.
    Colour weak = kWhite, strong = kWhite;

    /// Where the tag and one's own pointer show on the screen, from the top left, and how opaque the tag is: the ball
    /// shows through any, and an advertising board through any but one's own.
    struct Placing {
        Vec2 lowest, highest;
        float opacity = 1;
    };
    const Placing& Placed() const { return placed; }
    /// Places every tag that shows; the first marker to come to its late update in a frame does it for all.
    static void LayOutTags();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void Introduce(bool own);
    void ShowSelection(const sim::Footballer& player);
    void ShowAim(const sim::Frame& frame, const sim::Footballer& player);
    void FacePassTarget(const sim::Frame& frame, const sim::Footballer& player);

    bool IsTagShown() const { return badge && badge->IsActiveInHierarchy() && tag; }

    Ref<EntityView> parent;
    bool init = false;
    bool isLocal = false;
    Placing placed;
    /// The pieces of the tag, with their own opacity.
    std::vector<std::pair<Ref<SpriteRenderer>, float>> tagPieces;
};

}  // namespace vandoria
