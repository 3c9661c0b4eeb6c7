#pragma once

#include <deque>

#include "platform/engine/Texture.h"
#include "platform/engine/scene/Template.h"
#include "shell/core/VMSingleton.h"
#include "shell/popups/DefaultPopUp.h"

namespace vandoria {

struct PopUpPreset {
    PopUpType Type;
    Template<DefaultPopUp> ReferencePrefab;
};

/// Shows pop-ups one at a time, in the order in which they were asked for.
class PopUpManager : public VMSingleton<PopUpManager> {
public:
    static constexpr PrefabAttribute kPrefab{"Managers/PopUpManager"};

    /// Drops a request of a kind without a template, and one that is in the queue already.
    void PushNewPopUp(const PopUpRequest& inInfos);
    void PushNewPopUp(PopUpInformations inInfos);
    /// Removes the pop-up on screen, if any, and shows the next.
    void ReleaseCurrentPopUp();

    void CreateSettingsPopUp(const std::string& title, const std::string& description, Callback<> FirstChoiceAction,
                             Callback<> SecondChoiceAction, Callback<> ClosePopUpAction, PopUpType popupType);
    /// Asks for consent to share the player's data with a partner team; `p` runs when it is given.
    void ShowTeamPopUP(const std::string& name, TexturePtr logo, Callback<> p);

    void OnIsInternetInactive();
    void OnLowPingCalculated();

    void Test1();
    void Test2();
    void Test3();

    Ref<DefaultPopUp> CurrentPopUp;
    Ref<SceneObject> popupContainer;
    std::vector<PopUpPreset> presets;
    /// The one request behind `ShowTeamPopUP`. Its title and description are terms.
    PopUpRequest teamPopupInfo;

private:
    void OnEnable() override;
    void OnDisable() override;
    const PopUpPreset* PresetFor(PopUpType type) const;
    void ShowNextPopUp();

    /// Its head is the pop-up on screen.
    std::deque<PopUpRequest> PopUpsQueue;
};

}  // namespace vandoria
