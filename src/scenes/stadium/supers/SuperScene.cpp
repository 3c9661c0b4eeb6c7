/*
 * Builds the stage on which super shots are played and turns each pair of shot and style into a
 * scene. The Director sets up player, ball and camera once, then Direct composes one clip for the
 * camera and one for the ball. The camera's clip also carries the timed cues that call
 * SuperTrigger for sound, colours and effects. Cues refer to colours and effects by their index in
 * SuperTrigger's lists, so those lists may only grow at the end.
 */
#include "scenes/stadium/supers/SuperScene.h"

#include "match/ball/Rolling.h"
#include "match/stadium/SuperTrigger.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/effects/TrailRenderer.h"
#include "platform/engine/graphics/Stage.h"
#include "scenes/figure/Footballer.h"
#include "scenes/figure/motion/SuperShots.h"
#include "scenes/stadium/scenery/Shapes.h"
#include "scenes/stadium/supers/SuperStyles.h"
#include "scenes/stadium/views/Effects.h"
#include "scenes/stadium/views/Views.h"

namespace vandoria::stadium {
namespace {

/// Each sound strikes this long after it starts.
constexpr float kSoundLead = 1;
constexpr float kBackdropDistance = 40;
constexpr float kJoltSeconds = 0.45f;
constexpr float kJoltSize = 0.14f;
/// Every scene lights up from this.
constexpr Colour kDark = Rgb(0x0B1437);

/// Light that fans out from the middle of the picture, far behind everything else.
MeshBuilder Sunburst() {
    constexpr int kRays = 14;
    // At the backdrop's distance of 40, half of a 44 degree view covers about 16 units, so rays of
    // 60 run well past the picture's edge.
    constexpr float kLength = 60;
    MeshBuilder shapes;
    // The fan is made flat around Y, and this turn stands it up to face the camera.
    shapes.Place({}, {-90, 0, 0});
    for (int ray = 0; ray < kRays; ++ray) {
        shapes.Grid(1, 1, [&](int column, int row) {
            // Each ray fills half of its fourteenth, from ray / 14 to (ray + 0.5) / 14, so light
            // and gap are equally wide. Its inner row shrinks to the centre.
            return Vertex{.position = AroundY((ray + column / 2.0f) / kRays) * (row * kLength),
                          .colour = WithAlpha(kWhite, row ? 0 : 0.2f)};
        });
    }
    return shapes;
}

ParticleSettings SpeedLines(Colour colour) {
    return {.material = EffectPicture("streak"),
            .colours = {WithAlpha(kWhite, 0.8f), colour},
            .burst = 20,
            .rate = 130,
            .loops = true,
            .radius = 3.5f,
            .lifetime = {0.25f, 0.4f},
            .speed = {18, 30},
            .size = {0.06f, 0.17f},
            .stretch = 0.16f,
            .attached = true};
}

// Holds the parts and animation channels that all scenes share while they are being built. The
// constructor must finish its set-up first, since Direct needs the ball, the camera and their
// channels.
class Director {
public:
    explicit Director(SceneObject& stage) : stage(stage), trigger(stage.Add<SuperTrigger>()) {
        trigger.player = BuildFootballer(stage.AddChild("Player")).animator;
        SetUpBall();
        SetUpCamera();
    }

