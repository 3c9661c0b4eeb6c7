#pragma once

#include "simulation/control/FootballerControl.h"

namespace vandoria::sim {

/// One tick of the footballer that a side's input drives.
class SelectedControl final : FootballerControl, lockstep::CharacterListener {
public:
    using FootballerControl::FootballerControl;

    void Update();

private:
    void Recover();
    void PlayerMovement();
    void ContinueSlide();
    void EndSlide();
    void HandleInput(const Input& input);

    /// These two return whether the button was in use.
    bool ShootInput(const Input& input);
    bool PassInput(const Input& input);

    Fixed FullPower() const;
    Fixed CornerAimedAt(const Input& input) const;
    void ChargeShot();
    void ReleasePass();
    const Footballer& ChooseReceiver();

    bool OnCharacterCollision(const lockstep::Collider& solid) override;
    void OnCharacterTrigger(const lockstep::Collider& trigger) override;
};

}  // namespace vandoria::sim
