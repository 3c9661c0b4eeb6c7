#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

struct SoundAndVibration;

void BuildSettingsPage(const Node& pages);

/// Adds a row for each of the two switches to a column, bound to `page`, which is the owner of `switches`.
void AddSoundAndVibrationRows(const Node& column, Component& page, SoundAndVibration& switches);

}  // namespace vandoria
