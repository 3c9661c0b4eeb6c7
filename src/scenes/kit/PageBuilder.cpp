/*
 * Makes a scene's UI root and the parts that pages have in common: header at the top left, actions
 * at the bottom right, content between. PageBuilder's functions forward here, so a measure changed
 * here moves on every page built with it.
 */
#include "scenes/kit/Kit.h"
#include "scenes/sounds/Sounds.h"
#include "shell/pages/PagesManager.h"

namespace vandoria {

using namespace Theme;

Node AddPageContainer(SceneObject& scene) {
    const Box root = Node(scene).Screen(kUIRootTag);
    root.Object().tag = kUIRootTag;
    return root.Child("Pages").And<PageContainer>();
}

void PageParts::Prepare(const Piece<Page>& page) {
    page.Hidden()->eventToPlayOnShow = Sounds::kPageSwish;
}

Box PageParts::Header(const Node& page, std::string title, Callback<> back) {
    constexpr float kWidth = 920;
    const Box header = page.Row({.gap = 32}).Named("Header").Size(kWidth, kButtonHeight);
    header.At(Anchor::kTopLeft, {kMargin, -32});
    if (back) {
        const Piece<ButtonExt> button = header.IconButton("Back", Icons::kBack);
        button->onPressedEvent = Sounds::kButtonBack;
        button->onClick.Add(std::move(back));
    }
    header.Headline(std::move(title), 68).Named("Title").Aligned(Align::Start);
    return header;
}

Box PageParts::Content(const Node& page, bool aboveActions) {
    // The actions stand kMargin above the edge and a button is kButtonHeight tall, so 40 is the
    // gap above them. A primary button is 16 taller, which leaves 24.
    const float bottom = aboveActions ? kMargin + kButtonHeight + 40 : kMargin;
    return page.Child("Content").Fill({kMargin, kHeaderHeight, kMargin, bottom}).And<Entrance>(Entrance::Kind::Rise);
}

Box PageParts::Actions(const Node& page) {
    return page.Row({.gap = 24, .align = Align::End}).Named("Actions").At(Anchor::kBottomRight, {-kMargin, kMargin});
}

}  // namespace vandoria
