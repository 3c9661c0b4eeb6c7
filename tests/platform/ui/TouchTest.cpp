/*
 * Sends pointer events through the whole UI and checks which button or list answers them. Buttons
 * made by the fixture append their names to one shared string, which ClicksAt reads and empties.
 * The first tests settle who gets a touch and when it counts as a click; the later ones cover
 * dragging, gliding, the ends of a list and lists within lists.
 */
#include "platform/ui/UiTest.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Shape.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"

namespace vandoria {
namespace {

using testing::ElementsAre;

class TouchTest : public UiTest {
protected:
    Button& AddButton(SceneObject& parent, Vec2 corner, const std::string& name) {
        Button& button = AddAt(parent, corner, {100, 100}, name).Add<Button>();
        // The name is captured by value, because the handler runs long after the argument is gone.
        button.onClick.Add(this, [this, name] { clicks += name; });
        return button;
    }

    std::string ClicksAt(Vec2 point) {
        Tap(point);
        // Emptying the record here lets each tap be judged alone; tests that read clicks directly
        // see everything since the last emptying.
        return std::exchange(clicks, {});
    }

    /// 400 square, over a content of 2000.
    ScrollView& AddList(SceneObject& parent, Axis direction) {
        ScrollView& view = AddAt(parent, {0, 0}, {400, 400}).Add<ScrollView>(direction);
        Rect& content = view.AddContent();
        content.fitWidth = content.fitHeight = false;
        // Only the scrolling direction gets the 2000; across it the content keeps the width or
        // height of the view.
        content.sizeDelta[direction] = 2000;
        return view;
    }

    std::string clicks;
};

TEST_F(TouchTest, TheForemostThingTakesTheTouch) {
    Canvas& popup = CreateObject("Popup").Add<Canvas>(5);
    AddButton(popup.Object(), {0, 0}, "popup");
    SceneObject& page = CreateObject("Page").Add<Canvas>(1).Object();
    // The Shape lies over the button as its child, yet a touch on it still counts for the button.
    AddButton(page, {0, 0}, "page").Object().AddChild("Face").Add<Shape>();
    EXPECT_EQ(ClicksAt({50, 50}), "popup");

    Group& group = popup.Object().Add<Group>();
    // A disabled group still stops the touch, so nothing is clicked. Only with blocksTouches off
    // does it fall through to the page beneath.
    group.SetInteractable(false);
    EXPECT_EQ(ClicksAt({50, 50}), "");
    group.blocksTouches = false;
    EXPECT_EQ(ClicksAt({50, 50}), "page");

    // The point (50, 50) is in the corner that the rounding cuts off, and a mask cuts touches as
    // well as pictures.
    page.Add<Mask>(kFullyRound);
    EXPECT_EQ(ClicksAt({50, 50}), "");
}

TEST_F(TouchTest, AClickNeedsItsReleaseOnTheSameLivingButton) {
    Button& button = AddButton(canvas, {0, 0}, "a");
    AddButton(canvas, {100, 0}, "b");
    // The button pressed first keeps the pointer while it is over the other one, and the release
    // there clicks neither.
    Drag({50, 50}, {150, 50});
    EXPECT_EQ(button.State(), ControlState::Pressed);
    Point(Kind::PointerUp, {150, 50});
    EXPECT_EQ(button.State(), ControlState::Normal);

    Point(Kind::PointerDown, {50, 50});
    // Losing the focus drops the press, so the release that follows belongs to nothing.
    ui.Handle({Kind::FocusLost});
    Point(Kind::PointerUp, {50, 50});

    Point(Kind::PointerDown, {50, 50});
    button.Object().Destroy();
    RunFrames(1);
    Point(Kind::PointerUp, {50, 50});
    EXPECT_EQ(clicks, "");
}

TEST_F(TouchTest, ListsOnlyWhatShowsAndWhatATapReaches) {
    // At half size a unit is half a pixel: the button of 100 units covers 50 pixels.
    ui.SetScreenSize(kDesignSize / 2.0f);
    AddButton(canvas, {0, 0}, "half").Object().Add<Text>("<b>Go</b>");
    // This covers the left 60 of the button's 100 units, its middle included, so the tap point has
    // to be found in the strip that is left.
    AddAt(canvas, {0, 0}, {60, 100}).Add<Shape>();
    AddButton(canvas, {200, 0}, "locked").SetInteractable(false);
    AddButton(canvas, {400, 0}, "covered");
    AddAt(canvas, {400, 0}, {100, 100}).Add<Shape>();
    AddButton(canvas, {-200, 0}, "outside").Object().Add<Text>("Outside");
    AddAt(canvas, {0, 0}, {100, 100}).Add<Text>("Faded").Object().Add<Group>().alpha = 0;

    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Go"));
    const std::vector<TappableControl> controls = ui.TappableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].label, "Go");
    // Areas are given with Y down: the bottom 50 pixels of a 540 high screen are 490 to 540. The
    // tap below turns Y round again.
    EXPECT_THAT(controls[0].area, Spans(0, 490, 50, 540));
    EXPECT_EQ(ClicksAt({controls[0].tapPoint.x, 540 - controls[0].tapPoint.y}), "half");
}

