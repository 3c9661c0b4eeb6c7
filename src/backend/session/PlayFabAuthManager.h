#pragma once

#include "backend/cards/TeamRoster.h"
#include "backend/economy/CurrencyType.h"
#include "backend/economy/LootBoxesType.h"
#include "backend/pictures/TexturesCacheManager.h"
#include "backend/player/PlayFabUserData.h"
#include "platform/online/wire/Operations.h"
#include "platform/online/wire/ScriptReplies.h"
#include "progression/trophyroad/TrophyRoad.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class Completion;
class PlayfabCloudRequests;
struct Scene;

/// Proves to the relay which player connects.
struct RelayCredentials {
    std::string userId;
    /// The token, and where the relay listens.
    online::RelayToken relay;
};

/// The session with the backend: it logs in on its first frame and then holds the player's account, data and inventory.
///
/// Calls return at once, and any callback may be empty.
/// Each group below has a source file of its own, in the folder that its heading names.
class PlayFabAuthManager : public VMSingleton<PlayFabAuthManager>, public UserDataKeys {
public:
    static constexpr online::InfoSelection LOGIN_INFO_REQUEST_PARAMS = online::InfoSelection::Everything();
    static constexpr char GAME_SETTINGS[] = "GameSettings";
    static constexpr char END_POINTS[] = "EndPoints";

    // ---- Login and sign-out (session/)

    /// Whether there is a session and it has `Current`. It makes none.
    static bool IsLoggedIn();

    void LoginWithCustomID(Callback<> loadGame);
    /// Unlinks this device from the account. With `resetplayerpref` the next session starts a new account.
    void SignOut(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref);
    /// Signs out but keeps the stored custom id, for a switch to that id's account.
    void UnlinkDeviceIDS(Callback<> onSuccess, ErrorCallback onFail);
    void AndroidSignout(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref);
    void IOSSignout(Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref);
    void EditorSignout(Callback<> onSuccess, bool resetplayerpref);
    /// Ends this session at once, so that a new one can log in. It cannot fail.
    void AnonymousLogin(Callback<> success = {}, ErrorCallback error = {});

    /// Logs the error and tells analytics.
    void OnPlayFabError(const BackendError& error);
    /// Fills `customAuth`.
    void RequestPhotonToken();

    /// The key under which the device keeps that value for this player alone.
    std::string PreferenceKey(const std::string& name) const { return name + "_" + (Current ? Current->playerId : ""); }

    bool HasShop() const { return hasshop; }
    bool HasEvents() const { return hasEvent; }

    std::optional<LoginResult> CurrentLoginResult;
    /// Set means logged in.
    std::optional<AccountInfo> Current;
    std::optional<RelayCredentials> customAuth;
    Ref<PlayfabCloudRequests> CloudRequests;
    /// The base address of the REST service.
    std::string awsurl;
    std::optional<std::string> countryISO;
    /// Asks the routing pages to offer the account page once.
    bool promptRegistration = false;

    // ---- The player's data and friends (player/)

    /// Reads those keys, or all with none, and updates the fields below from them.
    void GetUserData(std::vector<std::string> keys = {}, Callback<const online::UserDataResult&> onSuccess = {},
                     Callback<> onError = {});
    /// Every write goes through here. A failure is reported after `onError`.
    void SetUserData(const KeyValues& data, UserDataPermission permission, bool saveToPublisher,
                     Callback<> onSuccess = {}, ErrorCallback onError = {});
    void GetFriends(Callback<const online::FriendsResult&> onSuccess, Callback<> onError = {});
    /// Another player's name and all his public data.
    void GetFriendData(const std::string& playFabID, Callback<const online::CombinedInfo&> onSuccess);
    /// Empties the three match-invitation keys.
    void ClearPlayerInvites(Callback<> onSuccess = {}, ErrorCallback onError = {});

    /// `level` follows only with the read that comes after `onSuccess`.
    void AdvanceLevel(Callback<> onSuccess = {}, Callback<> onError = {});
    /// Does nothing, and calls nothing, above level 0.
    void AdvanceHeroPath(Callback<> onSuccess = {}, Callback<> onError = {});
    int Botmatcheswon() const { return UserData ? UserData->GamesBotWon : 0; }

