#pragma once

#include "shell/profile/TeamPreviewPage.h"

namespace vandoria {

/// Steps through the player's teams, and takes the chosen one into the tutorial.
class SelectTeamPage : public TeamPreviewPage {
public:
    void Show() override;
    void SwitchTeam(int verse);
    void OnSubmitPressed();
};

}  // namespace vandoria
