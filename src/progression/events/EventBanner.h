#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/online/wire/Players.h"
#include "platform/online/wire/ScriptReplies.h"

namespace vandoria {

class Text;

/// The dashboard's countdown to the next event. With its first list it also congratulates the player on each event
/// that is about to go live and in which he ranks high.
class EventBanner : public Component {
public:
    void RequestEvents();
    static void SendEmail(const online::LeaderboardEvent& l, const std::string& email);

    Ref<Text> titlestars;
    /// Its parent is the countdown's panel.
    Ref<Text> timestars;

private:
    void Update() override;
    void OnEvents(const std::vector<online::LeaderboardEvent>& events);
    void CheckRank(const online::LeaderboardEvent& event);
    static void Congratulate(const online::LeaderboardEvent& event);

    std::optional<online::LeaderboardEvent> leadEvent;
    bool showonce = false;
};

}  // namespace vandoria
