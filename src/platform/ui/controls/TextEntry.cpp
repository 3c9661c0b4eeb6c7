/*
 * Edits one line held as UTF-32 code points, with a caret index into them and a flag that marks
 * the whole text. The entry being edited is the one in the shared keyboard focus, which BeginEdit
 * takes and EndEdit gives up. Typing and erasing work out a new string and pass it to Change,
 * which shows it, moves the caret and then raises the event. The caret's mark is made when first
 * needed and placed from the label's laid-out characters.
 */
#include "platform/ui/controls/TextEntry.h"

#include <cmath>

#include <unicode/uchar.h>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/graphics/Shape.h"
#include "platform/ui/text/Paragraph.h"

namespace vandoria {
namespace {

constexpr char32_t kBullet = U'•';
constexpr float kCaretWidth = 3;
constexpr double kBlinkPeriod = 1;
/// Of the text's colour, for the mark over a selected text.
constexpr float kSelectionAlpha = 0.35f;

struct KeyboardFocus {
    Ref<TextEntry> entry;
};

}  // namespace

std::string TextEntry::GetText() const {
    return EncodeUtf8(characters);
}

void TextEntry::SetText(std::string_view value) {
    const std::u32string decoded = DecodeUtf8(value);
    if (decoded != characters) Change(decoded, decoded.size());
}

void TextEntry::SetTextWithoutNotify(std::string_view value) {
    characters = DecodeUtf8(value);
    ShowText();
    MoveCaret(characters.size());
}

void TextEntry::SetContent(Content value) {
    content = value;
    ShowText();
}

void TextEntry::BeginEdit() {
    if (IsEditing() || !AcceptsInput()) return;
    // The other entry raises its end-of-edit event here, before this one takes the focus.
    if (TextEntry* const other = Edited()) other->EndEdit();
    Static<KeyboardFocus>().entry = this;
    MoveCaret(characters.size());
    RefreshState();
}

void TextEntry::EndEdit() {
    if (!IsEditing()) return;
    // The focus is cleared first: ShowCaret and RefreshState both depend on IsEditing, and a
    // listener that calls EndEdit again returns at once.
    Static<KeyboardFocus>().entry = nullptr;
    allSelected = false;
    ShowCaret();
    RefreshState();
    onEndEdit(GetText());
}

TextEntry* TextEntry::Edited() {
    return Static<KeyboardFocus>().entry.Get();
}

void TextEntry::Type(std::string_view typed) {
    const bool replacing = std::exchange(allSelected, false);
    std::u32string text = replacing ? std::u32string() : characters;
    const size_t at = replacing ? 0 : caret;
    // Room is in UTF-16 units: with a limit of 5 and "abc" held, 2 remain, enough for one
    // character that needs a surrogate pair.
    int room = characterLimit - Utf16Length(EncodeUtf8(text));
    std::u32string accepted;
    for (const char32_t character : DecodeUtf8(typed)) {
        if (!Accepts(character)) continue;
        room -= U16_LENGTH(character);
        if (characterLimit > 0 && room < 0) break;
        accepted += character;
    }
    if (!accepted.empty()) return Change(text.insert(at, accepted), at + accepted.size());
    // Nothing was accepted, so the text stays and the mark turns back into a caret.
    if (replacing) ShowCaret();
}

void TextEntry::PressKey(std::string_view key) {
    if (key == "select all") {
        allSelected = !characters.empty();
        return ShowCaret();
    }
    // The key of a typed character comes before its text, and must leave the selection for it.
    if (allSelected && (key == "backspace" || key == "delete")) {
        allSelected = false;
        return Change({}, 0);
    }
    if (allSelected && (key == "left" || key == "right" || key == "home" || key == "end")) allSelected = false;
    // The caret is unsigned: 0 - 1 would wrap to a huge index, which MoveCaret would clamp to the
    // end. The right key relies on that clamp.
    if (key == "left" && caret > 0) MoveCaret(caret - 1);
    if (key == "right") MoveCaret(caret + 1);
    if (key == "home") MoveCaret(0);
    if (key == "end") MoveCaret(characters.size());
    if (key == "backspace" && caret > 0) Change(std::u32string(characters).erase(caret - 1, 1), caret - 1);
    if (key == "delete" && caret < characters.size()) Change(std::u32string(characters).erase(caret, 1), caret);

    const bool submitted = key == "return" || key == "keypad enter";
    if (submitted) onSubmit(GetText());
    if (submitted || key == "escape") EndEdit();
}

void TextEntry::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    allSelected = false;
    BeginEdit();
    if (!IsEditing() || !label) return;
    const float x = label->GetRect().ScreenToLocal(event.position).x;
    size_t index = 0;
    // Counts the characters whose middle is left of the touch, so touching the right half of one
    // puts the caret after it.
    for (const SetCharacter& character : label->SetIn(label->GetRect().Size()).characters) {
        if (character.Cell().Centre().x < x) ++index;
    }
    MoveCaret(index);
}

