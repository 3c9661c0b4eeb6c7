#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/lockstep/network/MatchLink.h"
#include "platform/lockstep/network/Timeline.h"
#include "platform/lockstep/network/Unpacking.h"
#include "platform/lockstep/runner/Runner.h"
#include "platform/lockstep/runner/TickClock.h"

namespace vandoria::lockstep {

/// Under the same rules as RunnerCallbacks.
struct NetworkCallbacks {
    /// Once, with the tick of the first checkpoint that was found to differ from another player's.
    std::function<void(std::int32_t tick)> onDesync;
    /// Once, when the match cannot go on: a player never loaded or sent nonsense, or the sequencer stays silent.
    std::function<void(std::string_view reason)> onFailed;
    /// Having fallen behind, the runner has caught up to this verified tick.
    std::function<void(std::int32_t tick)> onResync;
};

/// Where the local player expects to sit. The sequencer has the last word on the slot.
struct Seating {
    int playerCount = 2;
    int localPlayer = 0;
};

/// Runs a game together with other players. The local input counts at once, the others' is guessed to stay as it was,
/// and a wrong guess is mended by running the ticks again from the verified frame.
///
/// No tick runs until every player has sent a record, and only a player's first record counts. The frames then start
/// anew from the master's configuration, with all the records in place before the first tick.
template <Game G>
class NetworkRunner final : public Runner<G> {
public:
    using Config = typename G::Config;
    using Frame = typename G::Frame;

    /// How long it waits for the slowest loader, and later for a sign of the sequencer.
    static constexpr double kPatienceSeconds = 30;

    /// Throws what G::Start throws for a configuration it cannot play.
    NetworkRunner(const Config& config, Seating seating, std::unique_ptr<Transport> transport,
                  RunnerCallbacks<G> callbacks, NetworkCallbacks network)
        : config(config),
          seating(seating),
          callbacks(std::move(callbacks)),
          network(std::move(network)),
          link(std::move(transport)),
          timeline(config, seating.playerCount) {}

    void Advance(double seconds) override {
        if (phase == Phase::Failed) return;
        if (phase == Phase::New) {
            phase = Phase::Waiting;
            Call(callbacks.onGameStart);
        }
        link.Receive(seconds);
        if (phase == Phase::Waiting && link.Start()) Begin(*link.Start());
        if (phase == Phase::Playing) Play(seconds);
        link.Send();
        if (phase == Phase::Playing) Report();
        Watch(seconds);
    }

    void SendPlayerData(Bytes record) override { link.SetReady({Encode(config), std::move(record)}); }

    int LocalPlayer() const override { return seating.localPlayer; }
    const Frame& Verified() const override { return timeline.Verified(); }
    const Frame& Predicted() const override { return timeline.Predicted(); }
    const Frame& Previous() const override { return timeline.Previous(); }
    float InterpolationFraction() const override { return stalled ? 1.0f : clock.Fraction(); }

    /// Whether every player's record has arrived. A match that loses a player before that never starts.
    bool HasStarted() const { return phase == Phase::Playing; }
    /// Whether the last Advance() held back a tick that was due, for lack of the others' input.
    bool IsStalled() const { return stalled; }
    /// How many ticks went without the local input, because it came too late.
    int MissedTicks() const { return link.MissedTicks(); }

private:
    using Input = typename G::Input;
    using Inputs = typename Timeline<G>::Inputs;

    enum class Phase { New, Waiting, Playing, Failed };

    /// Keeps the work of catching up within a frame's time.
    static constexpr int kMostVerifiedPerAdvance = 120;

