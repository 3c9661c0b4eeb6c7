#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/filters/FaceMaterial.h"
#include "media/filters/FilterCategoryType.h"
#include "platform/engine/Maths.h"
#include "platform/engine/Texture.h"
#include "progression/currency/Currency.h"

// The catalogue of face filters: data made with the scenes, which the program only reads.
namespace vandoria {

class SceneObject;

/// One filter.
struct FilterInfoSO {
    std::string filterName;
    TexturePtr filterImage;
    bool isUnlocked = false;
    Currency filterCurrencyCost;
    // Carried but not applied.
    Colour filterBackgroundColorOn = kWhite;
    Colour filterBackgroundColorOff = kWhite;
    Colour costTextColorOn = kWhite;
    Colour costTextColorOff = kWhite;
    // A tile's.
    Colour costBackgroundColorOn = kWhite;
    Colour costBackgroundColorOff = kWhite;
    Colour frameColorOn = kWhite;
    Colour frameColorOff = kWhite;
    /// The page's tint of the camera's preview.
    Colour previewOnCameraColor = kWhite;
    /// What a face wears while the filter is chosen; a material without a picture puts nothing on it.
    FaceMaterial worn;
};

/// The recipe of a category's tiles: it fills the object that is made for each, on which or beneath which it puts a
/// `FilterElement`.
struct FilterTileTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// One category, with its filters in order.
struct FilterCategoryListSO {
    FilterCategoryType filterCategoryType = FilterCategoryType::Flags;
    FilterTileTemplate filterElementTemplate;
    std::vector<std::shared_ptr<const FilterInfoSO>> listOfFilters;
};

/// The whole catalogue.
struct AllFilterCategoriesContainerSO {
    std::vector<std::shared_ptr<const FilterCategoryListSO>> m_listOfCategories;
    /// No operation uses it.
    std::shared_ptr<const FilterInfoSO> m_noFilterInfo;

    const std::vector<std::shared_ptr<const FilterCategoryListSO>>& ListOfCategories() const {
        return m_listOfCategories;
    }
    const std::shared_ptr<const FilterInfoSO>& NoFilterInfo() const { return m_noFilterInfo; }
};

}  // namespace vandoria
