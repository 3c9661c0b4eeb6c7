/*
 * Turns backend operations into JSON POST requests and hands the replies to callbacks. A public
 * method builds a request struct and passes it to `Send`, which encodes it, gives it to the
 * `HttpClient` and later decodes the body as that struct's `Reply` type. The login methods wrap
 * their success callback in `KeepingCredentials`, which stores the ticket that `Encode` puts on
 * later requests and the entity that `RunFunction` sends. Operations whose reply the caller has no
 * use for go through `IgnoringReply`. `CheckReachable` bypasses `Send`, for it needs neither a
 * decoded reply nor an error.
 */
#include "platform/online/backend/BackendClient.h"

#include "platform/base/Strings.h"
#include "platform/online/http/HttpClient.h"
#include "platform/online/wire/Links.h"
#include "platform/online/wire/Notices.h"

namespace vandoria::online {
namespace {

// Shorter than the 20 seconds a request gets by default, so that a silent server is noticed
// sooner.
constexpr std::chrono::seconds kPingTimeout{5};

std::string OriginOf(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    // `HttpTransfer` refuses an address without a scheme, so a bare host and port gets one here.
    return Contains(address, "://") ? address : "http://" + address;
}

// Sorts a response that gave no usable result. It is also reached with a status such as 200 when
// the body did not decode as the expected reply; without a fault code that too becomes
// "UnreadableReply".
BackendError ErrorOf(const HttpResponse& response) {
    using enum BackendError::Kind;
    if (!response.Answered()) return {NoAnswer, "ConnectionError", response.error};

    // A status without a fault comes from something in between, such as a proxy or a hotel's sign-in page.
    const Fault fault = TryFromJson<Fault>(response.body).value_or(Fault{});
    if (fault.code.empty()) return {NoAnswer, "UnreadableReply", "The server's reply could not be read"};
    // The division keeps the hundreds: 409 gives 4 and is a refusal, while 503 gives 5 and counts
    // as no answer, though the fault's own code and message are passed on in both cases.
    return {response.status / 100 == 4 ? Refused : NoAnswer, fault.code, fault.message};
}

// The wrapper touches nothing of the client, so it is not tied to the client's lifetime.
BackendClient::Success<Empty> IgnoringReply(Callback<> success) {
    return {Lifetime::Forever(), [success](const Empty&) { success(); }};
}

// Empty text is not valid JSON, so it becomes a default `RawJson` instead of one holding an empty
// string.
RawJson ArgumentOf(std::string text) {
    return text.empty() ? RawJson{} : RawJson{std::move(text)};
}

}  // namespace

BackendClient::BackendClient(HttpClient& http, const std::string& address) : http(http), origin(OriginOf(address)) {}

// The private templates are defined in this source and not in the header, so code that uses them
// has to stay here. The ticket is read at the time of the call: a login that completes later does
// not change a request already encoded.
template <class Request>
HttpRequest BackendClient::Encode(const Request& request) const {
    return {
        .method = "POST", .url = origin + kOperationsPath + Request::kName, .bearer = ticket, .body = ToJson(request)};
}

// The type of the request decides both the operation's name and the type its reply is decoded as.
// The callbacks are captured by copy because the reply comes long after this call has returned.
template <class Request>
void BackendClient::Send(const Request& request, Success<typename Request::Reply> success, Failure failure) {
    const auto deliver = [success, failure](const HttpResponse& response) {
        // A failed status and an undecodable body both end as an empty `reply`, so one test is
        // enough to choose exactly one callback.
        const auto reply = response.Succeeded() ? TryFromJson<typename Request::Reply>(response.body) : std::nullopt;
        reply ? success(*reply) : failure(ErrorOf(response));
    };
    http.Send(Encode(request), {this, deliver});
}

// A status from 200 to 299 counts as reachable, whatever the body. A 503 or a timeout gives false.
void BackendClient::CheckReachable(Callback<bool> done) {
    HttpRequest request = Encode(PingRequest{});
    request.timeout = kPingTimeout;
    http.Send(std::move(request), {this, [done](const HttpResponse& response) { done(response.Succeeded()); }});
}

void BackendClient::ForgetCredentials() {
    ticket.clear();
    playerId.clear();
    entity = {};
    // This disowns the logins under way. With 3 started and 1 settled, the mark moves to 3, so the
    // replies to 2 and 3 are no longer kept, while the next login gets number 4 and is.
    loginsSettled = loginsStarted;
}

BackendClient::Success<LoginResult> BackendClient::KeepingCredentials(Success<LoginResult> success) {
    // The number is taken here, when the login is sent, so it follows the order of the calls and
    // not that of the replies.
    return {this, [this, success, number = ++loginsStarted](const LoginResult& result) {
                // If login 2 is answered before login 1, the mark stands at 2 and the late reply
                // fails 1 > 2, leaving the newer credentials alone. A failed login never gets
                // here, so the earlier credentials stay.
                if (number > loginsSettled) {
                    loginsSettled = number;
                    ticket = result.ticket;
                    playerId = result.playerId;
                    entity = result.entity;
                }
                // Runs after the credentials are stored, so that the callback can send requests
                // with the new ticket. It also runs for a login that was overtaken or disowned,
                // whose result then differs from what the client holds.
                success(result);
            }};
}

void BackendClient::Login(const LoginRequest& request, Success<LoginResult> success, Failure failure) {
    Send(request, KeepingCredentials(success), failure);
}

void BackendClient::LoginWithEmail(std::string email, std::string password, Success<LoginResult> success,
                                   Failure failure) {
    Send(EmailLoginRequest{{std::move(email), std::move(password)}}, KeepingCredentials(success), failure);
}

// Registering also logs in: the reply is a `LoginResult`, and its credentials are kept as for a
// login.
void BackendClient::Register(EmailCredentials credentials, Success<LoginResult> success, Failure failure) {
    Send(RegisterRequest{std::move(credentials)}, KeepingCredentials(success), failure);
}

// Not numbered as a login, so the ticket in use stays as it is.
void BackendClient::AddPasswordLogin(EmailCredentials credentials, Callback<> success, Failure failure) {
    Send(AddPasswordLoginRequest{std::move(credentials)}, IgnoringReply(success), failure);
}

void BackendClient::LinkId(const LinkIdRequest& request, Callback<> success, Failure failure) {
    Send(request, IgnoringReply(success), failure);
}

// The request carries the kind of id, not the id itself.
void BackendClient::UnlinkDevice(IdKind kind, Callback<> success, Failure failure) {
    Send(UnlinkDeviceRequest{kind}, IgnoringReply(success), failure);
}

void BackendClient::GetAccountInfo(std::string player, Success<AccountInfo> success, Failure failure) {
    Send(AccountInfoRequest{{std::move(player)}}, success, failure);
}

void BackendClient::GetProfile(std::string player, Success<PlayerProfile> success, Failure failure) {
    Send(ProfileRequest{{std::move(player)}}, success, failure);
}

void BackendClient::GetCombinedInfo(std::string player, InfoSelection info, Success<CombinedInfo> success,
                                    Failure failure) {
    Send(CombinedInfoRequest{{std::move(player)}, info}, success, failure);
}

void BackendClient::GetUserData(std::string player, std::vector<std::string> keys, Success<UserDataResult> success,
                                Failure failure) {
    Send(UserDataRequest{{std::move(player)}, std::move(keys)}, success, failure);
}

// The request has no fields set here, so it is the ticket that tells whose friends are meant.
void BackendClient::GetFriends(Success<FriendsResult> success, Failure failure) {
    Send(FriendsRequest{}, success, failure);
}

void BackendClient::SetContactEmail(std::string email, Callback<> success, Failure failure) {
    Send(ContactEmailRequest{std::move(email)}, IgnoringReply(success), failure);
}

// Unlike the contact email and the avatar, this operation hands its reply to the caller.
void BackendClient::SetDisplayName(std::string name, Success<DisplayNameResult> success, Failure failure) {
    Send(DisplayNameRequest{{std::move(name)}}, success, failure);
}

void BackendClient::SetAvatarUrl(std::string url, Callback<> success, Failure failure) {
    Send(AvatarRequest{std::move(url)}, IgnoringReply(success), failure);
}

void BackendClient::UpdateUserData(KeyValues data, UserDataPermission permission, Callback<> success, Failure failure) {
    Send(UpdateUserDataRequest{std::move(data), permission}, IgnoringReply(success), failure);
}

// Takes the same data as `UpdateUserData`; the request type alone directs it to another operation.
void BackendClient::UpdatePublisherData(KeyValues data, UserDataPermission permission, Callback<> success,
                                        Failure failure) {
    Send(UpdatePublisherDataRequest{{std::move(data), permission}}, IgnoringReply(success), failure);
}

void BackendClient::GetInventory(Success<InventoryResult> success, Failure failure) {
    Send(InventoryRequest{}, success, failure);
}

void BackendClient::AddCurrency(std::string currency, int amount, Success<BalanceResult> success, Failure failure) {
    Send(AddCurrencyRequest{std::move(currency), amount}, success, failure);
}

void BackendClient::GetCatalog(std::string version, Success<CatalogResult> success, Failure failure) {
    Send(CatalogRequest{std::move(version)}, success, failure);
}

void BackendClient::GetStore(std::string storeId, Success<StoreResult> success, Failure failure) {
    Send(StoreRequest{std::move(storeId)}, success, failure);
}

// After `NoAnswer` the purchase may have gone through all the same, so look at the inventory
// before trying again.
void BackendClient::Purchase(const PurchaseRequest& request, Success<InventoryResult> success, Failure failure) {
    Send(request, success, failure);
}

void BackendClient::GetLeaderboard(std::string statistic, int maxEntries, Success<LeaderboardResult> success,
                                   Failure failure) {
    Send(LeaderboardRequest{std::move(statistic), maxEntries}, success, failure);
}

void BackendClient::GetLeaderboardAroundPlayer(std::string statistic, int maxEntries,
                                               Success<LeaderboardResult> success, Failure failure) {
    Send(LeaderboardAroundPlayerRequest{{std::move(statistic), maxEntries}}, success, failure);
}

void BackendClient::GetContentAddress(std::string key, Success<ContentAddress> success, Failure failure) {
    Send(ContentAddressRequest{std::move(key)}, success, failure);
}

void BackendClient::GetRelayToken(Success<RelayToken> success, Failure failure) {
    Send(RelayTokenRequest{}, success, failure);
}

void BackendClient::RegisterPushDevice(const PushDeviceRequest& request, Callback<> success, Failure failure) {
    Send(request, IgnoringReply(success), failure);
}

void BackendClient::CollectNotices(std::string pushToken, Success<Notices> success, Failure failure) {
    Send(CollectNoticesRequest{std::move(pushToken)}, success, failure);
}

void BackendClient::CreateLink(const Link& link, Success<ShortLink> success, Failure failure) {
    Send(CreateLinkRequest{link}, success, failure);
}

void BackendClient::ResolveLink(std::string code, Success<Link> success, Failure failure) {
    Send(ResolveLinkRequest{std::move(code)}, success, failure);
}

void BackendClient::RunScript(std::string name, std::string argument, Success<ScriptResult> answered, Failure failure) {
    Send(ScriptRequest{std::move(name), ArgumentOf(std::move(argument))}, answered, failure);
}

// The entity is the one from the last login that was kept, copied into the request at the call.
// Before a login, or after `ForgetCredentials`, it is a default one.
void BackendClient::RunFunction(std::string name, std::string argument, Success<ScriptResult> answered,
                                Failure failure) {
    Send(FunctionRequest{{std::move(name), ArgumentOf(std::move(argument))}, entity}, answered, failure);
}

}  // namespace vandoria::online
