/*
 * Builds the rows for friends, friend requests and contacts on a given scene object, and returns
 * the row's component with its fields filled in. StartRow makes the part they share,
 * StartPlayerRow adds the trophies for players of the game, and each builder then appends its own
 * buttons. Parts appear in the order in which they are created.
 */
#include "scenes/social/FriendRows.h"

#include "scenes/kit/Kit.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

/// The plate, with the picture and the two lines of text.
template <class T>
Piece<T> StartRow(SceneObject& object) {
    const Piece<T> row = Node(object).With<Shape>(Theme::Panel(Theme::kRaised, 24)).With<T>();
    row.Height(144).GrowX().AsRow({.padding = {24, 0}, .gap = 16});
    row->FriendImage = row.Avatar(104);
    const Box lines = row.Column({.padding = {8, 0}, .justify = Align::Centre}).Width(160).GrowX();
    row->FriendName = lines.Headline("", 44).Aligned(Align::Start).Literal().GrowX();
    row->TeamName = lines.Sentence("", 30, Theme::kSoftText).Aligned(Align::Start).GrowX();
    // A long team name stays on one line, which keeps it within the row's fixed height.
    row->TeamName->style.wrap = false;
    return row;
}

template <class T>
Piece<T> StartPlayerRow(SceneObject& object) {
    const Piece<T> row = StartRow<T>(object);
    // With rich text off, tags in a team's name are not read as markup.
    row->TeamName->style.rich = false;
    row.Picture(Art("currency/trophy")).Size(56, 56);
    row->Prestige = row.Headline("0", 40, Theme::kAction).Width(96).Aligned(Align::Start);
    return row;
}

}  // namespace

FriendUIElement& BuildFriendRow(SceneObject& object) {
    const auto row = StartPlayerRow<FriendUIElement>(object);
    const Box status = row.Row({.gap = 12}).Named("Status").Width(168);
    // The dot's plate is white so that `colour` alone decides what is seen; it starts in the soft
    // text colour beside "Checking".
    status.Plate(Theme::Pill(kWhite)).Size(32, 32)->colour = Theme::kSoftText;
    status.Sentence(Term("Checking"), 30).Aligned(Align::Start);
    row->FriendStatusDisplay = status.Object();
    row->firstButton = row.SecondaryButton("FriendAction", "...", Theme::kPitch).Width(264);
    return *row;
}

FriendUIElementInvitation& BuildFriendRequestRow(SceneObject& object) {
    const auto row = StartPlayerRow<FriendUIElementInvitation>(object);
    row->secondButton = row.IconButton("RejectRequest", Icons::kClose, Theme::kAlarm);
    row->firstButton = row.SecondaryButton("AcceptRequest", Term("Accept"), Theme::kPitch).Width(264);
    return *row;
}

// Starts from StartRow, so Prestige and FriendStatusDisplay are not set for a contact.
FriendUIElement& BuildContactRow(SceneObject& object) {
    const auto row = StartRow<FriendUIElement>(object);
    row->firstButton = row.SecondaryButton("InviteContact", Term("Invite"), Theme::kPitch).Width(264);
    return *row;
}

}  // namespace vandoria
