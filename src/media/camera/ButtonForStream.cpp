/*
 * Gathers the button's graphics when enabled, decides from the coordinator whether they show, and
 * sets the toggle from the stored switch. After that SetMic or SetEarPiece stores a new state and
 * redraws the picture. Visibility is not looked at again until the next enabling.
 */
#include "media/camera/ButtonForStream.h"

#include "media/coordinator/SoraManagerV2.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

void ButtonForStream::OnEnable() {
    image.clear();
    texts.clear();
    for (const Ref<Graphic>& graphic : Object().GetAllInChildren<Graphic>(Inactive::Include)) {
        if (Text* const text = dynamic_cast<Text*>(graphic.Get())) {
            texts.emplace_back(text);
        } else {
            image.push_back(graphic);
        }
    }
    toggle = Object().Get<Toggle>();

    const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
    // Show needs the lists and the toggle filled above. No coordinator, or a stream layer on
    // screen, hides the button.
    if (!media || (media->canvasStreaming && media->canvasStreaming->IsActiveInHierarchy())) return Show(false);
    if (!media->isinChat) return Show(false);
    Show(true);
    // Only a microphone or earpiece button has a stored switch; with both flags set, the
    // microphone's is used.
    if (!(isMic || isEar) || !toggle) return;
    const bool stored = isMic ? SoraManagerV2::isMic() : SoraManagerV2::isEarpiece();
    // Set without notifying, or the toggle's bound handler would store again what was just read.
    toggle->SetOnWithoutNotify(stored);
    ShowSwitch(stored);
}

void ButtonForStream::SetMic(bool active) {
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) media->SetMic(active);
    ShowSwitch(active);
}

void ButtonForStream::SetEarPiece(bool active) {
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) media->SetEarPiece(active);
    ShowSwitch(active);
    toggle = Object().Get<Toggle>();
}

void ButtonForStream::Resync() {
    if (const Ref<SoraManagerV2> media = SoraManagerV2::IfExists()) media->Resync();
}

// A control needs no graphic to be touched, so the toggle goes and comes with the graphics.
void ButtonForStream::Show(bool value) {
    shown = value;
    for (const Ref<Graphic>& graphic : image) {
        if (graphic) graphic->SetEnabled(value);
    }
    for (const Ref<Text>& text : texts) {
        if (text) text->SetEnabled(value);
    }
    if (toggle) toggle->SetEnabled(value);
}

void ButtonForStream::ShowSwitch(bool active) {
    if (switcher) switcher->SetText(active ? on : off);
    if (face) face->colour = active ? onColour : offColour;
}

}  // namespace vandoria
