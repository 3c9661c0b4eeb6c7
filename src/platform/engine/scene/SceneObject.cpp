/*
 * Keeps a tree in which parents own their children, and works out which objects are active.
 * Switching, destroying and moving change a flag or a link and then call `Refresh`, which marks
 * the subtree and afterwards has each component catch up.
 */
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/World.h"

namespace vandoria {

SceneObject::SceneObject(World& world, SceneObject* parent, std::string name)
    : name(std::move(name)), world(world), parent(parent), activeInHierarchy(!parent || parent->activeInHierarchy) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    active = value;
    Refresh();
}

void SceneObject::Destroy() {
    if (std::exchange(destroyed, true)) return;
    world.Condemn(*this);
    Refresh();
}

void SceneObject::DestroyChildren() {
    // Walks a copy of the list, since the hooks that this sets off may change the children.
    for (const Ref<SceneObject>& child : ChildRefs()) child->Destroy();
}

void SceneObject::MakePersistent() {
    if (&Scene() != &world.Persistent()) MoveUnder(world.Persistent());
}

SceneObject* SceneObject::Parent() const {
    // An object directly under a scene, or under the root that has no parent itself, reports none.
    return parent && parent->parent && !parent->IsScene() ? parent : nullptr;
}

void SceneObject::SetParent(SceneObject* newParent) {
    for (const SceneObject* above = newParent; above; above = above->parent) {
        // A loop of parents would own itself, cut off from the tree.
        if (above == this) throw std::logic_error(name + " cannot be put under itself");
    }
    MoveUnder(newParent ? *newParent : Scene());
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return *children.emplace_back(new SceneObject(world, this, std::move(childName)));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent->children;
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SendMessage(std::string_view message) {
    // By index, as a message may attach a component and so move the list's storage.
    for (size_t i = 0; i < components.size(); ++i) Guard(name, [&] { components[i]->OnMessage(message); });
}

void SceneObject::Attach(Component* component) {
    // The link to the object must be set before the refresh, whose hooks use it.
    components.emplace_back(component)->object = this;
    component->Refresh();
}

SceneObject& SceneObject::Scene() {
    return IsScene() ? *this : parent->Scene();
}

// Leaves `parent` as it was, which `SetSiblingIndex` relies on. The caller must put the result
// into a list again, or the object dies with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::MoveUnder(SceneObject& newParent) {
    std::unique_ptr<SceneObject> self = Detach();
    parent = &newParent;
    parent->children.push_back(std::move(self));
    Refresh();
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const {
    std::vector<Ref<SceneObject>> refs;
    for (const auto& child : children) refs.emplace_back(*child);
    return refs;
}

// The whole subtree is marked before any hook runs, so that a hook can find objects whose own turn is still to come.
void SceneObject::Refresh() {
    const bool wasActive = activeInHierarchy;
    MarkActivity();
    // A move between two active parents changes nothing here, so it runs no hooks.
    if (activeInHierarchy != wasActive) RunHooks();
}

void SceneObject::MarkActivity() {
    const bool now = active && !destroyed && !underConstruction && parent->activeInHierarchy;
    // If this object's state stays the same, so does that of everything below it, and the walk can
    // end.
    if (std::exchange(activeInHierarchy, now) == now) return;
    for (const auto& child : children) child->MarkActivity();
}

void SceneObject::RunHooks() {
    // Each component reads the activity of the moment, so when a hook switches the object back,
    // those after it follow the newest state.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (const Ref<SceneObject>& child : ChildRefs()) child->RunHooks();
}

}  // namespace vandoria
