#pragma once

#include "platform/ui/controls/Selectable.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

/// One line that the player types into, from a touch on it until return, escape or a touch elsewhere.
class TextEntry : public Selectable {
public:
    enum class Content { Any, Digits, Password };

    /// Shows the text, literally and from the left. It slides to keep the caret in view, so give its parent a mask.
    Ref<Text> label;
    /// Shown while the text is empty; optional.
    Ref<Graphic> placeholder;
    /// For what the player enters, in UTF-16 units; zero is none.
    int characterLimit = 0;

    /// Also for a change from code.
    Event<const std::string&> onValueChanged;
    /// Return was pressed. The end of the edit follows.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

    std::string GetText() const;
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    void SetContent(Content value);

    void BeginEdit();
    void EndEdit();
    bool IsEditing() const { return Edited() == this; }
    /// The one that has the keyboard.
    static TextEntry* Edited();

    /// Inserts at the caret what it accepts of `typed`, or puts it in place of the whole text once "select all" has
    /// been pressed.
    void Type(std::string_view typed);
    /// A key's name, as `InputEvent` gives it, or "select all".
    void PressKey(std::string_view key);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool IsSelected() const override { return IsEditing(); }

private:
    bool Accepts(char32_t character) const;
    void Change(std::u32string value, size_t newCaret);
    void MoveCaret(size_t index);
    void ShowText();
    void ShowCaret();
    float CaretOffset(size_t index) const;

    std::u32string characters;
    Content content = Content::Any;
    size_t caret = 0;
    /// The whole text is marked, and what is typed next replaces it.
    bool allSelected = false;
    double caretMovedAt = 0;
    Ref<Graphic> caretMark;
};

}  // namespace vandoria
