#pragma once

#include "platform/base/Event.h"
#include "platform/engine/Texture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Template.h"
#include "platform/online/wire/ScriptArguments.h"

namespace vandoria {

class Button;
class Text;
class UIImageFitter;

/// One invitation to a match, which declines itself when its countdown runs out.
class MatchInviteRequest : public Component {
public:
    using OnInvitationAccepted = Event<bool, MatchInviteRequest&>;
    using OnInvitationRejected = Event<MatchInviteRequest&>;

    static MatchInviteRequest& Create(const Template<MatchInviteRequest>& rowTemplate, SceneObject& parent,
                                      const online::GameMatchInvite& invite, float autoRejectMatchTime);

    void Reject();
    const std::string& MatchID() const { return matchID; }
    /// The countdown runs only while the row is on screen.
    void SetOnScreenState(bool state) { onScreen = state; }
    void SetAvatarTexture(TexturePtr texture);

    /// It has not been answered yet.
    bool IsActive = false;
    /// Also raised, without success, when either answer did not reach the backend.
    OnInvitationAccepted onInvitationAccepted;
    OnInvitationRejected onInvitationRejected;

    Ref<Text> labelPlayer;
    Ref<Button> buttonAccept;
    Ref<Button> buttonCancel;
    Ref<Text> declineButtonLabel;
    Ref<UIImageFitter> uiAvatarFitter;
    std::string sound;

private:
    void Update() override;
    void ShowCountdown();
    void LoadAvatar();
    void Accept();
    void OnMatchAccepted(bool success);
    void OnMatchRejected();
    void OnAnswerLost() { onInvitationAccepted(false, *this); }

    std::string matchID;
    std::string friendPlayFabID;
    std::string friendName;
    float autoRejectMatchTimer = 0;
    bool onScreen = false;
};

}  // namespace vandoria
