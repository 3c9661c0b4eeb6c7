#pragma once

#include <optional>

#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// Looks along its object's forward. Of the live cameras without a target, the window shows the deepest, behind the
/// widgets.
class Camera : public Component {
public:
    /// The live camera whose object has this tag. Asked for every frame, so it searches no scene.
    static constexpr std::string_view kMainTag = "MainCamera";
    static Camera* Main();

    Viewpoint Eye() const;
    /// `aspect` is the picture's width over its height.
    Mat4 ViewProjection(float aspect) const;
    /// In the units of `screenSize`, from the top left corner; nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point, Vec2 screenSize) const;

    /// Vertical, in degrees.
    float fieldOfView = 40;
    /// When above 0 there is no perspective, and this is half the height seen.
    float orthographicSize = 0;
    /// A picture narrower than this sees more above and below, in place of less at the sides.
    float narrowestAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 300;

    int depth = 0;
    Colour background = Rgb(0x000000);
    /// Bit N shows the objects of layer N.
    uint32_t layerMask = ~0u;
    /// A render target, which is drawn every frame for widgets and materials to show.
    TexturePtr target;

private:
    void OnEnable() override;
    void OnDisable() override;
};

TexturePtr MakeRenderTarget(int width, int height);

}  // namespace vandoria
