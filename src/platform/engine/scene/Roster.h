#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

/// The live components of one type, for what a frame needs at hand without searching the scene. The type enrols each
/// from its enable hook and lets it leave from its disable hook, which also runs before it is destroyed.
template <std::derived_from<Component> T>
class Roster {
public:
    static void Enrol(T& member) {
        Leave(member);
        Members().emplace_back(&member);
    }

    static void Leave(T& member) {
        std::erase_if(Members(), [&](const Ref<T>& held) { return !held || held.Get() == &member; });
    }

    /// In the order in which they went live. Enrol and leave nothing while walking them.
    static const std::vector<Ref<T>>& Live() { return Members(); }

    /// The earliest of them that is still live.
    static T* First() {
        for (const Ref<T>& member : Members()) {
            if (member && member->IsLive()) return member.Get();
        }
        return nullptr;
    }

private:
    struct List {
        std::vector<Ref<T>> members;
    };

    static std::vector<Ref<T>>& Members() { return Static<List>().members; }
};

}  // namespace vandoria