TEST_F(TouchTest, ADragScrollsInPlaceOfClickingAndGlidesOn) {
    ScrollView& view = AddList(canvas, kVertical);
    // The list starts at its top, with its content reaching from -1600 to 400 on the screen, so a
    // row at 1600 shows at the very bottom.
    AddButton(view.content->Object(), {0, 1600}, "row");
    // Five pixels are too few to count as a drag, so the row is still clicked.
    Drag({50, 20}, {50, 25});
    Point(Kind::PointerUp, {50, 25});
    EXPECT_EQ(std::exchange(clicks, {}), "row");

    Drag({50, 20}, {50, 220});
    EXPECT_FLOAT_EQ(view.content->anchoredPosition.y, 200);
    Point(Kind::PointerUp, {50, 220});
    RunFor(4);
    EXPECT_EQ(clicks, "");
    EXPECT_GT(view.content->anchoredPosition.y, 500);
}

TEST_F(TouchTest, AListStaysWithinItsEnds) {
    ScrollView& view = AddList(canvas, kVertical);
    Drag({50, 350}, {50, 50});
    // Pulled 300 past its top, the content follows only part of the way, and springs back once
    // released.
    EXPECT_THAT(view.content->anchoredPosition.y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Point(Kind::PointerUp, {50, 50});
    RunFor(2);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 1);

    Point(Kind::Wheel, {50, 50}, -100);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0);
    view.SetNormalizedPosition(0.25f);
    // Of the 2000, 1600 lie outside the view. Position 0 shows the bottom, so 0.25 puts the lower
    // edge 400 below the screen.
    EXPECT_THAT(view.content->ScreenArea(), Spans(0, -400, 400, 1600));
    // Content shorter than the view sits at the top of it.
    view.content->sizeDelta.y = 100;
    EXPECT_THAT(view.content->ScreenArea(), Spans(0, 300, 400, 400));
}

TEST_F(TouchTest, NestedListsTakeTheDragOfTheirOwnDirection) {
    ScrollView& outer = AddList(canvas, kVertical);
    ScrollView& inner = AddList(outer.content->Object(), kHorizontal);
    // The inner list fills the outer content, so both drags start on it and the direction alone
    // decides which list moves.
    inner.GetRect().Stretch();
    Drag({300, 100}, {100, 110});
    Point(Kind::PointerUp, {100, 110});
    Drag({300, 100}, {290, 300});
    EXPECT_NEAR(inner.content->anchoredPosition.x, -200, 0.01f) << "the second touch stops its glide";
    EXPECT_NEAR(outer.content->anchoredPosition.y, 200, 0.01f);
}

}  // namespace
}  // namespace vandoria
