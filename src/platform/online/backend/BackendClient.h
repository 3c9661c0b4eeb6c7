#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/online/backend/BackendError.h"
#include "platform/online/wire/Operations.h"

namespace vandoria::online {

class HttpClient;
struct HttpRequest;
struct Link;
struct Notices;
struct ShortLink;

/// The game backend's operations. Each returns at once; exactly one of its two callbacks, either of which may be empty,
/// runs in a later `HttpClient::Poll`. A login's ticket is kept and goes with every later request.
class BackendClient : public Owner {
public:
    template <class Result>
    using Success = Callback<const Result&>;
    using Failure = Callback<const BackendError&>;

    /// `address` is "HOST:PORT", or that behind "http://" or "https://". `http` must outlive this.
    BackendClient(HttpClient& http, const std::string& address);

    /// Such as "http://127.0.0.1:7350".
    const std::string& Origin() const { return origin; }
    /// Tells whether the backend answers. It needs no login.
    void CheckReachable(Callback<bool> done);

    /// Which of the maker's games this is. These services host only one, so it is not sent.
    std::string titleId;

    bool IsLoggedIn() const { return !ticket.empty(); }
    const std::string& Ticket() const { return ticket; }
    const std::string& PlayerId() const { return playerId; }
    /// Also disowns the logins that are still on their way.
    void ForgetCredentials();

    void Login(const LoginRequest& request, Success<LoginResult> success, Failure failure);
    void LoginWithEmail(std::string email, std::string password, Success<LoginResult> success, Failure failure);
    void Register(EmailCredentials credentials, Success<LoginResult> success, Failure failure);
    void AddPasswordLogin(EmailCredentials credentials, Callback<> success, Failure failure);
    void LinkId(const LinkIdRequest& request, Callback<> success, Failure failure);
    /// Succeeds also when no device is linked.
    void UnlinkDevice(IdKind kind, Callback<> success, Failure failure);

    /// In these reads an empty player id means the caller. Of another player they tell only what is public.
    void GetAccountInfo(std::string player, Success<AccountInfo> success, Failure failure);
    void GetProfile(std::string player, Success<PlayerProfile> success, Failure failure);
    void GetCombinedInfo(std::string player, InfoSelection info, Success<CombinedInfo> success, Failure failure);
    /// No keys means all; a key without a value is left out.
    void GetUserData(std::string player, std::vector<std::string> keys, Success<UserDataResult> success,
                     Failure failure);
    void GetFriends(Success<FriendsResult> success, Failure failure);

    void SetContactEmail(std::string email, Callback<> success, Failure failure);
    void SetDisplayName(std::string name, Success<DisplayNameResult> success, Failure failure);
    void SetAvatarUrl(std::string url, Callback<> success, Failure failure);
    void UpdateUserData(KeyValues data, UserDataPermission permission, Callback<> success, Failure failure);
    void UpdatePublisherData(KeyValues data, UserDataPermission permission, Callback<> success, Failure failure);

    void GetInventory(Success<InventoryResult> success, Failure failure);
    void AddCurrency(std::string currency, int amount, Success<BalanceResult> success, Failure failure);
    void GetCatalog(std::string version, Success<CatalogResult> success, Failure failure);
    void GetStore(std::string storeId, Success<StoreResult> success, Failure failure);
    void Purchase(const PurchaseRequest& request, Success<InventoryResult> success, Failure failure);

    void GetLeaderboard(std::string statistic, int maxEntries, Success<LeaderboardResult> success, Failure failure);
    /// The caller is always among the entries, with 0 when he has no score.
    void GetLeaderboardAroundPlayer(std::string statistic, int maxEntries, Success<LeaderboardResult> success,
                                    Failure failure);

    void GetContentAddress(std::string key, Success<ContentAddress> success, Failure failure);
    void GetRelayToken(Success<RelayToken> success, Failure failure);
    void RegisterPushDevice(const PushDeviceRequest& request, Callback<> success, Failure failure);
    void CollectNotices(std::string pushToken, Success<Notices> success, Failure failure);
    void CreateLink(const Link& link, Success<ShortLink> success, Failure failure);
    void ResolveLink(std::string code, Success<Link> success, Failure failure);

    /// `argument` is JSON text, or empty for none. A script that fails still answers: see `ScriptResult`.
    void RunScript(std::string name, std::string argument, Success<ScriptResult> answered, Failure failure);
    /// The same for a function of the logged-in player's entity.
    void RunFunction(std::string name, std::string argument, Success<ScriptResult> answered, Failure failure);

private:
    template <class Request>
    HttpRequest Encode(const Request& request) const;
    template <class Request>
    void Send(const Request& request, Success<typename Request::Reply> success, Failure failure);
    Success<LoginResult> KeepingCredentials(Success<LoginResult> success);

    HttpClient& http;
    std::string origin;
    std::string ticket;
    std::string playerId;
    Entity entity;
    /// Logins are numbered, so that the late reply to an old one cannot displace the credentials of a newer one.
    int loginsStarted = 0;
    int loginsSettled = 0;
};

}  // namespace vandoria::online
