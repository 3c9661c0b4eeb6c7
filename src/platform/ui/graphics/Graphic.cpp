/*
 * Fades a graphic's tint to a target, or sets it at once when no fade is needed.
 */
#include "platform/ui/graphics/Graphic.h"

namespace vandoria {

void Graphic::CrossFade(Colour target, float duration) {
    // Stops the earlier fade, which would otherwise go on writing the same tint; the new one
    // starts from the tint reached so far.
    tinting.Kill();
    if (duration > 0 && tint != target) {
        tinting = TweenTo(fader, tint, target, duration);
    } else {
        tint = target;
    }
}

}  // namespace vandoria
