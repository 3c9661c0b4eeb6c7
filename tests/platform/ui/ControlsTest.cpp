/*
 * Drives the controls with simulated taps, drags, typed text and keys, and checks their values and
 * the events they send. Record turns each event into "name=value " in one shared string, so a
 * single comparison covers the order, the values and the absence of extra events. Controls are
 * placed in screen coordinates with y growing upwards, which lets expected values be worked out
 * from the tap positions.
 */
#include <fmt/core.h>

#include "platform/ui/UiTest.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/Joystick.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TextEntry.h"
#include "platform/ui/controls/Toggle.h"

namespace vandoria {
namespace {

class ControlsTest : public UiTest {
protected:
    template <class T>
    void Record(Event<T>& event, std::string name) {
        event.Add(this, [this, name](T value) { events += fmt::format("{}={} ", name, value); });
    }

    // Empties the record as well, so each check sees only what happened since the last one.
    std::string TakeEvents() { return std::exchange(events, {}); }

    TextEntry& AddEntry() {
        TextEntry& entry = AddAt(canvas, {0, 0}, {200, 50}).Add<TextEntry>();
        entry.label = entry.Object().AddChild("").Add<Text>("", TextStyle{.size = 20});
        return entry;
    }

    // The result says whether anything took the text; with no entry being edited it is false.
    bool Type(std::string text) { return ui.Handle({.kind = Kind::Text, .text = std::move(text)}); }
    void Key(std::string name) { ui.Handle({.kind = Kind::KeyDown, .text = std::move(name)}); }

