/*
 * Passes a texture to the image and the texture's proportions to the aspect fitter, looking both
 * up at each use, so that either may be missing.
 */
#include "shell/widgets/UIImageFitter.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/AspectFitter.h"

namespace vandoria {

Image* UIImageFitter::RawImageComponent() const {
    return Object().Get<Image>();
}

AspectFitter* UIImageFitter::Arfitter() const {
    return Object().Get<AspectFitter>();
}

TexturePtr UIImageFitter::GetTexture() const {
    const Image* const image = RawImageComponent();
    return image ? image->texture : nullptr;
}

void UIImageFitter::ChangeTexture(TexturePtr inTexture) {
    if (Image* image = RawImageComponent()) image->texture = std::move(inTexture);
    Fit();
}

void UIImageFitter::Fit() const {
    const TexturePtr texture = GetTexture();
    // Without a texture the fitter keeps the ratio that it had last.
    if (AspectFitter* fitter = Arfitter(); fitter && texture) fitter->ratio = texture->Aspect();
}

}  // namespace vandoria
