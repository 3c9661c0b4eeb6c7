/*
 * Turns the result of a check into a frame colour and an error line. Accepting, refusing and the
 * e-mail check all go through `Show`, so that colour and text change together.
 */
#include "shell/forms/Verdict.h"

#include "platform/engine/services/Localizer.h"
#include "platform/ui/text/Text.h"
#include "shell/forms/StringEvaluator.h"

namespace vandoria {

void Verdict::Tint(Graphic& frame, bool valid) {
    frame.colour = valid ? StringEvaluator::rightStringColor : StringEvaluator::wrongStringColor;
}

void Verdict::Accept(Graphic& frame, Text& errorLine) {
    Show(frame, errorLine, true, {});
}

void Verdict::Refuse(Graphic& frame, Text& errorLine, std::string_view complaint) {
    Show(frame, errorLine, false, complaint);
}

bool Verdict::Show(Graphic& frame, Text& errorLine, bool valid, std::string_view complaint) {
    Tint(frame, valid);
    // Clears an earlier complaint when the entry is valid; `complaint` is looked up only on
    // refusal.
    errorLine.SetText(valid ? "" : Term(complaint));
    return valid;
}

bool Verdict::ShowForEmail(Graphic& frame, Text& errorLine, std::string_view address) {
    return Show(frame, errorLine, StringExtensions::IsValidEmailString(address), kBadEmail);
}

}  // namespace vandoria
