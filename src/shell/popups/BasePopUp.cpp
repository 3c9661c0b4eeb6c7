/*
 * Fills a pop-up from a request and closes it again. The closing buttons and the polled exit
 * condition both end in `CloseThisPopUp`, which has `PopUpManager` release it and show the next.
 */
#include "shell/popups/BasePopUp.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"
#include "shell/popups/PopUpManager.h"

namespace vandoria {

DefaultPopUp& BasePopUp::InstantiateNewPopUp(const Template<DefaultPopUp>& prefab, SceneObject* parent,
                                             const PopUpRequest& infos) {
    DefaultPopUp& popUp = prefab.Instantiate(parent);
    popUp.TakeCustomInfo(infos);
    return popUp;
}

void BasePopUp::TakeCustomInfo(const PopUpRequest& inInfo) {
    if (!inInfo) return;
    Info = inInfo;
    ShowTexts(Info->Title, Info->Description);
    Bind(ClosePopUpButton, &PopUpLogicInfo::ClosePopUpAction, true);
    Bind(FirstChoiceButton, &PopUpLogicInfo::FirstChoiceAction, firstChoiceCloses);
    Bind(SecondChoiceButton, &PopUpLogicInfo::SecondChoiceAction, true);
}

void BasePopUp::ShowTexts(const std::string& title, const std::string& description) {
    if (Title) Title->SetText(title);
    if (Description) Description->SetText(description);
}

void BasePopUp::Bind(const Ref<Button>& button, Callback<> PopUpLogicInfo::*action, bool closes) {
    if (!button) return;
    // Keeps an action from running twice per click when a request is taken a second time.
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, [this, action, closes] {
        // `Info` is read at the click, not when bound. Calling a copy keeps the action alive even
        // if it replaces or releases the request.
        Callback<>{Info->Logic.*action}();
        if (closes) CloseThisPopUp();
    });
}

void BasePopUp::PopUpUpdate() {
    // Without an exit condition nothing is polled and `isSkippable` is left alone.
    if (!Info || !Info->Logic.ExitCondition || Time::Now() - lastTimeUpdate < refreshDelay) return;
    lastTimeUpdate = Time::Now();
    isSkippable = Info->Logic.ExitCondition();
    if (isSkippable) CloseThisPopUp();
}

void BasePopUp::CloseThisPopUp() {
    if (!Object().IsDestroyed()) PopUpManager::Instance()->ReleaseCurrentPopUp();
}

void BasePopUp::TriggerFirstChoice() {
    if (isSkippable) CloseThisPopUp();
}

}  // namespace vandoria
