#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {

class Group;
class Text;

/// The notice: a short text from the bus that fades in, stays and fades out. A new one replaces the one on screen.
class RequestInformationVisualizer : public Component {
public:
    /// Each of these four ignores an empty text. `message` may be a term.
    void ShowGenericMessage(const std::string& message);
    void SendFriendRequestVisualizeMessage(const std::string& friendName);
    void SendMatchRequestVisualizeMessage(const std::string& friendName);
    void SendSoccerUpgradeResult(const std::string& upgradeMessage);

    void ShowMessage(const std::string& inMessage, float fadeInTime, float fadeOutTime, float remainMessageTime);
    void KillMessageSequence();

    Ref<Group> canvasGroupComp;
    Ref<Text> textVisualizer;
    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    float remainMessageDuration = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowInvitation(const std::string& friendName, std::string_view term);
    /// Moves it from where the scene put it to the nearest place that leaves the page's controls in view.
    void StandClear();

    Tween sequence;
    std::optional<Vec2> home;
};

}  // namespace vandoria
