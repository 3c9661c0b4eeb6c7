/*
 * Shows a given picture, or looks up a player's profile and then fetches the avatar it names. The
 * callbacks of both steps belong to `request`, so replacing that owner calls off an unfinished
 * lookup.
 */
#include "match/waiting/PlayerPicture.h"

#include "backend/pictures/TexturesCacheManager.h"
#include "platform/engine/Engine.h"
#include "platform/online/backend/BackendClient.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

void PlayerPicture::Show(TexturePtr picture) {
    // Without this, an avatar still on its way could replace the picture set here.
    request.reset();
    fitter->ChangeTexture(std::move(picture));
}

void PlayerPicture::ShowAvatarOf(const std::string& playerId) {
    request = std::make_unique<Owner>();
    const TextureCallback show(request.get(),
                               [this](TexturePtr picture) { fitter->ChangeTexture(std::move(picture)); });
    const auto download = [show](const online::PlayerProfile& profile) {
        // `show` has the same owner as the profile request, so a later call also stops a download
        // that has already begun.
        TexturesCacheManager::GetTextureOther(profile.avatarUrl, show);
    };
    Service<online::BackendClient>().GetProfile(playerId, {request.get(), download}, {});
}

}  // namespace vandoria
