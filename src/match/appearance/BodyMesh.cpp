/*
 * Dresses one body variation from its lists of materials and blinks its eyes. SetupComp goes
 * through body, eyes, mouth, brand and number in that order, and the first of these but the number
 * to fail ends the chain. The brand relies on the body coming first, because it copies the
 * uniform's index after that has been wrapped. SetupEyes leaves the open eyes in `currentEyes`,
 * which Update puts back after each blink.
 */
#include "match/appearance/BodyMesh.h"

#include "match/appearance/Customizer.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

constexpr float kLongestHeadStart = 2;
constexpr double kOpenTime = 3;
constexpr double kClosedTime = 0.075;

/// Wraps the slot's index around; false when it cannot name any of the choices.
bool Choose(const std::vector<Material>& choices, PropVariation& slot, Material& chosen) {
    if (choices.empty() || slot.Material < 0) return false;
    // With 5 choices, index 7 becomes 2. Negative indexes are turned away above because `%` keeps
    // their sign.
    slot.Material %= static_cast<int>(choices.size());
    chosen = choices[slot.Material];
    return true;
}

/// A feature that the body does not have is passed over.
bool Show(const std::vector<Material>& choices, PropVariation& slot, const Ref<MeshRenderer>& mesh) {
    // An empty list succeeds before the mesh is looked at, but a filled list without a mesh fails.
    return choices.empty() || (mesh && Choose(choices, slot, mesh->materials.at(0)));
}

}  // namespace

void BodyMesh::SetupComp(CharacterGfx& gfx) {
    Object().SetActive(true);
    if (!renderer) renderer = Object().GetInParents<MeshRenderer>();
    if (Dress(gfx.body) && SetupEyes(gfx.eyes) && Show(mouths, gfx.mouth, mouthMesh) && SetupBrand(gfx)) {
        SetupNumber(gfx);
    }
}

bool BodyMesh::Dress(std::vector<PropVariation>& body) {
    using enum CharacterGfx::BodySlot;
    if (!renderer || body.size() < kBodySlots) return false;
    // The choices go into a copy, so a failed one leaves the renderer's materials untouched,
    // though indexes wrapped up to then stay wrapped.
    std::vector<Material> materials = renderer->materials;
    materials.resize(kBodySlots);
    const bool complete = Choose(uniforms, body[kUniform], materials[kUniform]) &&
                          Choose(skins, body[kSkin], materials[kSkin]) &&
                          (shoes.empty() || Choose(shoes, body[kShoes], materials[kShoes]));
    if (complete) renderer->materials = std::move(materials);
    return complete;
}

bool BodyMesh::SetupEyes(PropVariation& slot) {
    if (!Show(eyes, slot, eyesMesh)) return false;
    // Show has already wrapped the index, so it lies within the list.
    if (!eyes.empty()) currentEyes = eyes[slot.Material];
    eyesAreClosed = false;
    return true;
}

bool BodyMesh::SetupBrand(CharacterGfx& gfx) {
    // The brand follows the uniform: uniform 4 with 3 brands gives brand 1.
    if (!brands.empty()) gfx.brand.Material = gfx.body[CharacterGfx::kUniform].Material;
    return Show(brands, gfx.brand, brandmesh);
}

void BodyMesh::SetupNumber(CharacterGfx& gfx) {
    if (!customizer) customizer = Object().GetInParents<Customizer>();
    if (!customizer) return;
    Show(numbers, customizer->isHome || gfx.awaynumber.type == -1 ? gfx.number : gfx.awaynumber, numbermesh);
}

void BodyMesh::OnEnable() {
    // This lies up to 2 seconds ahead, so the first blink comes 3 to 5 seconds after enabling and
    // figures enabled together need not blink in step.
    lastBlink = Time::Now() + Service<Random>().Range(0.0f, kLongestHeadStart);
}

void BodyMesh::Update() {
    if (!eyesMesh || Time::Now() - lastBlink < (eyesAreClosed ? kClosedTime : kOpenTime)) return;
    eyesAreClosed = !eyesAreClosed;
    eyesMesh->materials = {eyesAreClosed ? eyeClosed : currentEyes};
    lastBlink = Time::Now();
}

}  // namespace vandoria
