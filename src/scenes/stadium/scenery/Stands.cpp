/*
 * Builds each stand of a venue as a terraced mesh with an animated crowd on it. Both are modelled
 * in the stand's own space, and the crowd is a child of the stand's object, so placing and turning
 * that object carries it along. One random stream runs through the stands in order, so adding a
 * seat to one changes the crowds after it. Animate has to follow the filling of the fans, because
 * it reads the first of them.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "match/stadium/AudienceScript.h"
#include "match/stadium/Crowd.h"
#include "match/stadium/RandomAnimatorStart.h"
#include "platform/base/Random.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/stadium/scenery/Scenery.h"
#include "scenes/stadium/scenery/Shapes.h"

namespace vandoria::stadium {
namespace {

constexpr float kRowDepth = 0.62f;
constexpr float kRowRise = 0.2f;
constexpr float kSeatWidth = 0.56f;
constexpr Vec2 kFanSize{0.6f, 0.9f};

/// A stand is modelled along X, and rises toward +Z.
float YawOf(const Stand& stand) {
    // At -90 degrees local +Z becomes world -X, so the rows rise away from the pitch. This test
    // comes first, whatever the stand's Z is.
    if (stand.place.x < -kHalfWidth) return -90;
    return stand.place.y > 0 ? 0 : 180;
}

float HeightOf(int row) {
    return kRowRise * static_cast<float>(row + 1);
}

MeshBuilder Terraces(const Stand& stand, const Venue& venue) {
    MeshBuilder shapes;
    const float half = stand.length / 2;
    for (int row = 0; row < stand.rows; ++row) {
        const float top = HeightOf(row);
        const float back = kRowDepth * static_cast<float>(row + 1);
        AddBlock(shapes, {-half, 0, back - kRowDepth}, {half, top, back}, venue.terraces);
        // A seat back rises 0.24 from its step, 0.04 more than the next step does, so the row
        // behind does not bury it.
        AddBlock(shapes, {-half, top, back - 0.16f}, {half, top + kRowRise + 0.04f, back}, venue.seats);
        for (const float x : {-half - 0.12f, half}) {
            AddBlock(shapes, {x, 0, back - kRowDepth}, {x + 0.12f, top + 0.3f, back}, venue.walls);
        }
    }
    return shapes;
}

std::vector<Crowd::Fan> Fans(const Stand& stand, Random& random) {
    std::vector<Crowd::Fan> fans;
    const int seats = static_cast<int>(stand.length / kSeatWidth);
    for (int row = 0; row < stand.rows; ++row) {
        // Odd rows have one seat fewer but are centred too, which staggers them by half a seat. A
        // stand 8 long has 14 seats in row 0, from -6.5 to 6.5 seat widths, and 13 in row 1, from
        // -6 to 6.
        for (int seat = 0; seat < seats - row % 2; ++seat) {
            if (random.Range(0.0f, 1.0f) > stand.attendance) continue;
            const float x = (seat - (seats - 1 - row % 2) / 2.0f + random.Range(-0.12f, 0.12f)) * kSeatWidth;
            fans.push_back({.seat = {x, HeightOf(row), (row + 0.35f) * kRowDepth},
                            .size = kFanSize * random.Range(0.92f, 1.1f),
                            .look = random.Range(0, Crowd::kLooks),
                            .temper = random.Range(0.0f, 1.0f)});
        }
    }
    // The farthest are drawn first.
    const Quat turn = Euler(kUp * YawOf(stand));
    // The camera looks from +X, so the lowest X after the turn is the farthest. The stand's place
    // is left out because it shifts all its fans alike.
    std::ranges::stable_sort(fans, {}, [&](const Crowd::Fan& fan) { return (turn * fan.seat).x; });
    return fans;
}

void Animate(Crowd& crowd) {
    Animator& animator = crowd.Object().Add<Animator>();
    const Channel excitement = animator.Bind(0, {&crowd, [&crowd](float value) { crowd.excitement = value; }});
    // Idle climbs to 0.1 in 0.3 s, holds until 2.4 s and is back at 0 at 3 s. Each clip ends at 0,
    // where Idle begins, so the return to it does not jump. A clip shorter than 0.9 s would put
    // the middle keys out of order.
    const auto swell = [&](float seconds, float from, float peak) {
        return Clip{.duration = seconds}.Keys(excitement,
                                              {{0, from}, {0.3f, peak}, {seconds - 0.6f, peak}, {seconds, 0}});
    };
    AnimatorLayer& layer = animator.Layer();
    layer.AddState("Idle", swell(3, 0, 0.1f));
    layer.AddState("Cheer", swell(1.6f, 0, 0.35f));
    layer.AddState("Goal", swell(5, 1, 1));
    // With CheerType 1 this rule and the next both match the same trigger, so the narrower one
    // stands first.
    layer.AddTransition({.to = "Goal", .when = {Condition::Trigger("Cheer"), Condition::Is("CheerType", 1)}});
    layer.AddTransition({.from = "Idle", .to = "Cheer", .when = {Condition::Trigger("Cheer")}});
    for (const char* state : {"Cheer", "Goal"}) layer.AddTransition({.from = state, .to = "Idle", .exitTime = 1});
    crowd.Object().Add<RandomAnimatorStart>().offset = crowd.fans.empty() ? 0 : crowd.fans.front().temper;
    crowd.Object().Add<AudienceScript>();
}

}  // namespace

void BuildStands(SceneObject& parent, const Venue& venue) {
    Random random(venue.stands.size());
    for (const Stand& stand : venue.stands) {
        SceneObject& object = AddMesh(parent, "Stand", Terraces(stand, venue)).Object();
        object.localPosition = OnGround(stand.place);
        object.localRotation = Euler(kUp * YawOf(stand));

        Crowd& crowd = object.AddChild("Crowd").Add<Crowd>();
        crowd.fans = Fans(stand, random);
        crowd.material = {.colour = venue.daylight,
                          .texture = Art("stadium/crowd"),
                          .blending = Blending::Alpha,
                          .order = kCrowdDepth};
        Animate(crowd);
    }
}

}  // namespace vandoria::stadium
