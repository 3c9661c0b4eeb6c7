#pragma once

#include <string>

#include "platform/engine/Texture.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class UIImageFitter;

/// The face of a player or a bot on the screens around a match.
class PlayerPicture : public Component {
public:
    explicit PlayerPicture(Ref<UIImageFitter> fitter) : fitter(std::move(fitter)) {}

    /// Each replaces whatever an earlier call has yet to show.
    void Show(TexturePtr picture);
    void ShowAvatarOf(const std::string& playerId);

private:
    Ref<UIImageFitter> fitter;
    std::unique_ptr<Owner> request;
};

}  // namespace vandoria
