#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/online/wire/Items.h"
#include "platform/online/wire/Players.h"

// What the scripts and entity functions give back.
namespace vandoria::online {

/// The envelope of every reply. A failure's text stands in `message`, and in the `message` of the data as well.
template <class Payload>
struct CloudResponse {
    using Group = Payload;

    bool success = false;
    Payload data{};
    int code = 0;
    std::string message;

    bool Success() const { return success; }
    const Payload& Data() const { return data; }
    int Code() const { return code; }
    const std::string& Message() const { return message; }

    void Describe(JsonCursor& json) { json("success", success)("data", data)("code", code)("message", message); }
};

/// After a failure its data is the JSON text of a `DataWithMessageCloudResponse`.
using DefaultCloudResponse = CloudResponse<std::string>;

struct DataWithMessageCloudResponse {
    std::string message;

    void Describe(JsonCursor& json) { json("message", message); }
};

struct InvitationCloudResponse : DefaultCloudResponse {
    std::string friendId;

    const std::string& FriendID() const { return friendId; }

    void Describe(JsonCursor& json) {
        DefaultCloudResponse::Describe(json);
        json("friendId", friendId);
    }
};

struct RegisterWithSupabaseCloudReponse : DefaultCloudResponse {
    std::string user;

    void Describe(JsonCursor& json) {
        DefaultCloudResponse::Describe(json);
        json("user", user);
    }
};

enum class TagStatus { accepted, haventAccepted, needToAsk, noRelatedTag };

struct LoginInventoryResponse {
    /// Four cards, in role order.
    std::vector<ItemInstance> teamRoster;
    std::vector<ItemInstance> inventory;
    AccountInfo accountInfo;
    std::vector<CatalogItem> catalog;
    std::vector<std::string> tags;
    TagStatus tagStatus = TagStatus::noRelatedTag;

    void Describe(JsonCursor& json) {
        json("teamRoster", teamRoster)("inventory", inventory)("accountInfo", accountInfo)("catalog", catalog);
        json("tags", tags)("tagStatus", tagStatus);
    }
};
using CheckInventoryAndReturnCloudResponse = CloudResponse<LoginInventoryResponse>;

struct CardLevelUp {
    std::vector<ItemInstance> updatedInventory;
    int updatedLevel = 0;
    /// The coins left.
    int updatedGD = 0;
    std::string message;

    void Describe(JsonCursor& json) {
        json("updatedInventory", updatedInventory)("updatedLevel", updatedLevel)("updatedGD", updatedGD);
        json("message", message);
    }
};
using CardLevelUpCloudReponse = CloudResponse<CardLevelUp>;

/// More copies of a card that was already owned.
struct CardAdditionalExp {
    /// With the new copies on it.
    ItemInstance card;
    int grantedExp = 0;

    void Describe(JsonCursor& json) { json("card", card)("grantedExp", grantedExp); }
};

struct OpenedLootBox {
    std::string message;
    /// The amounts won, not the balances.
    int newCoins = 0;
    int newGems = 0;
    std::vector<ItemInstance> newCards;
    std::vector<CardAdditionalExp> newExperienceCards;
    std::vector<ItemInstance> updatedInventory;

    void Describe(JsonCursor& json) {
        json("message", message)("newCoins", newCoins)("newGems", newGems)("newCards", newCards);
        json("newExperienceCards", newExperienceCards)("updatedInventory", updatedInventory);
    }
};
using OpenLootboxCloudReponse = CloudResponse<OpenedLootBox>;

enum class LeaderboardEventStatus {
    notSubscribed,
    needToVerifyEmail,
    manuallySubscribed,
    subscribedUsingTag,
    tagNotAccepted,
    needToAsk,
};

/// A timed competition, as one player sees it.
struct LeaderboardEvent {
    std::string name;
    /// When the event goes live. Its leaderboard closes a day earlier.
    UtcTime expireDate;
    /// The star whom the winners meet.
    std::string player;
    /// Content keys.
    std::string url;
    std::string logo;
    std::string urlBG;
    std::string subscriptionID;
    /// The statistic that ranks its players.
    std::string leaderboardName;
    /// Whether the player takes part.
    bool active = false;
    LeaderboardEventStatus playerStatus = LeaderboardEventStatus::notSubscribed;

    void Describe(JsonCursor& json) {
        json("name", name)("expireDate", expireDate)("player", player)("url", url)("logo", logo)("urlBG", urlBG);
        json("subscriptionID", subscriptionID)("leaderboardName", leaderboardName)("active", active);
        json("playerStatus", playerStatus);
    }
};

struct GetAllLeaderboardsResponse {
    std::vector<LeaderboardEvent> leaderboards;
    std::string message;

    void Describe(JsonCursor& json) { json("leaderboards", leaderboards)("message", message); }
};
using GetAllLeaderboardsCloudResponse = CloudResponse<GetAllLeaderboardsResponse>;

struct SubscribeToLeaderboardReponse {
    std::vector<LeaderboardEvent> leaderboardsAfterUpdate;
    std::string subscriptionID;
    std::string message;

    void Describe(JsonCursor& json) {
        json("leaderboardsAfterUpdate", leaderboardsAfterUpdate)("subscriptionID", subscriptionID)("message", message);
    }
};
using SubscribeToLeaderboardCloudReponse = CloudResponse<SubscribeToLeaderboardReponse>;

struct BattleReceipt {
    std::string battleId;
    bool nftCardsUsed = false;
    bool nftcardsSend = false;
    /// Seconds since the start record.
    int matchTime = 0;

    void Describe(JsonCursor& json) {
        json("battleId", battleId)("nftCardsUsed", nftCardsUsed)("nftcardsSend", nftcardsSend)("matchTime", matchTime);
    }
};
using BattleLogCloudReponse = CloudResponse<BattleReceipt>;

struct AccountSwitch {
    /// The e-mail belongs to another account, to which `newCustomId` logs in.
    bool replaceUser = false;
    std::string newCustomId;

    void Describe(JsonCursor& json) { json("replaceUser", replaceUser)("newCustomId", newCustomId); }
};
using LoginWithSupabaseCloudReponse = CloudResponse<AccountSwitch>;

/// The value of the read-only key "userData".
struct ConsentUserData {
    /// Empty until the player has been asked.
    std::optional<bool> ShareWithTolvaring;
    std::string AccountId;
    std::string FirstName;
    std::string Surname;
    std::string EmailAddress;
    std::string BirthDate;
    /// 1 when the player agrees to receive mails.
    int Mail_Matchmail = 0;
    std::string DateIssued;

    void Describe(JsonCursor& json) {
        json("ShareWithTolvaring", ShareWithTolvaring)("AccountId", AccountId)("FirstName", FirstName);
        json("Surname", Surname)("EmailAddress", EmailAddress)("BirthDate", BirthDate);
        json("Mail_Matchmail", Mail_Matchmail)("DateIssued", DateIssued);
    }
};

}  // namespace vandoria::online
