/*
 * Logs the player in on the first frame, fills the session from the reply, and unlinks the device
 * again on sign-out. A login passes through Login, OnLoginSuccess, the inventory check and
 * SetupAfterLogin, in that order, while a failed one goes to FirstLoginFailed, which may start the
 * next try. CurrentLoginResult is set as soon as the backend accepts; Current, which IsLoggedIn
 * reads, follows only in SetupAfterLogin. The helpers at the end wrap callbacks so that errors are
 * reported and script failures look like backend errors.
 */
#include "backend/session/PlayFabAuthManager.h"

#include "analytics/CustomEvent.h"
#include "backend/leaderboards/LeaderboardsManager.h"
#include "backend/login/DeviceLogin.h"
#include "backend/login/StoredCustomId.h"
#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/state/GlobalGameManager.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

/// From this refusal on, the device's own id is given up for a custom one.
constexpr int kDeviceIdRetries = 3;

bool InFirstScene() {
    return Service<Scenes>().Active().buildIndex == 0;
}

/// The account record carries the custom id, which must stay out of the log.
struct LoggableInventoryReply {
    // A whole copy of the reply. Only what the two Describe methods list reaches the log, so a new
    // field stays out until it is named there.
    online::CheckInventoryAndReturnCloudResponse reply;

    struct Data {
        online::LoginInventoryResponse& all;

        void Describe(JsonCursor& json) {
            json("teamRoster", all.teamRoster)("inventory", all.inventory)("catalog", all.catalog);
            json("tags", all.tags)("tagStatus", all.tagStatus);
        }
    };

    void Describe(JsonCursor& json) {
        // Wraps the payload by reference, so that it is written by the Describe above and not by
        // one of its own type.
        Data data{reply.data};
        json("success", reply.success)("data", data)("code", reply.code)("message", reply.message);
    }
};

}  // namespace

bool PlayFabAuthManager::IsLoggedIn() {
    // Exist must be tested first, because the result of IfExists is dereferenced.
    return Exist() && IfExists()->Current;
}

void PlayFabAuthManager::OnAwake() {
    promptRegistration = false;
    isPersistent = true;
    CloudRequests = Object().Get<PlayfabCloudRequests>();
    Run(AwaitForRegistration<ExtSceneManager>(
        [this](ExtSceneManager& scenes) { scenes.onActiveChanged.Add(this, &PlayFabAuthManager::OnSceneChanged); }));
}

void PlayFabAuthManager::OnFirstFrame() {
    Login(LoginKind::Anonymous);
}

void PlayFabAuthManager::LoginWithCustomID(Callback<> loadGame) {
    Login(LoginKind::Anonymous, loadGame);
}

void PlayFabAuthManager::Login(LoginKind kind, Callback<> completed) {
    // Remembered so that a login that fails without a refusal can be repeated in the same way.
    lastLogin = kind;
    const LoginCallback succeeded{this, [this, completed](const LoginResult& result) {
                                      OnLoginSuccess(result);
                                      // Runs without waiting for the inventory check, since
                                      // OnLoginSuccess is given no callback here.
                                      completed();
                                  }};
    const ErrorCallback failed{this, [this](const BackendError& error) { FirstLoginFailed(error); }};
    IPlayFabLogin& device = CurrentPlayFabDevice::Instance();
    kind == LoginKind::Anonymous ? device.AnonymousLogin(succeeded, failed) : device.CustomIDLogin(succeeded, failed);
}

// Only a refusal counts against the device's id. Giving it up while merely offline would start a new account.
void PlayFabAuthManager::FirstLoginFailed(const BackendError& error) {
    OnPlayFabError(error);
    // Logins are retried only in the scene with build index 0; elsewhere a failure is just
    // reported.
    if (!InFirstScene()) return;
    if (!error.IsRefusal()) return Login(lastLogin);
    // The counter is compared before it is raised: refusals one to three see 0, 1 and 2 and try
    // the device's id again, the fourth sees 3 and turns to the custom id. Nothing here resets it,
    // so later refusals stay with the custom id.
    Login(deviceidattempt++ < kDeviceIdRetries ? LoginKind::Anonymous : LoginKind::CustomId);
}

