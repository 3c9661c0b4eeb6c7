/*
 * Assembles a stadium as a tree of scene objects and hands back the parts that are worked later.
 * The scene name picks a `Venue`, which feeds the camera, the light and the scenery builders.
 * Those three hang under one rig and so turn together, while advertising, entity views and the
 * super shot hang directly under the scene. The camera is made early, because the entity views and
 * the confetti need it.
 */
#include "scenes/stadium/Stadium.h"

#include "match/runner/EntityViews.h"
#include "match/stadium/MatchCamera.h"
#include "match/stadium/QuillonStyleRender_MainLightDir.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraNoise.h"
#include "platform/engine/cameras/FollowRig.h"
#include "scenes/stadium/scenery/Scenery.h"
#include "scenes/stadium/supers/SuperScene.h"
#include "scenes/stadium/views/Effects.h"
#include "scenes/stadium/views/Views.h"

namespace vandoria {
namespace {

using namespace stadium;

// A name that is not listed gets the city rooftop, so there is a venue for any name.
Venue VenueOf(std::string_view scene) {
    if (scene == "CityStadium_Tutorial_Game") return TrainingGround();
    if (scene == "BeachStadium_Game") return SunsetBeach();
    if (scene == "NightStadium_Game") return FloodlitArena();
    return CityRooftop();
}

MatchCamera& AddCamera(SceneObject& rig, const Venue& venue) {
    SceneObject& object = rig.AddChild("SideCam");
    object.tag = Camera::kMainTag;
    Camera& camera = object.Add<Camera>();
    camera.background = venue.sky;
    camera.narrowestAspect = 1.5f;
    camera.nearPlane = 2;
    object.Add<FollowRig>().damping = 0.35f;
    object.Add<CameraNoise>();
    return object.Add<MatchCamera>();
}

void AddLight(SceneObject& rig, const Venue& venue) {
    // This replaces the shared lighting as a whole, so the stadium built last decides it.
    Static<Lighting>() = venue.lighting;
    SceneObject& light = rig.AddChild("MainLight");
    light.localRotation = Euler({48, -40, 0});
    light.Add<QuillonStyleRender_MainLightDir>();
}

/// Two cannons at the picture's lower corners. They ride with the camera, so the show is wherever the player looks.
ParticleEffect& AddConfetti(SceneObject& camera, std::string name, int count, const std::vector<Colour>& colours) {
    ParticleEffect& show = camera.AddChild(std::move(name)).Add<ParticleEffect>();
    for (const float side : {-1, 1}) {
        ParticleSettings cannon = Confetti(count, colours);
        // Aims up and inward: the cannon at x = -7 shoots along (0.75, 1), which normalises to
        // (0.6, 0.8). Each cannon gets the full `count`, not half of it.
        cannon.direction = glm::normalize(Vec3(-side * 0.75f, 1, 0));
        cannon.material.onTop = true;
        cannon.attached = true;
        AddEffect(show.Object(), "Cannon", {cannon}, {side * 7, -4.4f, 16});
    }
    return show;
}

void AddEntityViews(SceneObject& scene, Ref<MatchCamera> camera) {
    EntityViews& views = scene.AddChild("Entities").Add<EntityViews>();
    views.footballer = BuildFootballerView;
    views.marker = BuildLandingView;
    // The camera gets its ball only when a ball view is built, and a later ball takes the place of
    // the one before. The camera's reference is captured by value, because the parameter is gone
    // once this function returns.
    views.ball = [camera](EntityView& view) {
        BuildBallView(view);
        camera->ball = view.Object();
    };
}

}  // namespace

StadiumParts BuildStadium(SceneObject& scene, std::string_view name) {
    const Venue venue = VenueOf(name);
    SceneObject& rig = scene.AddChild("CameraRig");
    MatchCamera& camera = AddCamera(rig, venue);
    AddLight(rig, venue);

    SceneObject& scenery = rig.AddChild("Scenery");
    for (const auto build : {BuildPitch, BuildGoals, BuildWalls, BuildSurroundings, BuildStands}) build(scenery, venue);
    BuildAdvertising(scene);
    AddEntityViews(scene, camera);
    BuildSuperScene(scene.AddChild("SuperShot"));

    return {
        .camT = rig,
        .effectsLight = BuildLightShow(scenery, venue),
        .goodGoal = AddConfetti(camera.Object(), "GoodGoal", 130,
                                {Rgb(0xFAC20E), Rgb(0x22C8FF), Rgb(0xFF5FB4), Rgb(0xFF7A1A), kWhite}),
        .badGoal = AddConfetti(camera.Object(), "BadGoal", 45, {Rgb(0xF0435A), Rgb(0x8C1028), Rgb(0xA9B8F0)}),
    };
}

}  // namespace vandoria
