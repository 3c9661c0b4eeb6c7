/*
 * Creates players and answers requests about them, from the profile to the combined payload of a
 * login. A request that names a player goes through Subject, which takes the caller when no id is
 * given. The email, the custom id and the location are filled in only when the player is
 * call.player, so a login has to set that before it asks. Avatars are stored as paths and become
 * full addresses on the way out.
 */
#include "server/accounts/Profiles.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/online/wire/ScriptArguments.h"
#include "server/Features.h"
#include "server/accounts/Logins.h"
#include "server/accounts/UserData.h"
#include "server/api/Api.h"
#include "server/content/Content.h"
#include "server/economy/Inventory.h"
#include "server/leaderboards/Leaderboards.h"

namespace vandoria::server {

using namespace online;

namespace {

/// Short enough to be typed by a friend.
constexpr size_t kPlayerIdBytes = 5;
constexpr int kStockAvatars = 32;
constexpr size_t kLongestName = 64;
constexpr size_t kLongestAddress = 1024;
constexpr size_t kLongestEmail = 254;
constexpr char kPicturesPath[] = "/pictures/";
constexpr char kContentPath[] = "/content/";

// Compares with the stored id exactly, so a typed id has to be trimmed and upper-cased first, as
// RequirePlayer does.
bool IsPlayer(Call& call, const std::string& id) {
    return call.db.Exists("SELECT 1 FROM players WHERE id = ?", id);
}

std::string DrawStockAvatar(Call& call) {
    return ContentPath(fmt::format("RandomAvatars/NotReal/{}.jpg", call.world.random.Range(1, kStockAvatars + 1)));
}

void StoreAvatar(Call& call, const std::string& address) {
    call.db.Run("UPDATE players SET avatar = ? WHERE id = ?", address, call.player);
}

std::string Subject(Call& call, const PlayerQuery& query) {
    return query.playerId.empty() ? call.player : RequirePlayer(call, query.playerId);
}

// Works on a copy, because the placeholder is filled with the origin this caller used, and the
// next caller may use another.
KeyValues TitleDataFor(const Call& call) {
    KeyValues titleData = call.data.titleData;
    for (auto& [key, value] : titleData) value = ReplaceAll(value, "{origin}", call.origin);
    return titleData;
}

AccountInfo GetAccountInfo(Call& call, const AccountInfoRequest& request) {
    return AccountInfoOf(call, Subject(call, request));
}

PlayerProfile GetProfile(Call& call, const ProfileRequest& request) {
    return ProfileOf(call, Subject(call, request));
}

CombinedInfo GetCombinedInfo(Call& call, const CombinedInfoRequest& request) {
    return CombinedInfoOf(call, Subject(call, request), request.info);
}

UserDataResult GetUserData(Call& call, const UserDataRequest& request) {
    KeyValues data = PlayerData(call, Subject(call, request)).Visible();
    // No keys means everything visible. A requested key that does not exist is left out without an
    // error.
    if (!request.keys.empty()) {
        std::erase_if(data, [&](const auto& entry) { return !std::ranges::count(request.keys, entry.first); });
    }
    return {data};
}

DisplayNameResult SetDisplayName(Call& call, const DisplayNameRequest& request) {
    RequireLine(request.displayName, kLongestName, "The display name");
    call.db.Run("UPDATE players SET name = ? WHERE id = ?", request.displayName, call.player);
    EnterLeaderboard(call, kPrestigeStatistic);
    return {request.displayName};
}

bool IsContentPath(const std::string& path) {
    if (!path.starts_with(kContentPath)) return false;
    const std::string key = path.substr(std::string_view(kContentPath).size());
    // The cast is needed because isalnum is undefined for a negative char.
    const bool plain = std::ranges::all_of(key, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("/-_.%").find(c) != std::string_view::npos;
    });
    // The added slash lets one search cover the first segment too: "/content/../x" leaves the key
    // "../x", and "/../x" contains "/.", so it is refused. "/content/a/b.jpg" passes, since its
    // dot follows a letter.
    return plain && !key.empty() && !Contains("/" + key, "/.");
}

/// Every player who meets the owner fetches his avatar, so it may only be one of ours: a picture that he uploaded, or
/// a file of the content store. Addresses follow the host and port the caller used, and are kept without them.
void SetAvatar(Call& call, const AvatarRequest& request) {
    const std::string& url = request.url;
    RequireLine(url, kLongestAddress, "The avatar's address");
    // Without the slash after the origin, one ending in port 80 would also match port 8080. The
    // cut keeps the path's leading slash. An address of another origin becomes an empty path,
    // which fails both checks below.
    const std::string path = url.starts_with(call.origin + "/") ? url.substr(call.origin.size()) : "";
    const bool isOwnPicture = path.starts_with(kPicturesPath) &&
                              call.db.Exists("SELECT 1 FROM pictures WHERE path = ? AND player = ?", path, call.player);
    if (!isOwnPicture && !IsContentPath(path)) throw Invalid("An avatar has to be a picture uploaded to the game");
    StoreAvatar(call, path);
}

void ChangeToRandomAvatar(Call& call, const Empty&) {
    StoreAvatar(call, DrawStockAvatar(call));
}

void SetContactEmail(Call& call, const ContactEmailRequest& request) {
    call.db.Run("UPDATE players SET contact_email = ? WHERE id = ?", RequireEmail(request.email), call.player);
}

// The first referrer stays: a later call changes nothing and raises no error, though the friend's
// id is still checked.
void RecordReferrer(Call& call, const FriendArgument& argument) {
    call.db.Run("UPDATE players SET referrer = ? WHERE id = ? AND referrer IS NULL",
                RequireOtherPlayer(call, argument.friendId), call.player);
}

}  // namespace