    void Begin(const StartPacket& start) {
        const std::optional<Config> agreed = AgreedConfig<G>(start);
        if (!agreed) return Fail("the master's configuration is malformed");
        if (std::ssize(start.records) != seating.playerCount) return Fail("the players changed before the start");
        try {
            timeline = Timeline<G>(*agreed, seating.playerCount);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        for (int player = 0; player < seating.playerCount; ++player) {
            if (!timeline.SetPlayerData(player, start.records[player])) return Fail("a player's record is malformed");
        }
        seating.localPlayer = start.slot;
        phase = Phase::Playing;
        idleSeconds = 0;
    }

    void Play(double seconds) {
        resyncing |= IsBehind();
        const bool guessedWrong = VerifyPastTicks();
        stalled = IsBehind();
        if (stalled) return;
        if (guessedWrong) timeline.RollBack([this](std::int32_t tick) { return GuessFor(tick); });

        for (int leap = link.Corrector().TakeLeap(link.NewestInput()); leap > 0 && MayRunTick(); --leap) RunTick();
        clock.Add(seconds * link.Corrector().Speed());
        while (!stalled && clock.TakeTick()) {
            stalled = !MayRunTick();
            if (!stalled) RunTick();
        }
    }

    /// On a fast link a tick is sealed before its time has come, but by no more than the input delay.
    bool IsBehind() const { return link.NewestSealed() > Predicted().tick + kInputDelay; }

    /// Tells whether any of them had been guessed wrong.
    bool VerifyPastTicks() {
        bool guessedWrong = false;
        for (int count = 0; count < kMostVerifiedPerAdvance && link.HasSealed(); ++count) {
            if (Verified().tick == Predicted().tick && !IsBehind()) break;
            MatchLink::SealedTick sealed = link.TakeSealed();
            guessedWrong |= DiffersFromGuess(sealed);
            Verify(std::move(sealed));
        }
        return guessedWrong;
    }

    void Verify(MatchLink::SealedTick sealed) {
        Inputs inputs{};
        std::ranges::transform(sealed, inputs.begin(), Unpack);
        timeline.Verify(inputs);
        lastSealed = std::move(sealed);
        idleSeconds = 0;
        if (Verified().tick % MatchLink::kTicksPerCheckpoint == 0) link.AddChecksum(Checksum(Verified()));
    }

    bool DiffersFromGuess(const MatchLink::SealedTick& sealed) const {
        for (int player = 0; player < seating.playerCount; ++player) {
            // The local input is right unless it came too late and was made neutral.
            if (player == LocalPlayer() ? sealed[player].size == 0 : sealed[player] != lastSealed[player]) return true;
        }
        return false;
    }

    bool MayRunTick() const { return Predicted().tick - Verified().tick < kPredictionWindow; }

    void RunTick() {
        const std::int32_t tick = Predicted().tick + 1;
        const PackedInput input = Pack(callbacks.pollInput ? callbacks.pollInput() : Input{});
        while (link.NewestInput() < tick + kInputDelay) link.AddInput(input);
        if (link.HasSealed()) return Verify(link.TakeSealed());
        timeline.Predict(GuessFor(tick));
    }

    Inputs GuessFor(std::int32_t tick) const {
        Inputs inputs{};
        for (int player = 0; player < seating.playerCount; ++player) {
            inputs[player] = Unpack(player == LocalPlayer() ? link.LocalInput(tick) : lastSealed[player]);
        }
        return inputs;
    }

    void Report() {
        while (const auto next = timeline.TakeEvent()) Call(callbacks.onEvent, next->event, next->tick);
        if (const auto tick = link.TakeDesync()) Call(network.onDesync, *tick);
        if (!IsBehind() && std::exchange(resyncing, false)) Call(network.onResync, Verified().tick);
    }

    void Watch(double seconds) {
        // A long frame is this client's own hitch, not the others' silence.
        idleSeconds += std::min(seconds, 1.0);
        if (idleSeconds < kPatienceSeconds || phase == Phase::Failed) return;
        Fail(phase == Phase::Playing ? "no input has arrived for too long" : "a player did not load in time");
    }

    void Fail(std::string_view reason) {
        phase = Phase::Failed;
        Call(network.onFailed, reason);
    }

    static PackedInput Pack(Input input) {
        const Bytes bytes = Encode(input);
        if (bytes.size() > PackedInput::kCapacity) throw std::length_error("an input is too large to send");
        PackedInput packed{.size = static_cast<std::uint8_t>(bytes.size())};
        std::ranges::copy(bytes, packed.bytes.begin());
        return packed;
    }

    static Input Unpack(const PackedInput& packed) { return lockstep::Unpack<G>(packed); }

    static void Call(const auto& callback, const auto&... arguments) {
        if (callback) callback(arguments...);
    }

    Config config;
    Seating seating;
    RunnerCallbacks<G> callbacks;
    NetworkCallbacks network;
    MatchLink link;
    Timeline<G> timeline;
    TickClock clock{G::kTicksPerSecond};
    MatchLink::SealedTick lastSealed = MatchLink::SealedTick(G::kMaxPlayers);
    Phase phase = Phase::New;
    double idleSeconds = 0;
    bool stalled = false;
    bool resyncing = false;
};

}  // namespace vandoria::lockstep
