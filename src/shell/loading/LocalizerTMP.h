#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Text;

/// Keeps a caption as it was translated, for those who go on to decorate it.
class LocalizerTMP : public Component {
public:
    /// Call it once the caption has been translated.
    void OnCallbackI2L();

    Ref<Text> text;
    std::string original;
};

}  // namespace vandoria
