/*
 * Asks the scripted player each frame what it would do, expresses that as a set of held keys, and
 * sends the game only the differences from the frame before.
 */
#include "drive/Autoplayer.h"

#include "app/game/Game.h"
#include "match/input/LocalInput.h"
#include "match/runner/Conversions.h"
#include "match/runner/MatchRunner.h"
#include "simulation/practice/ScriptedPlayer.h"

namespace vandoria {
namespace {

/// The sine of a sixteenth of a turn, which divides the stick's circle among the keys' eight directions.
constexpr float kAxisThreshold = 0.383f;

std::set<std::string> WantedKeys(const MatchRunner& match) {
    const sim::Input input = sim::ScriptedInput(match.Predicted(), match.LocalPlayer(), LocalInput::CameraAngle());
    const Vec2 stick = input.MovementState > 0 ? ToEngine(input.Direction()) : Vec2(0);

    std::set<std::string> keys;
    // The axes are tested separately, so diagonals hold two keys. A unit stick at 30 degrees has x
    // 0.87 and y 0.5 and gives `d` and `w`; at 10 degrees y is 0.17 and only `d` remains.
    if (std::abs(stick.x) > kAxisThreshold) keys.insert(stick.x > 0 ? "d" : "a");
    if (std::abs(stick.y) > kAxisThreshold) keys.insert(stick.y > 0 ? "w" : "s");
    if (input.Shoot.IsDown()) keys.insert("k");
    if (input.Pass.IsDown()) keys.insert("j");
    if (input.Start.IsDown()) keys.insert("return");
    return keys;
}

}  // namespace

void Autoplayer::Play(Game& game) {
    const Ref<MatchRunner> match = isOn ? MatchRunner::Default() : nullptr;
    // `held` takes the new set and `before` the old one. Without a match the new set is empty, so
    // the first loop releases whatever was down.
    const std::set<std::string> before = std::exchange(held, match ? WantedKeys(*match) : std::set<std::string>());
    for (const std::string& key : before) {
        if (!held.contains(key)) game.Handle({.kind = InputEvent::Kind::KeyUp, .text = key});
    }
    for (const std::string& key : held) {
        if (!before.contains(key)) game.Handle({.kind = InputEvent::Kind::KeyDown, .text = key});
    }
}

}  // namespace vandoria
