#pragma once

#include <memory>

#include "platform/engine/scene/SceneObject.h"
#include "platform/lockstep/runner/Runner.h"
#include "simulation/Soccer.h"

namespace vandoria {

namespace online {
class RelayClient;
}
class EntityViews;
class LocalInput;

/// The match that is being played: it steps the simulation in each frame's update and then places the entity views.
/// It lives in the stadium's scene. Nothing outside it writes to a frame.
class MatchRunner : public Component {
public:
    /// Empty unless a match is running.
    static Ref<MatchRunner> Default();
    /// The running match's verified frame, if any.
    static const sim::Frame* VerifiedFrame();

    /// Both replace a running match, and throw for a configuration that cannot be played.
    static void StartLocal(const sim::RuntimeConfig& config);
    /// `onFailed` runs if the match cannot go on.
    static void StartMultiplayer(const sim::RuntimeConfig& config, online::RelayClient& client, Callback<> onFailed);
    /// The views stay where they are. It may be called from an event's handler.
    static void ShutdownAll();

    const sim::Frame& Verified() const { return runner->Verified(); }
    const sim::Frame& Predicted() const { return runner->Predicted(); }
    const lockstep::Runner<sim::Soccer>& Session() const { return *runner; }

    sim::PlayerRef LocalPlayer() const { return sim::PlayerRef::FromIndex(runner->LocalPlayer()); }
    bool IsLocal(sim::PlayerRef player) const { return player == LocalPlayer(); }

    void SendPlayerData(const sim::RuntimePlayer& data);

private:
    static MatchRunner& Create();
    lockstep::RunnerCallbacks<sim::Soccer> Callbacks();
    void Begin(std::unique_ptr<lockstep::Runner<sim::Soccer>> made);
    void Update() override;

    std::unique_ptr<lockstep::Runner<sim::Soccer>> runner;
    Ref<LocalInput> input;
    Ref<EntityViews> views;
    bool isLocal = false;
};

}  // namespace vandoria
