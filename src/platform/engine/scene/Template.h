#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

/// Makes an object under `parent`, or at the top of the active scene, and lets `build` fill it before any of its hooks
/// run. When `build` throws, nothing is left of the object.
SceneObject& Instantiate(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);

/// The recipe for an object whose main component is a `T`: `{"FriendRow", BuildFriendRow}`.
template <class T>
struct Template {
    std::string name;
    std::function<T&(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    T& Instantiate(SceneObject* parent = nullptr) const {
        T* made = nullptr;
        vandoria::Instantiate(name, parent, [&](SceneObject& object) { made = &build(object); });
        return *made;
    }
};

/// The templates that are known by a path, such as "Managers/SoundManager".
class Templates {
public:
    void Register(std::string path, std::function<void(SceneObject&)> build);

    /// The object is named after the last piece of the path. Throws when there is no such template.
    SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr) const;

private:
    std::map<std::string, std::function<void(SceneObject&)>> builders;
};

}  // namespace vandoria
