/*
 * Asks for the player's name, address and two consents on behalf of the team that the page's texts
 * name. The wordings are kept when the page is created and filled in afresh at each showing.
 * Submitting sends the data, links the address and stores the answer, one after the other, and
 * then the player's level decides between the tutorial and the next page.
 */
#include "shell/consent/TeamConsentPage.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/MatchStarters.h"
#include "platform/base/Strings.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/Text.h"
#include "shell/age/BirthDate.h"
#include "shell/consent/PartnerConsent.h"
#include "shell/forms/StringEvaluator.h"
#include "shell/forms/Verdict.h"
#include "social/links/BranchManager.h"

namespace vandoria {

void TeamConsentPage::OnCreate() {
    for (const Ref<Text>& text : Object().GetAllInChildren<Text>(Inactive::Include)) {
        // The wording is kept because the placeholder is gone from a text once it has been filled
        // in; without it, a second team's name could not be put there. Hidden texts are included.
        if (Contains(text->GetText(), kPlaceholder)) wordings.emplace_back(text, text->GetText());
    }
}

void TeamConsentPage::Show() {
    Page::Show();
    if (PlayFabAuthManager::Instance()->level < 1) {
        const BranchManager& link = *BranchManager::Instance();
        // Below level 1 the tag comes from the link, or from the simulated one if that is switched
        // on. "North_Town" is shown as "North Town".
        teamTag = ReplaceAll(link.simulateTeam ? link.simulateTeamTag : link.teamTag, "_", " ");
    }
    for (const auto& [text, wording] : wordings) text->SetText(ReplaceAll(wording, kPlaceholder, teamTag));
    PartnerConsent::ReadBirthDate(*this, datestring);
}

void TeamConsentPage::OnEmailChange(const std::string& value) {
    Verdict::ShowForEmail(*mailfieldimg, *errormail, value);
}

void TeamConsentPage::OnNameChange(const std::string& value) {
    Verdict::Show(*namefieldimg, *errorname, !value.empty(), "Please enter your name.");
}

void TeamConsentPage::OnSecondChange(const std::string& value) {
    Verdict::Show(*secondnamefieldimg, *errorsname, !value.empty(), "Please enter your last name.");
}

// Keeps the second consent from being on without the first. Switching the first on again only
// unlocks the second, which stays off until the player sets it.
void TeamConsentPage::OnFirstToggleChange(bool value) {
    if (!value) second->SetOn(false);
    second->SetInteractable(value);
}

void TeamConsentPage::OnSubmit() {
    const std::string email = mail->GetText();
    if (!StringExtensions::IsValidEmailString(email) || firstname->GetText().empty() || secondname->GetText().empty())
        return;
    errormail->SetText("");
    const std::optional<Date> born = ParseBirthDate(datestring);
    // `datestring` stays empty while ReadBirthDate waits for its read, and an empty text does not
    // parse, so nothing is sent before the date is there.
    if (!born) return LogError("the date of birth is not known");

    // Read once, so that the answer sent and the answer stored agree even if a toggle is flipped
    // during the sending.
    const PartnerConsent answer{first->IsOn(), second->IsOn()};
    const auto sent = [this, answer, email] {
        PartnerConsent::StoreWithEmail(answer, email, {this, &TeamConsentPage::MoveOn},
                                       {this, PartnerConsent::LogFailure});
    };
    PlayFabAuthManager::Instance()->SendPlayerOnboardingData(firstname->GetText(), secondname->GetText(), email, *born,
                                                             answer.share, answer.receive, {this, sent}, {});
}

void TeamConsentPage::MoveOn() {
    if (PlayFabAuthManager::Instance()->level <= 0) return MatchStarters::PlayTutorial();
    ShowPage("PlayWithStarsPage");
}

}  // namespace vandoria
