#pragma once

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
    TexturePtr selected, unselected;
    Colour local = kWhite, remote = kWhite;
    /// Of the aim, at no power and at full power.
    Colour weak = kWhite, strong = kWhite;

private:
    void Update() override;
    void Introduce(bool isLocal);
    void ShowSelection(const sim::Footballer& player);
    void ShowAim(const sim::Frame& frame, const sim::Footballer& player);
    void FacePassTarget(const sim::Frame& frame, const sim::Footballer& player);

    Ref<EntityView> parent;
    bool init = false;
};

}  // namespace vandoria
