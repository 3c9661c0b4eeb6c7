/*
 * Ties the match settings, camera presets and end-of-match points to their JSON names. One
 * `Describe` for each type serves reading and writing alike, so a field added there is covered
 * both ways.
 */
#include "shell/state/GameConfig.h"

namespace vandoria {

void CamPreset::Describe(JsonCursor& json) {
    json("camRotation", camRotation)("camPitch", camPitch)("camFov", camFov)("camType", camType);
}

void GameConfig::SetCameraType(int presetIndex) {
    // An index outside the list keeps the current camera: with three presets, 0 to 2 are taken,
    // while -1 and 3 are ignored.
    if (presetIndex >= 0 && presetIndex < std::ssize(presets)) currentCam = presets[static_cast<size_t>(presetIndex)];
}

void GameConfig::Describe(JsonCursor& json) {
    json("matchduration", matchduration)("goaltowin", goaltowin)("powermod", powermod)("controlmod", controlmod);
    json("speedmod", speedmod)("driblemod", driblemod)("slidingmod", slidingmod)("keepmod", keepmod);
    json("stuncooldownmin", stuncooldownmin)("stuncooldownmax", stuncooldownmax);
    json("slidecooldownmin", slidecooldownmin)("slidecooldownmax", slidecooldownmax);
    json("powerstrength", powerstrength)("joyDZ", joyDZ)("maxStatsVis", maxStatsVis)("minStatsVis", minStatsVis);
    json("ballMinDistance", ballMinDistance)("passMultiplier", passMultiplier);
    json("botminmul", botminmul)("botmaxmul", botmaxmul)("stepbot", stepbot);
    json("maxballspeed", maxballspeed)("AirStrikeRange", AirStrikeRange);
    json("camType", camType)("presets", presets)("currentCam", currentCam);
}

void EndPoints::Describe(JsonCursor& json) {
    json("winPoints", winPoints)("losePoints", losePoints)("drawPoints", drawPoints);
    if (!json.IsReading()) return;
    // After reading, each list has exactly `kRewards` entries: missing ones become 0 and surplus
    // ones are cut off. Writing leaves the lists as they are.
    for (std::vector<int>* rewards : {&winPoints, &losePoints, &drawPoints}) rewards->resize(kRewards);
}

}  // namespace vandoria
