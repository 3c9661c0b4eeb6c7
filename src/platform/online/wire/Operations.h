#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/online/wire/Items.h"
#include "platform/online/wire/Players.h"

// A backend operation is a POST of its request to `kOperationsPath` + `kName`. Status 200 brings its `Reply`, any other
// a `Fault`.
namespace vandoria::online {

inline constexpr char kOperationsPath[] = "/api/";
/// Where the REST paths, such as "/contacts", start.
inline constexpr char kRestPath[] = "/dev/vdr/soccer";

struct Fault {
    /// A name such as "NotAuthenticated".
    std::string code;
    std::string message;

    void Describe(JsonCursor& json) { json("code", code)("message", message); }
};

/// A request or reply that has nothing to say.
struct Empty {
    void Describe(JsonCursor&) {}
};

struct PingRequest : Empty {
    static constexpr char kName[] = "ping";
    using Reply = Empty;
};

/// The ids that log a player in without a password.
enum class IdKind { AndroidDevice, IosDevice, Custom };

struct LoginRequest {
    static constexpr char kName[] = "login";
    using Reply = LoginResult;

    IdKind kind = IdKind::AndroidDevice;
    std::string id;
    bool createAccount = true;
    InfoSelection info = InfoSelection::Everything();

    void Describe(JsonCursor& json) { json("kind", kind)("id", id)("createAccount", createAccount)("info", info); }
};

struct LinkIdRequest {
    static constexpr char kName[] = "link-id";
    using Reply = Empty;

    IdKind kind = IdKind::AndroidDevice;
    std::string id;
    /// Takes the id from the account that has it, in place of failing.
    bool force = false;

    void Describe(JsonCursor& json) { json("kind", kind)("id", id)("force", force); }
};

struct UnlinkDeviceRequest {
    static constexpr char kName[] = "unlink-device";
    using Reply = Empty;

    IdKind kind = IdKind::AndroidDevice;

    void Describe(JsonCursor& json) { json("kind", kind); }
};

struct EmailCredentials {
    std::string email;
    std::string password;
    /// Not needed to log in.
    std::string username;

    void Describe(JsonCursor& json) { json("email", email)("password", password)("username", username); }
};

struct EmailLoginRequest : EmailCredentials {
    static constexpr char kName[] = "login-with-email";
    using Reply = LoginResult;
};

struct RegisterRequest : EmailCredentials {
    static constexpr char kName[] = "register";
    using Reply = LoginResult;
};

struct AddPasswordLoginRequest : EmailCredentials {
    static constexpr char kName[] = "add-password-login";
    using Reply = Empty;
};

struct ContactEmailRequest {
    static constexpr char kName[] = "set-contact-email";
    using Reply = Empty;

    std::string email;

    void Describe(JsonCursor& json) { json("email", email); }
};

/// Names the player a read is about; no id means the caller.
struct PlayerQuery {
    std::string playerId;

    void Describe(JsonCursor& json) { json("playerId", playerId); }
};

struct AccountInfoRequest : PlayerQuery {
    static constexpr char kName[] = "get-account-info";
    using Reply = AccountInfo;
};

struct ProfileRequest : PlayerQuery {
    static constexpr char kName[] = "get-profile";
    using Reply = PlayerProfile;
};

struct CombinedInfoRequest : PlayerQuery {
    static constexpr char kName[] = "get-combined-info";
    using Reply = CombinedInfo;

    InfoSelection info;

    void Describe(JsonCursor& json) { json("playerId", playerId)("info", info); }
};

struct UserDataRequest : PlayerQuery {
    static constexpr char kName[] = "get-user-data";
    using Reply = UserDataResult;

    /// None means all.
    std::vector<std::string> keys;

    void Describe(JsonCursor& json) { json("playerId", playerId)("keys", keys); }
};

struct DisplayNameRequest : DisplayNameResult {
    static constexpr char kName[] = "set-display-name";
    using Reply = DisplayNameResult;
};

struct AvatarRequest {
    static constexpr char kName[] = "set-avatar";
    using Reply = Empty;

    std::string url;

    void Describe(JsonCursor& json) { json("url", url); }
};

struct UpdateUserDataRequest {
    static constexpr char kName[] = "update-user-data";
    using Reply = Empty;

