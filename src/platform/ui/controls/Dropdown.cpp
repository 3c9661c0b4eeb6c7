/*
 * Builds a popup list when opened and applies the row that is clicked. The popup holds a
 * screen-wide closing button, a panel and one row per option; a row closes the list and then goes
 * through SetValue. Choose is where the index is kept in range and the caption follows it.
 */
#include "platform/ui/controls/Dropdown.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/StackLayout.h"
#include "platform/ui/text/RichText.h"

namespace vandoria {
namespace {

constexpr int kListSortOrder = 30000;
/// Further than any screen reaches from the control, in units.
constexpr float kBlockerReach = 10000;
constexpr float kTextMargin = 24;
constexpr StateColours kRowColours{.normal = {1, 1, 1, 0}, .highlighted = {1, 1, 1, 0.4f}, .pressed = kWhite};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> value) {
    // The rows of an open list carry indices into the old options, so it goes first.
    Close();
    options = std::move(value);
    Choose(chosen);
}

void Dropdown::SetValue(int index) {
    const int old = chosen;
    Choose(index);
    // Compares the index after clamping: with three options and the last one chosen, asking for 9
    // raises nothing.
    if (chosen != old) onValueChanged(chosen);
}

std::string Dropdown::ChosenText() const {
    return options.empty() ? "" : options[chosen];
}

void Dropdown::Open() {
    if (popup || options.empty()) return;
    Ref<ScrollView> view;
    popup = Instantiate("List", &Object(), [&](SceneObject& object) {
        object.Add<Rect>().ignoreLayout = true;
        object.Add<Canvas>(kListSortOrder);
        // Added before the panel, so it lies behind it and takes the clicks that miss the list.
        // The negative margin stretches it outwards.
        AddRect(object, "CloseList").Stretch(-kBlockerReach).Object().Add<Button>().onClick.Add(this, &Dropdown::Close);

        view = AddRect(AddPanel(object), "Rows").Stretch(style.padding).Object().Add<ScrollView>();
        SceneObject& rows = view->AddContent().Object();
        rows.Add<StackLayout>(kVertical, StackOptions{.align = Align::Stretch});
        for (int i = 0; i < std::ssize(options); ++i) AddRow(rows, i);
    });
    onOpened(*view);
}

void Dropdown::Close() {
    // The reference is emptied before the object is destroyed, so a Close during that finds
    // nothing to do.
    if (const Ref<SceneObject> open = std::exchange(popup, {})) open->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) Open();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (!options.empty()) Choose(chosen);
}

void Dropdown::OnDisable() {
    Close();
    Selectable::OnDisable();
}

void Dropdown::Choose(int index) {
    // With three options 7 becomes 2. With none the result is 0, which is no valid index, so
    // ChosenText checks for that.
    chosen = glm::max(0, glm::min(index, static_cast<int>(options.size()) - 1));
    // A rich caption would take tags in an option for markup, so they are escaped.
    if (caption) caption->SetText(caption->style.rich ? EscapeTags(ChosenText()) : ChosenText());
}

// It opens below the control, unless it would be cut off there and has more room above.
SceneObject& Dropdown::AddPanel(SceneObject& list) {
    const Affine toLocal = GetRect().LocalToScreen().Inverse();
    // The control's bottom is at 0 here, so a screen bottom at -300 with a padding of 8 leaves 300
    // - 16 = 284.
    const float roomBelow = -toLocal(Vec2(0)).y - 2 * style.padding;
    const float roomAbove = toLocal(Static<CanvasScreen>().size).y - GetRect().Size().y - 2 * style.padding;
    // Three rows of 80 want 256 with the padding; ten would want 816 and are held to 464.
    const float wanted =
        glm::min(style.maxHeight, style.rowHeight * static_cast<float>(options.size()) + 2 * style.padding);
    const bool upwards = roomBelow < wanted && roomAbove > roomBelow;

    Rect& panel = AddRect(list, "Panel");
    // Anchor and pivot take opposite ends, so the panel grows away from the control.
    panel.anchorMin.y = panel.anchorMax.y = upwards ? 1 : 0;
    panel.pivot.y = upwards ? 0 : 1;
    panel.anchoredPosition.y = upwards ? style.padding : -style.padding;
    panel.sizeDelta.y = glm::min(wanted, upwards ? roomAbove : roomBelow);
    panel.Object().Add<Shape>(style.panel);
    return panel.Object();
}

void Dropdown::AddRow(SceneObject& list, int index) {
    SceneObject& row = list.AddChild(options[index]);
    row.Add<Rect>().sizeDelta.y = style.rowHeight;
    Shape& back = row.Add<Shape>(style.chosen);
    AddRect(row, "Label").Stretch({kTextMargin, 0}).Object().Add<Text>(options[index], style.text).style.rich = false;

    Button& button = row.Add<Button>();
    // The chosen row keeps its own look; the others stay clear until highlighted.
    if (index != chosen) button.targetGraphic = back;
    button.colours = kRowColours;
    button.onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

}  // namespace vandoria
