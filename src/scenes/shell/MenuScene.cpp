/*
 * Puts the menu scene together: one container with all the pages, then the overlays on top. The
 * builders run one after another and share only the container, where they leave their pages for
 * the later steps. The start page comes first and is the one marked to show on start.
 */
#include "scenes/cards/CardPages.h"
#include "scenes/hub/Hub.h"
#include "scenes/kit/PageBuilder.h"
#include "scenes/match/MatchScenes.h"
#include "scenes/media/Filters.h"
#include "scenes/media/MediaScenes.h"
#include "scenes/onboarding/Onboarding.h"
#include "scenes/shell/Overlays.h"
#include "scenes/shell/Settings.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/social/FriendPages.h"
#include "scenes/social/Invitations.h"
#include "scenes/social/PermissionPages.h"
#include "shell/startup/StartPage.h"

namespace vandoria {
namespace {

void BuildStartPage(const Node& pages) {
    const PageBuilder<StartPage> page(pages, "StartPage");
    page->ShowOnStart = true;
    // Cleared so that the page plays no event when it shows.
    page->eventToPlayOnShow.clear();
    AddWaitingPicture(page);
}

}  // namespace

void BuildMenuScene(SceneObject& scene) {
    const Node pages = AddPageContainer(scene);
    BuildStartPage(pages);
    BuildProfileCreationPages(pages);
    BuildConsentPages(pages);
    BuildAccountPages(pages);
    BuildTrainingBattlePage(pages);
    BuildLevelUpPage(pages);
    BuildSettingsPage(pages);
    BuildFriendPages(pages);
    BuildPermissionPages(pages);
    BuildProfilePage(pages);
    BuildRankingPages(pages);
    BuildWaitMatchPage(pages);
    BuildRevealPages(pages);
    BuildLootBoxPage(pages);
    BuildStorePage(pages);
    BuildTrophyRoadPage(pages);
    BuildTeamRosterPage(pages);
    BuildSoccerInfoPage(pages);
    BuildARFilterPage(pages);
    BuildStreamSetupPage(pages);

    // These two look for the pages above.
    BuildDashboardPage(pages);
    AddCurrencyBar(scene, pages);

    // From here on the widgets go to the scene itself and not into the page container, so they do
    // not belong to a single page.
    AddHints(scene);
    AddMatchInvitations(scene);
    AddNotice(scene);
}

}  // namespace vandoria
