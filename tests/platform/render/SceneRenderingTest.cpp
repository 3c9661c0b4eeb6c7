/*
 * Draws small scenes of balls through a real camera and compares single pixels with colours worked
 * out by hand. The fixture owns a root object with a camera ten units in front of the origin, and
 * the tests hang balls, a stage or joints under that root. After Draw, a world point is projected
 * through the same camera to find the pixel to read, so objects must be in place before Draw and
 * samples taken after it.
 */
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/graphics/MeshBuilder.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Stage.h"
#include "support/RenderTest.h"

namespace vandoria {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

class SceneRendering : public RenderTest {
protected:
    static Camera& AddCamera(SceneObject& parent) {
        SceneObject& object = parent.AddChild("Camera");
        object.localPosition.z = -10;
        return object.Add<Camera>();
    }

    static MeshRenderer& AddBall(SceneObject& parent, Vec3 position, Material material) {
        SceneObject& object = parent.AddChild("Ball");
        object.localPosition = position;
        return object.Add<MeshRenderer>(MeshBuilder().Sides(24).Sphere(Vec3(0), Vec3(1)).Build(), material);
    }

    uint32_t PixelAt(Vec3 point) const {
        const Vec2 pixel = camera.WorldToScreen(point, {kWidth, kHeight}).value();
        return Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Must stay above camera, because members are initialised in order of declaration and
    // AddCamera needs the root.
    SceneObject& root = CreateObject("Root");
    Camera& camera = AddCamera(root);
};

TEST_F(SceneRendering, ToonShadingHasALitSideAShadedSideAndAnOutline) {
    Static<Lighting>() = {.direction = kRight, .light = Rgb(kRed), .ambient = Rgb(kBlue)};
    // The quarter turn tests that normals follow the object. With unturned normals both samples on
    // this ball would get the same shade.
    AddBall(root, {-3, 0, 0}, {.shading = Shading::Toon}).Object().localRotation = Euler({0, 90, 0});
    AddBall(root, {2, 0, 0}, {.shading = Shading::Toon, .outline = 0.5f, .outlineColour = Rgb(kGreen)});
    Draw();
    for (const float x : {-3.0f, 2.0f}) {
        EXPECT_EQ(PixelAt({x - 0.7f, 0, 0}), kRed);
        EXPECT_EQ(PixelAt({x + 0.7f, 0, 0}), kBlue);
    }
    // The ball's radius is 1, so at 1.25 above its centre only the outline can colour the pixel.
    EXPECT_EQ(PixelAt({2, 1.25f, 0}), kGreen);
}

TEST_F(SceneRendering, SeeThroughThingsAreDrawnFromFarToNearAndHiddenBySolidOnes) {
    AddBall(root, {0, 0, -2}, {.colour = Rgb(kRed), .blending = Blending::Alpha});
    AddBall(root, {0, 0, 2}, {.colour = Rgb(kBlue), .blending = Blending::Alpha});
    AddBall(root, {0, 0, -4}, {.colour = Rgb(kGreen), .blending = Blending::Additive});
    Draw();
    // Blue at distance 12 is covered by red at 8, then green at 6 is added to it, which gives
    // 0xFFFF00. The balls were added in another order, so sorting is needed.
    EXPECT_EQ(PixelAt(Vec3(0)), kRed | kGreen);
    AddBall(root, {0, 0, -7}, {.colour = Rgb(kBlue)});
    Draw();
    EXPECT_EQ(PixelAt(Vec3(0)), kBlue);
}

TEST_F(SceneRendering, AStageShowsOnlyThroughItsOwnCamerasTargetAndTheRightWayUp) {
    SceneObject& stage = root.AddChild("Stage");
    stage.Add<Stage>();
    AddBall(stage, {0, 2, -1}, {.colour = Rgb(kRed)});
    Camera& stageCamera = AddCamera(stage);
    stageCamera.target = MakeRenderTarget(64, 64);
    stageCamera.background = Rgb(kBlue);

    SceneObject& screen = root.AddChild("Screen");
    screen.localPosition.x = 4;
    screen.Add<SpriteRenderer>(stageCamera.target, Vec2(4));
    Draw();
    // The stage stands at the root's own origin, so its ball would show here if the main camera
    // drew it.
    EXPECT_EQ(PixelAt({0, 2, -1}), 0u);
    // The ball lies above the stage camera's axis, so a picture shown upside down would swap red
    // and blue.
    EXPECT_EQ(PixelAt({4, 1.2f, 0}), kRed);
    EXPECT_EQ(PixelAt({4, -1.2f, 0}), kBlue);
}

TEST_F(SceneRendering, JointsMoveTheirMeshesWhichShareOneCall) {
    Skeleton& skeleton = root.Add<Skeleton>();
    SceneObject& joint = root.AddChild("Joint");
    joint.localPosition.y = 2;
    skeleton.AddJoint(joint);
    AddBall(root, Vec3(0), {.colour = Rgb(kRed)}).skeleton = skeleton;
    AddBall(root, Vec3(0), {.colour = Rgb(kRed)}).skeleton = skeleton;
    joint.localRotation = Euler({0, 0, 90});
    Draw();
    // The ball's centre starts 2 below the joint. A quarter turn carries the offset (0, -2) to (2,
    // 0), and from the joint at (0, 2) that is (2, 2).
    EXPECT_EQ(PixelAt({2, 2, 0}), kRed);
    EXPECT_EQ(PixelAt(Vec3(0)), 0u);
    EXPECT_EQ(renderer.Statistics().drawCalls, 1);
}

}  // namespace
}  // namespace vandoria
