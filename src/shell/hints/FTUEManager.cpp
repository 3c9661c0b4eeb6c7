#include "shell/hints/FTUEManager.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/Clearance.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/layout/Callout.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {
namespace {

constexpr float kFadeTime = 0.25f;
constexpr float kFlightTime = 0.33f;
constexpr float kPauseBetweenHints = 0.1f;
/// Below this share of the screen, a hand that points up would hang over the edge.
constexpr Vec2 kLowTarget(0.2f);
/// In units, the room that the box and the hand leave around a control.
constexpr float kClearance = 12;
constexpr float kHandClearance = 4;
/// Where else on the control that it points at the fingertip may go, as shares of the control.
constexpr float kTipShares[] = {0.05f, 0.25f, 0.5f, 0.75f, 0.95f};
constexpr float kHandSizes[] = {1, 0.8f, 0.6f};
/// A target that moves further than this many units has its hint placed again, as when a page slides in; the small
/// moves of a pulsing button do not count.
constexpr float kSettledMove = 16;

bool Inside(const Area& room, const Area& area) {
    return area.Overlap(room) == area;
}

Area Around(const std::array<Vec2, 4>& corners) {
    Area area{corners[0], corners[0]};
    for (const Vec2 corner : corners) area = {glm::min(area.min, corner), glm::max(area.max, corner)};
    return area;
}

}  // namespace

void FTUEManager::ShowFTUE(const FTUEEvent& ftue) {
    if (currentFTUE && currentFTUE->useTrigger) return;
    currentFTUE = ftue;
    After(hiding.IsPlaying() ? hiding.Remaining() + kPauseBetweenHints : 0, {this, &FTUEManager::Display});
}

void FTUEManager::Display() {
    if (!currentFTUE) return;
    message->SetText(currentFTUE->text.empty() ? "" : Term(currentFTUE->text));
    gloveanim->SetBool("Show", true);
    for (const Ref<Group>& part : {glove, msgbox}) {
        part->alpha = 0;
        FadeTo(*part, 1);
    }
    gloveTarget = currentFTUE->targetGlove;
    textTarget = currentFTUE->text.empty() ? nullptr : currentFTUE->targetText;
    hand->pointsAt = gloveTarget;
    placed = false;
    handShift = textShift = Vec2(0);
    flight = 0;
    TweenTo(*this, flight, 1, kFlightTime);
}

void FTUEManager::HideFTUE() {
    currentFTUE.reset();
    gloveanim->SetBool("Show", false);
    FadeTo(*msgbox, 0);
    hiding = FadeTo(*glove, 0);
}

void FTUEManager::StandAside(bool aside) {
    standingAside = aside;
    placed = false;
}

Tween FTUEManager::FadeTo(Group& part, float alpha) {
    KillTweens(part);
    return Fade(part, alpha, kFadeTime);
}

void FTUEManager::LateUpdate() {
    if (gloveTarget && !standingAside && (!placed || NeedsPlacing())) Place();
    Follow(*glove, gloveTarget, handShift);
    Follow(*msgbox, textTarget, textShift);
}

// They follow their targets rather than hang under them, where a list would clip them or take them along when it goes.
void FTUEManager::Follow(Group& part, const Ref<Rect>& target, Vec2 shift) {
    const bool shown = !standingAside && target && target->Object().IsActiveInHierarchy() && part.alpha > 0;
    part.Object().SetActive(shown);
    if (!shown) return;
    part.GetRect().SetScreenPosition(Lerp(RectOf(Object()).ScreenPosition(), target->ScreenPosition() + shift, flight));
}

// The page's controls may still be sliding in when the hint appears, so it is placed again once it has landed.
bool FTUEManager::NeedsPlacing() {
    const float settled = kSettledMove * RectOf(Object()).LocalToScreen().Magnification();
    return FindService<UiSystem>()->ScreenSize() != placedOnScreen || (flight >= 1 && !placedLanded) ||
           glm::distance(gloveTarget->ScreenPosition(), placedFor) > settled;
}

