/*
 * Builds the two pages that celebrate something new: a single player on a large living card, or a
 * team with its logo and a figure for each role. Both begin with the same backdrop, title,
 * sparkles and button, and pass in the page method that leaves. Their own contents come after that
 * and are handed to the page as references to fill.
 */
#include "progression/cards/reveal/NewPlayerPage.h"
#include "progression/cards/reveal/NewTeamPage.h"
#include "scenes/cards/CardPages.h"
#include "scenes/cards/CardViews.h"
#include "scenes/figure/MenuFigure.h"
#include "scenes/sounds/Sounds.h"

namespace vandoria {

using namespace Theme;

namespace {

/// A festive ground and a title. A tap anywhere leaves, as the button does.
template <class T>
void AddCelebration(const PageBuilder<T>& page, std::string title, void (T::*leave)()) {
    page->eventToPlayOnShow = Sounds::kUnlock;
    page.Backdrop(Scenery::Celebration);
    // Made before the button, which therefore stays in front and takes its own taps.
    page.Tappable("Anywhere").OnClick(page, leave)->animateMe = false;
    page.Header(std::move(title));
    AddSparkles(page, 900, 40)->playsAfter = 0.1f;
    page.Actions().PrimaryButton("Continue", Term("Continue")).OnClick(page, leave);
}

void BuildNewPlayerPage(const PageBuilder<NewPlayerPage>& page) {
    AddCelebration(page, Term("New player!"), &NewPlayerPage::BackToTargetPage);
    // The holder bobs while the card inside it pops in, so the two movements do not work on the
    // same object.
    const Box holder = page.Child("Holder").Size(8, 8).At(Anchor::kCentre).And<Bob>(8);
    const Piece<FigureCard> card = MakeLivingCard(holder.Child("Card"), 2.4f).At(Anchor::kCentre);
    card.And<Entrance>(Entrance::Kind::Pop, 0.1f);
    card->roleText = card.Headline("", 56).Size(640, 72).At(Anchor::kBottom, {0, -96});
    page->card = card;
}

void BuildNewTeamPage(const PageBuilder<NewTeamPage>& page) {
    AddCelebration(page, Term("New team!"), &NewTeamPage::OnTap);
    const Box column = page.ContentAboveActions().Column({.justify = Align::Centre});
    const Box banner = column.Row({.gap = 32}).And<Entrance>(Entrance::Kind::Pop, 0.05f);
    page->logo = banner.Picture().Size(176, 176);
    page->teamname = banner.Headline("", 96);
    const Box members = column.Row();
    for (int role = 0; role < CardRules::kRoles; ++role) {
        const Box member = members.Column().Width(416).And<Entrance>(Entrance::Kind::Pop, 0.25f + 0.15f * role);
        // Turns the figures symmetrically about the middle of four: roles 0 to 3 get -18, -6, 6
        // and 18. They also enter from left to right, 0.15 s apart.
        const MenuFigureOptions options{.height = 472, .turn = 12 * (role - 1.5f), .span = 2.2f, .ownKit = true};
        page->avatars[role] = BuildMenuFigure(member.Child("Figure").Size(400, 472).Object(), options).customizer;
        page->names[role] = AddTag(member, {392, 64}, 34, kRoleColours[role]).text;
    }
}

}  // namespace

void BuildRevealPages(const Node& pages) {
    BuildNewPlayerPage({pages, "NewPlayerPage"});
    BuildNewTeamPage({pages, "NewTeamPage"});
}

}  // namespace vandoria
