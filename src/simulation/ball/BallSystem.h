#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Owns the ball: who has it, how it is carried, how it is kicked and how a keeper stops it.
struct BallSystem {
    /// Passes heat the ball up to this; only a super shot is hotter.
    static constexpr int kHottestPass = 16;
    static constexpr int kSuperHeat = 20;
    /// A free ball that is slower along the ground cools down, and whoever stands over it has it.
    static constexpr Fixed kRestingSpeed = 1;

    static void Start(Tick& tick);
    /// Moves the ball, and applies the rules for what it touches.
    static void StepPhysics(Tick& tick);
    static void Update(Tick& tick);

    static void KickOff(Tick& tick);
    static void ResetField(Tick& tick);
    static void OnPass(Tick& tick, Footballer& player);
    static void OnShoot(Tick& tick, Footballer& player);
    static void OnSuperEnd(Tick& tick, Footballer& player);

    /// The point on the ground in front of a footballer where he carries the ball.
    static Vector2 CarryPoint(const Tick& tick, const Footballer& holder);

    /// Whether the ball is within a footballer's kicking reach, along the ground and in height.
    struct Reach {
        bool alongGround;
        bool inHeight;
    };
    static Reach ReachOf(const Tick& tick, const Footballer& kicker);

    /// The velocity that carries the ball from `start` to `target` when launched `angle` degrees upward.
    static Vector3 BallisticVel(const Frame& frame, Vector3 start, Vector3 target, Fixed angle);

    /// A challenger has run into the holder. Knocks the loser down and returns who has the ball.
    static Footballer& EvaluateDribling(Tick& tick, Footballer& holder, Footballer& challenger);

    /// A keeper has touched the free ball: he takes it, saves it or is beaten.
    static void EvaluateSave(Tick& tick, const Footballer& keeper);
};

}  // namespace vandoria::sim
