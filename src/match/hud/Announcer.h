#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {

class Group;
class Image;
class SoundEmitter;
class Text;

/// The big words in the middle of the screen: the countdown, the kick-off, and the goal with the wipe that hides the
/// walk back to the centre.
class Announcer : public Component {
public:
    /// `value` is the seconds to the kick-off; 1 is the kick-off itself.
    void Count(int value);
    void CelebrateGoal(bool isOurs);

    Ref<Group> centerAnnounceCanvasGroup;
    Ref<Text> centerAnnounceText;
    /// By the countdown's value.
    std::vector<std::string> countDown;
    Colour countColour = kWhite;
    Colour ourColour = kWhite;
    Colour theirColour = kWhite;
    Ref<SoundEmitter> countSound, kickOffSound, goalSound;

    Ref<Group> controls;
    Ref<Group> fadescreen;
    Ref<Image> logoanim;
    /// The stadium's, if it has one; it is off during a goal.
    Ref<SceneObject> effectsLight;

private:
    /// Replaces whatever is on show, and returns the time line for the new words.
    Sequence Say(std::string words, Colour colour);
    void Wipe();
    void SetLight(bool on);

    Tween announcement;
};

}  // namespace vandoria
