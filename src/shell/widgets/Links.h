#pragma once

#include "platform/ui/Widget.h"
#include "platform/ui/input/Handlers.h"

namespace vandoria {

class Text;

/// Opens the link of a rich text that is clicked.
class ClickableText : public Widget, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// That of its own object unless set.
    Ref<Text> text;
};

/// For a button that leads to a web page.
class OpenUrlButton : public Component {
public:
    void OnClick(const std::string& url);
};

}  // namespace vandoria
