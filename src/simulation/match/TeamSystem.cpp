/*
 * Keeps each side's selection, pass target, possession, super meter and score in its `Side`
 * record. `OnPlayerDataSet` puts the footballers in place when a record arrives, and `Update` then
 * refreshes both sides on every tick. Goals, resets and wall hits come in as signals. The agent of
 * a bot's side is started, stepped and triggered from here too.
 */
#include "simulation/match/TeamSystem.h"

#include "simulation/bots/Graphs.h"

namespace vandoria::sim {
namespace {

/// A side starts with a third of the meter, and gains as much for a goal that it concedes.
constexpr Fixed kThirdOfSuper = Fixed::FromRaw(2184500);
constexpr Fixed kCelebrationTime = 3;
/// How much nearer to the ball a team-mate must be to take over unasked.
constexpr Fixed kSwitchMargin = 1;

std::span<Footballer> Members(Frame& frame, const Side& side) {
    // Takes the first member and as many neighbours as the side has members. This holds only while
    // a side's footballers lie next to each other in the frame and the first one exists.
    return {frame.FindFootballer(side.teamMembers.front()), side.teamMembers.size()};
}

EntityRef Member(const Side& side, PlayerType role) {
    // The value of the role is the index, so the members must be stored in the order of
    // `PlayerType`. `TakeStats` reads the roster in the same way.
    return side.teamMembers[static_cast<std::size_t>(role)];
}

void TakeStats(Footballer& footballer, const TeamStats& roster) {
    // The names bind by position, so reordering the fields of `Stats` would mix up the stats here
    // without an error.
    const auto [speed, power, dribling, tackling, goalKeeping] =
        roster[static_cast<std::size_t>(footballer.playerType)];
    footballer.Speed = speed;
    footballer.Shooting = power;
    footballer.Dribling = dribling;
    footballer.Tackling = tackling;
    footballer.GoalKeeping = goalKeeping;
}

/// Without a roster the footballers keep the map's stats.
void FieldSide(Frame& frame, Side& side, const std::optional<TeamStats>& roster) {
    side.Super = kThirdOfSuper;
    // Must be set before the loop, which makes a bot of everyone but the selected one.
    side.currentSelected = Member(side, PlayerType::Sniper);
    for (Footballer& footballer : Members(frame, side)) {
        footballer.team = side.entity;
        footballer.IsBot = footballer.entity != side.currentSelected;
        // The present place becomes the starting place, so a side has to be fielded before its
        // footballers move.
        footballer.startPosition = footballer.position;
        footballer.startRotation = footballer.rotation;
        if (roster) TakeStats(footballer, *roster);
        footballer.runCooldown = 1;
        // Comes after the roster is applied, so that stamina starts from the final speed.
        footballer.Stamina = footballer.Speed;
    }
}

/// The team-mate most nearly ahead; the present target stays unless another is strictly better.
void SelectForPass(Frame& frame, Side& side) {
    const Footballer* passer = frame.FindFootballer(side.currentSelected);
    if (!passer) return;
    const Vector2 facing = passer->Forward().XZ();
    const auto offAxis = [&](const Footballer& mate) {
        return Abs(SignedAngle(facing, GroundDirection(passer->position, mate.position)));
    };
    // Starting from the present target keeps the choice from flickering: if it is 20 off the axis,
    // a mate at 20 changes nothing and one at 19 takes over. Without a target the first mate who
    // is neither the passer nor a keeper is taken, then compared with the rest.
    const Footballer* best = frame.FindFootballer(side.playertopass);
    for (const Footballer& mate : Members(frame, side)) {
        if (&mate == passer || &mate == best || mate.IsKeeper()) continue;
        if (!best || offAxis(mate) < offAxis(*best)) best = &mate;
    }
    if (best) side.playertopass = best->entity;
}

/// Also selects the holder, and fills the meter by a point for each second of possession.
bool TeamHasBall(Tick& tick, Side& side) {
    // The question is not about one side, so a yes gives both sides `hasBall`, and neither meter
    // fills.
    if (tick.frame.KeeperHoldsBall()) return true;
    for (const Footballer& member : Members(tick.frame, side)) {
        if (!member.HasBall) continue;
        if (member.IsKeeper()) return true;
        // The limit is tested before the addition, so the meter can pass full by less than one
        // tick's gain, and the next tick with the ball brings it back.
        side.Super = side.Super >= kFullSuper ? kFullSuper : side.Super + tick.dt;
        side.currentSelected = member.entity;
        return true;
    }
    return false;
}

EntityRef NearestToBall(Frame& frame, const Side& side, const Footballer& selected, bool force) {
    EntityRef nearest = selected.entity;
    Fixed best = GroundDistance(frame.ball.position, selected.position);
    for (const Footballer& mate : Members(frame, side)) {
        if (mate.entity == nearest || mate.IsKeeper()) continue;
        // A mate who owns the ball wins at once, whatever the distances.
        if (mate.entity == frame.ball.currentOwner) return mate.entity;
        const Fixed distance = GroundDistance(frame.ball.position, mate.position);
        // With the best at 5 from the ball, a mate at 4.5 gains only 0.5 and is passed over, while
        // one at 3.9 gains 1.1 and takes over. When forced, any gain is enough. The margin counts
        // against the best so far, not against the footballer selected at the start.
        if (best - distance <= (force ? 0 : kSwitchMargin)) continue;
        nearest = mate.entity;
        best = distance;
    }
    return nearest;
}

void SelectNearest(Frame& frame, Side& side, bool force) {
    const Footballer* selected = frame.FindFootballer(side.currentSelected);
    if (!selected) return;
    const Footballer* receiver = frame.FindFootballer(frame.ball.PassageTarget);
    const bool passIsComing = receiver && receiver->team == side.entity;
    // A pass on its way to this side selects its receiver, even when a switch is forced.
    side.currentSelected = passIsComing ? receiver->entity : NearestToBall(frame, side, *selected, force);
}

}  // namespace

void TeamSystem::Start(Tick& tick) {
    Side& away = tick.frame.SideOf(kAwayPlayer);
    away.isBot = tick.config.isLocal || tick.config.isTutorial;
    tick.frame.AwayTeam = away.entity;
    tick.frame.HomeTeam = tick.frame.SideOf(kHomePlayer).entity;
    // Human sides get their agent started as well, so a side can be given to a bot later, as
    // `PracticeMatch::BetweenBots` does.
    for (Side& side : tick.frame.sides) StartAgent(tick, side);
}

void TeamSystem::Update(Tick& tick) {
    for (Side& side : tick.frame.sides) {
        if (side.TeamCoolDown > 0) side.TeamCoolDown -= tick.dt;
        // The order counts: the pass target is sought from last tick's selection, then possession
        // may move the selection to the holder, and only then is the nearest footballer looked
        // for. A fresh press of Shoot drops the margin for that search.
        SelectForPass(tick.frame, side);
        side.hasBall = TeamHasBall(tick, side);
        SelectNearest(tick.frame, side, tick.InputOf(side).Shoot.WasPressed());
        if (side.isBot && !tick.IsFrozen(side)) StepAgent(tick, side);
    }
}

void TeamSystem::OnPlayerDataSet(Tick& tick, PlayerRef player) {
    const RuntimeConfig& config = tick.config;
    for (Side& side : tick.frame.sides) {
        if (side.link.Player == player) {
            // Online, this branch fields only the side whose record came in, and the other waits
            // for its own. A local match has no second record, so the branch below fields the bots
            // at the same time.
            FieldSide(tick.frame, side, tick.frame.players[player.Index()].stats);
        } else if (config.isLocal) {
            FieldSide(tick.frame, side, config.isTutorial ? std::nullopt : std::optional(config.BotStats()));
        }
    }
    tick.Raise(EventOnTeamEnter{player});
}

void TeamSystem::OnGoal(Tick& tick, Side& conceding) {
    Frame& frame = tick.frame;
    if (tick.config.isTutorial) frame.tutTimer = 0;
    frame.intermissionTimer = kCelebrationTime;
    frame.countValue = 0;
    frame.CurrentMatchState = MatchState::Goal;

    // The goal goes to the side opposite the one that conceded, whoever touched the ball last.
    Side& scoring = frame.SideOf(conceding.link.Player == kHomePlayer ? kAwayPlayer : kHomePlayer);
    ++scoring.Score;
    conceding.Super = Min(conceding.Super + kThirdOfSuper, kFullSuper);
    tick.Raise(EventOnGoal{scoring.link.Player});
}

void TeamSystem::ResetField(Tick& tick) {
    for (Side& side : tick.frame.sides) {
        side.hasBall = false;
        side.currentSelected = Member(side, PlayerType::Sniper);
        // Gives the kick-off a pass target at once; `SelectForPass` keeps it unless another mate
        // is better placed.
        side.playertopass = Member(side, PlayerType::Support);
    }
}

void TeamSystem::WallCollision(Tick& tick, Side& side) {
    // Only an agent has a plan to work out again; a human's side ignores the wall.
    if (side.isBot) TriggerAgent(tick, side, kRecalcPositionEvent);
}

}  // namespace vandoria::sim
