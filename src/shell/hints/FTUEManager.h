#pragma once

#include "platform/engine/time/Tween.h"
#include "shell/core/VMSingleton.h"
#include "shell/hints/FTUEEvent.h"

namespace vandoria {

class Animator;
class Group;
class Page;
class Text;

/// Shows one first-time hint at a time: a pointing hand and a message box, each flying to its own target.
class FTUEManager : public VMSingleton<FTUEManager> {
public:
    /// Ignored while a hint waits for its trigger. It follows a hint that is still fading out.
    void ShowFTUE(const FTUEEvent& ftue);
    void HideFTUE();
    /// Keeps the hand and the message out of sight, without ending the hint, while something else asks the player for
    /// an answer.
    void StandAside(bool aside);

    std::vector<Ref<Page>> current() const;

    std::optional<FTUEEvent> currentFTUE;
    Ref<Group> glove;
    /// Has the switch "Show".
    Ref<Animator> gloveanim;
    Ref<Group> msgbox;
    Ref<Text> message;

private:
    void LateUpdate() override;
    void Display();
    static Tween FadeTo(Group& part, float alpha);
    void Follow(Group& part, const Ref<Rect>& target);

    /// How far the hand and the box have come on their way from the centre to their targets.
    float flight = 0;
    bool standingAside = false;
    Ref<Rect> gloveTarget;
    Ref<Rect> textTarget;
    Tween hiding;
};

}  // namespace vandoria
