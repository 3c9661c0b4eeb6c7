#pragma once

#include "shell/pages/Page.h"
#include "shell/settings/SoundAndVibration.h"

namespace vandoria {

class PlayerProfilePicture;
class Text;
class TextEntry;

/// The player's name, picture and match record, his switches, and his tie to an account.
class ProfilePage : public Page, public SoundAndVibration {
public:
    void Show() override;
    void Hide() override;

    void OnEditEnd(const std::string& newname);
    /// Ignored within three seconds of the last time.
    void TakeRandomAvatar();
    void RefreshImage();
    void ShowInfoPopup() { SetInfoShown(true); }
    void HideInfoPopup() { SetInfoShown(false); }

    void OnConnectClicked();
    /// Asks first. Signing out unties the device from its account, and the game starts again with a new player.
    void OnSignOut();
    void SignoutPlayfab();
    static void GoRestart();
    static void LoadSceneStart();

    Ref<Text> nameLabel;
    Ref<Text> victory, defeat, draw;
    Ref<Text> winperc, drawperc, lostperc;
    Ref<Text> totalmatch;
    Ref<PlayerProfilePicture> profileImage;
    Ref<TextEntry> nickname;
    /// These three are optional.
    Ref<SceneObject> connectRow, signoutRow, InfoPopup;

private:
    void ShowRecord();
    void ShowAccountRows();
    void SetInfoShown(bool shown);

    double lastChange = 0;
};

}  // namespace vandoria
