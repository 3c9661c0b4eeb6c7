/*
 * One widget moves its image's texture window a little at each update, and the other sets a list's
 * scroll position once, on its first frame.
 */
#include "shell/widgets/Scrollers.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"

namespace vandoria {

void UIRawImageScroll::Update() {
    Area& uv = Object().GetOrAdd<Image>().uv;
    // The texture repeats, so dropping whole turns changes nothing but keeps the numbers precise.
    uv = uv.Moved({0, animationSpeed * Time::Delta() - std::trunc(uv.min.y)});
}

void ScrollDropDown::OnFirstFrame() {
    ScrollView* const list = Object().Get<ScrollView>();
    const Dropdown* const dropdown = Object().GetInParents<Dropdown>();
    if (!list || !dropdown || dropdown->Options().empty()) return;

    // Option 0 gives 0 and so position 1; the last of four gives 3 / 4 and so 0.25, not 0.
    const float position = static_cast<float>(dropdown->Value()) / static_cast<float>(dropdown->Options().size());
    Log::Info("[value]{}", position);
    list->SetNormalizedPosition(1 - position);
}

}  // namespace vandoria
