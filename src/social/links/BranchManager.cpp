/*
 * Handles links in both directions. Coming in, the code is cut from the link that launched the
 * game, resolved by the backend after login, and its custom data is turned into referral and team
 * attribution. Going out, MakeLink builds links that carry the player's ID under the same key that
 * the incoming side reads. The flag isReadingLink spans the wait for the login and the lookup, and
 * must be cleared on each way out, or those who wait for it would wait on.
 */
#include "social/links/BranchManager.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/device/phone/Phone.h"
#include "platform/device/services/DeepLinks.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/wire/Links.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {

using namespace online;

namespace {

PlayFabAuthManager& Session() {
    return *PlayFabAuthManager::Instance();
}

/// The query and the fragment can hold an access token.
std::string WithoutSecrets(const std::string& link) {
    // With neither sign in the link the search gives npos, and substr then returns the whole text.
    return link.substr(0, link.find_first_of("?#"));
}

/// Empty for a link that is not the link service's. Its host does not matter: a server has many names.
std::string CodeOf(const std::string& link) {
    // The query is cut off first, so a links path that appears inside a parameter is not taken for
    // the link's own.
    const std::string address = WithoutSecrets(link);
    const size_t path = address.rfind(kLinksPath);
    return path == address.npos ? "" : address.substr(path + std::string_view(kLinksPath).size());
}

LinkObject ObjectFor(const std::string& playfabID, const std::string& name) {
    return {.canonicalIdentifier = playfabID,
            .title = name + " wants to challenge you on Vandoria Soccer",
            .contentDescription =
                "Vandoria is a fast-paced social multiplayer mobile soccer game. Click here to download or open VDR "
                "and play vs " +
                name,
            .keywords = {playfabID},
            .customData = KeyValues{{BranchManager::METADATA_PLAYFABID, playfabID}},
            .contentIndexMode = 1};
}

}  // namespace

void BranchManager::OnAwake() {
    // Set before the login is awaited, so that whoever asks early already learns that a lookup is
    // to come.
    isReadingLink = !CodeOf(Service<device::DeepLinks>().launchLink).empty();
    Run(InitAfterLogin());
}

void BranchManager::OnEnable() {
    Service<device::DeepLinks>().onActivated.Add(this, &BranchManager::OnDeepLink);
}

void BranchManager::OnDisable() {
    Service<device::DeepLinks>().onActivated.RemoveAll(this);
}

void BranchManager::OnDeepLink(const std::string& link) {
    // A link that arrives through this event is only logged; Init reads the launch link.
    Log::Info("string deep: {}", WithoutSecrets(link));
}

Task BranchManager::InitAfterLogin() {
    co_await Until(&PlayFabAuthManager::IsLoggedIn);
    Init();
}

void BranchManager::Init() {
    const std::string code = CodeOf(Service<device::DeepLinks>().launchLink);
    // Without a code there is nothing to look up, but the common path still runs to clear the flag
    // and write the logs.
    if (code.empty()) return OnSessionOpened({});

    const auto failed = [this](const BackendError& error) {
        // A failed lookup ends the wait as well, and invitedbyteam keeps its value.
        isReadingLink = false;
        Log::Error("Branch Error: {}", error.message);
    };
    Service<BackendClient>().ResolveLink(code, {this, &BranchManager::OnSessionOpened}, {this, failed});
}

void BranchManager::OnSessionOpened(const Link& link) {
    isReadingLink = false;
    Log::Info("Branch initialization completed:");
    Log::Info("Universal Object: {}", ToJson(link.object));
    Log::Info("Link Properties: {}", ToJson(link.properties));
    if (!link.object.customData) return;

    // A copy, because the lookups by key below can insert a missing entry, which the const link
    // does not allow.
    KeyValues data = *link.object.customData;
    PlayfabCloudRequests& requests = *Session().CloudRequests;
    if (data.contains(METADATA_PLAYFABID)) requests.NewPlayerByReferral(data[METADATA_PLAYFABID]);
    if (data.contains(METADATA_TEAM)) teamTag = data[METADATA_TEAM];
    // A player reference alone is enough to set this, and teamTag then stays as it was.
    invitedbyteam = data.contains(METADATA_TEAM) || data.contains(METADATA_PLAYERREF);
    // A missing entry reads as empty text, so with only one of the two present the tag is that
    // one; with both, the team comes first.
    if (invitedbyteam) requests.AddTeamAttributionTagFromDeepLink(data[METADATA_TEAM] + data[METADATA_PLAYERREF]);
}

void BranchManager::CreateNewReferralLink() {
    if (Session().UserData->ReferralInviteLink.empty()) StoreNewLink({});
}

void BranchManager::CreateNewReferralLink(const std::string& playfabID, OnText onSuccess, OnText onError) {
    MakeLink(playfabID, {"Referral Link", "Address book Share"}, onSuccess, onError);
}

// An empty result means that the link is being made. It appears in latestReferreal once the
// backend has answered, or can be had by calling again after it was stored.
std::string BranchManager::GetReferrealLink() {
    const std::string& stored = Session().UserData->ReferralInviteLink;
    if (!stored.empty()) return latestReferreal = stored;
    StoreNewLink({this, [this](const std::string& url) { latestReferreal = url; }});
    return {};
}

void BranchManager::StoreNewLink(OnText onMade) {
    // Captures the callback by value, since the backend's reply comes after this method has
    // returned. A failure is logged and nothing is stored, so a later call tries again.
    const auto store = [onMade](const std::string& url) {
        onMade(url);
        Session().UserData->SubmitReferralLink(url);
    };
    CreateNewReferralLink(Service<BackendClient>().PlayerId(), {this, store},
                          {this, [](const std::string& error) { Log::Info("{}", error); }});
}

// Makes a link of its own for each share and leaves the stored referral link alone.
void BranchManager::ShareImmediate(const std::string& message) {
    MakeLink(Service<BackendClient>().PlayerId(), {"Share"},
             {this, [message](const std::string& url) { Service<device::Phone>().Share(message + " " + url); }},
             {this, [](const std::string& error) { Log::Error("Failed to share {}", error); }});
}

// The one place where links are requested. It reduces the backend's replies to plain text, the
// address or the error message. The name in the link is that of the current player, whichever ID
// is passed, so a session with a current player is required.
void BranchManager::MakeLink(const std::string& playfabID, const LinkProperties& properties, OnText onSuccess,
                             OnText onError) {
    Service<BackendClient>().CreateLink({ObjectFor(playfabID, Session().Current->displayName), properties},
                                        {this, [onSuccess](const ShortLink& link) { onSuccess(link.url); }},
                                        {this, [onError](const BackendError& error) { onError(error.message); }});
}

}  // namespace vandoria
