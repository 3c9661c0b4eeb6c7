/*
 * Adds a leaderboard event's two pictures and name to the standard texts and buttons of a pop-up.
 */
#include "shell/popups/LeaderboardInformationPopup.h"

#include "backend/pictures/TexturesCacheManager.h"
#include "platform/base/Strings.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

void LeaderboardInformationPopup::TakeCustomInfo(const PopUpRequest& inInfo) {
    if (!inInfo) return;
    // The pointer form of `any_cast` gives null for an empty or different `Subject`, and the
    // request's texts and buttons are then set alone.
    if (const auto* levent = std::any_cast<online::LeaderboardEvent>(&inInfo->Subject)) ShowEvent(*levent);
    DefaultPopUp::TakeCustomInfo(inInfo);
}

void LeaderboardInformationPopup::ShowEvent(const online::LeaderboardEvent& levent) {
    TexturesCacheManager::GetTexturePlayfab(levent.logo, {&*logo, &UIImageFitter::ChangeTexture});
    TexturesCacheManager::GetTexturePlayfab(levent.url, {&*picture, &UIImageFitter::ChangeTexture});
    teamName->SetText(ReplaceAll(levent.name, "Esports", ""));
    // Last word only: "Spring Open Cup" gives "Cup".
    descimg->SetText(Split(levent.name, ' ').back());
}

}  // namespace vandoria
