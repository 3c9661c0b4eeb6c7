#pragma once

#include "match/appearance/Customizer.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/SceneObject.h"
#include "scenes/figure/motion/Rig.h"

namespace vandoria {

/// The figure of a footballer, 1.8 tall, with his feet at his object and facing its forward.
///
/// His animator takes the floats "speed" (0 to 100), "angle" and "Height", the ints "HotValue", "SuperType" and
/// "TypeCheer", and the triggers "Shoot", "InitShoot", "ReleaseShoot", "Slide", "Dive", "Fall", "Stun", "victory",
/// "defeatAndDraw", "defeat", "SuperShot", "Cheers" and "PowerUp". Its layer 1 holds the ball.
class Footballer : public Component {
public:
    Ref<Customizer> customizer;
    Ref<Animator> animator;

    figure::JointObjects joints;
    /// Where the middle of a ball in his hands is.
    Ref<SceneObject> heldBall;
    Ref<SceneObject> shadow;
    Ref<SceneObject> dizzyStars;

    // What the clips announce. A footstep tells 1 for a walk and 0 for a run, which raises dust.
    Event<int> FootstepPlay;
    Event<> SlideFXActivate, SlideFXDeactivate, FallContrast, TripContrast;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void LeanIntoTurn();

    Vec3 lastForward = kForward;
    float lean = 0;
};

struct FootballerOptions {
    /// He goes on celebrating or sulking, in place of getting ready for the kick-off.
    bool keepsMood = false;
};

/// Puts the figure, its `Customizer` and its `Animator` on `object`. Call it while a scene or template is being built.
Footballer& BuildFootballer(SceneObject& object, FootballerOptions options = {});

}  // namespace vandoria
