#pragma once

#include "scenes/kit/Piece.h"
#include "shell/pages/Page.h"

namespace vandoria {

/// Makes a scene's "UIRoot" and returns the container for its pages.
Node AddPageContainer(SceneObject& scene);

/// The parts that stand in the same place on every page.
namespace PageParts {

void Prepare(const Piece<Page>& page);
Box Header(const Node& page, std::string title, Callback<> back);
Box Content(const Node& page, bool aboveActions);
Box Actions(const Node& page);

}  // namespace PageParts

/// Builds a page, which is hidden until the page manager shows it.
template <class T>
class PageBuilder : public Piece<T> {
public:
    PageBuilder(const Node& container, std::string name) : Piece<T>(container.Child(std::move(name)).With<T>()) {
        PageParts::Prepare(Piece<Page>(**this));
    }

    /// The row at the top left: the button "Back", which shows `backPage`, and the title. With no `backPage` there is
    /// no button. The top right is the currencies'.
    Box Header(std::string title, const std::string& backPage = {}) const {
        T* const page = &**this;
        if (backPage.empty()) return Header(std::move(title), Callback<>());
        return Header(std::move(title), Callback<>(page, [page, backPage] { page->ShowPage(backPage); }));
    }

    Box Header(std::string title, Callback<> back) const {
        return PageParts::Header(*this, std::move(title), std::move(back));
    }

    /// The room under the header, down to the margin or to the actions.
    Box Content() const { return PageParts::Content(*this, false); }
    Box ContentAboveActions() const { return PageParts::Content(*this, true); }
    /// The row at the bottom right, whose last button is the main action.
    Box Actions() const { return PageParts::Actions(*this); }
};

}  // namespace vandoria
