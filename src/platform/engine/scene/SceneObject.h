#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Maths.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class World;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a place, components and children. Keep it as a `Ref`, never as a pointer.
class SceneObject final : public Owner {
public:
    ~SceneObject();

    std::string name;
    std::string tag;
    int layer = 0;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Forward() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// The hooks of everything that this switches on or off run inside the call.
    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Deactivates it for good at once, and removes it with its children at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    /// Lets it outlive scene loads. It leaves its parent, unless that is persistent already.
    void MakePersistent();

    /// None for an object at the top of its scene.
    SceneObject* Parent() const;
    /// Makes it the last child of `newParent`, or with none a top object of its scene. Its local values stay.
    void SetParent(SceneObject* newParent);
    SceneObject& AddChild(std::string childName);
    /// In order, which for widgets is from back to front. Do not add or move children while walking them.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// On an active object the component's creation and enable hooks run inside this call; while a scene or template
    /// is being built they wait until it is complete.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T* const component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        return static_cast<T*>(Match(&Cast<T>));
    }

    template <class T>
    T& GetOrAdd() {
        T* const component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// The nearest on this object or above it.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(MatchAbove(&Cast<T>));
    }

    /// The first on this object or below it, in hierarchy order.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<void*> found = MatchBelow(&Cast<T>, inactive, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        for (void* found : MatchBelow(&Cast<T>, inactive, SIZE_MAX)) all.emplace_back(static_cast<T*>(found));
        return all;
    }

    /// Offers the message to every component of this object.
    void SendMessage(std::string_view message);

private:
    friend class Component;
    friend class World;

    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    SceneObject(World& world, SceneObject* parent, std::string name);

    void Attach(Component* component);
    void* Match(Caster cast) const;
    void* MatchAbove(Caster cast) const;
    std::vector<void*> MatchBelow(Caster cast, Inactive inactive, size_t limit) const;
    void Collect(Caster cast, Inactive inactive, size_t limit, std::vector<void*>& found) const;

    /// The world's root holds one unnamed level of objects that stand for the scenes.
    bool IsScene() const { return parent && !parent->parent; }
    SceneObject& Scene();
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& newParent);
    std::vector<Ref<SceneObject>> ChildRefs() const;
    void Refresh();
    void MarkActivity();
    void RunHooks();

    World& world;
    SceneObject* parent;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy;
    bool underConstruction = false;
    bool destroyed = false;
};

/// An empty object at the top of the active scene.
SceneObject& CreateObject(std::string name);

/// The root above all loaded scenes, for searches.
SceneObject& Everything();
/// How many searches of all loaded scenes have begun, so that a test can hold the frames of a match to none.
uint64_t SceneSearches();

/// The first active object of that name, or with that tag.
SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(std::string_view tag);

template <class T>
T* FindByType(Inactive inactive = Inactive::Skip) {
    return Everything().GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAllByType(Inactive inactive = Inactive::Skip) {
    return Everything().GetAllInChildren<T>(inactive);
}

}  // namespace vandoria
