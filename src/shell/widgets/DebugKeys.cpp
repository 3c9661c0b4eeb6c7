/*
 * Helpers that poll the development keys: one sends a card's stats to JSON and back and logs each
 * step, the other fires triggers on the animator of its own object.
 */
#include "shell/widgets/DebugKeys.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/services/Keyboard.h"

namespace vandoria {

void DebugJson::Update() {
    if (!Service<Keyboard>().DevelopmentKeyWentDown("space")) return;
    const std::string json = SoccerStats::ExtractJson(pinfo, true);
    Log::Info("json is : {}", json);
    // The lines below use the stats read back, not `pinfo`, so a field lost on the way shows in
    // the log.
    const SoccerStats read = SoccerStats::ReadFromDatabase(json);
    Log::Info("class deserialized is : {}", SoccerStats::ExtractJson(read, false));
    Log::Info("In game speed will be: {}", SoccerStats::InGameValue(static_cast<float>(read.Speed), 100, 20, 5, 1));
}

void TestVictoryDefeatAnim::Update() {
    const Keyboard& keys = Service<Keyboard>();
    Animator* const animator = Object().Get<Animator>();
    if (!animator) return;
    // Q wins when both keys go down in the same frame.
    if (keys.DevelopmentKeyWentDown("q")) {
        animator->SetTrigger("victory");
    } else if (keys.DevelopmentKeyWentDown("w")) {
        animator->SetTrigger("defeat");
    }
}

}  // namespace vandoria
