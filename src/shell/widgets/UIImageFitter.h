#pragma once

#include "platform/engine/Texture.h"
#include "platform/ui/Widget.h"

namespace vandoria {

class AspectFitter;
class Image;

/// Shows a texture in its own proportions, through the image and the aspect fitter of its object.
class UIImageFitter : public Widget {
public:
    TexturePtr GetTexture() const;
    /// With none, nothing shows.
    void ChangeTexture(TexturePtr inTexture);

    Image* RawImageComponent() const;
    AspectFitter* Arfitter() const;

protected:
    void OnEnable() override { Fit(); }
    void Fit() const;
};

/// The same for an image whose texture others change.
class UISimpleFitter : public UIImageFitter {
    void Update() override { Fit(); }
};

}  // namespace vandoria