void PlayFabAuthManager::FirstLoginFailed() {
    if (InFirstScene()) Login(LoginKind::Anonymous);
}

void PlayFabAuthManager::OnLoginSuccess(const LoginResult& result, Callback<> completed) {
    // Set before any request goes out, because AuthenticateWithPhoton takes the player's id from
    // it.
    CurrentLoginResult = result;
    // Captures the result by value, as the reply may arrive after the caller's reference has
    // ended.
    const auto checked = [this, result, completed](const online::CheckInventoryAndReturnCloudResponse& reply) {
        Log::Info("[resString]{}", ToJson(LoggableInventoryReply{reply}));
        // A failed check ends the setup here: SetupAfterLogin does not run, and neither does
        // `completed`.
        if (!reply.success) return OnInventoryCheckFailed(reply.code);
        GetNFTCatalog();
        SetupUserInventory(reply.data, result.payload.userData);
        SetupAfterLogin(result, completed);
    };
    CheckInventory({this, checked}, Reporting());

    const std::optional<AccountInfo>& account = result.payload.accountInfo;
    if (account && !account->avatarUrl.empty()) TexturesCacheManager::GetTextureOther(account->avatarUrl, {});
}

void PlayFabAuthManager::SetupAfterLogin(const LoginResult& result, Callback<> onComplete) {
    const online::CombinedInfo& payload = result.payload;
    // With an account in the payload, Current is set before the next line; without one it has to
    // be read first and arrives later.
    UpdateAccountInfo({}, payload.accountInfo);
    // The list must be tested before front(), which is undefined on an empty one. Without a
    // location, countryISO keeps its value.
    if (payload.profile && !payload.profile->locations.empty()) {
        countryISO = payload.profile->locations.front().countryCode;
        Log::Info("Our 0 location is {}", *countryISO);
    }
    LoadUserData();
    RequestPhotonToken();
    if (!payload.titleData.empty()) ApplyTitleData(payload);
    GlobalGameManager::Instance()->OnPlayFabDataRetrieved(payload.titleData);
    LeaderboardsManager::Instance()->InitLeaderboardsDictionary();
    Run(CheckNFTS());
    // Takes `onComplete` as its success callback, so the caller hears of the end only after this
    // second read of the inventory.
    RefreshUserInventory(onComplete);
    UpdateRecurrentChecks();
}

void PlayFabAuthManager::LoadUserData() {
    const auto read = [this](const online::UserDataResult& result) {
        // Made once; later reads keep the same object. It must exist before GetFriends, whose
        // callback is bound to its address.
        if (!UserData) UserData = std::make_unique<PlayFabUserData>(*this, result);
        GetFriends({UserData.get(), &PlayFabUserData::SetFriends});
    };
    GetUserData({}, {this, read});
}

void PlayFabAuthManager::ApplyTitleData(const online::CombinedInfo& payload) {
    // Without this key the earlier address stays.
    if (const std::string* url = FindValue(payload.titleData, "AwsURL")) awsurl = *url;

    const std::string* const features = FindValue(payload.titleData, "ActiveFeatures");
    // Without the features key the shop is off, while hasEvent keeps its last value. A text such
    // as "Shop,Leaderboards" turns both on, as case is ignored.
    hasshop = features && ContainsIgnoringCase(*features, "shop");
    if (features) hasEvent = ContainsIgnoringCase(*features, "leaderboards");

    if (const std::string* text = FindValue(payload.readOnlyData, CONSENT_RECORD)) Log::Info("SUPER JSON: {}", *text);
    userconsent = ReadStoredRecord<online::ConsentUserData>(payload.readOnlyData, CONSENT_RECORD);
}

void PlayFabAuthManager::RequestPhotonToken() {
    Backend().GetRelayToken({this, &PlayFabAuthManager::AuthenticateWithPhoton}, Reporting());
}

void PlayFabAuthManager::AuthenticateWithPhoton(const online::RelayToken& token) {
    // The token is useless without the player's id, so it is dropped when no login has succeeded,
    // and customAuth stays as it was.
    if (CurrentLoginResult) customAuth = {CurrentLoginResult->playerId, token};
}

