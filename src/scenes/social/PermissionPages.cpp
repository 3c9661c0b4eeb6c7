/*
 * Builds the two pages that explain a permission before asking for it. Both put their emblems,
 * headline and sentence in the panel from Explain, and connect the buttons under it to methods of
 * their own page component.
 */
#include "scenes/social/PermissionPages.h"

#include "scenes/kit/Kit.h"
#include "social/notifications/ChangeNotificationsPage.h"
#include "social/permissions/MicAndCamRequestPage.h"

namespace vandoria {
namespace {

struct Emblem {
    const char* icon;
    Colour colour;
    float tilt;
};

// Takes any number of emblems and sets them side by side in one centred row, so the same panel
// serves two keys or one.
void Explain(const Node& content, std::initializer_list<Emblem> emblems, std::string headline, std::string sentence) {
    const Piece<Shape> panel = content.Panel().Width(1120).At(Anchor::kCentre).AsColumn({.padding = 56, .gap = 32});
    const Box row = panel.Row({.gap = 56, .justify = Align::Centre}).Height(272);
    for (const auto& [icon, colour, tilt] : emblems) {
        // A key is 224 high in a row of 272, which leaves 48 for its tilt and its pulse.
        row.Plate(Theme::Key(colour, 56)).Size(224, 224).Tilted(tilt).And<Pulse>(0.03f, 2.0f).Icon(icon, 128);
    }
    panel.Headline(std::move(headline), 60);
    panel.Sentence(std::move(sentence), 36, Theme::kSoftText);
}

void BuildMicAndCamRequestPage(const Node& pages) {
    const PageBuilder<MicAndCamRequestPage> page(pages, "MicAndCamRequestPage");
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Friends"), "DashboardPage");
    Explain(page.ContentAboveActions(), {{Icons::kMicrophone, Theme::kSky, 6}, {Icons::kVideo, Theme::kPitch, -6}},
            Term("See and hear your friends"), Term("MicAndCamExplanation"));
    page.Actions()
        .PrimaryButton("AllowMicAndCam", Term("Allow access"))
        .OnClick(page, &MicAndCamRequestPage::RequestMicAndCamAccess);
}

void BuildNotificationsPage(const Node& pages) {
    using Self = ChangeNotificationsPage;
    const PageBuilder<Self> page(pages, "ChangeNotificationsPage");
    // This must be set before the call to Header below, which reads it.
    page->nextPositivePage = "FriendInvitationsPage";
    page.Backdrop(Scenery::Stripes);
    page.Header(Term("Notifications"), page->nextPositivePage);
    Explain(page.ContentAboveActions(), {{Icons::kBell, Theme::kAlarm, -8}}, Term("Never miss a challenge"),
            Term("NotificationsExplanation"));
    const Box actions = page.Actions();
    // Both answers go to the page component, so refusing is handled there too and does not simply
    // leave the page.
    actions.SecondaryButton("SkipNotifications", Term("Not now"), Theme::kRaised)
        .OnClick(page, &Self::DontWantNotifications);
    actions.PrimaryButton("EnableNotifications", Term("Turn on")).OnClick(page, &Self::EnableNotifications);
}

}  // namespace

void BuildPermissionPages(const Node& pages) {
    BuildMicAndCamRequestPage(pages);
    BuildNotificationsPage(pages);
}

}  // namespace vandoria
