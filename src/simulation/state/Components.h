#pragma once

#include "platform/lockstep/frame/FixedList.h"
#include "simulation/records/Input.h"

namespace vandoria::sim {

/// The meter's value at which a shot becomes a super shot.
inline constexpr Fixed kFullSuper = 100;

struct Ball {
    /// 1 at rest, doubled by each completed pass up to 16, and 20 for a super shot. A hot shot is harder to save.
    std::int32_t hotValue = 0;
    Padding<4> padding{};
    /// The footballer that a pass in flight is meant for, when the passer's target had to be chosen anew.
    EntityRef PassageTarget;
    EntityRef currentOwner;
    /// Who last gave the ball up, or received the last completed pass; forgotten when the ball slows.
    EntityRef lastOwner;
    /// Who last kicked it. An interception and a save keep this.
    EntityRef shooter;
    Fixed powerAtShoot;
    /// Where it last was inside the pitch.
    Vector3 lastValidPosition;
    Vector3 shotPosition;
    Vector3 startPosition;
};

struct PassStats {
    /// The launch angle in degrees.
    Fixed pitch;
    Vector3 position;
};

struct ShootStats {
    /// The elevation in degrees.
    Fixed pitch;
    /// On the scale of the stats.
    Fixed power;
};

struct SoccerPlayer {
    std::int32_t Dribling = 0;
    std::int32_t GoalKeeping = 0;
    std::int32_t Shooting = 0;
    std::int32_t Speed = 0;
    std::int32_t Stamina = 0;
    std::int32_t Tackling = 0;
    PlayerState pstate{};
    PlayerType playerType{};

    bool HasBall = false;
    /// Driven by his own agent through `BotInput`, not by his side's input.
    bool IsBot = false;
    /// He holds the ball, or it is free and within his reach.
    bool canShoot = false;
    bool isPassing = false;
    bool isShooting = false;
    /// Selected, but handed to his agent while the opposing keeper holds the ball.
    bool shouldBeBot = false;
    /// He faces the ball rather than his run.
    bool shouldFocusBall = false;
    Padding<1> padding{};

    /// None until his player's record has arrived.
    EntityRef team;
    /// Degrees from his facing to his run, clockwise, while he watches the ball.
    Fixed angleLook;
    /// What is left of the current action, in seconds; of a slide, a budget.
    Fixed cooldownState;
    /// 0 standing, 0.75 running, up to 1 sprinting.
    Fixed movementState;
    /// The sprint meter, from 1 (full) to 0.
    Fixed runCooldown;
    Vector2 moveDirection;
    /// The ground point that his agent heads for.
    Vector2 targetPosition;
    ShootStats currentShootStats;
    Vector3 startPosition;
    Quaternion startRotation;
    /// The facing that he turns toward.
    Quaternion targetDirection;
    PassStats currentPassStats;
    Input BotInput;

    bool IsKeeper() const { return playerType == PlayerType::GoalKeeper; }
    bool IsKnockedDown() const { return pstate == PlayerState::Stun || pstate == PlayerState::Falling; }
    bool CanTakeBall() const { return pstate == PlayerState::Normal || pstate == PlayerState::Tackling; }
};

struct Team {
    std::int32_t Score = 0;
    /// True for both sides while either keeper holds the ball.
    bool hasBall = false;
    /// The side's own agent plays it, through `botInput`.
    bool isBot = false;
    Padding<2> padding{};
    /// In PlayerType order.
    std::array<EntityRef, kTeamSize> teamMembers{};
    /// The footballer that the side's input controls.
    EntityRef currentSelected;
    EntityRef playertopass;
    /// From 0 to kFullSuper.
    Fixed Super;
    Fixed TeamCoolDown;
    Input botInput;
};

struct PlayerLink {
    PlayerRef Player;
    Padding<4> padding{};
};

struct TrajectoryComponent {
    static constexpr int kMostSteps = 60;

    /// The ball's predicted path, from where it was when the prediction ran.
    lockstep::FixedList<Vector3, kMostSteps + 1> trajpoint;
    bool isVisible = false;
    Padding<7> padding{};
};

}  // namespace vandoria::sim
