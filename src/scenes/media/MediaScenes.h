#pragma once

#include "platform/engine/scene/Template.h"

namespace vandoria {

class Node;
class SoraManagerV2;

/// The persistent media template: the coordinator with the chat, the relay, the streamer's camera, the stream's
/// layer and the container of the chat's tiles.
Template<SoraManagerV2> MediaTemplate();

/// The page on which a player connects his streaming platforms and goes live.
void BuildStreamSetupPage(const Node& pages);

}  // namespace vandoria
