#pragma once

#include "match/appearance/PropMesh.h"

namespace vandoria::figure {

/// Everything that footballers are made of, in the order of the tables of looks. All figures share
/// `Static<Wardrobe>()`, so that what they have in common is drawn in one call.
struct Wardrobe {
    struct Prop {
        SocketBody socket;
        MeshPtr mesh;
        std::vector<std::vector<Material>> variations;
    };

    Wardrobe();

    MeshPtr body, eyeBand, mouthBand, numberPatch;
    std::vector<Material> uniforms, skins, shoes, eyes, mouths, numbers;
    Material closedEyes;
    std::vector<Prop> props;

    MeshPtr dizzyStars;
    TexturePtr shadow;

private:
    void AddBody();
    void AddHair();
    void AddAccessories();
};

/// Two tones and an outline, as on the footballers.
Material Toon(Colour colour, TexturePtr texture = nullptr);

}  // namespace vandoria::figure
