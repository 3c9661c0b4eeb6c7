#pragma once

#include "shell/profile/TeamPreviewPage.h"

namespace vandoria {

class ButtonExt;
class TextEntry;

/// Stores the selected team under a name of the player's own.
class SelectNamePage : public TeamPreviewPage {
public:
    void OnTeamNameChanged(const std::string& value);
    void Submit();

    Ref<TextEntry> teamnameIF;
    Ref<ButtonExt> SubmitBTN;

private:
    void OnEnable() override;

    /// The last one that was long enough.
    std::string newTeamName;
};

}  // namespace vandoria
