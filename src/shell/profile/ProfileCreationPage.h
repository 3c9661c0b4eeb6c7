#pragma once

#include "platform/engine/Texture.h"
#include "shell/pages/Page.h"

namespace vandoria {

class Graphic;
class Text;
class TextEntry;
class UIImageFitter;

/// Asks a new player for his name. One who has a name already is sent on his way.
class ProfileCreationPage : public Page {
public:
    void Show() override;
    void OnDisplayNameChanged(const std::string& newname);
    void OnSubmitPressed();

    /// A picture from either is shown at once, and becomes the player's avatar.
    void CaptureImageFromCamera();
    void GetImageFromCameraRoll();
    /// Shows the account's avatar.
    void RefreshImage();
    void GetRandomAvatar() { RefreshImage(); }
    void OnTextRetrieved(TexturePtr obj);

    Ref<TextEntry> displaynameInput;
    Ref<Graphic> nicknameInputFieldFrame;
    Ref<Text> nicknameErrorText;
    Ref<TextEntry> playerNameInput;
    Ref<TextEntry> playerLastNameInput;
    Ref<UIImageFitter> uiFitter;

private:
    void OnCreate() override;
    Task ChoosePage();
    void OnNameStored(const std::string& name);
    Callback<TexturePtr> Preview() { return {this, &ProfileCreationPage::OnTextRetrieved}; }
    /// Shows a picture from the camera or the gallery, and makes it the player's avatar.
    Callback<TexturePtr> Chosen();

    /// Empty while the entry is not valid.
    std::string displayName;
};

}  // namespace vandoria
