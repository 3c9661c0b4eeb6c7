#pragma once

#include <string>
#include <vector>

#include "platform/engine/Maths.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

class Graphic;
class Text;
class Toggle;

/// A call button of the match screens: the microphone switch, the earpiece switch, or another. It shows only during a
/// video chat while the stream's layer is hidden, and decides that when it is enabled.
class ButtonForStream : public Component {
public:
    /// Every graphic but the texts of the object and its children, inactive ones included, taken when enabled.
    std::vector<Ref<Graphic>> image;
    /// Every text of the object and its children, likewise.
    std::vector<Ref<Text>> texts;
    // Set on the object.
    bool isMic = false;
    bool isEar = false;
    /// The toggle of the object.
    Ref<Toggle> toggle;
    /// The switch picture: a glyph of the icon font, `on` or `off`.
    Ref<Text> switcher;
    std::string on;
    std::string off;
    /// Optional: the face behind the switch picture, in `onColour` or `offColour`.
    Ref<Graphic> face;
    Colour onColour = kWhite;
    Colour offColour = kWhite;

    /// Bound to the toggle: each stores the switch through the coordinator, and shows it.
    void SetMic(bool active);
    void SetEarPiece(bool active);
    void Resync();

    /// Whether its graphics are showing.
    bool IsShown() const { return shown; }

protected:
    void OnEnable() override;

private:
    void Show(bool value);
    void ShowSwitch(bool active);

    bool shown = false;
};

}  // namespace vandoria
