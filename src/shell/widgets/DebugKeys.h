#pragma once

#include "backend/cards/SoccerInformations.h"
#include "platform/engine/scene/Component.h"

// Both answer only to the development keys.
namespace vandoria {

/// Space logs a card's stats on their way through JSON.
class DebugJson : public Component {
public:
    SoccerStats pinfo;

private:
    void Update() override;
};

/// Q and W make the figure on its object celebrate and sulk.
class TestVictoryDefeatAnim : public Component {
    void Update() override;
};

}  // namespace vandoria
