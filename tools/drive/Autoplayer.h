#pragma once

#include <set>
#include <string>

namespace vandoria {

class Game;

/// A scripted player at the keyboard. It sees the match as it is shown, and works the same keys as anybody.
class Autoplayer {
public:
    /// Presses and releases keys for the coming frame. While it is off, or there is no match, it holds none.
    void Play(Game& game);

    bool isOn = false;

private:
    std::set<std::string> held;
};

}  // namespace vandoria
