/*
 * Builds a filter tile from a template and keeps its look in step with its filter data and its
 * toggle. InstantiateFilter copies the template, joins the toggle to the group on the parent and
 * then fills in the data. Later changes, by EnableDisableFilter or by the toggle itself, end in
 * ToggleElementValueChanged, which colours the frame, sets the glow and raises the event shared by
 * the tiles.
 */
#include "media/filters/FilterElement.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/widgets/ToggleExt.h"

namespace vandoria {
namespace {

constexpr char kOwned[] = "Owned";

struct ElementEvents {
    Event<FilterElement&> valueChanged;
};

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

FilterElement* FilterElement::InstantiateFilter(const FilterTileTemplate& tileTemplate, SceneObject& parent,
                                                const std::shared_ptr<const FilterInfoSO>& filter) {
    if (!tileTemplate) return nullptr;
    SceneObject& copy = Instantiate(tileTemplate.name, &parent, tileTemplate.build);
    // Inactive objects are included because a tile that is switched off in the copy would
    // otherwise not be found.
    FilterElement* const element = copy.GetInChildren<FilterElement>(Inactive::Include);
    // The group sits on the parent, so tiles made under the same parent share one.
    if (element) element->InitToggleComp(element->Object().Get<ToggleExt>(), parent);
    if (!element || !filter) {
        copy.Destroy();
        return nullptr;
    }
    // The tile gets its own copy because UnlockFilter writes to it; the shared filter data and
    // other tiles made from it stay as they were.
    element->TakeInfo(std::make_shared<FilterInfoSO>(*filter));
    return element;
}

Event<FilterElement&>& FilterElement::filterElementValueChanged() {
    return Static<ElementEvents>().valueChanged;
}

void FilterElement::OnCreate() {
    created = true;
    Listen();
}

// Called from both OnCreate and InitToggleComp, since either may come first: the call that finds
// the tile created and the toggle set makes the subscription, and a later one stops at the flag.
void FilterElement::Listen() {
    if (!created || !toggle || listening) return;
    toggle->onValueChanged.Add(this, &FilterElement::ToggleElementValueChanged);
    listening = true;
}

void FilterElement::InitToggleComp(ToggleExt* inToggleComp, SceneObject& inParent) {
    toggle = inToggleComp;
    if (!toggle) return;
    toggle->SetGroup(&inParent.GetOrAdd<ToggleGroup>());
    Listen();
}

void FilterElement::TakeInfo(std::shared_ptr<FilterInfoSO> inInfo) {
    info = std::move(inInfo);
    if (!info) return;
    if (filterNameText) filterNameText->SetText(info->filterName);
    // A filter without a picture leaves the template's texture in place.
    if (filterImage && info->filterImage) filterImage->texture = info->filterImage;

    if (info->isUnlocked) {
        ShowCost(kOwned);
        SetShown(filterCostContainer, false);
    } else {
        ShowCost(std::to_string(info->filterCurrencyCost.resourceValue));
        if (filterCostImage) {
            switch (info->filterCurrencyCost.resourceType) {
                case CurrencyType::COIN: filterCostImage->texture = targetSpriteForGoldCost; break;
                case CurrencyType::GEMS: filterCostImage->texture = targetSpriteForGemCost; break;
                default: break;
            }
        }
    }
    SetShown(filterLockedObj, !info->isUnlocked);
}

void FilterElement::EnableDisableFilter(bool inIsActive, bool withToggleOn) {
    // Activating comes first, because OnCreate may run with it and start the listening that is
    // tested below. A toggle that is already off and is asked to be off doesn't change, so the
    // steps are then run from here and the event is still raised.
    Object().SetActive(inIsActive);
    // The change steps run once: through the toggle when it changes and is listened to, else from here.
    const bool changes = toggle && toggle->IsOn() != withToggleOn;
    if (toggle) toggle->SetOn(withToggleOn);
    if (!changes || !listening) ToggleElementValueChanged(withToggleOn);
}

void FilterElement::UnlockFilter() {
    if (info) info->isUnlocked = true;
    ShowCost(kOwned);
    SetShown(filterLockedObj, false);
    SetShown(filterCostContainer, false);
    if (filterCostImage) filterCostImage->texture = nullptr;
}

void FilterElement::ToggleElementValueChanged(bool /*on*/) {
    const bool on = toggle && toggle->IsOn();
    const std::string name = info ? info->filterName : std::string();
    Log::Info("{}{}", name, on ? " is activated" : " is not activated");
    // Without data the colours stay as they are, while the glow and the event still follow the
    // toggle.
    if (info) {
        if (filterFrameImage) filterFrameImage->colour = on ? info->frameColorOn : info->frameColorOff;
        if (filterCostBackground) {
            filterCostBackground->colour = on ? info->costBackgroundColorOn : info->costBackgroundColorOff;
        }
    }
    SetShown(filterGlowObj, on);
    filterElementValueChanged()(*this);
}

void FilterElement::ShowCost(const std::string& text) {
    if (filterCostText) filterCostText->SetText(text);
}

}  // namespace vandoria