    // Scenes must be directed from type 0 upward without gaps, because type also serves as the
    // index of the sound added here.
    void Direct(int type, const figure::SuperShot& shot, const SuperStyle& style) {
        Clip film = Film(shot, style);
        AddColours(film, shot, style);
        AddEffects(film, shot, style);
        trigger.sounds.push_back(style.sound);
        // A strike at 2.5 s starts its sound at 1.5 s. The strike has to come at least kSoundLead
        // into the shot for the cue to fall within the film.
        film.At(shot.strikeTime - kSoundLead, Cue(&SuperTrigger::PlaySound, type));
        // Added after the other cues of this moment, which stop the effects and bring back the
        // dark backdrop.
        film.At(shot.duration, {&trigger, &SuperTrigger::SuperEnd});
        AddScene(*trigger.cam, type, std::move(film));
        // The ball has an animator of its own, whose state answers to the same trigger and type,
        // so both clips start together.
        AddScene(*trigger.ball, type, Clip{.duration = shot.duration}.Keys(ballPlace, shot.ball));
    }

private:
    void SetUpBall() {
        SceneObject& ball = stage.AddChild("Ball");
        // The ball waits where the first shot begins, so there must be a shot and its path must
        // have a key.
        trigger.startball = ball.localPosition = figure::SuperShots().front().ball.front().value;
        trigger.ballrenderer = AddBallModel(ball);
        trigger.ballrenderer->Object().localScale = Vec3(0.85f);
        trigger.ballrenderer->Object().Add<Rolling>(kBallRadius);
        trigger.ball = ball.Add<Animator>();
        // An empty first state keeps the ball still until a shot is triggered. The camera's
        // animator has one too.
        trigger.ball->Layer().AddState("Waiting", {});
        ballPlace = trigger.ball->BindPosition(ball);

        TrailRenderer& trail = ball.Add<TrailRenderer>();
        trail.material = EffectPicture("band");
        trail.startWidth = 0.4f;
        trail.seconds = 0.22f;
        trail.endColour = WithAlpha(kWhite, 0);
    }

    void SetUpCamera() {
        Animator& cam = stage.AddChild("Cam").Add<Animator>();
        // The boom sits at the point looked at and turns there, and the lens is drawn back along
        // its own axis, so the camera circles the focus. The rays hang from the lens and stay in
        // the middle of the picture.
        SceneObject& boom = cam.Object().AddChild("Boom");
        lens = boom.AddChild("Lens");
        Camera& camera = lens->Add<Camera>();
        camera.depth = 1;
        camera.fieldOfView = 44;
        camera.narrowestAspect = 1.5f;
        camera.background = kDark;
        dark = Enlist(trigger.BGcolors, kDark);

        SceneObject& rays =
            AddMesh(*lens, "Sunburst", Sunburst(), {.blending = Blending::Decal, .order = -2, .twoSided = true})
                .Object();
        rays.localPosition = kForward * kBackdropDistance;
        cam.Layer().AddState("Waiting", {});
        focus = cam.BindPosition(boom);
        angles = cam.BindRotation(boom);
        lensPlace = cam.BindPosition(*lens);
        rayTurn = cam.BindRotation(rays);
        trigger.cam = cam;
    }

    Clip Film(const figure::SuperShot& shot, const SuperStyle& style) const {
        Clip film{.duration = shot.duration};
        film.Keys(focus, style.focus).Keys(angles, style.angles);
        // The easing makes the rays gather speed: 20 of the 80 degrees are done at half time.
        film.Keys(rayTurn, {{0, Vec3(0)}, {shot.duration, kForward * 80.0f, Ease::InQuad}});
        // The function outlives this call, so it keeps its own copies of the channel, the
        // distances and the strike time.
        film.Drive([place = lensPlace, distance = style.distance, strike = shot.strikeTime](float seconds, Pose& pose) {
            // The shake starts at full size on the strike and fades evenly: 0.14 at first, 0.07
            // after 0.225 s, nothing from 0.45 s on. The two sines differ in pace, so the lens
            // does not just swing along one line.
            const float jolt = seconds < strike ? 0 : kJoltSize * Clamp01(1 - (seconds - strike) / kJoltSeconds);
            pose.Set(place,
                     {jolt * std::sin(seconds * 83), jolt * std::sin(seconds * 67), -ValueAt(distance, seconds)});
        });
        return film;
    }

