/*
 * Passes a nickname and the choice to skip on to the managers concerned, and slides the list of
 * sign-in options up into place.
 */
#include "shell/account/SignInOptionsPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "platform/base/Log.h"
#include "platform/engine/time/Tween.h"
#include "shell/core/GameEventsManager.h"

namespace vandoria {

void SignInOptionsPage::OnNicknameChanged(const std::string& value) {
    PunManager::Instance()->SetLastUsername(value);
}

void SignInOptionsPage::OnSkipped() {
    GameEventsManager::Instance()->OnAccountLinkedCompleted();
    PlayFabAuthManager::Instance()->UserData->SubmitLinkAccountSkipped();
}

void AllSignInOptionsPage::Show() {
    constexpr float kSlideTime = 0.75f;
    if (!optionsContainer) return Log::Error("{}need an obj to move", Name());

    SceneObject& list = optionsContainer->Object();
    if (!startOptContainerPos) startOptContainerPos = list.localPosition;
    Log::Info("({}, {})", startOptContainerPos->x, startOptContainerPos->y);
    Page::Show();
    // Ends a slide left from an earlier showing, which would compete with the new one for the
    // position.
    KillTweens(list);
    // A list 600 high starts at y = -600 and rises to its recorded y.
    list.localPosition = {0, -optionsContainer->Size().y, 0};
    Move(list, {0, startOptContainerPos->y, 0}, kSlideTime);
}

}  // namespace vandoria
