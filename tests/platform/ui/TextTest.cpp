/*
 * Checks how marked-up text is parsed, set into a given room and searched for links. The parsing
 * tests look at plain text and at styled characters. The wrapping table goes through Lines, which
 * turns a typesetting back into one string. The link test needs a canvas, since it works with
 * screen points.
 */
#include "platform/base/Strings.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/text/Paragraph.h"
#include "platform/ui/text/Text.h"

namespace vandoria {
namespace {

using TextTest = UiTest;

/// With "|" between the lines.
std::string Lines(const Typesetting& setting) {
    std::u32string shown;
    for (size_t i = 0; i < setting.characters.size(); ++i) {
        // A line is told by a change of pen height, so a newline character counts for its place
        // though it is not shown: "one\n\ntwo" reads as "one||two".
        if (i > 0 && setting.characters[i].pen.y != setting.characters[i - 1].pen.y) shown += '|';
        if (setting.characters[i].code != '\n') shown += setting.characters[i].code;
    }
    return EncodeUtf8(shown);
}

TEST_F(TextTest, TagsAreReadAndAnythingElseStands) {
    // A stray closing tag vanishes, while unknown tags and bad values such as a three-digit-short
    // colour or a negative size stay as typed. Text from EscapeTags comes back whole, even inside
    // a real tag.
    const std::pair<std::string, std::string> cases[] = {
        {"Has <color=#FAC20E>3</color> <b>new</b>", "Has 3 new"},
        {"a<br>b</i>", "a\nb"},
        {"1 < 2 <3 <tag> <b", "1 < 2 <3 <tag> <b"},
        {"<color=#12>x<size=-1>y<size=>", "<color=#12>x<size=-1>y<size=>"},
        {"<b>" + EscapeTags("<size=900><<i>x<") + "</b>", "<size=900><<i>x<"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(Text(source).PlainText(), plain);
    EXPECT_EQ(Text("<b><<", {.rich = false}).PlainText(), "<b><<");
}

TEST_F(TextTest, SpansNest) {
    // Closing the inner colour brings back green for the é but leaves the half size on; after the
    // last tag the d has no colour at all. The alpha 80 is hexadecimal, hence 128 / 255.
    const RichText text =
        ParseRichText("<color=green>a<size=50%><color=#FF000080><b>b</b></color>é</size></color>d", {.capitals = true});
    const std::vector<StyledCharacter>& characters = text.characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].colour, Rgb(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(characters[1].face, Face::BodyBold);
    EXPECT_EQ(characters[2].colour, Rgb(0x00FF00));
    EXPECT_EQ(characters[2].scale, 0.5f);
    EXPECT_EQ(characters[2].code, U'É');
    EXPECT_FALSE(characters[3].colour);
}

TEST_F(TextTest, WrapsThenShrinksThenCuts) {
    // The floor for shrinking is minSize / 20, and 0 forbids it. So "unbreakable" is split in
    // mid-word at full size, but with a floor of 0.5 it shrinks to 0.54 and stays whole. Only what
    // overflows at the floor is cut with an ellipsis. A single line stays even in a room lower
    // than itself.
    const struct {
        const char* text;
        Vec2 room;
        bool wrap;
        float minSize;
        const char* lines;
        float scale;
    } cases[] = {
        {"one two three", {70, 100}, true, 0, "one two |three", 1},
        {"one\n\ntwo", {70, 100}, false, 0, "one||two", 1},
        {"unbreakable", {60, 100}, true, 0, "unbrea|kable", 1},
        {"unbreakable", {60, 100}, true, 10, "unbreakable", 0.54f},
        {"one two three four", {70, 24}, true, 0, "one tw…", 1},
        {"a very long name", {40, 24}, false, 10, "a very…", 0.5f},
        {"low", {70, 5}, false, 0, "low", 1},
        {"none", {0, 0}, true, 10, "…", 0.5f},
    };
    for (const auto& c : cases) {
        const Text text(c.text, {.size = 20, .minSize = c.minSize, .wrap = c.wrap});
        EXPECT_EQ(Lines(text.SetIn(c.room)), c.lines);
        EXPECT_NEAR(text.SetIn(c.room).scale, c.scale, 0.01f) << c.text;
    }
}

TEST_F(TextTest, FindsTheLinkUnderAPointAfterAChangeOfStyle) {
    Text& text = AddAt(canvas, {100, 100}, {200, 20}).Add<Text>("See <link=\"https://a.test/?b=c\">terms</link>.");
    text.style = {.size = 20, .align = Align::Start};
    EXPECT_EQ(text.LinkAt({145, 110}), "https://a.test/?b=c");
    // Only the field is set, with no call to lay the text out again. The box runs from 100 to 300,
    // so the link moves from near its left edge to near its right.
    text.style.align = Align::End;
    EXPECT_EQ(text.LinkAt({145, 110}), std::nullopt);
    EXPECT_TRUE(text.LinkAt({245, 110}));
}

}  // namespace
}  // namespace vandoria