// The hand may touch the control that it points at, and nothing else; the box touches no control at all.
void FTUEManager::Place() {
    const UiSystem* const ui = FindService<UiSystem>();
    if (!ui) return;
    placed = true;
    placedLanded = flight >= 1;
    placedOnScreen = ui->ScreenSize();
    placedFor = gloveTarget->ScreenPosition();

    std::vector<Area> controls = ui->TappableAreas();
    // What lies under the fingertip is touched whatever the hand does; the foremost of it is the control pointed at.
    const auto under =
        std::ranges::stable_partition(controls, [&](const Area& area) { return !area.Contains(placedFor); });
    const Area target = under.empty() ? Area{placedFor, placedFor} : under.back();
    const std::vector<Area> touched(under.begin(), under.end());
    controls.erase(under.begin(), under.end());
    const float unit = RectOf(Object()).LocalToScreen().Magnification();
    std::vector<Area> others = controls;
    for (Area& area : others) area = area.Inset(-kHandClearance * unit);
    AimHand(others, target);
    if (!textTarget) return;

    controls.insert(controls.end(), touched.begin(), touched.end());
    for (Area& area : controls) area = area.Inset(-kClearance * unit);
    controls.push_back(HandReach(placedFor + handShift));
    Rect& box = msgbox->GetRect();
    const Area wished = box.ScreenArea().Moved(textTarget->ScreenPosition() - box.ScreenPosition());
    const Area room = RectOf(Object()).ScreenArea().Inset(kClearance * unit);
    textShift = ClearingMove(wished, controls, room).value_or(Vec2(0));
}

// The fingertip goes to the target's spot or, when the hand cannot keep off the other controls there, to the nearest
// other spot of the control that it points at. The hand hangs down from it, or up when the target is low, to the right
// or else to the left; where none of these has room, a smaller hand is tried.
void FTUEManager::AimHand(const std::vector<Area>& others, const Area& target) {
    std::vector<Vec2> tips{placedFor};
    for (const float x : kTipShares)
        for (const float y : kTipShares) tips.push_back(target.At({x, y}));
    std::ranges::stable_sort(tips, {}, [&](Vec2 tip) { return glm::distance(tip, placedFor); });

    const Area screen = RectOf(Object()).ScreenArea();
    const float upright = placedFor.y < screen.At(kLowTarget).y ? -1 : 1;
    Vec3& scale = glove->Object().localScale;
    for (const float size : kHandSizes) {
        for (const Vec2 tip : tips) {
            for (const Vec2 turn : {Vec2(1, upright), Vec2(-1, upright), Vec2(1, -upright), Vec2(-1, -upright)}) {
                scale = Vec3(turn * size, 1);
                handShift = tip - placedFor;
                if (HandFits(others, screen)) return;
            }
        }
    }
    scale = Vec3(1, upright, 1);
    handShift = Vec2(0);
}

// At either end of its tapping.
bool FTUEManager::HandFits(const std::vector<Area>& others, const Area& screen) {
    const Vec2 fingertip = placedFor + handShift;
    for (const Vec2 at : {Vec2(0), handTravel}) {
        const std::array<Vec2, 4> corners = HandCorners(fingertip, at);
        const auto touches = [&](const Area& other) { return Overlaps(corners, other); };
        if (!Inside(screen, Around(corners)) || std::ranges::any_of(others, touches)) return false;
    }
    return true;
}

Area FTUEManager::HandReach(Vec2 fingertip) {
    const Area rest = Around(HandCorners(fingertip, Vec2(0)));
    const Area tapped = Around(HandCorners(fingertip, handTravel));
    return {glm::min(rest.min, tapped.min), glm::max(rest.max, tapped.max)};
}

std::array<Vec2, 4> FTUEManager::HandCorners(Vec2 fingertip, Vec2 at) {
    Vec3& position = hand->Object().localPosition;
    const Vec3 now = std::exchange(position, Vec3(at, 0));
    std::array<Vec2, 4> corners = hand->GetRect().WorldCorners();
    position = now;
    const Vec2 move = fingertip - glove->GetRect().ScreenPosition();
    for (Vec2& corner : corners) corner += move;
    return corners;
}

std::vector<Ref<Page>> FTUEManager::current() const {
    return PagesManager::Instance()->GetCurrentPage();
}

}  // namespace vandoria
