/*
 * Holds the fixed tables of maps and world settings, each built on the first call and then shared
 * by all callers.
 */
#include "simulation/map/Assets.h"

namespace vandoria::sim {

const lockstep::AssetDatabase<MapAsset>& Maps() {
    static const lockstep::AssetDatabase<MapAsset> maps = {
        {1001, "CityStadium_Tutorial_Game"},
        {1002, "CityStadium_Game"},
        {1003, "BeachStadium_Game"},
        {1004, "NightStadium_Game"},
    };
    return maps;
}

const MapAsset* FindMapOfScene(std::string_view scene) {
    const auto maps = Maps().All();
    const auto found = std::ranges::find(maps, scene, &MapAsset::scene);
    return found == maps.end() ? nullptr : &*found;
}

const lockstep::AssetDatabase<SimulationConfig>& SimulationConfigs() {
    // The conversion comes before the division, as 1 / 60 in integers would be 0.
    static const lockstep::AssetDatabase<SimulationConfig> configs = {
        {.id = 0, .deltaTime = Fixed(1) / kTicksPerSecond, .gravity = {0, -5, 0}},
    };
    return configs;
}

}  // namespace vandoria::sim
