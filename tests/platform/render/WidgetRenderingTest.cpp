/*
 * Draws shapes, images and text on a canvas and checks the frame by single pixels, by counts of a
 * colour, by the number of draw calls or against an earlier frame. The fixture places widgets in
 * pixels from the top left and converts them to the canvas's design units, while style sizes are
 * given in design units directly. The last tests use the font loader alone, without a canvas.
 */
#include <cstdlib>

#include "platform/base/Files.h"
#include "platform/render/widgets/Fonts.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Shape.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "support/LogCapture.h"
#include "support/RenderTest.h"
#include "support/TemporaryFolder.h"

namespace vandoria {
namespace {

class WidgetRenderingTest : public RenderTest {
protected:
    static constexpr float kUnitsPerPixel = kDesignSize.x / kWidth;

    /// In pixels from the top left corner.
    SceneObject& AddAt(Vec2 corner, Vec2 size) {
        // Canvas y points up, so a distance down from the top becomes negative.
        const Vec2 position = Vec2(corner.x, -corner.y) * kUnitsPerPixel;
        return AddRect(canvas, "").Place(Anchor::kTopLeft, position, size * kUnitsPerPixel).Object();
    }

    // Counts exact matches only, so smoothed edge pixels belong to no colour.
    int Count(uint32_t colour) const {
        int count = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) count += Pixel(i % kWidth, i / kWidth) == colour;
        return count;
    }

    SceneObject& canvas = CreateObject("Canvas").Add<Canvas>().Object();
};

TEST_F(WidgetRenderingTest, ShapesHaveCrispEdgesAndObeyGroupsAndMasks) {
    AddAt({10, 10}, {40, 40})
        .Add<Shape>(ShapeStyle{.radius = 120,
                               .fill = Rgb(0xFF0000),
                               .border = 24,
                               .borderColour = Rgb(0x00FF00),
                               .lip = 48,
                               .lipColour = Rgb(0x0000FF)});
    SceneObject& avatar = AddAt({100, 10}, {40, 40});
    avatar.Add<Mask>(kFullyRound);
    avatar.Add<Group>().alpha = 0.2f;
    AddRect(avatar, "").Stretch(-500).Object().Add<Shape>();
    Draw();

    // The samples fit 12 units to a pixel. The border of 24 fills columns 10 and 11, and the lip
    // of 48 fills rows 46 to 49, below the body's own border. White at a group alpha of 0.2 over
    // black is 255 * 0.2 = 51, or 0x33. The point (102, 12) lies about 25 pixels from the avatar's
    // centre, outside the mask's radius of 20.
    const std::tuple<int, int, uint32_t> expected[] = {
        {9, 30, 0},         {10, 30, 0x00FF00}, {12, 30, 0xFF0000},  {10, 10, 0},  {30, 45, 0x00FF00},
        {30, 49, 0x0000FF}, {30, 50, 0},        {120, 30, 0x333333}, {102, 12, 0}, {145, 30, 0},
    };
    for (const auto& [x, y, colour] : expected) EXPECT_EQ(Pixel(x, y), colour) << x << ',' << y;
}

TEST_F(WidgetRenderingTest, ImagesAreUprightAndFillClockwise) {
    const auto redOverGreen =
        std::make_shared<Texture>(Texture{.width = 1, .height = 2, .pixels = {255, 0, 0, 255, 0, 255, 0, 255}});
    Image& image = AddAt({0, 0}, {80, 80}).Add<Image>(redOverGreen);
    image.fill = Image::Fill::Radial;
    // Three quarters clockwise from the top leave just the top left quarter empty, where the last
    // sample lies.
    image.fillAmount = 0.75f;
    Draw();
    EXPECT_EQ(Pixel(70, 5), 0xFF0000u);
    EXPECT_EQ(Pixel(5, 75), 0x00FF00u);
    EXPECT_EQ(Pixel(5, 5), 0u);
}

TEST_F(WidgetRenderingTest, TextShapesAndSmallArtShareOneCall) {
    AddAt({0, 0}, {160, 90}).Add<Shape>(ShapeStyle{.radius = 60, .fill = Rgb(0x0000FF), .shadow = 40});
    AddAt({0, 0}, {20, 20}).Add<Image>(Art("currency/coin"));
    const TextStyle style{.face = Face::Headline, .size = 480, .outline = 36, .outlineColour = Rgb(0xFF0000)};
    AddAt({0, 20}, {160, 70}).Add<Text>("GO", style).colour = Rgb(0x00FF00);
    Draw();
    EXPECT_GT(Count(0x00FF00), 200);
    EXPECT_GT(Count(0xFF0000), 200);
    EXPECT_EQ(renderer.Statistics().drawCalls, 1);
}

TEST_F(WidgetRenderingTest, AFullAtlasStartsAfreshWithoutAWrongFrame) {
    AddAt({0, 0}, {160, 90}).Add<Text>("Same", TextStyle{.size = 480});
    Draw();
    const std::vector<uint8_t> first = frame.pixels;

    Text& giant = AddAt({0, 0}, {160, 90}).Add<Text>("W", TextStyle{.ellipsis = false});
    // The giant letter goes beneath "Same" and is black on black, so it fills the atlas without
    // changing the picture. Each frame must therefore equal the first.
    giant.Object().SetSiblingIndex(0);
    giant.colour = Rgb(0);
    // Every step is a new size, so the letter has to be rasterised again and takes fresh room in
    // the atlas.
    for (int pixels = 1000; pixels < 1012; ++pixels) {
        giant.style.size = static_cast<float>(pixels) * kUnitsPerPixel;
        Draw();
        ASSERT_TRUE(frame.pixels == first) << pixels;
    }
}

TEST(FontsTest, KernsAndFallsBackForOtherScripts) {
    render::Fonts fonts;
    EXPECT_LT(fonts.Kerning(Face::Headline, 'A', 'V'), 0);
    const auto drawn = [&](char32_t character) { return fonts.Rasterise(Face::Headline, {character, 40}).values; };
    // Characters without a glyph would tend to share one placeholder, so two different results
    // show that real glyphs were found.
    EXPECT_NE(drawn(U'Ж'), drawn(U'Я'));
    EXPECT_NE(drawn(0xF013), drawn(0xF091));
}

TEST(FontsTest, MissingFontsAreNamedAndHarmless) {
    const TemporaryFolder folder;
    const std::string settings = folder / "fonts.conf";
    WriteFileAtomically(settings, "<fontconfig><cachedir>" + folder.Path() + "</cachedir></fontconfig>");
    const LogCapture log;
    // Fontconfig reads this variable when it loads its settings, so it must be set before Fonts is
    // built. It holds for the whole process and is cleared straight afterwards, so that later
    // tests find their fonts. The settings name no font folder.
    setenv("FONTCONFIG_FILE", settings.c_str(), true);
    render::Fonts fonts;
    unsetenv("FONTCONFIG_FILE");

    EXPECT_TRUE(log.Has("install the package fonts-league-spartan"));
    EXPECT_TRUE(fonts.Rasterise(Face::Body, {'A', 40}).values.empty());
}

}  // namespace
}  // namespace vandoria
