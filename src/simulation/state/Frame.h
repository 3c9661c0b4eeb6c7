#pragma once

#include <optional>
#include <utility>

#include "platform/lockstep/math/Random.h"
#include "simulation/records/RuntimeConfig.h"
#include "simulation/records/RuntimePlayer.h"
#include "simulation/state/Entities.h"

namespace vandoria::sim {

/// A RuntimePlayer as a frame keeps it.
struct PlayerSlot {
    TeamStats stats{};
    /// A longer name is cut between two characters.
    std::array<char, 124> nickname{};
    std::uint8_t nicknameLength = 0;
    bool hasNickname = false;
    bool hasArrived = false;
    bool enterMatch = false;
};

/// The whole state of a match after one tick. Copy it to save it; lockstep::Checksum() covers every byte.
struct Frame {
    /// The last tick that was run; the first is 1.
    std::int32_t tick = 0;
    std::int32_t playerCount = 0;
    /// Seconds in a tick.
    Fixed deltaTime;
    Vector3 gravity;
    RuntimeConfig config;
    lockstep::Random random;

    /// The last second that the kick-off countdown announced.
    std::int32_t countValue = 0;
    MatchState CurrentMatchState{};
    TutorialState tutCurrent{};
    /// The goal of the tutorial's step was met on an earlier tick.
    bool isEnded = false;
    /// The tutorial has raised its EventEndMatch.
    bool ended = false;
    Padding<2> padding{};
    EntityRef AwayTeam;
    EntityRef HomeTeam;
    /// Whose super shot is being staged.
    EntityRef SuperExecutor;
    /// Seconds of play left.
    Fixed TimeLeft;
    /// Seconds left of the current pause in play.
    Fixed intermissionTimer;
    /// Seconds until the tutorial's script acts again.
    Fixed tutTimer;

    std::array<Input, kPlayerSlots> inputs;
    std::array<PlayerSlot, kPlayerSlots> players;

    MatchBall ball;
    /// In slot order: home, then away.
    std::array<Side, kPlayerSlots> sides;
    /// The home side's four in PlayerType order, then the away side's.
    std::array<Footballer, kPlayerSlots * kTeamSize> footballers;
    LandingMarker marker;

    bool InPlay() const { return CurrentMatchState == MatchState::InGame; }

    /// Null when the reference names none, or an entity of another kind.
    const Footballer* FindFootballer(EntityRef entity) const { return Find(footballers, entity); }
    Footballer* FindFootballer(EntityRef entity) { return Find(footballers, entity); }
    const Side* FindSide(EntityRef entity) const { return Find(sides, entity); }
    Side* FindSide(EntityRef entity) { return Find(sides, entity); }
    const Entity* FindEntity(EntityRef entity) const;

    /// Throws std::out_of_range for a reference that names no slot.
    const Side& SideOf(PlayerRef player) const { return sides.at(player.Index()); }
    Side& SideOf(PlayerRef player) { return sides.at(player.Index()); }

    /// Null while the ball is free.
    const Footballer* BallHolder() const { return FindFootballer(ball.currentOwner); }
    Footballer* BallHolder() { return FindFootballer(ball.currentOwner); }
    bool KeeperHoldsBall() const;

    /// These four take a slot number, and throw std::out_of_range for any but 0 and 1.
    void SetPlayerInput(int player, const Input& input);
    const Input& GetPlayerInput(int player) const;
    void SetPlayerData(int player, const RuntimePlayer& data);
    /// Nothing until the player's record has arrived.
    std::optional<RuntimePlayer> GetPlayerData(int player) const;

private:
    /// Entities of one kind have consecutive indices.
    template <class Entities>
    static auto Find(Entities& entities, EntityRef wanted) -> decltype(entities.data()) {
        const auto offset = static_cast<std::size_t>(std::int64_t{wanted.index} - entities[0].entity.index);
        return wanted && offset < entities.size() && entities[offset].entity == wanted ? &entities[offset] : nullptr;
    }
};

}  // namespace vandoria::sim
