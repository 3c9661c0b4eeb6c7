/*
 * Queues pop-up requests and shows them one at a time. The request on show stays at the front of
 * `PopUpsQueue` until `ReleaseCurrentPopUp` removes it, destroys its pop-up and moves on to the
 * next. Network troubles push requests with an exit condition, by which the pop-up closes itself.
 */
#include "shell/popups/PopUpManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/services/Localizer.h"
#include "shell/core/GameEventsManager.h"
#include "shell/popups/TeamConsentPopup.h"
#include "social/connectivity/IG_NetworkServices.h"

namespace vandoria {
namespace {

bool IsConnectionBack() {
    return IG_NetworkServices::Instance()->IsInternetActive();
}

// Also true once ping cannot be checked, or the pop-up would wait for a good ping that may never
// be found.
bool IsPingNoLongerAProblem() {
    const Ref<IG_NetworkServices> network = IG_NetworkServices::Instance();
    return !network->CanCheckPing || network->GoodPingFound();
}

}  // namespace

void PopUpManager::PushNewPopUp(const PopUpRequest& inInfos) {
    // The same shared request is queued only once at a time. Kinds without a usable preset are
    // dropped here, because `ShowNextPopUp` dereferences the result of `PresetFor` without a
    // check.
    if (!inInfos || std::ranges::count(PopUpsQueue, inInfos) > 0 || !PresetFor(inInfos->Type)) return;
    PopUpsQueue.push_back(inInfos);
    ShowNextPopUp();
}

void PopUpManager::PushNewPopUp(PopUpInformations inInfos) {
    // Each call makes a new request, so equal contents do not count as a duplicate.
    PushNewPopUp(std::make_shared<PopUpInformations>(std::move(inInfos)));
}

void PopUpManager::ReleaseCurrentPopUp() {
    // Only a shown pop-up takes its request off the queue, so a call with none on show drops
    // nothing.
    if (const Ref<DefaultPopUp> shown = std::exchange(CurrentPopUp, nullptr)) {
        PopUpsQueue.pop_front();
        shown->Object().Destroy();
    }
    ShowNextPopUp();
}

void PopUpManager::ShowNextPopUp() {
    if (PopUpsQueue.empty()) return Log::Warning("No pop up remained");
    if (CurrentPopUp) return;
    const PopUpRequest next = PopUpsQueue.front();
    CurrentPopUp = BasePopUp::InstantiateNewPopUp(PresetFor(next->Type)->ReferencePrefab, popupContainer.Get(), next);
}

const PopUpPreset* PopUpManager::PresetFor(PopUpType type) const {
    const auto found = std::ranges::find_if(
        presets, [type](const PopUpPreset& preset) { return preset.Type == type && preset.ReferencePrefab; });
    return found == presets.end() ? nullptr : &*found;
}

void PopUpManager::CreateSettingsPopUp(const std::string& title, const std::string& description,
                                       Callback<> FirstChoiceAction, Callback<> SecondChoiceAction,
                                       Callback<> ClosePopUpAction, PopUpType popupType) {
    Log::Info("PopUp Title {}", title);
    PushNewPopUp({popupType, title, description, {FirstChoiceAction, SecondChoiceAction, ClosePopUpAction}});
}

void PopUpManager::ShowTeamPopUP(const std::string& name, TexturePtr logo, Callback<> p) {
    TeamConsentPopup::teamtag = name;
    TeamConsentPopup::teamicon = std::move(logo);
    if (!teamPopupInfo) return;
    // The one shared request is used again. While it is still queued, a call replaces its action
    // but adds no second entry.
    teamPopupInfo->Logic.FirstChoiceAction = std::move(p);
    PushNewPopUp(teamPopupInfo);
}

void PopUpManager::OnEnable() {
    // Subscribes once the event bus is registered, which may be later than this call.
    Run(AwaitForRegistration<GameEventsManager>(
        [this](GameEventsManager& bus) { bus.OnIsInternetInactive.Add(this, &PopUpManager::OnIsInternetInactive); }));
}

void PopUpManager::OnDisable() {
    if (const auto bus = GameEventsManager::IfExists()) bus->OnIsInternetInactive.RemoveAll(this);
}

void PopUpManager::OnIsInternetInactive() {
    PushNewPopUp({PopUpType::CONNECTION_ERROR,
                  Term("CONNECTION ERROR"),
                  Term("Failed to connect to server. Please check your connection and try again"),
                  {.ExitCondition = IsConnectionBack}});
}

void PopUpManager::OnLowPingCalculated() {
    // Dropped, not queued, while another pop-up is shown.
    if (CurrentPopUp) return;
    PushNewPopUp(
        {PopUpType::LOWPING_ERROR, Term("NETWORK NOT STABLE!"), {}, {.ExitCondition = IsPingNoLongerAProblem}});
}

void PopUpManager::Test1() {
    Log::Warning("11111");
}

void PopUpManager::Test2() {
    Log::Warning("22222");
}

void PopUpManager::Test3() {
    Log::Warning("33333");
}

}  // namespace vandoria
