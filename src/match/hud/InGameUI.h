#pragma once

#include <array>

#include "backend/cards/SoccerInformations.h"
#include "shell/core/VMSingleton.h"
#include "simulation/match/Outcome.h"
#include "simulation/records/Events.h"

namespace vandoria {

class Announcer;
class Customizer;
class Group;
class Image;
class ParticleEffect;
class RematchPanel;
class ResultPanel;
class Scoreboard;
class SoundEmitter;
class StartMatchPanel;
class SuperTrigger;
class Text;
class VideoChatChannel;
struct BotData;
namespace sim {
struct Frame;
}

/// The display of a match. It follows the simulation's events and its verified frame, hands them to its parts, and
/// closes the match: rewards, result, rematch. The closing is in match/ending.
class InGameUI : public VMSingleton<InGameUI> {
public:
    /// An action button says what it would do now.
    struct ActionLabel {
        Ref<Text> caption;
        Ref<Image> icon;
    };

    /// Ends the tutorial at once.
    void EndMatch();
    /// Leaves the match, at whatever point.
    void DisconnectPressed();
    /// Gives a local footballer's look to his figure on the end panels.
    void SendInfoPlayer(const SoccerInformations& info, bool isLocal);

    Ref<Group> controls;
    ActionLabel shootbuttontext;
    ActionLabel passbuttontext;
    Ref<Scoreboard> scoreboard;
    Ref<Announcer> announcer;
    Ref<StartMatchPanel> startMatchPanel;
    Ref<ResultPanel> endPanel;
    Ref<RematchPanel> rematchPanel;
    /// The opponent's tiles, wherever the two players' faces show; a bot's avatar is handed to them.
    std::vector<Ref<VideoChatChannel>> opponentCameras;
    /// By role.
    std::array<Ref<Customizer>, 4> localPlayersEnd;

    Ref<SoundEmitter> crowd, referee, goodEnd, badEnd;
    /// The stadium's; each may be absent. `camT` carries the camera, and is turned round for the second player.
    Ref<SceneObject> camT;
    Ref<ParticleEffect> goodGoal, badGoal;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void Update() override;

    void OnStartMatch(const sim::EventStartMatch& event);
    void OnTeamEnter(const sim::EventOnTeamEnter& event);
    void OnCountdown(const sim::EventCountDown& event);
    void OnKickOff(const sim::EventKickOff& event);
    void OnGoal(const sim::EventOnGoal& event);
    void OnMatchEnd(const sim::EventEndMatch& event);

    void NameSides(const sim::Frame& frame);
    void TakeSide();
    void ShowScore(const sim::Frame& frame);
    void ShowActions(bool hasBall);
    void HideControlsDuringSuperShot();
    void ShowBotAvatar(const BotData& bot) const;

    void BeginExit();
    Task ExitMatch();
    Task FinishTutorial();
    void CallTutorialEndEvent();
    void GrantRewards();
    void CountResult();
    void ShowResult();
    void LeaveWithoutRoom();

    sim::PlayerRef localteam;
    sim::PlayerRef remoteteam;
    bool isBot = false;
    /// The local side is known, and the camera turned for it.
    bool init = false;
    /// A tick, perhaps only a predicted one, has said that the match is over.
    bool endReported = false;
    bool exiting = false;
    /// The controls are faded out for a super shot's cut-scene.
    bool hiddenForSuperShot = false;
    float alphaBeforeSuperShot = 1;
    Ref<SuperTrigger> superShot;
    int localGoals = 0;
    int remoteGoals = 0;
    /// As of the last verified frame shown.
    sim::Outcome localOutcome = sim::Outcome::Draw;
};

}  // namespace vandoria
