/*
 * Places rectangles under anchors, stacks, grids and aspect fitters and compares their screen
 * areas with figures worked out by hand. Spans takes left, bottom, right and top, with y growing
 * upwards. Several tests change the tree or a setting and read the area again at once, so layout
 * has to be up to date whenever it is asked for.
 */
#include "platform/ui/UiTest.h"
#include "platform/ui/layout/AspectFitter.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/StackLayout.h"
#include "platform/ui/text/Text.h"

namespace vandoria {
namespace {

using LayoutTest = UiTest;

Rect& AddSized(SceneObject& parent, Vec2 size, Vec2 flexible = Vec2(0)) {
    Rect& rect = AddRect(parent, "");
    rect.sizeDelta = size;
    rect.flexible = flexible;
    return rect;
}

/// Each character is 10 wide, and each line 20 high.
Rect& AddWords(SceneObject& parent, std::string words) {
    return parent.AddChild("").Add<Text>(words, TextStyle{.size = 20, .wrap = true, .lineHeight = 1}).GetRect();
}

TEST_F(LayoutTest, EveryScreenHoldsTheDesignArea) {
    Rect& design = AddRect(canvas, "").Place(Anchor::kCentre, {0, 0}, kDesignSize);
    Rect& corner = AddRect(canvas, "").Place(Anchor::kTopRight, {-30, -30}, {150, 60});

    // The smaller ratio of screen to design sets the scale: 1024 / 1920 = 0.533 here, so the
    // design is 576 high with 96 left above and below. The corner's margin of 30 shrinks to 16,
    // but it hangs on the screen's edge and not on the design area's.
    ui.SetScreenSize({1024, 768});
    EXPECT_THAT(design.ScreenArea(), Spans(0, 96, 1024, 672));
    EXPECT_THAT(corner.ScreenArea(), Spans(928, 720, 1008, 752));
    ui.SetScreenSize({2400, 1080});
    EXPECT_THAT(design.ScreenArea(), Spans(240, 0, 2160, 1080));
    EXPECT_THAT(corner.ScreenArea(), Spans(2220, 990, 2370, 1050));
}

TEST_F(LayoutTest, ScaleAndRotationWorkAboutThePivotAndReparentingKeepsThePlace) {
    SceneObject& turned = AddAt(canvas, {500, 500}, {200, 100});
    turned.localScale = Vec3(2);
    turned.localRotation = Euler({0, 0, 90});
    Rect& child = AddRect(turned, "").Stretch({10, 20, 30, 40});
    // The pivot is the lower left corner, (500, 500). The insets are left, top, right and bottom,
    // so the child spans 10 to 170 by 40 to 80 in its parent. Doubled and turned left by 90
    // degrees, x becomes height (520 to 840) and y runs leftwards (420 to 340).
    EXPECT_THAT(child.ScreenArea(), Spans(340, 520, 420, 840));

    child.Reparent(AddAt(canvas, {100, 50}, {10, 10}));
    // The centre stays at (380, 680), while the size is again the plain 160 by 40, without the old
    // parent's scale and turn.
    EXPECT_THAT(child.ScreenArea(), Spans(300, 660, 460, 700));
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndClosesUpAtOnce) {
    SceneObject& row = AddAt(canvas, {0, 0}, {560, 100});
    row.Add<StackLayout>(kHorizontal, StackOptions{.padding = 10, .gap = 20});
    Rect& fixed = AddSized(row, {100, 40});
    Rect& single = AddSized(row, {0, 0}, {1, 0});
    Rect& triple = AddSized(row, {0, 0}, {3, 0});
    AddRect(row, "Badge").ignoreLayout = true;
    // Of 560, the padding takes 20, two gaps 40 and the fixed child 100. The spare 400 is shared 1
    // to 3, as 100 and 300. The badge gets neither a share nor a gap.
    EXPECT_THAT(fixed.ScreenArea(), Spans(10, 30, 110, 70));
    EXPECT_THAT(single.ScreenArea(), Spans(130, 10, 230, 90));
    EXPECT_THAT(triple.ScreenArea(), Spans(250, 10, 550, 90));

    // Hidden and destroyed children both give up their room and their gap, which leaves the whole
    // inner width to the third.
    fixed.Object().SetActive(false);
    single.Object().Destroy();
    EXPECT_THAT(triple.ScreenArea(), Spans(10, 10, 550, 90));
}

TEST_F(LayoutTest, AFittedColumnGrowsWithTextThatARowSqueezes) {
    SceneObject& column = AddAt(canvas, {0, 0}, {150, 0});
    RectOf(column).fitHeight = true;
    column.Add<StackLayout>(kVertical, StackOptions{.gap = 5, .align = Align::Stretch});
    SceneObject& row = column.AddChild("");
    row.Add<StackLayout>(kHorizontal);
    AddSized(row, {50, 30});
    Rect& words = AddWords(row, "aaaa bbbb cccc dddd eeee");
    Rect& last = AddWords(column, "end");

    // The fixed child leaves 100 for the words, ten characters a line, so they wrap to three
    // lines, 60 high. That height has to reach the row and then the column: 20 for the last text,
    // a gap of 5 and 60 make 85.
    EXPECT_THAT(words.ScreenArea(), Spans(50, 25, 150, 85));
    EXPECT_THAT(last.ScreenArea(), Spans(0, 0, 150, 20));
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    SceneObject& grid = AddAt(canvas, {0, 0}, {350, 0});
    RectOf(grid).fitHeight = true;
    grid.Add<GridLayout>(GridOptions{.cell = {100, 50}, .gap = {10, 10}});
    for (int i = 0; i < 4; ++i) AddRect(grid, "");
    // Three columns take 320 of 350 and a fourth would need 430. The spare 30 is split to both
    // sides, so the first column starts at 15. The fourth cell opens a second row, and the fitted
    // height becomes 110.
    EXPECT_THAT(RectOf(*grid.Children()[2]).ScreenArea(), Spans(235, 60, 335, 110));
    EXPECT_THAT(RectOf(*grid.Children()[3]).ScreenArea(), Spans(15, 0, 115, 50));
}

TEST_F(LayoutTest, AspectFittersFitOrCover) {
    AspectFitter& fitter = AddAt(canvas, {0, 0}, {100, 100}).AddChild("").Add<AspectFitter>();
    fitter.ratio = 2;
    // At a ratio of 2, fitting keeps the width and halves the height to 50. Covering keeps the
    // height and doubles the width to 200, which sticks out by 50 on each side.
    EXPECT_THAT(fitter.GetRect().ScreenArea(), Spans(0, 25, 100, 75));
    fitter.mode = AspectFitter::Mode::Cover;
    EXPECT_THAT(fitter.GetRect().ScreenArea(), Spans(-50, 0, 150, 100));
}

}  // namespace
}  // namespace vandoria
