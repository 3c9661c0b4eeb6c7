#include "match/hud/StartMatchPanel.h"

#include "match/runner/MatchRunner.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/text/Text.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

constexpr float kShownSeconds = 4.6f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void StartMatchPanel::Present() {
    startPanel->Object().SetActive(true);
    Fade(*startPanel, 0, kFadeTime).SetDelay(kShownSeconds).OnComplete({this, [this] {
                                                                            startPanel->Object().SetActive(false);
                                                                        }});
}

// Every frame, as a name or a flag may arrive late; but not once the match is over and the next opponent is sought.
void StartMatchPanel::Update() {
    if (!MatchRunner::Default()) return;
    GlobalGameManager& global = *GlobalGameManager::Instance();
    Show(local, global.selectedTeam());
    Show(remote, global.opponentTeam);
}

void StartMatchPanel::Show(const SideLabels& labels, const TeamPtr& team) {
    for (const Ref<Text>& name : labels.names) name->SetText(labels.refname->GetText());
    if (!team) return;
    for (const Ref<Text>& name : labels.teams) name->SetText(team->Team.DisplayName);
    for (const Ref<Image>& flag : labels.flags) flag->texture = team->Flag();
}

}  // namespace vandoria
