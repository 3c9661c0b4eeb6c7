/*
 * Lists the systems as pairs of plain function pointers, in their order within a tick. The order
 * matters because they share one frame: what `TeamSystem` selects in a tick reaches the systems
 * above it only in the next. The tutorial flag is read once, when the list is made, and decides
 * what fills the last place.
 */
#include "simulation/match/SystemSetup.h"

#include "simulation/ball/BallSystem.h"
#include "simulation/ball/TrajectorySystem.h"
#include "simulation/control/PlayerBotKeeperSystem.h"
#include "simulation/control/PlayerBotSystem.h"
#include "simulation/control/PlayerMovementSystem.h"
#include "simulation/match/GameControllerSystem.h"
#include "simulation/match/TeamSystem.h"
#include "simulation/match/TutorialSystem.h"

namespace vandoria::sim {

std::array<System, 8> SystemSetup::CreateSystems(const RuntimeConfig& config) {
    return {{
        {nullptr, BallSystem::StepPhysics},
        {GameControllerSystem::Start, GameControllerSystem::Update},
        {BallSystem::Start, BallSystem::Update},
        {PlayerMovementSystem::Start, PlayerMovementSystem::Update},
        {nullptr, PlayerBotKeeperSystem::Update},
        {nullptr, PlayerBotSystem::Update},
        {TeamSystem::Start, TeamSystem::Update},
        config.isTutorial ? System{TutorialSystem::Start, TutorialSystem::Update}
                          : System{nullptr, TrajectorySystem::Update},
    }};
}

}  // namespace vandoria::sim
