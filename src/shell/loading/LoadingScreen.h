#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Tween.h"

namespace vandoria {

class Group;
class LocalizerTMP;
class Rect;

/// Runs the overlay that covers a scene change and takes every touch while it does. The overlay is the object of
/// `cgroup`, below this one, and is active exactly while it is shown.
class LoadingScreen : public Component {
public:
    void ActivateLoadingPanel();
    void DeactivateLoadingPanel();
    bool IsShown() const;

    /// The bar, which slides into its slot from the left.
    Ref<Rect> rTrans;
    Ref<Group> cgroup;
    Ref<LocalizerTMP> loadingText;
    float dotsDelay = 0.5f;

private:
    void OnCreate() override;
    void Update() override;
    void AnimateDots();
    void AnimateBar();

    Tween fade;
    int loadingAnim = 0;
    double lastupdate = 0;
};

}  // namespace vandoria
