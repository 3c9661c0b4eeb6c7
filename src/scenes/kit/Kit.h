#pragma once

// All that a builder of widgets needs.

#include "platform/engine/services/Localizer.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/PageBuilder.h"
#include "scenes/kit/Piece.h"
#include "shell/widgets/ButtonExt.h"
