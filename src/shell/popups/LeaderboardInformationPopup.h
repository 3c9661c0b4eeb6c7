#pragma once

#include "platform/online/wire/ScriptReplies.h"
#include "shell/popups/DefaultPopUp.h"

namespace vandoria {

class UIImageFitter;

/// Congratulates the player on a leaderboard event that he has won.
class LeaderboardInformationPopup : public DefaultPopUp {
public:
    /// Shows the request's `Subject`, which is a `LeaderboardEvent`.
    void TakeCustomInfo(const PopUpRequest& inInfo) override;

    Ref<UIImageFitter> logo;
    Ref<UIImageFitter> picture;
    Ref<Text> teamName;
    Ref<Text> descimg;

private:
    void ShowEvent(const online::LeaderboardEvent& levent);
};

}  // namespace vandoria
