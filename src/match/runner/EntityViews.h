#pragma once

#include <functional>

#include "match/runner/EntityView.h"

namespace vandoria {

/// Makes a view, as a child, for each entity of the match, from the stadium's templates.
class EntityViews : public Component {
public:
    /// Replaces the views of an earlier match.
    void Create(const sim::Frame& frame);
    void Follow(const lockstep::Runner<sim::Soccer>& runner);

    /// Each fills the view's object, which stands at the entity's place already. Any may be empty.
    std::function<void(EntityView&)> ball;
    std::function<void(EntityView&, sim::PlayerType)> footballer;
    std::function<void(EntityView&)> marker;

private:
    void Add(const std::string& name, const sim::Entity& entity, const std::function<void(EntityView&)>& build);

    std::vector<Ref<EntityView>> views;
};

}  // namespace vandoria
