#pragma once

#include "scenes/kit/Piece.h"
#include "shell/consent/ConsentClient.h"

namespace vandoria {

/// Asks which services may use the player's data. It covers the game until it is answered.
class ConsentBanner : public Component {
public:
    /// Adds its canvas, which outlives scene loads.
    static void AddTo(SceneObject& scene);

private:
    enum class Choice { None, Ticked, All };

    void OnCreate() override;
    void Show(BannerLayout layout);
    void AddServices(const Node& panel);
    void AddButtons(const Node& panel);
    void Answer(Choice choice);

    Ref<SceneObject> sheet;
    /// By template id.
    std::vector<std::pair<std::string, Ref<ToggleExt>>> ticks;
};

}  // namespace vandoria
