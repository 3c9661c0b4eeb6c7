/*
 * Hands the requested card to its widget when shown, and on leaving opens the page that the
 * request names.
 */
#include "progression/cards/reveal/NewPlayerPage.h"

#include "platform/engine/Engine.h"
#include "progression/cards/widgets/FigureCard.h"

namespace vandoria {

void NewPlayerPage::Show() {
    Page::Show();
    if (const auto& item = Static<Request>().cardtoShow) card->SetupCard(*item);
}

void NewPlayerPage::BackToTargetPage() {
    ShowPage(Static<Request>().targetPage);
}

}  // namespace vandoria
