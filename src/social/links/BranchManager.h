#pragma once

#include "shell/core/VMSingleton.h"

namespace vandoria {

namespace online {
struct Link;
struct LinkProperties;
}  // namespace online

/// Reads the link that opened the game, once the player is logged in, and makes his referral link.
class BranchManager : public VMSingleton<BranchManager> {
public:
    using OnText = Callback<const std::string&>;

    static constexpr char METADATA_PLAYERREF[] = "player_referral";
    static constexpr char METADATA_PLAYFABID[] = "PlayFabID";
    static constexpr char METADATA_TEAM[] = "team";

    void Init();
    /// Whether the link that opened the game is still being looked up, so that `invitedbyteam` may yet change.
    bool IsReadingLink() const { return isReadingLink; }

    /// Makes and stores the player's link, unless he has one.
    void CreateNewReferralLink();
    void CreateNewReferralLink(const std::string& playfabID, OnText onSuccess, OnText onError);
    /// The stored link. Without one it starts making it, and returns an empty text.
    std::string GetReferrealLink();
    void ShareImmediate(const std::string& message);

    /// Sends the onboarding down the path of a player invited by `simulateTeamTag`.
    bool simulateTeam = false;
    std::string simulateTeamTag;

    /// The link carried a team's tag, or that of one of its players.
    bool invitedbyteam = false;
    std::string teamTag;
    std::string latestReferreal;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    Task InitAfterLogin();
    void OnDeepLink(const std::string& link);
    void OnSessionOpened(const online::Link& link);
    void MakeLink(const std::string& playfabID, const online::LinkProperties& properties, OnText onSuccess,
                  OnText onError);
    void StoreNewLink(OnText onMade);

    bool isReadingLink = false;
};

}  // namespace vandoria
