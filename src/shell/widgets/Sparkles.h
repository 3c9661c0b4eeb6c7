#pragma once

#include <optional>

#include "platform/engine/time/Tween.h"
#include "platform/ui/Widget.h"

namespace vandoria {

/// A burst among widgets: throws the children of its object outward from where they lie. They show only in flight.
class Sparkles : public Widget {
public:
    explicit Sparkles(float reach) : reach(reach) {}

    void Play(float delay = 0);

    /// Seconds from each showing to a burst of its own accord.
    std::optional<float> playsAfter;

private:
    void OnEnable() override;
    void Show(float progress);

    float reach;
    Tween flight;
};

}  // namespace vandoria