std::string CreatePlayer(Call& call) {
    // Upper case is the stored form that RequirePlayer looks for. The empty test forces the first
    // draw, and an id already taken is drawn again.
    std::string id;
    while (id.empty() || IsPlayer(call, id)) id = ToUpper(call.vault.NewSecret(kPlayerIdBytes));
    call.db.Run("INSERT INTO players (id, created, avatar) VALUES (?, ?, ?)", id, call.now, DrawStockAvatar(call));
    Inventory(call, id).Credit(call.data.starterKit.balances);
    return id;
}

std::string RequirePlayer(Call& call, const std::string& id) {
    std::string player = ToUpper(Trim(id));
    if (!IsPlayer(call, player)) throw NotFound("There is no such player");
    return player;
}

std::string RequireOtherPlayer(Call& call, const std::string& id) {
    std::string player = RequirePlayer(call, id);
    if (player == call.player) throw Invalid("That is your own id");
    return player;
}

// The player has to exist, since value() throws when there is no row. Pass an id that came from
// RequirePlayer, CreatePlayer or the session.
PlayerProfile ProfileOf(Call& call, const std::string& player) {
    const auto [name, avatar] =
        call.db.Row<std::string, std::string>("SELECT name, avatar FROM players WHERE id = ?", player).value();
    PlayerProfile profile{.playerId = player, .displayName = name, .avatarUrl = call.Absolute(avatar)};
    // This is the country set in the server's options, not one looked up for the player.
    if (player == call.player) profile.locations = {{call.world.options.country}};
    return profile;
}

namespace {

/// The account's own ids are told only to its player.
AccountInfo AccountInfoOf(Call& call, const PlayerProfile& profile) {
    const std::string& player = profile.playerId;
    AccountInfo info{.playerId = player, .displayName = profile.displayName, .avatarUrl = profile.avatarUrl};
    if (player != call.player) return info;

    info.customId = CustomIdOf(call, player);
    // With passwords in several realms, the email of the first realm in sort order is shown.
    // Without a password it stays empty.
    info.email =
        call.db.Value<std::string>("SELECT email FROM passwords WHERE player = ? ORDER BY realm", player).value_or("");
    return info;
}

}  // namespace

AccountInfo AccountInfoOf(Call& call, const std::string& player) {
    return AccountInfoOf(call, ProfileOf(call, player));
}

CombinedInfo CombinedInfoOf(Call& call, const std::string& player, const InfoSelection& wanted) {
    CombinedInfo info;
    if (wanted.accountInfo || wanted.profile) {
        PlayerProfile profile = ProfileOf(call, player);
        if (wanted.accountInfo) info.accountInfo = AccountInfoOf(call, profile);
        // The move empties the profile, so the account info has to be built from it first. One
        // read of the row serves both.
        if (wanted.profile) info.profile = std::move(profile);
    }
    if (wanted.titleData) info.titleData = TitleDataFor(call);
    if (wanted.userData) info.userData = PlayerData(call, player).Visible();
    if (wanted.readOnlyData) info.readOnlyData = PlayerData(call, player, Shelf::ReadOnly).Visible();
    return info;
}

std::string RequireEmail(const std::string& address) {
    const std::string email = ToLower(Trim(address));
    const std::vector<std::string> halves = Split(email, '@');
    const bool wellFormed = halves.size() == 2 && !halves[0].empty() && Contains(halves[1], ".") &&
                            !halves[1].starts_with('.') && !halves[1].ends_with('.') && !Contains(email, " ");
    if (!wellFormed || email.size() > kLongestEmail || std::ranges::any_of(email, IsControl)) {
        throw Refusal(Status::BadRequest, "InvalidEmailAddress", "Unable to validate email address: invalid format");
    }
    return email;
}

void ServeProfiles(Api& api) {
    api.Serve(GetAccountInfo);
    api.Serve(GetProfile);
    api.Serve(GetCombinedInfo);
    api.Serve(GetUserData);
    api.Serve(SetDisplayName);
    api.Serve(SetAvatar);
    api.Serve(SetContactEmail);
    // Scripts are registered under a name, so the function may be renamed freely but the string
    // may not.
    api.scripts.Add("changeToRandomAvatarImage", ChangeToRandomAvatar);
    api.scripts.Add("newPlayerByReferral", RecordReferrer);
}

}  // namespace vandoria::server
