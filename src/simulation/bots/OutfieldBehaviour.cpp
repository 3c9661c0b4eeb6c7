/*
 * Gives an outfield footballer somewhere to run and tells his graph when to change its mind. A
 * choosing action stores a point and a pace once, on entering a state, and the moving action then
 * steers toward that point on each update. The pace has to be chosen again after idling, which
 * sets it to 0.
 */
#include "simulation/bots/OutfieldBehaviour.h"

namespace vandoria::sim {
namespace {

constexpr Vector2 kStartSpread = {1.5_fx, 2};
constexpr Vector2 kRoamingSpread = {4.5_fx, 4.5_fx};
constexpr Vector2 kZoneLimits = {4, 8.5_fx};
// Wider than the 0.1 at which the stick is let go, so the graph normally sends him on before he
// stops.
constexpr Fixed kNearDistance = 0.5_fx;

// The x is drawn in a statement of its own, which fixes the order of the two draws.
Vector2 DrawPoint(Tick& tick, Vector2 spread) {
    const Fixed x = tick.random.Between(-spread.x, spread.x);
    return {x, tick.random.Between(-spread.y, spread.y)};
}

void HeadFor(FootballerControl& bot, Vector2 point) {
    bot.self.targetPosition = point;
    bot.self.BotInput.MovementState = DrawPace(bot.tick);
}

}  // namespace

FootballerAction SetRandomBlackBoardFP(BlackboardKey Key, Fixed ValueMin, Fixed ValueMax) {
    return
        [=](FootballerControl& bot) { BlackboardValue(bot.self, Key) = bot.tick.random.Between(ValueMin, ValueMax); };
}

void SetStartPosition(FootballerControl& bot) {
    HeadFor(bot, bot.self.startPosition.XZ() + DrawPoint(bot.tick, kStartSpread));
}

FootballerAction ChooseOffensivePoint(Zone zone) {
    return [=](FootballerControl& bot) {
        // He keeps his earlier point and pace, and nothing is drawn for him.
        if (bot.side.currentSelected == bot.self.entity) return;
        const Fixed across = bot.tick.random.Between(zone.ValueXMin, zone.ValueXMax);
        const Fixed ahead = bot.tick.random.Between(zone.ValueZMin, zone.ValueZMax);
        // Turns the zone into pitch coordinates. For a side facing the other way, 3 across and 5
        // ahead become x = -3 and z = -5; the clamp then keeps the point on the pitch.
        const Vector3 point = bot.side.rotation * Vector3{across, 0, ahead};
        HeadFor(bot, {Clamp(point.x, -kZoneLimits.x, kZoneLimits.x), Clamp(point.z, -kZoneLimits.y, kZoneLimits.y)});
    };
}

FootballerAction ChooseDefensivePoint(Zone zone) {
    return ChooseOffensivePoint(zone);
}

void ChooseRandomPointInField(FootballerControl& bot) {
    HeadFor(bot, DrawPoint(bot.tick, kRoamingSpread));
}

void PlayerMoveTowardTargetPoint(FootballerControl& bot) {
    Input& input = bot.self.BotInput;
    if (SteerToward(input, bot.self, bot.self.targetPosition)) input.CameraAngle = 0;
}

void SPIdleAction(FootballerControl& bot) {
    bot.self.moveDirection = {};
    bot.self.BotInput.MovementState = 0;
}

FootballerDecision IsReceivingBall() {
    return {[](FootballerControl& bot) { return bot.ball.PassageTarget == bot.self.entity; }};
}

FootballerDecision IsPlayerEligibleForPas() {
    return {[](FootballerControl& bot) { return bot.side.playertopass == bot.self.entity; }};
}

FootballerDecision PlayerNearTargetPoint() {
    return {[](FootballerControl& bot) {
        return Distance(bot.self.position.XZ(), bot.self.targetPosition) <= kNearDistance;
    }};
}

FootballerDecision OpponentPlayerTeamHasBall() {
    return {[](FootballerControl& bot) {
        // False for a loose ball, as is PlayerTeamHasBall, so neither Attack nor Defend is called
        // for then.
        return !bot.side.hasBall && std::ranges::any_of(bot.tick.frame.sides, &Side::hasBall);
    }};
}

FootballerDecision PlayerTeamHasBall() {
    return {[](FootballerControl& bot) { return bot.side.hasBall; }};
}

FootballerDecision PlayerHasBall() {
    return {[](FootballerControl& bot) { return bot.self.HasBall; }};
}

FootballerDecision DoesKeeperHasBall() {
    return {[](FootballerControl& bot) { return bot.tick.frame.KeeperHoldsBall(); }};
}

}  // namespace vandoria::sim
