/*
 * Creates objects, empty or filled by a builder, under a given parent or else the active scene's
 * root. Templates add a lookup by path and then share the same construction through
 * `World::Construct`.
 */
#include "platform/engine/scene/Template.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/scene/World.h"

namespace vandoria {

SceneObject& CreateObject(std::string name) {
    return Service<Scenes>().ActiveRoot().AddChild(std::move(name));
}

SceneObject& Instantiate(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build) {
    return World::Construct(parent ? *parent : Service<Scenes>().ActiveRoot(), std::move(name), build);
}

void Templates::Register(std::string path, std::function<void(SceneObject&)> build) {
    // Registering a path again replaces its builder.
    builders[std::move(path)] = std::move(build);
}

SceneObject& Templates::Instantiate(const std::string& path, SceneObject* parent) const {
    const auto found = builders.find(path);
    if (found == builders.end()) throw std::runtime_error("there is no template " + path);
    // "Managers/SoundManager" gives "SoundManager". Without a slash `rfind` returns `npos`, and
    // adding 1 wraps to 0, which keeps the whole path.
    return vandoria::Instantiate(path.substr(path.rfind('/') + 1), parent, found->second);
}

}  // namespace vandoria
