#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/InputEvent.h"

namespace vandoria {

/// The keys in this frame, named as in `InputEvent`, and the axes and buttons that they feed.
class Keyboard {
public:
    /// A key that went down and up within one frame counts as held for that frame.
    bool IsHeld(std::string_view key) const { return held.contains(key) || WentDown(key); }
    bool WentDown(std::string_view key) const { return pressed.contains(key); }
    bool AnyKeyWentDown() const { return !pressed.empty(); }

    /// "Horizontal" or "Vertical", from -1 to 1: WASD and the arrows.
    float Axis(std::string_view name) const;
    /// "Fire1" is K or space, "Fire2" is J or left shift, and "Submit" is return.
    bool IsButtonHeld(std::string_view name) const;
    /// How often its keys have gone down so far, counting presses that came and went within one frame, so that
    /// what samples the button less often than every frame misses none.
    std::uint64_t ButtonPresses(std::string_view name) const;

    /// For shortcuts that cheat or debug: never true unless `developmentKeys` is set.
    bool DevelopmentKeyWentDown(std::string_view key) const { return developmentKeys && WentDown(key); }
    bool developmentKeys = false;

    void Handle(const InputEvent& event);
    void EndFrame() { pressed.clear(); }

private:
    bool EitherHeld(std::string_view one, std::string_view other) const { return IsHeld(one) || IsHeld(other); }
    std::uint64_t Presses(std::string_view key) const;

    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> pressed;
    std::map<std::string, std::uint64_t, std::less<>> presses;
};

}  // namespace vandoria
