#pragma once

#include "platform/engine/scene/Component.h"

namespace vandoria {

class Text;

/// A pile of coins or gems that is the larger the more it stands for.
class CurrencyFigure : public Component {
public:
    void SetAmmount(int amount);

    /// Its children are the piles, smallest first.
    Ref<SceneObject> spriteContainer;
    Ref<Text> gemsValue;
    /// The amounts from which each next pile is shown.
    std::vector<int> steps{1, 5, 10, 25};
};

}  // namespace vandoria
