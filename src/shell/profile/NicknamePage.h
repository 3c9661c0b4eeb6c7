/*
 * A page with one name entry, whose submit button follows the length of the text.
 */
#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class Button;
class TextEntry;

class NicknamePage : public Page {
public:
    void OnNicknameChanged(const std::string& newName);

    Ref<TextEntry> nicknameField;
    Ref<Button> Submit;

private:
    void OnEnable() override;
};

}  // namespace vandoria
