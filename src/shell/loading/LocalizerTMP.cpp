/*
 * Copies the widget's present text into `original`, from which `LoadingScreen` builds its dotted
 * caption.
 */
#include "shell/loading/LocalizerTMP.h"

#include "platform/base/Log.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

void LocalizerTMP::OnCallbackI2L() {
    if (!text) text = Object().Get<Text>();
    Log::Info("Localized in first language {}", text->Name());
    original = text->GetText();
}

}  // namespace vandoria
