/*
 * Records a hint as used by the presence of its key in the preferences; `isUsed` ignores the
 * value.
 */
#include "shell/hints/FTUEEvent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {

bool FTUEEvent::isUsed() const {
    return Service<Preferences>().HasKey(nameEvent);
}

void FTUEEvent::SetEvent() const {
    Service<Preferences>().SetInt(nameEvent, 1);
}

}  // namespace vandoria
