#pragma once

#include <memory>
#include <vector>

#include "media/filters/FilterAssets.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class FilterElement;
class Graphic;
class Text;
class ToggleExt;

/// A category tab of the filter page, with the tiles of its filters: switched on, it shows them with the first one
/// selected; switched off, it hides them.
class FilterCategory : public Component {
public:
    /// Raised by every category whose toggle changes, on or off.
    static Event<FilterCategory&>& filterCategoryValueChanged();

    /// Names the object after the category and makes a hidden tile of each filter under `inFilterElemContainer`.
    void InitializeCategoryInfo(std::shared_ptr<const FilterCategoryListSO> inCategoryInfo,
                                SceneObject& inFilterElemContainer);
    void ActivateCategory();

    const std::shared_ptr<const FilterCategoryListSO>& filterCategoryInfo() const { return info; }
    const std::vector<Ref<FilterElement>>& filterElements() const { return elements; }
    /// The toggle on the same object, taken when it is first active unless it was set before.
    Ref<ToggleExt> toggleComp;

    Ref<Text> categoryText;
    Ref<Graphic> categoryImage;

protected:
    void OnCreate() override;

private:
    void ToggleCategoryValueChanged(bool on);

    std::shared_ptr<const FilterCategoryListSO> info;
    std::vector<Ref<FilterElement>> elements;
    bool listening = false;
};

}  // namespace vandoria
