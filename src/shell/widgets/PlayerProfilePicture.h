#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vandoria {

class UIImageFitter;

/// Shows the logged-in player's avatar, and tries a few times each time that it is shown.
class PlayerProfilePicture : public Component {
public:
    /// Fetches the avatar unless it is the one on show.
    void GetTexture();

    /// The first on or below its object unless set.
    Ref<UIImageFitter> uiFitter;

private:
    void OnEnable() override;
    Task Fetch();

    std::string cachedUrl;
    TaskHandle fetch;
};

}  // namespace vandoria
