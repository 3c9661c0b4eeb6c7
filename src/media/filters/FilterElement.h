#pragma once

#include <memory>

#include "media/filters/FilterAssets.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class Graphic;
class Image;
class Text;
class ToggleExt;

/// One tile of the filter page: a filter's picture, name and price, which a toggle selects.
class FilterElement : public Component {
public:
    /// Makes a tile of `filter` under `parent` and returns it; nothing when the template holds no tile or there is no
    /// filter, and then nothing is left of the copy.
    static FilterElement* InstantiateFilter(const FilterTileTemplate& tileTemplate, SceneObject& parent,
                                            const std::shared_ptr<const FilterInfoSO>& filter);
    /// Raised by every tile whose toggle changes, on or off.
    static Event<FilterElement&>& filterElementValueChanged();

    /// Joins the toggle to the group of `inParent`, which is added when there is none.
    void InitToggleComp(ToggleExt* inToggleComp, SceneObject& inParent);
    void TakeInfo(std::shared_ptr<FilterInfoSO> inInfo);
    void EnableDisableFilter(bool inIsActive, bool withToggleOn);
    /// For as long as this tile lives: nothing is charged or stored.
    void UnlockFilter();

    /// The tile's own copy of its filter.
    const std::shared_ptr<FilterInfoSO>& filterInfo() const { return info; }
    const Ref<ToggleExt>& toggleComp() const { return toggle; }

    Ref<SceneObject> filterLockedObj;
    Ref<SceneObject> filterGlowObj;
    Ref<SceneObject> filterCostContainer;
    Ref<Image> filterImage;
    Ref<Image> filterCostImage;
    Ref<Graphic> filterFrameImage;
    Ref<Graphic> filterCostBackground;
    Ref<Text> filterNameText;
    Ref<Text> filterCostText;
    TexturePtr targetSpriteForGemCost;
    TexturePtr targetSpriteForGoldCost;

protected:
    /// From here on it follows its toggle.
    void OnCreate() override;

private:
    void Listen();
    void ToggleElementValueChanged(bool on);
    void ShowCost(const std::string& text);

    std::shared_ptr<FilterInfoSO> info;
    Ref<ToggleExt> toggle;
    bool created = false;
    bool listening = false;
};

}  // namespace vandoria
