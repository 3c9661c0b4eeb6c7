/*
 * Asks whether to play again and shows the wait as a count in the button's text. The opponent's
 * answer comes through rematchSet and sets both remoteRematch and his icon, whose texture, empty
 * until then, doubles as the sign that his answer is known.
 */
#include "match/ending/RematchPanel.h"

#include <fmt/core.h>

#include "match/connection/PunManager.h"
#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace vandoria {
namespace {

constexpr int kCountFrom = 10;

}  // namespace

void RematchPanel::Listen() {
    PunManager::Instance()->rematchSet.AddUnique(this, &RematchPanel::OnAcceptRematch);
}

Task RematchPanel::AwaitAgreement(bool againstBot) {
    const Ref<PunManager> room = PunManager::Instance();
    (againstBot ? botChoices : humanChoices)->SetActive(true);
    isAsking = !againstBot;

    // Kept because the text is rewritten each second, and the counts would otherwise pile up
    // behind it.
    const std::string caption = PlayAgainText->GetText();
    // The count runs from 10 to 0 even if both agree early. After that it stays at 0 until
    // localrematch and remoteRematch are both set.
    for (int count = kCountFrom; count >= 0 || !room->localrematch || !room->remoteRematch;
         count = std::max(count, 0) - 1) {
        PlayAgainText->SetText(fmt::format("{} [{}]", caption, std::max(count, 0)));
        co_await Seconds(1);
    }
    isAsking = false;
    room->rematchSet.RemoveAll(this);
    PlayAgainText->SetText(Term("Please wait..."));
    co_await Seconds(1);
}

void RematchPanel::Replay() {
    localReady->texture = yesSprite;
    DisableButtons();
    PunManager::Instance()->SetForRematch(true);
}

void RematchPanel::DisableButtons() {
    for (const Ref<Button>& button : buttonsDisable) button->SetInteractable(false);
}

void RematchPanel::OnAcceptRematch(bool rematch) {
    PunManager::Instance()->remoteRematch = rematch;
    remoteReady->texture = rematch ? yesSprite : noSprite;
}

// An opponent who left before the whistle was never heard to refuse.
void RematchPanel::Update() {
    // An answer already shown stands, even if the opponent leaves afterwards.
    if (!isAsking || remoteReady->texture) return;
    const auto& client = PunManager::Instance()->Client;
    if (!client || !client->OtherPlayer()) remoteReady->texture = noSprite;
}

}  // namespace vandoria
