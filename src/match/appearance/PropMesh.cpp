/*
 * Puts a prop on show in one of its variations, wrapping the id first: with 4 variations, id 6
 * uses 2.
 */
#include "match/appearance/PropMesh.h"

namespace vandoria {

std::optional<int> PropMesh::SetupComp(int newId) {
    if (!renderer) renderer = Object().Get<MeshRenderer>();
    // A prop without variations ignores the id and keeps its materials and `currentID`.
    if (!variations.empty()) {
        if (newId < 0 || !renderer) return std::nullopt;
        currentID = newId % static_cast<int>(variations.size());
        renderer->materials = variations[currentID];
    }
    Object().SetActive(true);
    return currentID;
}

}  // namespace vandoria
