/*
 * Drives one category tab by the state of its toggle. InitializeCategoryInfo builds a hidden tile
 * for each filter and keeps the tiles in list order. A later change, heard through the
 * subscription made in OnCreate or brought about by ActivateCategory, ends in
 * ToggleCategoryValueChanged. That recolours the tab, shows or hides the tiles and raises the
 * shared event last, so handlers see the finished state.
 */
#include "media/filters/FilterCategory.h"

#include "media/filters/FilterElement.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {
namespace {

constexpr Colour kActiveColour{1, 0.92156863f, 0.015686275f, 1};

struct CategoryEvents {
    Event<FilterCategory&> valueChanged;
};

}  // namespace

const char* NameOf(FilterCategoryType type) {
    switch (type) {
        case FilterCategoryType::Flags: return "Flags";
        case FilterCategoryType::Hats: return "Hats";
        case FilterCategoryType::Glasses: return "Glasses";
    }
    return "";
}

Event<FilterCategory&>& FilterCategory::filterCategoryValueChanged() {
    return Static<CategoryEvents>().valueChanged;
}

void FilterCategory::OnCreate() {
    if (!toggleComp) toggleComp = Object().Get<ToggleExt>();
    // The flag keeps the subscription single, so that one change isn't handled twice.
    if (!toggleComp || listening) return;
    toggleComp->onValueChanged.Add(this, &FilterCategory::ToggleCategoryValueChanged);
    listening = true;
}

void FilterCategory::InitializeCategoryInfo(std::shared_ptr<const FilterCategoryListSO> inCategoryInfo,
                                            SceneObject& inFilterElemContainer) {
    if (!inCategoryInfo) return;
    Object().name = std::string("CategoryContainer") + NameOf(inCategoryInfo->filterCategoryType);
    info = std::move(inCategoryInfo);
    for (const std::shared_ptr<const FilterInfoSO>& filter : info->listOfFilters) {
        FilterElement* const element =
            FilterElement::InstantiateFilter(info->filterElementTemplate, inFilterElemContainer, filter);
        // There is no tile when the template is missing or holds none, or when the list entry is
        // empty. Skipping it keeps index 0 on the first filter that did get a tile, which is the
        // one selected when the category is switched on.
        if (!element) continue;
        element->EnableDisableFilter(false, false);
        elements.emplace_back(element);
    }
}

void FilterCategory::ActivateCategory() {
    if (!toggleComp) toggleComp = Object().Get<ToggleExt>();
    // The change steps run once: through the toggle when it changes and is listened to, else from here.
    const bool changes = toggleComp && !toggleComp->IsOn();
    if (toggleComp) toggleComp->SetOn(true);
    if (!changes || !listening) ToggleCategoryValueChanged(true);
}

void FilterCategory::ToggleCategoryValueChanged(bool /*on*/) {
    const bool on = toggleComp && toggleComp->IsOn();
    Log::Info("Category: {}{}", Object().name, on ? " is active " : " isn't active ");
    const Colour colour = on ? kActiveColour : kWhite;
    if (categoryText) categoryText->colour = colour;
    if (categoryImage) categoryImage->colour = colour;

    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        // With three tiles, switching on gives (true, true), (true, false), (true, false);
        // switching off gives (false, false) for each, so the selection is cleared along with the
        // display.
        if (on && i == 0) {
            elements[i]->EnableDisableFilter(true, true);
        } else {
            elements[i]->EnableDisableFilter(on, false);
        }
    }
    filterCategoryValueChanged()(*this);
}

}  // namespace vandoria