    void AddColours(Clip& film, const figure::SuperShot& shot, const SuperStyle& style) {
        // Each style adds two colours after the dark one. In a list that began empty, dark is 0,
        // the first style has 1 and 2, and the second 3 and 4.
        film.At(0, Cue(&SuperTrigger::SwitchBgColor, Enlist(trigger.BGcolors, style.gathering)));
        film.At(shot.strikeTime, Cue(&SuperTrigger::SwitchBgColor, Enlist(trigger.BGcolors, style.striking)));
        film.At(shot.duration, Cue(&SuperTrigger::SwitchBgColor, dark));

        SceneObject& ground = stage.AddChild("Ground");
        AddDecal(ground, "effects/shadow", 9, WithAlpha(style.accent, 0.55f)).material.order = -1;
        for (const float size : {3.4f, 6.0f}) AddDecal(ground, "effects/ring", size, style.accent);
        // Each style has its own ground, which stays hidden until its film starts, or they would
        // all show at once.
        ground.SetActive(false);
        const int index = Enlist(trigger.staticEffects, ground);
        film.At(0, Cue(&SuperTrigger::PlayObjectEffects, index));
        film.At(shot.duration, Cue(&SuperTrigger::StopObjectEffects, index));
    }

    void AddEffects(Clip& film, const figure::SuperShot& shot, const SuperStyle& style) {
        // Gives an effect its place in the list and a pair of cues, so nothing added through here
        // is left without a stop.
        const auto show = [&](ParticleEffect& effect, float from, float to) {
            const int index = Enlist(trigger.effects, effect);
            film.At(from, Cue(&SuperTrigger::PlayParticleEffects, index));
            film.At(to, Cue(&SuperTrigger::StopParticleEffects, index));
        };
        // The parent decides what an effect follows: these lines move with the lens and the charge
        // with the ball, while the aura and the strike stay put on the stage.
        show(AddEffect(*lens, "SpeedLines", {SpeedLines(style.accent)}, kForward * 14.0f), 0, shot.duration);
        show(AddEffect(trigger.ball->Object(), "Charge", style.onBall), style.chargeTime, shot.duration);
        show(AddEffect(stage, "Aura", style.onGround, kUp * 0.05f), style.chargeTime, shot.strikeTime);
        // Placed where the ball is at the moment of the strike, as read from the shot's own path.
        show(AddEffect(stage, "Strike",
                       {Sparks(34, 26, style.accent), Flash("sparkle", 4, kWhite, 0.14f),
                        Flash("ring", 10, style.accent, 0.3f), Flash("swirl", 5, kWhite, 0.3f)},
                       ValueAt(shot.ball, shot.strikeTime)),
             shot.strikeTime, shot.duration);
    }

    Callback<> Cue(void (SuperTrigger::*call)(int), int index) const {
        // The capture refers to the SuperTrigger itself and not to the Director, which is gone by
        // the time the cues are called.
        return {&trigger, [&trigger = trigger, call, index] { (trigger.*call)(index); }};
    }

    // The element type is taken from the list alone, so an item that merely converts to it, such
    // as an object for a list of references, is accepted.
    template <class T>
    static int Enlist(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
        return static_cast<int>(list.size()) - 1;
    }

    static void AddScene(Animator& animator, int type, Clip clip) {
        const std::string name = "Super" + std::to_string(type);
        animator.Layer().AddState(name, std::move(clip));
        // Any scene can be asked for by one trigger, and SuperType picks which. Without a fade the
        // picture cuts straight to it.
        animator.Layer().AddTransition(
            {.to = name, .when = {Condition::Trigger("SuperShot"), Condition::Is("SuperType", type)}, .fade = 0});
    }

    SceneObject& stage;
    SuperTrigger& trigger;
    Ref<SceneObject> lens;
    int dark = 0;
    VectorChannel ballPlace, focus, angles, lensPlace, rayTurn;
};

}  // namespace

void BuildSuperScene(SceneObject& stage) {
    stage.Add<Stage>().lighting.direction = {-0.3f, -0.7f, -0.55f};
    Director director(stage);
    // Styles and shots are paired by position, so both lists have to keep the same order, and each
    // style needs a shot.
    for (int type = 0; const SuperStyle& style : SuperStyles()) {
        director.Direct(type, figure::SuperShots().at(type), style);
        ++type;
    }
}

}  // namespace vandoria::stadium
