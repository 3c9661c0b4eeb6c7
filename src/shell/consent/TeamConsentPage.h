#pragma once

#include "shell/pages/Page.h"

namespace vandoria {

class Graphic;
class Text;
class TextEntry;
class Toggle;

/// Asks whether a partner team, or an event, may have the player's name and address.
class TeamConsentPage : public Page {
public:
    /// What "[TeamTag]" stands for in the page's texts. Above level 0 it is for the opener to set.
    static inline std::string teamTag;

    void Show() override;
    void OnEmailChange(const std::string& value);
    void OnNameChange(const std::string& value);
    void OnSecondChange(const std::string& value);
    void OnFirstToggleChange(bool value);
    void OnSubmit();

    /// To share the data, and to be written to; the second needs the first.
    Ref<Toggle> first, second;
    Ref<TextEntry> mail, firstname, secondname;
    Ref<Graphic> mailfieldimg, namefieldimg, secondnamefieldimg;
    Ref<Text> errormail, errorname, errorsname;

private:
    static constexpr char kPlaceholder[] = "[TeamTag]";

    void OnCreate() override;
    void MoveOn();

    std::string datestring;
    /// The texts that name the team, as the scene worded them.
    std::vector<std::pair<Ref<Text>, std::string>> wordings;
};

}  // namespace vandoria
