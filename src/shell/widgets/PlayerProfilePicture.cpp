/*
 * Each enabling starts a coroutine that asks for the avatar up to three times, five seconds apart,
 * until a texture arrives and goes to the fitter.
 */
#include "shell/widgets/PlayerProfilePicture.h"

#include "backend/pictures/TexturesCacheManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

constexpr int kAttempts = 3;
constexpr float kSecondsBetweenAttempts = 5;

}  // namespace

void PlayerProfilePicture::OnEnable() {
    if (!uiFitter) uiFitter = Object().GetInChildren<UIImageFitter>();
    // Ends the loop of an earlier showing, so that two never run side by side.
    fetch.Stop();
    fetch = Run(Fetch());
}

Task PlayerProfilePicture::Fetch() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        GetTexture();
        co_await Seconds(kSecondsBetweenAttempts);
    }
}

void PlayerProfilePicture::GetTexture() {
    // Before login an attempt does nothing, and the next one looks again.
    if (!PlayFabAuthManager::IsLoggedIn()) return;
    // A copy for the callback, which must record the address asked for even if avatarUrl changes
    // meanwhile.
    const std::string url = PlayFabAuthManager::Instance()->Current->avatarUrl;
    if (url.empty() || url == cachedUrl) return;

    TexturesCacheManager::GetTextureOther(url, {this, [this, url](TexturePtr texture) {
                                                    cachedUrl = url;
                                                    if (!texture) return;
                                                    fetch.Stop();
                                                    uiFitter->ChangeTexture(std::move(texture));
                                                    Log::Info("success");
                                                }});
}

}  // namespace vandoria
