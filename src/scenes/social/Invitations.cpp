#include "scenes/social/Invitations.h"

#include <algorithm>

#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/Overlays.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/invitations/MatchInviteModal.h"

namespace vandoria {
namespace {

constexpr float kWidth = 920;
constexpr float kTitleHeight = 128;
constexpr float kRowHeight = 336;
/// Below the team's plate and the event banner, above the dock and the buttons to play.
constexpr float kTop = 344;
/// Room for the panel's shadow inside its slot.
constexpr float kShadowRoom = 48;
constexpr float kDimming = 0.55f;

/// Dims the page behind the panel as the panel comes into its slot, so that the invitation is what the eye finds. It
/// takes no touch: the page stays as usable as it was.
class Spotlight : public Component {
public:
    explicit Spotlight(Rect& panel) : panel(&panel) {}

private:
    void LateUpdate() override {
        const float out = std::clamp(panel->anchoredPosition.x / MatchInviteModal::kOutOfView, 0.0f, 1.0f);
        Object().Get<Group>()->alpha = kDimming * (1 - out);
    }

    Ref<Rect> panel;
};

MatchInviteRequest& BuildInvitationRow(SceneObject& object) {
    const auto row = Node(object).With<MatchInviteRequest>().Size(kWidth, kRowHeight);
    row->sound = Sounds::kInvitation;
    const Piece<Shape> who = row.Well().Fill({24, 0, 24, 48 + Theme::kButtonHeight});
    row->uiAvatarFitter = who.Avatar(144, Theme::kAction).At(Anchor::kLeft, {24, 0});
    row->labelPlayer = who.Headline("", 60).Literal().Aligned(Align::Start).Fill({200, 24, 24, 80});
    who.Sentence(Term("challenges you to a match!"), 36, Theme::kSoftText)
        .Aligned(Align::Start)
        .Fill({200, 104, 24, 24});

    const Box buttons = row.Row({.gap = 24}).Fill({24, kRowHeight - 24 - Theme::kButtonHeight, 24, 24});
    const auto decline = buttons.SecondaryButton("DeclineInvitation", "", Theme::kAlarm).Width(400).GrowX();
    row->buttonCancel = decline;
    row->declineButtonLabel = decline->buttonTextRef;
    row->buttonAccept = buttons.SecondaryButton("AcceptInvitation", Term("Accept"), Theme::kPitch).Width(400).GrowX();
    return *row;
}

void AddTitle(const Piece<MatchInviteModal>& modal, const Node& panel) {
    const Box title = panel.Row({.gap = 16}).Fill({32, 12, 24, kRowHeight + 12});
    title.Icon(Icons::kBall, 56, Theme::kAction).Width(64);
    title.Headline(Term("Match invitation"), 48).Aligned(Align::Start).Width(400).GrowX();
    modal->previousButton = title.IconButton("PreviousInvitation", Icons::kBack, Theme::kSky);
    modal->matchesAmountLabel = title.Headline("", 44).Width(96);
    modal->nextButton = title.IconButton("NextInvitation", Icons::kNext, Theme::kSky);
}

}  // namespace

void AddMatchInvitations(SceneObject& scene) {
    const auto modal = Node(scene).Screen("MatchInviteModal", Theme::kNoticeLayer).With<MatchInviteModal>();
    modal->rowTemplate = {"MatchInviteRequest", BuildInvitationRow};
    modal->contentElementWidth = kWidth;
    modal->contentElementSlideTime = modal->requestContainerSlideSpeed = 0.4f;
    modal->requestInformationText =
        modal.Headline("", 44, WithAlpha(kWhite, 0)).Literal().Size(1200, 64).At(Anchor::kBottom, {0, 240});

    // The slot's mask hides the panel once it has slid out, wherever on the screen it stands.
    const Box slot = modal.Child("Slot").Size(kWidth + 2 * kShadowRoom, kTitleHeight + kRowHeight + 2 * kShadowRoom);
    const Box container =
        slot.At(Anchor::kTop, {0, -(kTop - kShadowRoom)}).And<Mask>().Child("Invitations").Fill(kShadowRoom);
    modal->requestContainer = container;
    const Piece<Shape> dimmer = modal.Dimmer();
    dimmer->blocksTouches = false;
    AddFader(dimmer).And<Spotlight>(container.Frame());
    dimmer.Object().SetSiblingIndex(0);
    const Piece<Shape> panel = container.Panel(Theme::kRaised);
    AddTitle(modal, panel);
    const Box window = panel.Child("Window").Fill({0, kTitleHeight, 0, 0}).And<Mask>();
    modal->matchRequestsParent = window.Row().Height(kRowHeight).At(Anchor::kLeft);
}

}  // namespace vandoria
