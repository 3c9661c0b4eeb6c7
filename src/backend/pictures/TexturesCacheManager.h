#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/Texture.h"

namespace vandoria {

using TextureCallback = Callback<TexturePtr>;

/// Keeps every picture that was downloaded, for the rest of the run. One that is there is handed over before the call
/// returns; a failure is not remembered.
namespace TexturesCacheManager {

/// `url` is a key of the backend's content store.
void GetTexturePlayfab(const std::string& url, TextureCallback onSuccess, Callback<> onError = {});
/// `url` is a web address.
void GetTextureOther(const std::string& url, TextureCallback onSuccess, Callback<> onError = {});

}  // namespace TexturesCacheManager
}  // namespace vandoria
