#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {

class Button;
class Image;
class Text;

/// The ways on from the result: out, or into a rematch when both players want one.
class RematchPanel : public Component {
public:
    /// From here on it takes note of the other player's wish.
    void Listen();
    /// Shows the buttons and counts down. It ends only when the count has run out and both have agreed.
    Task AwaitAgreement(bool againstBot);
    /// The local player's wish.
    void Replay();
    void DisableButtons();

    /// The buttons for a human opponent, and those for a bot, who never plays again.
    Ref<SceneObject> humanChoices;
    Ref<SceneObject> botChoices;
    /// Its text is the caption before the count.
    Ref<Text> PlayAgainText;
    std::vector<Ref<Button>> buttonsDisable;
    Ref<Image> localReady;
    Ref<Image> remoteReady;
    TexturePtr yesSprite;
    TexturePtr noSprite;

private:
    void Update() override;
    void OnAcceptRematch(bool rematch);

    bool isAsking = false;
};

}  // namespace vandoria
