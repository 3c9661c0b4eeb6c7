#pragma once

#include <memory>
#include <vector>

#include "media/filters/FilterAssets.h"
#include "shell/pages/Page.h"

namespace vandoria {

class ButtonExt;
class FilterCategory;
class FilterElement;
class Image;
class Text;

/// The face filters: the live camera preview in the selected filter's tint, a tab for each category, a tile for each
/// filter, the button that uses or unlocks the selected one, and a way into a match. An unlock is neither charged nor
/// stored: it lasts as long as the page.
class FaceSwapper;

class ARFilterPage : public Page {
public:
    void Show() override;

    /// Pairs `filterCategories` with the catalogue's categories by position.
    void InitFilterCategories();
    /// The use-or-buy button.
    void BuyUseSelectedFilter();
    /// The play button: a match as the dashboard's button starts it.
    void OnPlayPressed();

    std::shared_ptr<const AllFilterCategoriesContainerSO> allFilterCategoriesContainer;
    /// Holds the tiles of all categories.
    Ref<SceneObject> filterElementsContainer;
    std::vector<Ref<FilterCategory>> filterCategories;
    FilterCategoryType firstCategoryToView = FilterCategoryType::Flags;
    Ref<ButtonExt> m_useBuyButton;
    /// Found inside the button when the page is created.
    Ref<Text> m_useBuyButtonText;
    /// Where the camera's preview is shown; the page only sets its tint.
    Ref<Image> m_cameraImage;
    /// Optional, inside the button: the picture of a locked filter's currency, hidden for "USE".
    Ref<Image> m_useBuyButtonCurrency;
    TexturePtr coinPicture;
    TexturePtr gemPicture;
    /// Optional: dresses the faces in the preview in the chosen filter.
    Ref<FaceSwapper> faceSwapper;

    /// The category that changed last, on or off.
    const Ref<FilterCategory>& currentFilterCategoryType() const { return currentCategory; }
    /// The selected tile.
    const Ref<FilterElement>& currentFilterElement() const { return currentElement; }

    /// The page's listeners to the class-wide events, while it is enabled.
    void OnCategoryChanged(FilterCategory& category);
    void OnElementChanged(FilterElement& element);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowUseBuyLabel(const FilterInfoSO& filter);

    Ref<FilterCategory> currentCategory;
    Ref<FilterElement> currentElement;
};

}  // namespace vandoria
