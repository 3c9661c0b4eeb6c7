/*
 * Builds a footballer on a stage under the widget, films him with a camera of his own and shows
 * its render target as the widget's image.
 */
#include "scenes/figure/MenuFigure.h"

#include "platform/engine/cameras/Camera.h"
#include "platform/engine/graphics/Stage.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {
namespace {

constexpr float kCameraDistance = 7;
constexpr float kCameraRise = 0.8f;
/// The share of the picture that lies below his feet.
constexpr float kFloorShare = 0.06f;
constexpr Vec3 kStudioLight{0.55f, -0.4f, 0.75f};

TexturePtr AddCamera(SceneObject& stage, const MenuFigureOptions& options) {
    const Vec3 arm{0, kCameraRise, -kCameraDistance};
    SceneObject& object = stage.AddChild("Camera");
    // The camera aims at the middle of the picture: for a span of 2.65 that is 2.65 * 0.44 = 1.17
    // above the floor, which puts the lower edge 0.16 below his feet.
    object.localPosition = kUp * options.span * (0.5f - kFloorShare) + arm;
    object.localRotation = LookRotation(-arm);

    Camera& camera = object.Add<Camera>();
    // The angle that takes in `span` at the camera's distance: 2 * atan(2.65 / 2 / 7) is about
    // 21.4 degrees.
    camera.fieldOfView = glm::degrees(2 * std::atan(options.span / 2 / kCameraDistance));
    camera.background = kClear;
    return camera.target = MakeRenderTarget(options.width, options.height);
}

}  // namespace

Footballer& BuildMenuFigure(SceneObject& widget, MenuFigureOptions options) {
    SceneObject& stage = widget.AddChild("Stage");
    stage.Add<Stage>().lighting.direction = kStudioLight;
    RectOf(widget);
    widget.Add<Image>(AddCamera(stage, options)).keepAspect = true;

    SceneObject& object = stage.AddChild("Footballer");
    // He faces +Z and the camera looks from -Z, so half a turn brings him round to face it.
    object.localRotation = Euler({0, 180 + options.turn, 0});
    Footballer& footballer = BuildFootballer(object, {.keepsMood = true});
    footballer.customizer->UseLocalShirtSet = true;
    footballer.customizer->useOriginals = options.ownKit;
    footballer.customizer->isHome = true;
    return footballer;
}

}  // namespace vandoria
