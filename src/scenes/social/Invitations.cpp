#include "scenes/social/Invitations.h"

#include "platform/ui/layout/Mask.h"
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/widgets/UIImageFitter.h"
#include "social/invitations/MatchInviteModal.h"

namespace vandoria {
namespace {

constexpr float kWidth = 920;
constexpr float kTitleHeight = 128;
constexpr float kRowHeight = 336;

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

    const Box place = modal.Child("Place").Size(kWidth, kTitleHeight + kRowHeight);
    const Box container = place.At(Anchor::kTopRight, {-Theme::kMargin, -Theme::kHeaderHeight}).Child("Invitations");
    modal->requestContainer = container;
    const Piece<Shape> panel = container.Panel(Theme::kRaised);
    AddTitle(modal, panel);
    const Box window = panel.Child("Window").Fill({0, kTitleHeight, 0, 0}).And<Mask>();
    modal->matchRequestsParent = window.Row().Height(kRowHeight).At(Anchor::kLeft);
}

}  // namespace vandoria
