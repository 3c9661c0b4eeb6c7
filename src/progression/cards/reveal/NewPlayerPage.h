#pragma once

#include "backend/Records.h"
#include "shell/pages/Page.h"

namespace vandoria {

class FigureCard;

/// Shows off a card that the player has just obtained.
class NewPlayerPage : public Page {
public:
    /// Fill in `Static<NewPlayerPage::Request>()` before showing the page.
    struct Request {
        std::optional<CatalogItem> cardtoShow;
        std::string targetPage;
    };

    void Show() override;
    void BackToTargetPage();

    Ref<FigureCard> card;
};

}  // namespace vandoria
