/*
 * Builds what footballers and the ball can touch, and the entities that a match begins with.
 * Walls, ground and boundary zones are made once and kept; AllColliders copies them and adds the
 * touch zones, the goal zones and the ball from the frame as it is at that moment, so its result
 * is out of date once anything moves. CreateEntities gives the entities the ids and kick-off
 * positions that those shapes depend on.
 */
#include "simulation/map/Map.h"

namespace vandoria::sim {
namespace {

using namespace arena;
using lockstep::Collider;
using lockstep::Shape;

constexpr Fixed kWallThickness = 2;
/// The prediction ignores walls, so the ground reaches as far as a shot could fly.
constexpr Fixed kFar = 400;
constexpr Fixed kFieldInset = 0.4_fx;
/// So that the hardest shot stays in the goal.
constexpr Fixed kNetCushion = 0.94_fx;

/// The home side's, in PlayerType order; the away side's are mirrored in the centre spot.
constexpr Vector2 kKickOffSpots[kTeamSize] = {{0, -11}, {-1.5_fx, -7}, {2.5_fx, -4.5_fx}, {0, -2}};
// Half a turn about Y negates x and z: the away side's second spot, (-1.5, -7), ends up at (1.5,
// 7).
constexpr Quaternion kHalfTurn = {0, 1, 0, 0};
/// The tutorial's opponents keep it.
constexpr int kDefaultStat = 40;

constexpr Fixed kOutfieldReach = 0.65_fx;
constexpr Fixed kKeeperReach = 0.75_fx;
/// The ball is in when it has crossed the line by this much.
constexpr Fixed kGoalZoneInset = 0.4_fx;

Colliders BuildStatics() {
    Colliders colliders;
    const auto solid = [&](std::string_view tag, Vector3 a, Vector3 b) {
        colliders.Add({Shape::Box(a, b), false, tag});
    };
    const auto zone = [&](std::string_view tag, Vector3 a, Vector3 b) { colliders.Add({Shape::Box(a, b), true, tag}); };
    const Fixed back = kHalfLength + kGoalDepth;
    const Vector3 outer = {kHalfWidth + kWallThickness, kCeilingHeight + kWallThickness, back + kWallThickness};
    // With these sizes back is 14, outer is (8, 8, 16) and field is (5.6, 5.6, 11.6).
    const Vector3 field = Vector3{kHalfWidth, kCeilingHeight, kHalfLength} - Vector3{1, 1, 1} * kFieldInset;

    solid(kGroundTag, {-kFar, -kWallThickness, -kFar}, {kFar, 0, kFar});
    solid(kBarrierTag, {-outer.x, kCeilingHeight, -outer.z}, outer);
    zone(kFieldBoundsTag, {-field.x, 0, -field.z}, field);
    // The outer zones begin at the far faces of the walls and the ground, so what touches one has
    // already got through them.
    zone(kOuterBoundsTag, {-kFar, -kFar, -kFar}, {kFar, -kWallThickness, kFar});
    zone(kOuterBoundsTag, {-kFar, outer.y, -kFar}, {kFar, kFar, kFar});
    // For -1 the two corners of a box come in reverse order, so Shape::Box has to take them either
    // way round.
    for (const int sign : {-1, 1}) {
        const Fixed line = kHalfLength * sign;
        const Fixed end = outer.z * sign;
        solid(kBarrierTag, {kHalfWidth * sign, 0, -outer.z}, {outer.x * sign, outer.y, outer.z});
        // Three solids frame the goal: one on each side of its mouth, which is 4.5 wide, and one
        // above 2.4. They reach back to z = 16, so they also close the sides and the top of the
        // net.
        solid(kBarrierTag, {-outer.x, 0, line}, {-kGoalHalfWidth, outer.y, end});
        solid(kBarrierTag, {kGoalHalfWidth, 0, line}, {outer.x, outer.y, end});
        solid(kBarrierTag, {-outer.x, kGoalHeight, line}, {outer.x, outer.y, end});
        const Shape net = Shape::Box({-outer.x, 0, back * sign}, {outer.x, outer.y, end});
        colliders.Add({.shape = net, .tag = kBarrierTag, .cushion = kNetCushion});
        zone(kOuterBoundsTag, {outer.x * sign, -kFar, -kFar}, {kFar * sign, kFar, kFar});
        zone(kOuterBoundsTag, {-kFar, -kFar, end}, {kFar, kFar, kFar * sign});
    }
    return colliders;
}

const Colliders& Statics() {
    static const Colliders colliders = BuildStatics();
    return colliders;
}

// A trigger, so it reports a contact without being in the way. It is wider than the body: a mover
// with a radius of 0.35 touches an outfield zone of 0.65 at a distance of 1.
Collider TouchZone(const Footballer& footballer) {
    const Vector3 feet = footballer.position - Vector3{0, kBallRadius, 0};
    const Shape shape = footballer.IsKeeper() ? Shape::Cylinder(feet, kKeeperReach, kGoalHeight)
                                              : Shape::Cylinder(feet, kOutfieldReach, kFootballerHeight);
    return {.shape = shape, .isTrigger = true, .entity = footballer.entity, .userTag = kFootballerTag};
}

/// It both scores and warns the keeper.
Collider GoalZone(const Side& side) {
    // The zone lies in the goal that the side defends: for the home side, which faces +Z, from z =
    // -12.4 to -14. Its entity therefore names the side that concedes.
    const Fixed behind = -side.Forward().z;
    const Shape shape = Shape::Box({-kGoalHalfWidth, 0, (kHalfLength + kGoalZoneInset) * behind},
                                   {kGoalHalfWidth, kGoalHeight, (kHalfLength + kGoalDepth) * behind});
    return {.shape = shape, .isTrigger = true, .entity = side.entity, .userTag = kGoalZoneTag};
}

Collider BallShape(const MatchBall& ball) {
    const Shape shape = Shape::Cylinder(ball.position - Vector3{0, kBallRadius, 0}, kBallRadius, kBallRadius * 2);
    return {.shape = shape, .entity = ball.entity, .userTag = kBallTag};
}

void LineUp(Footballer& footballer, Side& side, int role) {
    footballer.position = side.TransformPoint(Vector3::OnGround(kKickOffSpots[role]));
    footballer.rotation = side.rotation;
    footballer.link = side.link;
    footballer.playerType = static_cast<PlayerType>(role);
    footballer.Speed = footballer.Stamina = footballer.Shooting = kDefaultStat;
    footballer.Dribling = footballer.Tackling = footballer.GoalKeeping = kDefaultStat;
    side.teamMembers[role] = footballer.entity;
}

}  // namespace

void CreateEntities(Frame& frame) {
    std::int32_t created = 0;
    const auto create = [&](Entity& entity) {
        // Ids follow the order of creation: ball 1, marker 2, then sides and footballers. An
        // entity added in between shifts those after it.
        entity.entity = {.index = ++created, .version = 1};
        entity.position = {0, kBallRadius, 0};
    };
    create(frame.ball);
    frame.ball.body.settledPosition = frame.ball.position;
    create(frame.marker);
    for (Side& side : frame.sides) create(side);
    for (Footballer& footballer : frame.footballers) create(footballer);

    // Has to come before the loop, as LineUp places and turns the footballers by their side's
    // rotation.
    frame.SideOf(kAwayPlayer).rotation = kHalfTurn;
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        Side& side = frame.sides[slot];
        side.link.Player = PlayerRef::FromIndex(slot);
        for (int role = 0; role < kTeamSize; ++role) LineUp(frame.footballers[slot * kTeamSize + role], side, role);
    }
}

lockstep::Scene StaticColliders() {
    return Statics();
}

Colliders AllColliders(const Frame& frame) {
    Colliders colliders = Statics();
    for (const Footballer& footballer : frame.footballers) colliders.Add(TouchZone(footballer));
    for (const Side& side : frame.sides) colliders.Add(GoalZone(side));
    colliders.Add(BallShape(frame.ball));
    return colliders;
}

}  // namespace vandoria::sim
