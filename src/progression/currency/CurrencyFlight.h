#pragma once

#include "platform/engine/time/Tween.h"
#include "platform/ui/Widget.h"

namespace vandoria {

/// Scatters the children of its object and sends them, one after another, to a counter. They show only in flight.
class CurrencyFlight : public Widget {
public:
    /// `target` names the object that they fly to. Without one they return to where they came from.
    explicit CurrencyFlight(std::string target) : target(std::move(target)) {}

    void Play(Rect& origin);

    std::string sound;

private:
    void OnDisable() override { flight.Complete(); }
    void Show(Vec2 to, float progress);

    std::string target;
    Tween flight;
};

}  // namespace vandoria
