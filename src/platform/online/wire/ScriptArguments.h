#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

// What the scripts and entity functions take, each under the names of those that take it.
namespace vandoria::online {

/// "updateTeam"
struct TeamMembersArgument {
    /// Instance ids, in role order.
    std::vector<std::string> TeamMembers;

    void Describe(JsonCursor& json) { json("TeamMembers", TeamMembers); }
};

/// "GrantItem"
struct GrantItemArgument {
    std::string CatalogID;

    void Describe(JsonCursor& json) { json("CatalogID", CatalogID); }
};

/// "GrantTeam"
struct GrantTeamArgument {
    std::string TeamCatalogID;

    void Describe(JsonCursor& json) { json("TeamCatalogID", TeamCatalogID); }
};

/// The entity function "GrantItemCopies"
struct GrantCopiesArgument {
    std::string playerId;
    std::vector<std::string> itemIds;

    void Describe(JsonCursor& json) { json("playerId", playerId)("itemIds", itemIds); }
};

/// "cardLevelUpAndReturnInventory"
struct CardArgument {
    std::string ItemInstanceId;

    void Describe(JsonCursor& json) { json("ItemInstanceId", ItemInstanceId); }
};

/// "debugGrantLootbox", "openLootbox"
struct LootBoxArgument {
    int lootBoxLevel = 0;

    void Describe(JsonCursor& json) { json("lootBoxLevel", lootBoxLevel); }
};

/// "updateLeaderboards"
struct ScoreArgument {
    /// The change, not the total.
    int score = 0;

    void Describe(JsonCursor& json) { json("score", score); }
};

/// "subscribeToLeaderboard"
struct SubscriptionArgument {
    std::string subscriptionID;

    void Describe(JsonCursor& json) { json("subscriptionID", subscriptionID); }
};

/// "sendFriendRequest", "acceptFriendRequest", "rejectFriendRequest", "inviteFriendToPlay", "newPlayerByReferral"
struct FriendArgument {
    std::string friendId;

    void Describe(JsonCursor& json) { json("friendId", friendId); }
};

/// "sendInviteToPlayRequest", "acceptInviteToPlayRequest", "rejectInviteToPlayRequest"; also the value of the user-data
/// key "invitationAccepted". The friend is always the other player.
struct GameMatchInvite {
    std::string friendID;
    std::string friendName;
    std::string roomID;
    std::string matchID;
    /// Unix milliseconds, stamped by the server.
    int64_t time = 0;

    void Describe(JsonCursor& json) {
        json("friendID", friendID)("friendName", friendName)("roomID", roomID)("matchID", matchID)("time", time);
    }
};

/// The value of the user-data keys "invitationToPlayReceived" and "invitationDeclined".
struct MyMatchInvites {
    std::vector<GameMatchInvite> matches;

    void Describe(JsonCursor& json) { json("matches", matches); }
};

/// "notifyOfflineFriends"
struct OfflineFriendNotice {
    std::string FriendID;
    std::string MatchID;
    std::string RoomID;
    std::string FriendName;

    void Describe(JsonCursor& json) {
        json("FriendID", FriendID)("MatchID", MatchID)("RoomID", RoomID)("FriendName", FriendName);
    }
};

/// "addTeamAttributionTagFromDeepLink"
struct TeamTagArgument {
    std::string teamAttributionTag;

    void Describe(JsonCursor& json) { json("teamAttributionTag", teamAttributionTag); }
};

/// "RegisterWithSupabase", "LoginWithSupabase"
struct SignInArgument {
    std::string email;
    std::string password;

    void Describe(JsonCursor& json) { json("email", email)("password", password); }
};

/// "ForgotPasswordWithSupabase"
struct EmailArgument {
    std::string email;

    void Describe(JsonCursor& json) { json("email", email); }
};

/// "RADO_SendPlayerData". Without `shareWithTolvaring` it is the short record: the e-mail and `shareMail` alone.
struct OnboardingRecord {
    std::string firstName;
    std::string surname;
    std::string email;
    /// "yyyy-MM-dd"
    std::string birthDate;
    bool shareMail = false;
    std::optional<bool> shareWithTolvaring;

    void Describe(JsonCursor& json) {
        if (json.IsReading() || shareWithTolvaring) {
            json("firstName", firstName)("surname", surname)("email", email)("birthDate", birthDate);
            json("shareMail", shareMail)("shareWithTolvaring", shareWithTolvaring);
        } else {
            json("email", email)("shareMail", shareMail);
        }
    }
};

/// "BattleLog", at the start and at the finish of a match. What does not apply is left out of the text.
struct BattleRecord {
    bool match_finished = false;
    bool p1_isStreaming = false;
    bool match_isVideoChat = false;
    std::string match_stadium;
    /// Empty against a bot.
    std::string p2_playfabId;
    bool p2_isStreaming = false;
    std::string battleId;
    int p1_matchScore = 0;
    int p2_matchScore = 0;
    std::optional<int> p1_impression;
    std::optional<int> p2_impression;

    void Describe(JsonCursor& json) {
        const bool reading = json.IsReading();
        json("match_finished", match_finished)("p1_isStreaming", p1_isStreaming);
        json("match_isVideoChat", match_isVideoChat)("match_stadium", match_stadium);
        if (reading || !p2_playfabId.empty()) json("p2_playfabId", p2_playfabId)("p2_isStreaming", p2_isStreaming);
        if (!match_finished) return;

        json("battleId", battleId)("p1_matchScore", p1_matchScore)("p2_matchScore", p2_matchScore);
        if (reading || p1_impression) json("p1_impression", p1_impression);
        if (reading || p2_impression) json("p2_impression", p2_impression);
    }
};

}  // namespace vandoria::online
