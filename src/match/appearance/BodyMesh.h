#pragma once

#include "backend/cards/CharacterGfx.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace vandoria {

class Customizer;

/// One body variation of a figure, with all that it can wear. Its eyes blink.
class BodyMesh : public Component {
public:
    /// Shows it dressed as `gfx` says, and writes each index back as it was wrapped around. At an index that names
    /// nothing it stops, and the rest stays as it was.
    void SetupComp(CharacterGfx& gfx);

    std::vector<Material> uniforms, skins, shoes, eyes, mouths, numbers, brands;
    Material currentEyes;
    Material eyeClosed;

    /// Its mesh has a part for each of `CharacterGfx::BodySlot`.
    Ref<MeshRenderer> renderer;
    Ref<MeshRenderer> eyesMesh, mouthMesh, brandmesh, numbermesh;
    Ref<Customizer> customizer;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Dress(std::vector<PropVariation>& body);
    bool SetupEyes(PropVariation& slot);
    bool SetupBrand(CharacterGfx& gfx);
    void SetupNumber(CharacterGfx& gfx);

    double lastBlink = 1;
    bool eyesAreClosed = false;
};

}  // namespace vandoria
