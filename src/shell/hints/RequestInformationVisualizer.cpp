/*
 * Shows short notices from the event bus, one at a time. The handlers drop empty texts, prepare
 * the wording and pass it to `ShowMessage`, which resets the notice, places it clear of the
 * tappable controls and starts the fades. Enabling subscribes and disabling unsubscribes, and both
 * leave the notice empty and invisible.
 */
#include "shell/hints/RequestInformationVisualizer.h"

#include "platform/base/Strings.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/Clearance.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/core/GameEventsManager.h"

namespace vandoria {
namespace {

constexpr float kUpgradeResultSeconds = 2;
/// In units, the room that it leaves around a control; more than it overshoots by when it rises.
constexpr float kClearance = 16;

}  // namespace

void RequestInformationVisualizer::OnEnable() {
    using Self = RequestInformationVisualizer;
    const Ref<GameEventsManager> bus = GameEventsManager::Instance();
    bus->OnShowMessage.Add(this, &Self::ShowGenericMessage);
    bus->OnSendFriendRequestButtonTap.Add(this, &Self::SendFriendRequestVisualizeMessage);
    bus->OnSendMatchRequestButtonTap.Add(this, &Self::SendMatchRequestVisualizeMessage);
    bus->OnSoccerUpgradeButtonClick.Add(this, &Self::SendSoccerUpgradeResult);
    // A new page brings other controls to keep clear of. An idle notice can wait, as `ShowMessage`
    // places it anyway.
    bus->OnScreenPageChanged.Add(this, [this](Page&) {
        if (sequence.IsPlaying()) StandClear();
    });

    if (!textVisualizer) textVisualizer = Object().GetInChildren<Text>(Inactive::Include);
    if (!canvasGroupComp) canvasGroupComp = Object().Get<Group>();
    KillMessageSequence();
}

void RequestInformationVisualizer::OnDisable() {
    // `IfExists` rather than `Instance`, so that disabling does not create a manager just to
    // unsubscribe from it.
    if (const Ref<GameEventsManager> bus = GameEventsManager::IfExists()) {
        bus->OnShowMessage.RemoveAll(this);
        bus->OnSendFriendRequestButtonTap.RemoveAll(this);
        bus->OnSendMatchRequestButtonTap.RemoveAll(this);
        bus->OnSoccerUpgradeButtonClick.RemoveAll(this);
        bus->OnScreenPageChanged.RemoveAll(this);
    }
    KillMessageSequence();
}

void RequestInformationVisualizer::ShowGenericMessage(const std::string& message) {
    if (!message.empty()) ShowMessage(Translate(message), fadeInDuration, fadeOutDuration, remainMessageDuration);
}

void RequestInformationVisualizer::SendFriendRequestVisualizeMessage(const std::string& friendName) {
    ShowInvitation(friendName, "You invited {0} to be your friend");
}

void RequestInformationVisualizer::SendMatchRequestVisualizeMessage(const std::string& friendName) {
    ShowInvitation(friendName, "You invited {0} to play with you");
}

void RequestInformationVisualizer::ShowInvitation(const std::string& friendName, std::string_view term) {
    if (friendName.empty()) return;
    // The term is translated before the name goes in, so the lookup does not depend on the name
    // and a translation can put {0} where it likes. A line break follows the name.
    ShowMessage(ReplaceAll(Translate(term), "{0}", friendName + "\n"), fadeInDuration, fadeOutDuration,
                remainMessageDuration);
}

void RequestInformationVisualizer::SendSoccerUpgradeResult(const std::string& upgradeMessage) {
    // Shown as it comes, without translation, and for its own time instead of
    // `remainMessageDuration`.
    if (!upgradeMessage.empty()) ShowMessage(upgradeMessage, fadeInDuration, fadeOutDuration, kUpgradeResultSeconds);
}

void RequestInformationVisualizer::ShowMessage(const std::string& inMessage, float fadeInTime, float fadeOutTime,
                                               float remainMessageTime) {
    if (!textVisualizer || !canvasGroupComp) return;
    // The old sequence must end first, or its fades would work on the same alpha and its
    // completion would wipe the new text.
    KillMessageSequence();
    textVisualizer->SetText(inMessage);
    StandClear();
    sequence = Sequence(*this)
                   .Append(Fade(*canvasGroupComp, 1, fadeInTime))
                   .AppendInterval(remainMessageTime)
                   .Append(Fade(*canvasGroupComp, 0, fadeOutTime))
                   .OnComplete({this, &RequestInformationVisualizer::KillMessageSequence});
}

void RequestInformationVisualizer::StandClear() {
    const UiSystem* const ui = FindService<UiSystem>();
    Rect& rect = RectOf(Object());
    if (!ui || !rect.Parent()) return;
    // Stored on the first placing only and restored before each later one, so that moves do not
    // add up and the notice returns to its own place when the controls allow.
    if (!home) home = rect.anchoredPosition;
    rect.anchoredPosition = *home;

    // Where it comes to rest, whatever its rise has reached.
    const Vec3 rising = std::exchange(Object().localPosition, Vec3(0));
    const Area wished = rect.ScreenArea();
    Object().localPosition = rising;
    // Converts units to screen size: at a magnification of 2, the 16 units become 32. The controls
    // grow by this margin and the room shrinks by it.
    const float clearance = kClearance * rect.LocalToScreen().Magnification();
    std::vector<Area> controls = ui->TappableAreas();
    for (Area& area : controls) area = area.Inset(-clearance);
    const Area room = rect.Parent()->ScreenArea().Inset(clearance);
    // When no clearing move is found, the notice stays at `home`.
    if (const std::optional<Vec2> move = ClearingMove(wished, controls, room))
        rect.SetScreenPosition(rect.ScreenPosition() + *move);
}

void RequestInformationVisualizer::KillMessageSequence() {
    // Runs on completion as well as on enabling and disabling, so either reference may still be
    // empty here.
    sequence.Kill();
    if (textVisualizer) textVisualizer->SetText("");
    if (canvasGroupComp) canvasGroupComp->alpha = 0;
}

}  // namespace vandoria