    /// Null until the first read after the login has come back.
    std::unique_ptr<PlayFabUserData> UserData;
    /// 0 while the player is on the hero path.
    int level = 0;
    int heroPath = 0;
    /// The graduation, which follows three matches.
    static constexpr int kLastHeroPathStep = 3;
    int experience = 0;
    int currentPrestige = 0;
    /// The prizes claimed so far.
    TrophyRoad localTrophyRoad;
    /// "5/11/1985", or empty.
    std::string dateOfBirth;
    /// Whether the player has been asked to share his data with a partner team.
    bool TeamAuthRequested = false;
    /// In a menu, the seconds between two reads of friends and invitations, and between two writes of the presence.
    float recurrentDataReads = 5;
    float recurrentDataWrites = 10;

    Event<const online::UserDataResult&> OnGetUserData;
    Event<const online::FriendsResult&> OnGetFriends;

    // ---- Account and consent (session/)

    /// Takes `info` as `Current`; without one it is read from the backend.
    void UpdateAccountInfo(Callback<> onComplete = {}, std::optional<AccountInfo> info = {});
    void SetDisplayName(const std::string& displayName, Callback<const online::DisplayNameResult&> onSuccess = {},
                        ErrorCallback onError = {});
    /// Sets the contact address.
    void LinkEmail(const std::string& text, Callback<> onSuccess, ErrorCallback onError);
    /// Adds a login by password. A failure is only reported.
    void LinkEmail(const std::string& email, const std::string& password, const std::string& username,
                   Callback<> success, Callback<> error);
    /// `onSuccess` gets the custom id of the account to switch to, or an empty text to stay.
    void LoginWithSupabase(const std::string& email, const std::string& password, TextCallback onSuccess,
                           TextCallback onError);
    void RegisterWithSupabase(const std::string& email, const std::string& password, Callback<> onSuccess,
                              TextCallback onError);
    void ForgotPasswordWithSupabase(const std::string& email, Callback<> onSuccess, TextCallback onError);
    void SendPlayerOnboardingData(const std::string& firstName, const std::string& surname, const std::string& email,
                                  std::chrono::year_month_day birthDate, bool shareWithTolvaring, bool shareMail,
                                  Callback<> onSuccess, Callback<> onError);
    void SendPlayerOnboardingData(const std::string& email, Callback<> onSuccess, Callback<> onError);
    void UpdateUserDataShareWithTolvaring(Callback<> onsuccess, Callback<> onError);
    /// Estimates `dateOfBirth` unless it is known.
    void UpdateDateOfBirthByAge(int age);

    std::optional<online::ConsentUserData> userconsent;
    online::TagStatus tagStatus = online::TagStatus::noRelatedTag;

    // ---- Inventory, teams and cards (cards/)

    /// Reads the inventory and the catalogue, and rebuilds the cards, the teams, the selection and the roster.
    void RefreshUserInventory(Callback<> onSuccess = {}, Callback<> onFailure = {});
    void GetInventory(Callback<> onsuccess = {}, Callback<> onfailure = {});
    /// Reads the inventory and rebuilds the cards, and the owned teams if asked. A failure calls nothing.
    void RefreshbyCheck(Callback<> onRefresh = {}, bool requestTeamRosterUpdate = false);
    /// The same, and announces both balances on the bus. A failed read calls `onFailure`.
    void RefreshInventory(Callback<> onRefresh = {}, bool requestTeamRosterUpdate = false, Callback<> onFailure = {});
    void RefreshTeamUserInventory(std::vector<ItemInstance> inventory, Callback<> onEnd);
    void SetupUserInventory(const online::LoginInventoryResponse& inventoryResponse, const KeyValues& userData);
    void UpdatePlayerTeamRoster(const TeamRoster::Instances& cards, Callback<> OnSuccess, Callback<> OnError);

    void GetNFTCatalog();
    void SyncPlayerNftsClient(Callback<> onSuccess, TextCallback onError);

    void ResetAndReloadAllCards();
    /// Every footballer and collectible, owned or not. An owned one is the same object in the two lists below.
    const Cards& AllCards() const { return allCards; }
    const Cards& InventoryCards() const { return inventoryCards; }
    const Cards& NFTInventoryCards() const { return NFTCards; }
    /// In a menu this also opens the loot-box page when there is a box to open.
    LootBoxCounts LootBoxes();

