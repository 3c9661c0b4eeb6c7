/*
 * Runs the filter page on the class-wide events of its tabs and tiles. `Show` activates the first
 * category; a tile that is switched on becomes the current element, tints the preview, dresses the
 * faces and sets the button's label, and the button then acts on that element. The listeners are
 * there only while the page is enabled.
 */
#include "media/filters/ARFilterPage.h"

#include "match/connection/MatchStarters.h"
#include "media/filters/FaceSwapper.h"
#include "media/filters/FilterCategory.h"
#include "media/filters/FilterElement.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/ButtonExt.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {
namespace {

constexpr char kUse[] = "USE";

}  // namespace

void ARFilterPage::OnCreate() {
    InitFilterCategories();
    if (m_useBuyButton) m_useBuyButtonText = m_useBuyButton->Object().GetInChildren<Text>(Inactive::Include);
}

void ARFilterPage::OnEnable() {
    // The events belong to the classes, not to this page's tabs and tiles, so each `Add` needs its
    // `Remove` in `OnDisable`.
    FilterCategory::filterCategoryValueChanged().Add(this, &ARFilterPage::OnCategoryChanged);
    FilterElement::filterElementValueChanged().Add(this, &ARFilterPage::OnElementChanged);
}

void ARFilterPage::OnDisable() {
    FilterCategory::filterCategoryValueChanged().Remove(this, &ARFilterPage::OnCategoryChanged);
    FilterElement::filterElementValueChanged().Remove(this, &ARFilterPage::OnElementChanged);
}

void ARFilterPage::InitFilterCategories() {
    if (!allFilterCategoriesContainer || !filterElementsContainer) return;
    const auto& catalogue = allFilterCategoriesContainer->ListOfCategories();
    // The shorter list sets the end: with 3 tabs and 5 categories the last 2 have no tab.
    for (size_t i = 0; i < filterCategories.size() && i < catalogue.size(); ++i) {
        if (filterCategories[i]) filterCategories[i]->InitializeCategoryInfo(catalogue[i], *filterElementsContainer);
    }
}

void ARFilterPage::Show() {
    Page::Show();
    for (const Ref<FilterCategory>& category : filterCategories) {
        if (category && category->filterCategoryInfo() &&
            category->filterCategoryInfo()->filterCategoryType == firstCategoryToView) {
            // Only the first match is activated; with none, the selection stays as it was.
            return category->ActivateCategory();
        }
    }
}

void ARFilterPage::BuyUseSelectedFilter() {
    if (!currentElement || !currentElement->filterInfo()) return;
    const FilterInfoSO& filter = *currentElement->filterInfo();
    if (filter.isUnlocked) return Log("Now you have equipped : " + filter.filterName);
    currentElement->UnlockFilter();
    ShowUseBuyLabel(filter);
}

/// As the dashboard's play button: a match among friends' rooms, where the filter shows in the video chat.
void ARFilterPage::OnPlayPressed() {
    ShowPage("WaitMatchPage");
    MatchStarters::PlayOpenMatch();
}

void ARFilterPage::OnCategoryChanged(FilterCategory& category) {
    currentCategory = &category;
}

void ARFilterPage::OnElementChanged(FilterElement& element) {
    // An event from a tile that is off changes nothing, so the current element stays the last one
    // that was switched on.
    if (!element.toggleComp() || !element.toggleComp()->IsOn() || !element.filterInfo()) return;
    currentElement = &element;
    if (m_cameraImage) m_cameraImage->colour = element.filterInfo()->previewOnCameraColor;
    // He tries on what he has chosen, locked or not.
    if (faceSwapper) faceSwapper->Wear(element.filterInfo()->worn);
    ShowUseBuyLabel(*element.filterInfo());
}

// A locked filter that costs 250 gems shows "250" and the gem picture, an unlocked one "USE" and
// no picture. A currency other than coins and gems has no picture here, so its price stands alone.
void ARFilterPage::ShowUseBuyLabel(const FilterInfoSO& filter) {
    if (m_useBuyButtonText) {
        m_useBuyButtonText->SetText(filter.isUnlocked ? kUse : std::to_string(filter.filterCurrencyCost.resourceValue));
    }
    if (!m_useBuyButtonCurrency) return;
    const CurrencyType type = filter.filterCurrencyCost.resourceType;
    const TexturePtr picture = type == CurrencyType::COIN   ? coinPicture
                               : type == CurrencyType::GEMS ? gemPicture
                                                            : nullptr;
    m_useBuyButtonCurrency->texture = picture;
    m_useBuyButtonCurrency->Object().SetActive(!filter.isUnlocked && picture);
}

}  // namespace vandoria