void PlayFabAuthManager::SignOut(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref) {
    // Runs only once the unlinking has worked, so a failed sign-out leaves the cards and progress
    // in place. Current is not cleared; it ends with the session in AnonymousLogin.
    const auto unlinked = [this, onSuccess] {
        level = 0;
        heroPath = 0;
        Inventory.clear();
        allCards.clear();
        inventoryCards.clear();
        NFTCards.clear();
        onSuccess();
    };
    AndroidSignout({this, unlinked}, onFail, resetplayerpref);
}

void PlayFabAuthManager::UnlinkDeviceIDS(Callback<> onSuccess, ErrorCallback onFail) {
    SignOut(onSuccess, ReportingThen(onFail), false);
}

void PlayFabAuthManager::AndroidSignout(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref) {
    Unlink(online::IdKind::AndroidDevice, onSuccess, onFail, resetplayerpref);
}

void PlayFabAuthManager::IOSSignout(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref) {
    Unlink(online::IdKind::IosDevice, onSuccess, onFail, resetplayerpref);
}

void PlayFabAuthManager::Unlink(online::IdKind device, Callback<> onSuccess, ErrorCallback onFail,
                                bool resetplayerpref) {
    // The backend comes first: the local credentials are touched only after it has confirmed, so a
    // failure leaves them stored.
    const auto unlinked = [this, onSuccess, resetplayerpref] { EditorSignout(onSuccess, resetplayerpref); };
    Backend().UnlinkDevice(device, {this, unlinked}, ReportingThen(onFail));
}

void PlayFabAuthManager::EditorSignout(Callback<> onSuccess, bool resetplayerpref) {
    // Both are forgotten before `onSuccess`, so that a login started from that callback no longer
    // finds them.
    if (resetplayerpref) {
        Backend().ForgetCredentials();
        StoredCustomId::Forget();
    }
    onSuccess();
}

void PlayFabAuthManager::AnonymousLogin(Callback<> success, ErrorCallback) {
    // No member may be used after this line. `success` is the function's own copy and can still be
    // called.
    DestroyImmediately();
    success();
}

void PlayFabAuthManager::OnPlayFabError(const BackendError& error) {
    SendCustomEvent("PLAYFAB_AUTHMANAGER_ERROR", {{"Error", error.message}});
    Log::Info("[PLAYFAB ERROR] {}", error.message);
}

ErrorCallback PlayFabAuthManager::Reporting(ErrorCallback first) {
    return {this, [this, first](const BackendError& error) {
                first(error);
                OnPlayFabError(error);
            }};
}

ErrorCallback PlayFabAuthManager::ReportingThen(ErrorCallback then) {
    return {this, [this, then](const BackendError& error) {
                OnPlayFabError(error);
                then(error);
            }};
}

void PlayFabAuthManager::RunCommand(const std::string& script, std::string argument, Callback<> onSuccess,
                                    ErrorCallback onError) {
    // A script can be delivered and still fail. Such a reply becomes a refusal, so callers handle
    // it like an error from the backend itself. If it carries no fault of its own, a script named
    // "abc" gives the code "ScriptFailed" and the message "abc failed".
    const auto answered = [script, onSuccess, onError](const online::ScriptResult& result) {
        if (!CloudScriptFunctionsHelper::HasFailed(result)) return onSuccess();
        const online::Fault fault = result.error.value_or(online::Fault{"ScriptFailed", script + " failed"});
        onError({BackendError::Kind::Refused, fault.code, fault.message});
    };
    Backend().RunScript(script, std::move(argument), {this, answered}, onError);
}

void PlayFabAuthManager::RunLoggedCommand(const std::string& script, std::string argument, Outcome success,
                                          Outcome failure) {
    const auto ending = [this](Outcome outcome) {
        // The inner callback holds its own copy of the outcome, because the reply comes after this
        // function has returned. The log line is written before the caller's code runs.
        return Callback<>(this, [outcome] {
            Log::Info("{}", outcome.logLine);
            outcome.callback();
        });
    };
    RunCommand(script, std::move(argument), ending(success), IgnoringReason(ending(failure)));
}

}  // namespace vandoria