    std::vector<ItemInstance> Inventory;
    /// The last read of `RefreshInventory`.
    std::optional<online::InventoryResult> InventoryRes;
    std::vector<CatalogItem> CatalogItems;
    std::vector<CatalogItem> NFTCatalogItems;
    std::vector<CatalogItem> Teams;
    std::vector<std::string> UsedNFTCatalog = {"NFT_Season_2022", "NFT_Season_2023"};

    // ---- Rewards, purchases and matches (economy/)

    /// Adds gems, coins and prestige; each is announced on the bus when it has been stored.
    void UpdateStats(int gems, int coins, int p);
    /// The same for coins or gems alone, for a caller who must know how it ended.
    void AddCurrency(CurrencyType type, int amount, Callback<> onSuccess = {}, Callback<> onError = {});
    /// `onRetrieved` gets whether it worked, the coins and the gems.
    void RetrieveCurrencyValues(Callback<bool, int, int> onRetrieved);

    // Grants and purchases leave `Inventory` as it is.
    void GrantItem(const CatalogItem& item, Callback<> onSuccess = {}, Callback<> onError = {});
    void GrantTeam(const std::string& teamtag, Callback<> onSuccess = {}, Callback<> onError = {});
    void GrantItemCopies(const std::string& itemid, int number, Callback<> onSuccess = {}, Callback<> onError = {});
    void DebugGrantLootbox(int id, Callback<> onSuccess = {}, Callback<> onError = {});
    /// Pays the price that `item` lists; with a blank store id that must be the catalogue's.
    void PurchaseUsingVirtualCurrency(const CatalogItem& item, const std::string& currency,
                                      const std::string& specialOfferStoreId, Callback<> onSuccess,
                                      TextCallback onError);
    /// `onSuccess` gets the store's id, its name and its items. Without an offer nothing is called.
    void GetSpecialOffer(
        Callback<const std::string&, const std::string&, const std::vector<online::StoreItem>&> onSuccess);

    /// `onSuccess` gets the new level. `Inventory` is up to date by then, the cards are not.
    void LevelUpCard(const ItemInstance& itemInstance, Callback<int> onSuccess, TextCallback onError);
    void OpenLootbox(int id, Callback<const online::OpenedLootBox&> onSuccess, TextCallback onError);

    /// `onSuccess` gets the battle's id. Against a bot `p2_playfabId` is empty.
    void SendBattleLogStart(bool p1_isStreaming, bool match_isVideoChat, const std::string& match_stadium,
                            TextCallback onSuccess, const std::string& p2_playfabId = {}, bool p2_isStreaming = false);
    void SendBattleLogFinish(const std::string& battleId, int p1_matchScore, int p2_matchScore, bool p1_isStreaming,
                             bool match_isVideoChat, const std::string& match_stadium,
                             std::optional<int> p1_impression = {}, const std::string& p2_playfabId = {},
                             bool p2_isStreaming = false, std::optional<int> p2_impression = {});
    void InviteFriendToPlay(const std::string& friendId, Callback<> onSuccess, TextCallback onError);
    void InviteAllFriendsToPlay(Callback<> onSuccess, TextCallback onError);

    /// The id of the store that holds the special offer.
    std::string storeSpecialOffer;

    // ---- Leaderboards (leaderboards/)

    using EventsCallback = Callback<const std::vector<online::LeaderboardEvent>&>;

    void GetLeadeboard(const std::string& statistic, Callback<const online::LeaderboardResult&> onSuccess,
                       ErrorCallback OnError, int ammount);
    /// Does nothing before the login.
    void GetLeadeboardAroundMe(const std::string& statistic, int MaxResultCount,
                               Callback<const online::LeaderboardResult&> onSuccess);
    void GetMyLeaderboardPosition(const std::string& statistic, int MaxResultCount, Callback<int> onSuccess);
    void GetAllLeaderboards(EventsCallback onSuccess, TextCallback onError = {});
    void SubscribeToLeaderboard(const std::string& subscriptionID, EventsCallback onSuccess, TextCallback onError = {});
    /// `s` is the change of prestige, not the total.
    void UpdateLeaderboards(int s, Callback<> onSuccess, TextCallback onError = {});

    // ---- Pictures (pictures/)

    /// Whether the download worked, and the picture.
    using DownloadCallback = Callback<bool, TexturePtr>;

