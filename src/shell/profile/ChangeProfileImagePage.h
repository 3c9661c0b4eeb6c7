#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class ProfileCreationPage;

/// Chooses where the profile page's picture comes from, asking for the permission first.
class ChangeProfileImagePage : public Page {
public:
    void SelectImageFromGallery(bool isRetry);
    void TakePhoto(bool isRetry);
    void TakeRandomAvatar();

    /// The scene's, unless set.
    Ref<ProfileCreationPage> profilePage;

private:
    void OnFirstFrame() override;
};

}  // namespace vandoria
