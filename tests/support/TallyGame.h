/*
 * Supplies a tiny deterministic game and a scripted player, so that tests can compare what several
 * runners make of the same inputs. A TallyPlayer hands its callbacks to a NetworkRunner, feeds it
 * inputs from Poll, and records the events, desyncs, resyncs and failure reported back. Advance
 * drives the runner and stores a checksum of the verified frame by tick, and AgreesWith compares
 * those of two players afterwards. The runner has to be set before Advance is called.
 */
#pragma once

#include <array>
#include <map>
#include <stdexcept>

#include "platform/lockstep/network/NetworkRunner.h"

namespace vandoria::lockstep {

/// The smallest game that shows a runner's faults: every input of every tick changes its frame for good.
struct TallyGame {
    static constexpr int kMaxPlayers = 2;
    static constexpr int kTicksPerSecond = 60;
    static constexpr int kTicksPerBeat = 10;

    struct Config {
        std::int32_t seed = 0;

        void Serialize(BitStream& stream) { stream.Serialize(seed); }
    };

    struct Input {
        std::uint16_t stick = 0;
        bool button = false;

        void Serialize(BitStream& stream) { stream.SerializeAll(stick, button); }
        bool operator==(const Input&) const = default;
    };

    struct Frame {
        std::int32_t tick = 0;
        std::int32_t seed = 0;
        // A running hash of the inputs in tick and player order. Multiplying before adding makes
        // the order count, and overflow wraps, as it may for an unsigned number.
        std::uint64_t history = 0;
        std::array<std::int32_t, 2> record{};
        // The button as of the last tick. It belongs to the frame, so that a replay from an
        // earlier frame finds the same presses.
        std::array<std::int32_t, 2> held{};
        std::array<std::int32_t, 2> presses{};
    };

    /// A press is synced. A beat is not, and comes twice in its tick.
    enum class Event { HomePress, AwayPress, Beat };

    static Frame Start(const Config& config, int, std::vector<Event>&) {
        // Gives tests a config that the game refuses: a seed of -1 throws, 0 is accepted.
        if (config.seed < 0) throw std::invalid_argument("a seed below zero");
        return {.seed = config.seed};
    }

    static bool SetPlayerData(Frame& frame, int player, std::span<const std::uint8_t> record, std::vector<Event>&) {
        // A record is exactly one byte; another size leaves the frame as it was and returns false.
        if (record.size() == 1) frame.record[player] = record[0];
        return record.size() == 1;
    }

    static void Step(Frame& frame, std::span<const Input> inputs, std::vector<Event>& events) {
        if (++frame.tick % kTicksPerBeat == 0) events.insert(events.end(), 2, Event::Beat);
        for (std::size_t player = 0; player < inputs.size(); ++player) {
            frame.history = frame.history * 1'000'003 + inputs[player].stick * 2 + inputs[player].button;
            if (inputs[player].button && !frame.held[player]) {
                ++frame.presses[player];
                // Player 0 becomes HomePress and player 1 AwayPress, so those two must stay first
                // in Event, in this order.
                events.push_back(static_cast<Event>(player));
            }
            frame.held[player] = inputs[player].button;
        }
    }

    static bool IsSynced(Event event) { return event != Event::Beat; }
};

/// Plays a TallyGame, and notes all that its runner tells it.
struct TallyPlayer {
    enum class Hands { Busy, Holding, Off };

    // The callbacks hold `this`, so the player must stay where it is while a runner can call them.
    RunnerCallbacks<TallyGame> Callbacks() {
        return {[this] { runner->SendPlayerData(record); }, [this] { return Poll(); },
                [this](TallyGame::Event event, std::int32_t tick) {
                    if (event == TallyGame::Event::Beat) return void(++beats[tick]);
                    presses.emplace_back(tick, event);
                }};
    }

    NetworkCallbacks Network() {
        return {[this](std::int32_t tick) { desyncs.push_back(tick); },
                [this](std::string_view reason) { failure = reason; }, [this](std::int32_t) { ++resyncs; }};
    }

    TallyGame::Input Poll() {
        if (hands != Hands::Busy) return {.button = hands == Hands::Holding};
        ++polls;
        // Counts a press on the poll where the button goes down: it is up for polls 1 to 6, down
        // for 7 to 13, up again for 14 to 20, and down from 21.
        pressesMade += polls % 14 == 7;
        return {static_cast<std::uint16_t>(polls * 37 * record[0]), polls % 14 >= 7};
    }

    void Advance(double seconds) {
        runner->Advance(seconds);
        // One call may verify several ticks, and just the latest gets a checksum, so two players
        // can hold different sets of ticks.
        checksums[runner->Verified().tick] = Checksum(runner->Verified());
    }

    /// Whether the two have verified frames of the same ticks, up to `tick` at least, and all of those are equal.
    bool AgreesWith(const TallyPlayer& other, std::int32_t tick) const {
        // With verified ticks 5 and 9 here and 5 and 8 there, the last compared is 5: enough for
        // `tick` 5, too few for 9. Without a shared tick above 0 it stays -1.
        std::int32_t lastCompared = -1;
        for (const auto& [own, checksum] : checksums) {
            if (own == 0 || !other.checksums.contains(own)) continue;
            if (other.checksums.at(own) != checksum) return false;
            lastCompared = own;
        }
        return lastCompared >= tick;
    }

    Bytes record;
    std::unique_ptr<NetworkRunner<TallyGame>> runner;
    Hands hands = Hands::Busy;
    int polls = 0;
    int pressesMade = 0;

    std::map<std::int32_t, std::uint64_t> checksums;
    std::map<std::int32_t, int> beats;
    std::vector<std::pair<std::int32_t, TallyGame::Event>> presses;
    std::vector<std::int32_t> desyncs;
    std::string failure;
    int resyncs = 0;
};

}  // namespace vandoria::lockstep
