#pragma once

#include <array>

#include "platform/base/Event.h"
#include "platform/engine/time/Tween.h"
#include "shell/core/VMSingleton.h"
#include "simulation/records/Events.h"

namespace vandoria {

class Animator;
class Graphic;
class Rect;
class SoundEmitter;
class Text;

/// The coach of the tutorial: for each of the simulation's steps a message, a glove on the control to use, and a glow
/// round it.
class TutorialManager : public VMSingleton<TutorialManager> {
public:
    /// Closes the dialog, unless it has only just changed and `force` is not set.
    void Hide(bool force = false);

    void SkipTutorial() { Skip(false); }
    /// The player is offered the account page afterwards.
    void SkipRegisterTutorial() { Skip(true); }

    Ref<Text> message;
    /// Has the trigger "Talk" and the switch "Showing".
    Ref<Animator> frame;
    /// Has the switch "Talk".
    Ref<Animator> trainer;
    /// Takes the tap that closes the dialog.
    Ref<Graphic> bgoverlay;
    Ref<SoundEmitter> voice;
    Ref<Rect> glove;
    /// The stick, the pass button, the shoot button, the stick, and the shoot button for the super shot.
    std::array<Ref<Rect>, 5> targetGlove;
    /// The stick, the pass button and the shoot button.
    std::array<Ref<Graphic>, 3> glows;
    float waittime = 0.33f;

    /// Hides the glove while something else has the screen, such as a super shot's close-up.
    void StandAside(bool aside);

private:
    struct Lesson;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTutStepAdv(const sim::EventTutorialStep& callback);
    Task TutorialAdvance(sim::TutorialState step);
    void Teach(const Lesson& lesson);
    void VoiceTalk();
    void Open();
    void PointAt(int index);
    void Highlight(int index);
    void Skip(bool offerAccount);

    double lastshown = 0;
    bool isOpen = false;
    bool skipping = false;
    bool pointing = false;
    bool standingAside = false;
};

}  // namespace vandoria
