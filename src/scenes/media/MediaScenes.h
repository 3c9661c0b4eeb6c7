#pragma once

#include "platform/engine/scene/Template.h"

namespace vandoria {

class SoraManagerV2;

/// The persistent media template: the coordinator with the chat, the relay, the streamer's camera, the stream's
/// layer and the container of the chat's tiles.
Template<SoraManagerV2> MediaTemplate();

}  // namespace vandoria
