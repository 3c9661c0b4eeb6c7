/*
 * Keeps a card's JSON and a figure in step: changed text is applied to the figure, and only when
 * the text is unchanged does the space key write the figure's look back into it.
 */
#include "match/appearance/SoccerInfoReader.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Keyboard.h"

namespace vandoria {

void SoccerInfoReader::Update() {
    if (json != oldjson) return Apply();
    if (!Service<Keyboard>().WentDown("space")) return;
    infos.gfx = avatar->customization;
    json = SoccerInformations::ExtractSoccerInfosJson(infos, false);
    Log::Info("new json is: {}", json);
}

void SoccerInfoReader::Apply() {
    // Remembered before parsing, so that text which fails is logged once and not tried again at
    // every update.
    oldjson = json;
    try {
        infos = SoccerInformations::Parse(json);
        avatar->customization = infos.gfx;
        avatar->Init(infos.stats.spType == sim::PlayerType::GoalKeeper);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace vandoria
