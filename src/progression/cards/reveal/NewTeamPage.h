#pragma once

#include "backend/cards/TeamInfo.h"
#include "progression/cards/widgets/CardDisplay.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// Shows off a team that the player has just obtained.
class NewTeamPage : public Page {
public:
    /// Fill in `Static<NewTeamPage::Request>()` before showing the page.
    struct Request {
        TeamPtr teamtoshow;
        std::string targetPage;
    };

    /// Fills the request in with the owned team of that name, and tells whether there is one.
    static bool Prepare(const std::string& ownedTeam, const std::string& targetPage);

    void Show() override;
    void OnTap();

    std::array<Ref<Customizer>, CardRules::kRoles> avatars;
    std::array<Ref<Text>, CardRules::kRoles> names;
    Ref<Image> logo;
    Ref<Text> teamname;
};

}  // namespace vandoria
