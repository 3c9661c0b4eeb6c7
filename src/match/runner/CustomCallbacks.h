#pragma once

#include "shell/core/VMSingleton.h"

namespace vandoria {

class MatchRunner;

/// Answers the runner when a match starts, with the local player's record.
class CustomCallbacks : public VMSingleton<CustomCallbacks> {
public:
    void OnGameStart(MatchRunner& game);
    void OnGameResync(const MatchRunner& game);

    /// The next match is the tutorial. Friend matches leave it as it is.
    bool isTutorial = false;
    /// Sends no record.
    bool skipInit = false;

private:
    void OnAwake() override { isPersistent = true; }
};

}  // namespace vandoria