void TextEntry::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void TextEntry::OnDisable() {
    // The edit ends first, since the base works out the state anew and would otherwise find the
    // entry still Selected.
    EndEdit();
    Selectable::OnDisable();
}

void TextEntry::LateUpdate() {
    if (State() == ControlState::Disabled) EndEdit();
    // Counted from the last move, so the caret is lit for half a period after each one and does
    // not blink during quick typing.
    const bool blinkOn = std::fmod(Time::Now() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
    if (caretMark) caretMark->SetEnabled(allSelected || blinkOn);
}

bool TextEntry::Accepts(char32_t character) const {
    if (content == Content::Digits) return character >= '0' && character <= '9';
    return u_charType(static_cast<UChar32>(character)) != U_CONTROL_CHAR;
}

void TextEntry::Change(std::u32string value, size_t newCaret) {
    characters = std::move(value);
    // The label must hold the new text before the caret is placed, as its offset is measured
    // there.
    ShowText();
    MoveCaret(newCaret);
    onValueChanged(GetText());
}

void TextEntry::MoveCaret(size_t index) {
    caret = std::min(index, characters.size());
    caretMovedAt = Time::Now();
    ShowCaret();
}

void TextEntry::ShowText() {
    if (placeholder) placeholder->SetEnabled(characters.empty());
    if (!label) return;
    TextStyle& style = label->style;
    style.rich = style.wrap = style.ellipsis = false;
    style.minSize = 0;
    style.align = Align::Start;
    // One bullet for each code point keeps the label in step with the caret's index.
    label->SetText(content == Content::Password ? EncodeUtf8(std::u32string(characters.size(), kBullet)) : GetText());
}

void TextEntry::ShowCaret() {
    if (!label) return;
    float& slide = label->Object().localPosition.x;
    if (!IsEditing()) {
        slide = 0;
        if (const Ref<Graphic> mark = std::exchange(caretMark, {})) mark->Object().Destroy();
        return;
    }
    if (!caretMark) caretMark = AddRect(label->Object(), "Caret").Object().Add<Shape>();
    const float x = CaretOffset(caret);
    if (allSelected) {
        caretMark->colour = WithAlpha(label->colour, kSelectionAlpha);
        caretMark->GetRect().Place(Anchor::kLeft, {0, 0}, {CaretOffset(characters.size()), label->style.size});
    } else {
        caretMark->colour = label->colour;
        caretMark->GetRect().Place(Anchor::kLeft, {x, 0}, {kCaretWidth, label->style.size});
    }

    const float room = glm::max(label->GetRect().Size().x - kCaretWidth, 0.0f);
    const float furthest = glm::min(room - CaretOffset(characters.size()), 0.0f);
    // The inner clamp slides just enough to show the caret, and the outer one leaves no gap at
    // either end of a long text. With room 100, a width of 250 and the caret at the end, 0 becomes
    // -150; moving the caret back to 120 then gives -120.
    slide = glm::clamp(glm::clamp(slide, -x, room - x), furthest, 0.0f);
}

float TextEntry::CaretOffset(size_t index) const {
    const std::vector<SetCharacter>& set = label->SetIn(label->GetRect().Size()).characters;
    index = std::min(index, set.size());
    return index > 0 ? set[index - 1].Cell().max.x : 0;
}

}  // namespace vandoria