    KeyValues data;
    UserDataPermission permission = UserDataPermission::Private;

    void Describe(JsonCursor& json) { json("data", data)("permission", permission); }
};

struct UpdatePublisherDataRequest : UpdateUserDataRequest {
    static constexpr char kName[] = "update-publisher-data";
};

struct FriendsRequest : Empty {
    static constexpr char kName[] = "get-friends";
    using Reply = FriendsResult;
};

struct InventoryRequest : Empty {
    static constexpr char kName[] = "get-inventory";
    using Reply = InventoryResult;
};

struct AddCurrencyRequest {
    static constexpr char kName[] = "add-currency";
    using Reply = BalanceResult;

    std::string currency;
    int amount = 0;

    void Describe(JsonCursor& json) { json("currency", currency)("amount", amount); }
};

struct CatalogRequest {
    static constexpr char kName[] = "get-catalog";
    using Reply = CatalogResult;

    /// None means the main catalogue.
    std::string version;

    void Describe(JsonCursor& json) { json("version", version); }
};

struct StoreRequest {
    static constexpr char kName[] = "get-store";
    using Reply = StoreResult;

    std::string storeId;

    void Describe(JsonCursor& json) { json("storeId", storeId); }
};

struct PurchaseRequest {
    static constexpr char kName[] = "purchase";
    /// The inventory afterwards.
    using Reply = InventoryResult;

    std::string ItemId;
    std::string VirtualCurrency;
    int Price = 0;
    /// None means at the catalogue's price.
    std::string StoreId;

    void Describe(JsonCursor& json) {
        json("ItemId", ItemId)("VirtualCurrency", VirtualCurrency)("Price", Price)("StoreId", StoreId);
    }
};

struct LeaderboardRequest {
    static constexpr char kName[] = "get-leaderboard";
    using Reply = LeaderboardResult;

    std::string statistic;
    int maxEntries = 0;

    void Describe(JsonCursor& json) { json("statistic", statistic)("maxEntries", maxEntries); }
};

struct LeaderboardAroundPlayerRequest : LeaderboardRequest {
    static constexpr char kName[] = "get-leaderboard-around-player";
};

struct ContentAddress {
    std::string url;

    void Describe(JsonCursor& json) { json("url", url); }
};

struct ContentAddressRequest {
    static constexpr char kName[] = "get-content-address";
    using Reply = ContentAddress;

    std::string key;

    void Describe(JsonCursor& json) { json("key", key); }
};

/// Proves to the relay who the player is, and says where the relay listens.
struct RelayToken {
    std::string token;
    std::string host;
    /// 0 when these services run no relay.
    int port = 0;

    void Describe(JsonCursor& json) { json("token", token)("host", host)("port", port); }
};

struct RelayTokenRequest : Empty {
    static constexpr char kName[] = "get-relay-token";
    using Reply = RelayToken;
};

struct PushDeviceRequest {
    static constexpr char kName[] = "register-push-device";
    using Reply = Empty;

    std::string token;
    bool sendConfirmation = false;
    std::string confirmationMessage;

    void Describe(JsonCursor& json) {
        json("token", token)("sendConfirmation", sendConfirmation)("confirmationMessage", confirmationMessage);
    }
};

/// The answer to a script or an entity function that was reached. One that declines has a result whose "success" is
/// false; one that could not run (an unknown name, an unreadable argument) has an error and no result.
struct ScriptResult {
    /// JSON text, or empty.
    std::string functionResult;
    std::optional<Fault> error;

    void Describe(JsonCursor& json) { json("functionResult", functionResult)("error", error); }
};

struct ScriptRequest {
    static constexpr char kName[] = "run-script";
    using Reply = ScriptResult;

    std::string FunctionName;
    RawJson FunctionParameter;

    void Describe(JsonCursor& json) { json("FunctionName", FunctionName)("FunctionParameter", FunctionParameter); }
};

struct FunctionRequest : ScriptRequest {
    static constexpr char kName[] = "run-function";

    Entity entity;

    void Describe(JsonCursor& json) {
        ScriptRequest::Describe(json);
        json("entity", entity);
    }
};

}  // namespace vandoria::online
