#pragma once

#include "platform/engine/Texture.h"
#include "shell/popups/BasePopUp.h"

namespace vandoria {

class Image;

/// Fills the texts and the crest of the partner-team pop-up. Its buttons belong to the `DefaultPopUp` beside it.
class TeamConsentPopup : public BasePopUp {
public:
    /// The request's title and description are terms, in whose translations "[teamtag]" stands for the team.
    void TakeCustomInfo(const PopUpRequest& inInfo) override;

    static inline std::string teamtag;
    static inline TexturePtr teamicon;

    Ref<Image> icon;

private:
    void OnEnable() override;
};

}  // namespace vandoria
