#pragma once

#include <string_view>

#include "platform/lockstep/frame/AssetDatabase.h"
#include "simulation/records/Types.h"

namespace vandoria::sim {

/// A stadium. All share the geometry of Arena.h.
struct MapAsset {
    AssetId id = 0;
    std::string_view scene;
};

const lockstep::AssetDatabase<MapAsset>& Maps();

/// Null when no map belongs to that scene.
const MapAsset* FindMapOfScene(std::string_view scene);

inline constexpr int kTicksPerSecond = 60;

/// The settings of the world that the rules run in.
struct SimulationConfig {
    AssetId id = 0;
    Fixed deltaTime;
    Vector3 gravity;
};

/// The default settings have the id 0.
const lockstep::AssetDatabase<SimulationConfig>& SimulationConfigs();

}  // namespace vandoria::sim
