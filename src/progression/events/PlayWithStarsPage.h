#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/scene/Template.h"
#include "platform/online/wire/ScriptReplies.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Group;
class LeaderboardSubscriptionItem;

/// Lists the leaderboard events, and joins the player to them. Joining is the page's work and not a row's, since every
/// reply replaces the rows.
class PlayWithStarsPage : public Page {
public:
    using Events = std::vector<online::LeaderboardEvent>;

    void Show() override;

    /// It may be called while the page is hidden.
    void RefreshList() { Reload({}); }
    void RefreshList(Events leaderboardsAfterUpdate);
    void SetLoading(bool loading);

    /// Takes the next step that the event's `playerStatus` calls for. `logo` is for the partner's pop-up.
    void Join(const online::LeaderboardEvent& event, TexturePtr logo);
    void OpenLeaderboard(const online::LeaderboardEvent& event);

    Template<LeaderboardSubscriptionItem> rowTemplate;
    Ref<Group> layoutGroupCanvasGroup;
    Ref<SceneObject> container;
    Ref<SceneObject> loadingText;
    Ref<SceneObject> emptyState;
    Ref<SceneObject> subscriptionmailpopup;

private:
    void Reload(Callback<const Events&> then);
    void ClearRows();
    void Subscribe(const online::LeaderboardEvent& event);
    void AskForEmail(const online::LeaderboardEvent& event);
    void ShareWithPartner(const std::string& subscriptionID);
    void ResumeJoining(const std::string& subscriptionID, const Events& events);

    bool firstTime = true;
    std::vector<Ref<LeaderboardSubscriptionItem>> items;
};

}  // namespace vandoria
