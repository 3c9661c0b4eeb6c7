/*
 * Walks the scene tree depth first to find objects by a string field and components by type. The
 * component searches take a `Caster`, which gives null for a component of another type, so this
 * untemplated code can serve the header's templates. Searches by name or tag enter through
 * `Everything`, which counts them and hands over the world's root.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace vandoria {
namespace {

struct SceneSearchCount {
    uint64_t begun = 0;
};

// An object is tested before its children, and its whole subtree before its next sibling. An
// inactive child is passed over with all that is below it. `under` itself is not tested.
SceneObject* FindActive(const SceneObject& under, std::string SceneObject::*field, std::string_view value) {
    for (const auto& child : under.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if ((*child).*field == value) return child.get();
        if (SceneObject* found = FindActive(*child, field, value)) return found;
    }
    return nullptr;
}

}  // namespace

// Looks at direct children only. Inactive ones count, but one that is destroyed and still awaiting
// removal does not hide a later child of the same name.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName && !child->destroyed) return child.get();
    }
    return nullptr;
}

void* SceneObject::Match(Caster cast) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) return match;
    }
    return nullptr;
}

void* SceneObject::MatchAbove(Caster cast) const {
    void* const match = Match(cast);
    return match || !parent ? match : parent->MatchAbove(cast);
}

std::vector<void*> SceneObject::MatchBelow(Caster cast, Inactive inactive, size_t limit) const {
    std::vector<void*> found;
    Collect(cast, inactive, limit, found);
    return found;
}

// The limit is checked only between children, so `found` can exceed it: with a limit of 1, an
// object with two matches adds both. The starting object's own components are searched even when
// it is inactive.
void SceneObject::Collect(Caster cast, Inactive inactive, size_t limit, std::vector<void*>& found) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
        if (found.size() >= limit) return;
        // This reads the child's own flag, so a search that starts under an inactive object still
        // finds children that are switched on themselves.
        const bool searched = (child->active || inactive == Inactive::Include) && !child->destroyed;
        if (searched) child->Collect(cast, inactive, limit, found);
    }
}

SceneObject& Everything() {
    ++Static<SceneSearchCount>().begun;
    return Service<World>().Root();
}

uint64_t SceneSearches() {
    return Static<SceneSearchCount>().begun;
}

SceneObject* FindByName(std::string_view name) {
    return FindActive(Everything(), &SceneObject::name, name);
}

SceneObject* FindByTag(std::string_view tag) {
    return FindActive(Everything(), &SceneObject::tag, tag);
}

}  // namespace vandoria
