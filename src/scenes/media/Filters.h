#pragma once

#include <memory>

#include "media/filters/FilterAssets.h"
#include "scenes/kit/Piece.h"

namespace vandoria {

/// Our face filters: flags, hats and glasses, each category's tiles made from `tile`.
std::shared_ptr<const AllFilterCategoriesContainerSO> FilterCatalogue(const FilterTileTemplate& tile);

/// The page of the face filters, "ARFilterPage", which leads back to the dashboard and into a match.
void BuildARFilterPage(const Node& pages);

}  // namespace vandoria
