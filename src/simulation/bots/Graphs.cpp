/*
 * Assembles the state graphs that drive the bots, one per footballer role and one that both sides
 * share, and runs agents through them. The graphs are static and const, so whatever changes during
 * play has to live in the agent, the footballer, the side or the tick. The functions at the end
 * wrap a footballer or a side together with the tick in a short-lived bot, and the graph's
 * decisions and actions read and write the match through it. A role graph moves its own
 * footballer, while the team graph works the side's stick and the footballer selected at that
 * moment.
 */
#include "simulation/bots/Graphs.h"

#include "simulation/bots/KeeperBehaviour.h"
#include "simulation/bots/OutfieldBehaviour.h"
#include "simulation/bots/TeamBehaviour.h"

// A reset of the field leaves the agents as they are, so every state has a way out of its own. Choices, kicks, slides
// and cool-downs are enter actions, since an update action repeats on every tick.

namespace vandoria::sim {
namespace {

FootballerGraph BuildKeeperGraph() {
    // Return asks for less than 2 off the line before it fetches, though Fetch gives up only at
    // 2.5. The gap stops him from flipping between the two: at 2.4 on his way back he keeps
    // returning, and at 1.9 he may turn for the ball again.
    const FootballerDecision ballIsNear = ShouldFetchBall(2.5_fx);
    // KickRoll is drawn once on entering Hold, from 0 to 1, so about four catches in ten favour
    // the long kick. The roll matters only to a pass request: a request during the cool-down gets
    // the short kick even on a roll of 0.9, and without a request the kick is long whatever the
    // roll.
    const FootballerDecision feelsLikeLongKick = RandomGreaterThan(BlackboardKey::KickRoll, 0.6_fx);
    // The rest after a kick-out keeps him from fetching it back.
    const FootballerAction rest = SetCoolDownValue(1);
    // Only for states that set a cool-down on entry. In any other, a cool-down that had already
    // run out would send him back at once.
    const FootballerGraph::Transition returnWhenReady = {.when = CanChange(), .to = "Return"};

    // A warned keeper goes through Dive for a cool-down of 0.6, Shift for 0.2, then Return until
    // he is within 0.1 of his line, and so to Guard. Hold, Short and Long have no parent, so
    // neither the catch nor the dive warning has a transition there.
    std::vector<FootballerGraph::State> states = {
        {.name = "EmptyHanded", .transitions = {{.when = KeeperHasBall(), .to = "Hold"}}},
        // The warning repeats throughout a flight, and must not start a dive afresh.
        {.name = "OnFeet", .parent = "EmptyHanded", .transitions = {{.on = kDiveEvent, .to = "Dive"}}},
        {.name = "Guard",
         .parent = "OnFeet",
         .update = {KeeperIdleAction},
         .transitions = {{.when = ballIsNear, .to = "Fetch"}, {.when = !IsInPost(), .to = "Return"}}},
        {.name = "Fetch",
         .parent = "OnFeet",
         .update = {FetchBall},
         .transitions = {{.when = !ballIsNear || TooFarFromPost(2.5_fx), .to = "Return"}}},
        {.name = "Return",
         .parent = "OnFeet",
         .update = {ReturnToPost},
         .transitions = {{.when = IsInPost(), .to = "Guard"},
                         {.when = ballIsNear && !TooFarFromPost(2), .to = "Fetch"}}},
        {.name = "Dive",
         .parent = "EmptyHanded",
         .enter = {SetCoolDownValue(0.6_fx)},
         .update = {DiveAction},
         .transitions = {{.when = CanChange(), .to = "Shift"}}},
        {.name = "Shift",
         .parent = "EmptyHanded",
         .enter = {SetCoolDownValue(0.2_fx)},
         .update = {SetDiveDirection},
         .transitions = {returnWhenReady}},
        // The request can come on the tick of the catch, and twice in a tick, so only this state answers it.
        {.name = "Hold",
         .enter = {SetCoolDownValue(2.5_fx), SetRandomBlackBoardFP(BlackboardKey::KickRoll, 0, 1)},
         .update = {KeeperIdleAction},
         .transitions = {{.on = kShortPassEvent, .when = CanChange() && feelsLikeLongKick, .to = "Long"},
                         {.on = kShortPassEvent, .to = "Short"},
                         {.when = !KeeperHasBall(), .to = "Return"},
                         {.when = CanChange(), .to = "Long"}}},
        {.name = "Short", .enter = {ShortKickOff, rest}, .transitions = {returnWhenReady}},
        {.name = "Long", .enter = {LongKickOff, rest}, .transitions = {returnWhenReady}},
    };
    return {"Guard", std::move(states)};
}

/// Nobody here chases the ball: that is the selected footballer's job.
FootballerGraph BuildOutfieldGraph(Zone attack, Zone defence) {
    using Transition = FootballerGraph::Transition;
    // A pass on its way to him counts as much as the ball at his feet, so Wait keeps him from
    // running off to a point of his own before it arrives.
    const FootballerDecision involved = IsReceivingBall() || PlayerHasBall();
    const FootballerDecision ours = PlayerTeamHasBall();
    // Rest draws RestRoll anew on its updates, so a bar works as a chance per tick: 0.97 passes
    // about 3 draws in 100, and 0.995 about 1 in 200. The transitions out of Rest compare the same
    // roll, and 0.98 suits both Attack and Home while his side has the ball, so keep Attack listed
    // first.
    const auto roll = [](Fixed bar) { return RandomGreaterThan(BlackboardKey::RestRoll, bar); };
    const Transition attackWhenOurs = {.when = ours, .to = "Attack"};
    const Transition defendWhenTheirs = {.when = OpponentPlayerTeamHasBall(), .to = "Defend"};
    // Defend and Retreat name themselves here: entering the state again runs its choosing action,
    // which gives him a fresh point instead of leaving him standing on the old one.
    const auto onArrival = [](std::string_view next) {
        return Transition{.when = PlayerNearTargetPoint(), .to = next};
    };
    // The state is filled by position, so the order has to stay name, parent, enter, update,
    // transitions. Retreat replaces the default parent because OpenPlay leads to Retreat for as
    // long as a keeper holds the ball, and would keep restarting it.
    const auto run = [](std::string_view name, FootballerAction choosePoint, std::vector<Transition> transitions,
                        std::string_view parent = "OpenPlay") {
        return FootballerGraph::State{name, parent, {choosePoint}, {PlayerMoveTowardTargetPoint}, transitions};
    };

    std::vector<FootballerGraph::State> states = {
        {.name = "OffTheBall", .transitions = {{.when = involved, .to = "Wait"}}},
        {.name = "OpenPlay", .parent = "OffTheBall", .transitions = {{.when = DoesKeeperHasBall(), .to = "Retreat"}}},
        run("Home", SetStartPosition, {attackWhenOurs, defendWhenTheirs, onArrival("Rest")}),
        run("Attack", ChooseOffensivePoint(attack), {defendWhenTheirs, onArrival("Rest")}),
        run("Defend", ChooseDefensivePoint(defence), {attackWhenOurs, onArrival("Defend")}),
        run("Roam", ChooseRandomPointInField, {defendWhenTheirs, onArrival("Rest")}),
        // Of the choosing actions, only this one also moves a selected footballer who has been sent back.
        run("Retreat", SetStartPosition, {{.when = !DoesKeeperHasBall(), .to = "Rest"}, onArrival("Retreat")},
            "OffTheBall"),
        {.name = "Rest",
         .parent = "OpenPlay",
         .update = {SPIdleAction, SetRandomBlackBoardFP(BlackboardKey::RestRoll, 0, 1)},
         .transitions = {{.when = ours && !IsPlayerEligibleForPas() && roll(0.995_fx), .to = "Roam"},
                         {.when = ours && roll(0.97_fx), .to = "Attack"},
                         defendWhenTheirs,
                         {.when = roll(0.97_fx), .to = "Home"}}},
        {.name = "Wait", .update = {SPIdleAction}, .transitions = {{.when = !involved, .to = "Rest"}}},
    };
    return {"Home", std::move(states)};
}

TeamGraph BuildTeamGraph() {
    const TeamGraph::Transition carryWhenOurs = {.when = TeamHasBall(), .to = "Carry"};
    // The side has a single cool-down for tackles and passes. Slide sets it to 2, but winning the
    // ball enters Carry, which overwrites the remainder with 0.4.
    const TeamDecision canTackle = TeamCanChange() && TeamPlayerNearBall() && TeamRandomDecision(0.03_fx);
    // An obstacle ahead gives a pass a 10% chance per tick. With a clear run it takes an 8% draw
    // and then the role's own draw in TeamShouldPass, so such passes are much rarer.
    const TeamDecision wantsToPass =
        (TeamSomethingInLine() && TeamRandomDecision(0.1_fx)) || (TeamRandomDecision(0.08_fx) && TeamShouldPass());
    // Needs 3 of state time in Carry, and then has a 2% chance per tick while the goal check
    // holds.
    const TeamDecision triesLongShot = TeamTimerDecision() && TeamShouldShoot() && TeamRandomDecision(0.02_fx);

    // Out of play, both exits of Idle are false, so the agent waits there. The negated exits are
    // true then, but they lead from Press to Chase and from Carry to Idle, and neither of those
    // kicks or slides.
    std::vector<TeamGraph::State> states = {
        {.name = "Idle",
         .update = {TeamIdleAction},
         .transitions = {carryWhenOurs, {.when = TeamTimerDecision(0.2_fx), .to = "Chase"}}},
        {.name = "Chase",
         .update = {TeamMoveTowardBall()},
         .transitions = {carryWhenOurs, {.when = TeamOpponentHasBall(), .to = "Press"}}},
        {.name = "Press",
         .update = {TeamMoveTowardBall()},
         .transitions = {carryWhenOurs,
                         {.when = !TeamOpponentHasBall(), .to = "Chase"},
                         {.when = canTackle, .to = "Slide"}}},
        {.name = "Carry",
         .enter = {ChoosePointToShoot(), TeamSetCoolDownValue(0.4_fx)},
         .update = {TeamMoveTowardShootPoint()},
         .transitions = {{.on = kRecalcPositionEvent, .to = "Carry"},
                         {.when = !TeamHasBall(), .to = "Idle"},
                         {.when = TeamPlayerNearTargetPoint(), .to = "Shoot"},
                         {.when = TeamCanChange() && wantsToPass, .to = "Pass"},
                         {.when = triesLongShot, .to = "Shoot"},
                         {.when = TeamTimerDecision(10), .to = "Carry"}}},
        {.name = "Acting",
         .update = {TeamIdleAction},
         .transitions = {{.when = TeamTimerDecision(0.3_fx), .to = "Idle"}}},
        {.name = "Slide", .parent = "Acting", .enter = {TeamSlide(), TeamSetCoolDownValue(2)}},
        {.name = "Pass", .parent = "Acting", .enter = {TeamPassInit(), TeamPassEnd(), TeamPass()}},
        {.name = "Shoot", .parent = "Acting", .enter = {TeamShoot()}},
    };
    return {"Idle", std::move(states)};
}

// The role's numeric value is the index, so the entries have to follow the order of PlayerType,
// keeper first. A Zone lists Z before X: {1, 7, 2.5, 4} reaches from 1 to 7 ahead of the centre
// and from 2.5 to 4 across.
const FootballerGraph& GraphOf(const Footballer& footballer) {
    // The support keeps to the right wing and the sniper to the left, which opens the play up.
    static const FootballerGraph byRole[kTeamSize] = {
        BuildKeeperGraph(),
        BuildOutfieldGraph({-4, 0, -4, 2}, {-8.5_fx, -6, -2, 2}),
        BuildOutfieldGraph({1, 7, 2.5_fx, 4}, {-6, -2, 0.5_fx, 4}),
        BuildOutfieldGraph({4, 8.5_fx, -4, -1.5_fx}, {-2, 2, -4, -0.5_fx}),
    };
    return byRole[static_cast<std::size_t>(footballer.playerType)];
}

// One graph serves both sides, so an action or decision must not keep anything about a side inside
// itself.
const TeamGraph& GraphOfSides() {
    static const TeamGraph graph = BuildTeamGraph();
    return graph;
}

}  // namespace

void StartAgent(Tick& tick, Footballer& footballer) {
    FootballerControl bot(tick, footballer);
    GraphOf(footballer).Start(footballer.agent, bot);
}

void StepAgent(Tick& tick, Footballer& footballer) {
    FootballerControl bot(tick, footballer);
    GraphOf(footballer).Step(footballer.agent, bot, tick.dt);
}

// The event is matched by its text, so pass one of the constants from the header. Only the
// keeper's graph has transitions on events; the outfield graphs have none.
void TriggerAgent(Tick& tick, Footballer& footballer, std::string_view event) {
    FootballerControl bot(tick, footballer);
    GraphOf(footballer).Trigger(footballer.agent, bot, event);
}

void StartAgent(Tick& tick, Side& side) {
    TeamBot bot = {tick, side};
    GraphOfSides().Start(side.agent, bot);
}

void StepAgent(Tick& tick, Side& side) {
    TeamBot bot = {tick, side};
    GraphOfSides().Step(side.agent, bot, tick.dt);
}

// Only Carry has a transition on an event, which enters it again and so draws a new shooting point
// and pace.
void TriggerAgent(Tick& tick, Side& side, std::string_view event) {
    TeamBot bot = {tick, side};
    GraphOfSides().Trigger(side.agent, bot, event);
}

}  // namespace vandoria::sim
