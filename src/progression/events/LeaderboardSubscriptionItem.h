#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/online/wire/ScriptReplies.h"

namespace vandoria {

class Image;
class PlayWithStarsPage;
class Text;
class UIImageFitter;

/// An event in the list. Its buttons show the event as it was at `Setup`; only the countdown runs on.
class LeaderboardSubscriptionItem : public Component {
public:
    void Setup(const online::LeaderboardEvent& leaderboardEvent, PlayWithStarsPage& page);
    void OnClickJoin();
    void OnClickLead();

    Ref<Text> nameLead;
    Ref<Text> player;
    Ref<Text> timeleft;
    Ref<SceneObject> buttonJoin;
    Ref<SceneObject> buttonToLead;
    Ref<SceneObject> buttonClosed;
    Ref<SceneObject> JoinedFlag;
    Ref<UIImageFitter> leadimage;
    Ref<Image> logo;

private:
    void Update() override;
    void LogStatus() const;
    void ShowButtons();

    online::LeaderboardEvent data;
    Ref<PlayWithStarsPage> playWithStarsPageParent;
};

}  // namespace vandoria
