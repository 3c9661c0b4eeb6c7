#pragma once

#include <string>
#include <vector>

#include "platform/lockstep/frame/References.h"

namespace vandoria {

/// A stadium that can be played in.
struct MapInfo {
    /// The maps whose scene is a stadium of this build, by name.
    static std::vector<MapInfo> CreateTable();

    std::string Scene;
    lockstep::AssetId Guid = 0;
};

}  // namespace vandoria