    std::string events;
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    ToggleGroup& group = canvas.Add<ToggleGroup>();
    for (const int i : {0, 1}) {
        Toggle& toggle = AddAt(canvas, {100 * i, 0}, {100, 100}).Add<Toggle>();
        toggle.SetGroup(&group);
        Record(toggle.onValueChanged, std::to_string(i));
    }
    // The second tap turns the first toggle off before the second goes on. The third hits a toggle
    // that is already on, and the group keeps it on without an event.
    for (const int x : {50, 150, 150}) Tap({x, 50});
    EXPECT_EQ(TakeEvents(), "0=true 0=false 1=true ");
    group.allowSwitchOff = true;
    Tap({150, 50});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRangeAndABarLetsTouchesThrough) {
    Slider& slider = AddAt(canvas, {100, 0}, {200, 40}).Add<Slider>();
    AddRect(canvas, "Bar").Object().Add<Slider>(Slider::Use::Display);
    slider.fill = AddRect(slider.Object(), "");
    slider.wholeNumbers = true;
    slider.SetRange(10, 14);
    // Recorded only from here on, so a change made by SetRange is not in the list.
    Record(slider.onValueChanged, "v");

    // x = 160 is 0.3 along the slider, or 11.2 in the range 10 to 14, rounded to 11. The fill
    // shows the rounded value: a quarter of 200 wide, up to x = 150.
    Tap({160, 20});
    EXPECT_THAT(slider.fill->ScreenArea(), Spans(100, 0, 150, 40));
    Drag({160, 20}, {2000, 500});
    // Lowering the maximum below the current 14 pulls the value down to 12 and sends an event,
    // just as a touch would.
    slider.SetMax(12);
    EXPECT_EQ(TakeEvents(), "v=11 v=14 v=12 ");
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAboveAllAndClosesOnAChoiceOrATouchElsewhere) {
    Dropdown& dropdown = AddAt(canvas, {0, 0}, {300, 80}).Add<Dropdown>();
    // Covers the space above the dropdown and is added after it, so the list has to lie over later
    // siblings to get the tap at y = 130.
    AddAt(canvas, {0, 80}, {1000, 1000}).Add<Shape>();
    dropdown.SetOptions({"one", "two", "three"});
    Record(dropdown.onValueChanged, "v");

    Tap({50, 40});
    // A touch elsewhere closes the list without choosing, so it leaves no event. The later tap
    // just above the box picks the last option, index 2.
    Tap({900, 900});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap({50, 40});
    Tap({50, 130});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(TakeEvents(), "v=2 ");

    // Index 2 no longer exists in the shorter list, so the choice has to fall back to a valid one.
    dropdown.SetOptions({"only"});
    EXPECT_EQ(dropdown.ChosenText(), "only");
}

TEST_F(ControlsTest, AnEntryEditsWholeCharactersAtItsCaret) {
    TextEntry& entry = AddEntry();
    entry.characterLimit = 6;
    Record(entry.onValueChanged, "v");
    Record(entry.onEndEdit, "end");
    EXPECT_FALSE(Type("x"));

    entry.SetText("añb");
    // Characters are 10 wide, so x = 18 is nearest to the caret place at 20, behind the "ñ".
    // Backspace must then remove both of its UTF-8 bytes.
    Tap({18, 25});
    Key("backspace");
    // The line break is dropped. An emoji counts as two towards the limit of 6: "a", "b", the
    // first emoji and "<" make 5, the second emoji would make 7, and the "c" behind it is dropped
    // too, though it alone would fit.
    Type("😀\n<😀c");
    Key("home");
    // At the start of the text there is nothing to remove, so this backspace sends no event.
    Key("backspace");
    Key("delete");
    Tap({900, 900});
    EXPECT_EQ(TakeEvents(), "v=añb v=ab v=a😀<b v=😀<b end=😀<b ");
}

TEST_F(ControlsTest, ASelectedTextGivesWayToWhatIsTypedOrDeletedButNotToACaretMove) {
    TextEntry& entry = AddEntry();
    entry.characterLimit = 6;
    entry.BeginEdit();
    Record(entry.onValueChanged, "v");
    // A step that starts with "+" is typed; any other is a key.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"select all", "a", "+A", "d", "+d"}, "v=A v=Ad "},
        {{"select all", "backspace"}, "v= "},
        {{"select all", "left", "+x"}, "v=guesxt "},
        {{"select all", "+1234567"}, "v=123456 "},
    };
    for (const auto& [steps, changes] : cases) {
        // Sets the text silently, so the record holds just what the steps cause.
        entry.SetTextWithoutNotify("guest");
        for (const std::string& step : steps) step.starts_with('+') ? void(Type(step.substr(1))) : Key(step);
        EXPECT_EQ(TakeEvents(), changes);
    }
}

TEST_F(ControlsTest, APasswordNeverShowsAndAHiddenEntryGivesUpTheKeyboard) {
    TextEntry& entry = AddEntry();
    entry.SetContent(TextEntry::Content::Password);
    entry.BeginEdit();
    Type("pä5");
    // One dot for each character, not each byte: "ä" takes two bytes in UTF-8.
    EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("•••"));
    EXPECT_EQ(entry.GetText(), "pä5");

    canvas.SetActive(false);
    EXPECT_EQ(TextEntry::Edited(), nullptr);
}

TEST_F(ControlsTest, TheStickComesToTheTouchAndLetsGoWhenHidden) {
    Joystick& stick = AddAt(canvas, {0, 0}, {900, 900}).Add<Joystick>();
    stick.base = RectOf(AddAt(stick.Object(), {0, 0}, {200, 200}));
    Drag({500, 500}, {505, 500});
    // The base is 200 wide, so its radius is 100 and a move by 5 gives 0.05. Measured from the
    // touch and not from the old centre of the base, it shows that the stick has come to the
    // finger.
    EXPECT_NEAR(stick.Horizontal(), 0.05f, 1e-4f);
    // The pointer is still down. The offset (-300, 400) is 500 long, so it is cut to length 1 and
    // keeps its direction: (-0.6, 0.8).
    Point(Kind::PointerMove, {200, 900});
    EXPECT_NEAR(stick.Horizontal(), -0.6f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.8f, 1e-4f);
    stick.snapX = true;
    EXPECT_EQ(stick.Horizontal(), -1);

    canvas.SetActive(false);
    canvas.SetActive(true);
    // This move has no press since the stick was hidden, so it must not steer; the base is back in
    // its first place.
    Point(Kind::PointerMove, {100, 900});
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_THAT(stick.base->ScreenArea(), Spans(0, 0, 200, 200));
}

}  // namespace
}  // namespace vandoria
