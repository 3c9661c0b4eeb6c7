#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"

// Small movements that keep a screen alive. Each works on the local values of its own object.
namespace vandoria {

/// Plays each time that its object is shown.
class Entrance : public Component {
public:
    enum class Kind { Rise, Pop };

    explicit Entrance(Kind kind, float delay = 0) : kind(kind), delay(delay) {}

private:
    void OnEnable() override;
    void Show(float progress);

    Kind kind;
    float delay;
    Tween playing;
};

/// Comes down from that far above as the group on its object fades in, and goes back up as it fades out.
class Drop : public Component {
public:
    explicit Drop(float height) : height(height) {}

private:
    void LateUpdate() override;

    float height;
};

/// Turns clockwise.
class Spin : public Component {
public:
    explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void Update() override;

    float degreesPerSecond;
};

/// Floats up and down by that many units.
class Bob : public Component {
public:
    explicit Bob(float height, float period = 2.4f) : height(height), period(period) {}

private:
    void Update() override;

    float height;
    float period;
};

/// Swells and shrinks by that share of its size.
class Pulse : public Component {
public:
    explicit Pulse(float amount = 0.04f, float period = 1.2f) : amount(amount), period(period) {}

private:
    void Update() override;

    float amount;
    float period;
};

}  // namespace vandoria
