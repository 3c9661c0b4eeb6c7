#pragma once

#include "platform/engine/scene/Template.h"
#include "shell/popups/PopUpInformations.h"

namespace vandoria {

class Button;
class DefaultPopUp;
class Text;

/// A modal message with up to three buttons. Each of its widgets may be absent.
class BasePopUp : public Component {
public:
    static DefaultPopUp& InstantiateNewPopUp(const Template<DefaultPopUp>& prefab, SceneObject* parent,
                                             const PopUpRequest& infos);

    /// Shows the request's texts and binds its actions to the buttons.
    virtual void TakeCustomInfo(const PopUpRequest& inInfo);
    /// Closes it once its exit condition holds.
    void PopUpUpdate();

    /// Does nothing when it has been released already, so that it never closes the next one.
    void CloseThisPopUp();
    /// Closes it only when its exit condition held at the last check.
    void TriggerFirstChoice();
    void TriggerSecondChoice() { CloseThisPopUp(); }

    PopUpRequest Info;
    Ref<Text> Title;
    Ref<Text> Description;
    Ref<Button> ClosePopUpButton;
    Ref<Button> FirstChoiceButton;
    Ref<Button> SecondChoiceButton;
    /// Seconds between checks of the exit condition.
    float refreshDelay = 1;

    /// Whether the first choice closes it after its action has run. The other two buttons always do.
    bool firstChoiceCloses = false;

protected:
    BasePopUp() = default;
    void ShowTexts(const std::string& title, const std::string& description);

private:
    void Update() override { PopUpUpdate(); }
    void Bind(const Ref<Button>& button, Callback<> PopUpLogicInfo::*action, bool closes);

    double lastTimeUpdate = 0;
    bool isSkippable = false;
};

}  // namespace vandoria
