#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lockstep/frame/References.h"

namespace vandoria::lockstep {

/// The assets of one kind, each with an `id`.
template <class Asset>
class AssetDatabase {
public:
    AssetDatabase(std::initializer_list<Asset> assets) : assets(assets) {}

    /// Null for an unknown id.
    const Asset* Find(AssetId id) const {
        const auto found = std::ranges::find(assets, id, &Asset::id);
        return found == assets.end() ? nullptr : &*found;
    }

    /// Throws std::invalid_argument for an unknown id.
    const Asset& Get(AssetId id) const {
        if (const Asset* asset = Find(id)) return *asset;
        throw std::invalid_argument("no asset has the id " + std::to_string(id));
    }

    std::span<const Asset> All() const { return assets; }

private:
    std::vector<Asset> assets;
};

}  // namespace vandoria::lockstep