    /// Downloads by content key, past the cache. `onError` means that the key got no address.
    void RetrieveContentPlayfab(const std::string& resourceToLoad, DownloadCallback onSuccess, Callback<> onError = {});
    /// Downloads from an http or https address, past the cache.
    void RetriveContentOther(const std::string& resourceToLoad, DownloadCallback onSuccess);
    /// Gives the player a stock picture as his avatar. A failure calls nothing.
    void GenerateRandomAvatar(TextureCallback success = {});
    /// Uploads a picture of the player's own and makes it his avatar.
    void SetAvatarPicture(TexturePtr picture, Callback<> success = {}, Callback<> failure = {});
    void UpdateAvatarUrl(const std::string& url, Callback<> success = {}, Callback<> failure = {});

    Event<> OnRandomAvatarGenerated;

private:
    enum class LoginKind { Anonymous, CustomId };

    struct Outcome {
        std::string logLine;
        Callback<> callback;
    };

    void OnAwake() override;
    void OnFirstFrame() override;

    void Login(LoginKind kind, Callback<> completed = {});
    void OnLoginSuccess(const LoginResult& result, Callback<> completed = {});
    void FirstLoginFailed(const BackendError& error);
    void FirstLoginFailed();
    void SetupAfterLogin(const LoginResult& result, Callback<> onComplete);
    void AuthenticateWithPhoton(const online::RelayToken& token);
    void LoadUserData();
    void ApplyTitleData(const online::CombinedInfo& payload);
    void SendOnboardingRecord(const online::OnboardingRecord& record, Callback<> onSuccess, Callback<> onError);
    void Unlink(online::IdKind device, Callback<> onSuccess, ErrorCallback onFail, bool resetplayerpref);

    static bool InMenuScene();
    void OnSceneChanged(const Scene& currentScene, const Scene& nextScene);
    void UpdateRecurrentChecks();
    Task RecurrentDataWrites();
    Task RecurrentDataRequests();
    void ReadFriendsAndInvitations(Completion& round);
    void ApplyUserData(const KeyValues& data, const std::vector<std::string>& keys);
    std::optional<int> ReadProgress(const KeyValues& data, const char* key, std::string_view label);

    void CheckInventory(Callback<const online::CheckInventoryAndReturnCloudResponse&> answered, ErrorCallback onError);
    void OnInventoryCheckFailed(int code);
    void FindCatalogTeams();
    void ListAllTeams();
    void FindOwnedTeams();
    void RestoreSelectedTeam(const KeyValues& userData);
    /// Adds the cards of that class to `allCards`, and gives those that are owned.
    Cards AddCards(const std::vector<CatalogItem>& catalog, std::string_view itemClass);
    Task FetchCatalogsInOnArray(std::vector<std::string> catalogIDs, Callback<> onSuccess);
    Task CheckNFTS();

    void AddPrestige(int change);
    void AnnounceBalance(CurrencyType type, int balance, int delta);
    void DownloadImageFromWeb(const std::string& url, DownloadCallback onSuccess);

    /// Calls `first`, then reports the error.
    ErrorCallback Reporting(ErrorCallback first = {});
    /// Reports the error, then calls `then`.
    ErrorCallback ReportingThen(ErrorCallback then);
    /// Runs a script whose reply matters only in whether it is a failure.
    void RunCommand(const std::string& script, std::string argument, Callback<> onSuccess, ErrorCallback onError);
    void RunLoggedCommand(const std::string& script, std::string argument, Outcome success, Outcome failure);
    /// Runs a script and reads its reply. Defined in backend/session/SessionScripts.h, as is the next.
    template <class Reply>
    void RunScript(const std::string& script, std::string argument, Callback<const Reply&> onSuccess,
                   TextCallback onError);
    template <class Reply, class Parameters>
    void RunFunction(const std::string& function, const Parameters& parameters, Callback<const Reply&> onSuccess,
                     TextCallback onError);

    LoginKind lastLogin = LoginKind::Anonymous;
    /// How many logins the backend has refused.
    int deviceidattempt = 0;
    bool hasshop = false;
    bool hasEvent = false;

    bool recurrentChecks = false;
    TaskHandle presenceTask;
    TaskHandle friendsTask;

    Cards allCards;
    Cards inventoryCards;
    Cards NFTCards;
    /// The last that any reply gave.
    online::Amounts knownBalances;
};

}  // namespace vandoria
