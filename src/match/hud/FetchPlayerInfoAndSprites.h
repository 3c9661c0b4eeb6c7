#pragma once

#include "platform/engine/scene/Component.h"
#include "simulation/records/Types.h"

namespace vandoria {

class Image;
class Text;

/// Shows the card of one role of one side.
class FetchPlayerInfoAndSprites : public Component {
public:
    FetchPlayerInfoAndSprites(bool local, sim::PlayerType ptype) : local(local), ptype(ptype) {}

    Ref<Text> nameval;
    Ref<Image> renderImg;

private:
    void OnFirstFrame() override;
    /// Empty when that side names none.
    std::string CardId() const;

    bool local;
    sim::PlayerType ptype;
};

}  // namespace vandoria
