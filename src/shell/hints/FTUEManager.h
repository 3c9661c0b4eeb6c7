#pragma once

#include <array>
#include <vector>

#include "platform/engine/time/Tween.h"
#include "platform/ui/Geometry.h"
#include "shell/core/VMSingleton.h"
#include "shell/hints/FTUEEvent.h"

namespace vandoria {

class Animator;
class Callout;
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
    /// The hand's picture, under `glove`, whose fingertip is at the glove's origin.
    Ref<Callout> hand;
    /// How far from the fingertip its tapping takes the hand's picture, in the glove's units.
    Vec2 handTravel{0};

private:
    void LateUpdate() override;
    void Display();
    static Tween FadeTo(Group& part, float alpha);
    void Follow(Group& part, const Ref<Rect>& target, Vec2 shift = Vec2(0));
    bool NeedsPlacing();
    /// Turns the hand and moves the box clear of the page's controls, as their targets stand now.
    void Place();
    void AimHand(const std::vector<Area>& others, const Area& target);
    bool HandFits(const std::vector<Area>& others, const Area& screen);
    /// All that the hand covers while it taps with its fingertip there.
    Area HandReach(Vec2 fingertip);
    /// Of the hand's picture with its fingertip there, moved that far in its tapping.
    std::array<Vec2, 4> HandCorners(Vec2 fingertip, Vec2 at);

    /// How far the hand and the box have come on their way from the centre to their targets.
    float flight = 0;
    bool standingAside = false;
    Ref<Rect> gloveTarget;
    Ref<Rect> textTarget;
    /// From the targets to where the fingertip and the box stand clear.
    Vec2 handShift{0};
    Vec2 textShift{0};
    /// What the last placing went by.
    Vec2 placedFor{0};
    Vec2 placedOnScreen{0};
    bool placed = false;
    bool placedLanded = false;
    Tween hiding;
};

}  // namespace vandoria
