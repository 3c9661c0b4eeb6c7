/*
 * Builds the stadium table from the stadium scenes that have a map, sorted by name so that the
 * order of the scene list does not matter.
 */
#include "match/connection/MapInfo.h"

#include <algorithm>

#include "shell/loading/ExtSceneManager.h"
#include "simulation/map/Assets.h"

namespace vandoria {

std::vector<MapInfo> MapInfo::CreateTable() {
    std::vector<MapInfo> table;
    for (const std::string& scene : ExtSceneManager::Instance()->stadiumScenes) {
        if (const sim::MapAsset* map = sim::FindMapOfScene(scene)) table.push_back({scene, map->id});
    }
    std::ranges::sort(table, {}, &MapInfo::Scene);
    return table;
}

}  // namespace vandoria
