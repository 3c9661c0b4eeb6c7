#pragma once

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/graphics/Shape.h"
#include "platform/ui/text/Text.h"

namespace vandoria {

struct DropdownStyle {
    ShapeStyle panel{.radius = 16, .fill = {0.1f, 0.1f, 0.1f, 1}};
    /// Behind the chosen option.
    ShapeStyle chosen{.radius = 12, .fill = {1, 1, 1, 0.25f}};
    TextStyle text;
    float rowHeight = 80;
    float maxHeight = 464;
    float padding = 8;
};

/// One of several options, chosen from a list that opens above everything else. Each row is named after its option.
class Dropdown : public Selectable {
public:
    /// Shows the chosen option.
    Ref<Text> caption;
    DropdownStyle style;
    /// Also for a change from code.
    Event<int> onValueChanged;
    /// The list is made anew each time, below this object.
    Event<ScrollView&> onOpened;

    const std::vector<std::string>& Options() const { return options; }
    /// The index is kept as far as the new list allows, and no event is raised.
    void SetOptions(std::vector<std::string> value);

    int Value() const { return chosen; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string ChosenText() const;

    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(popup); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Choose(int index);
    SceneObject& AddPanel(SceneObject& list);
    void AddRow(SceneObject& list, int index);

    std::vector<std::string> options;
    int chosen = 0;
    Ref<SceneObject> popup;
};

}  // namespace vandoria
