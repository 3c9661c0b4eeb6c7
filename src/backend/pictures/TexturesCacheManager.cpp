#include "backend/pictures/TexturesCacheManager.h"

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

struct Cache : Owner {
    /// Content keys and web addresses alike.
    std::map<std::string, TexturePtr> textures;
};

bool Deliver(const std::string& url, const TextureCallback& onSuccess) {
    const auto& textures = Static<Cache>().textures;
    const auto found = textures.find(url);
    if (found == textures.end()) return false;
    Log::Info("<color=yellow>[TexturesCacheManager]</color> Retrived from cache");
    onSuccess(found->second);
    return true;
}

PlayFabAuthManager::DownloadCallback Keeping(const std::string& url, TextureCallback onSuccess, Callback<> onError) {
    return {&Static<Cache>(), [url, onSuccess, onError](bool succeeded, TexturePtr texture) {
                if (!succeeded) return onError();
                Log::Info("<color=yellow>[TexturesCacheManager]</color> Added to texture cache!");
                Static<Cache>().textures.emplace(url, texture);
                onSuccess(texture);
            }};
}

}  // namespace

void TexturesCacheManager::GetTexturePlayfab(const std::string& url, TextureCallback onSuccess, Callback<> onError) {
    if (Deliver(url, onSuccess)) return;
    const Ref session = PlayFabAuthManager::Instance();
    session ? session->RetrieveContentPlayfab(url, Keeping(url, onSuccess, onError), onError) : onError();
}

void TexturesCacheManager::GetTextureOther(const std::string& url, TextureCallback onSuccess, Callback<> onError) {
    if (Deliver(url, onSuccess)) return;
    const Ref session = PlayFabAuthManager::Instance();
    session ? session->RetriveContentOther(url, Keeping(url, onSuccess, onError)) : onError();
}

}  // namespace vandoria
