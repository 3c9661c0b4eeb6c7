#pragma once

#include "scenes/figure/motion/Rig.h"

namespace vandoria {
class Footballer;
}

namespace vandoria::figure {

/// Gives the footballer's animator its states and transitions. With `keepsMood` he celebrates or sulks for good.
void TeachRepertoire(Footballer& footballer, const Rig& rig, bool keepsMood);

}  // namespace vandoria::figure
