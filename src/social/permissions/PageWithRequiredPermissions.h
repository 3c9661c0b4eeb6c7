#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/engine/scene/Component.h"

namespace vandoria {

enum class Permissions { NONE, MEDIA, CAMERA, MICHROPHONE, ADDRESSBOOK, NOTIFICATION };

/// Guards the way to a page. Only the camera and the microphone are checked.
class PageWithRequiredPermissions : public Component {
public:
    /// Raises `events`, or shows the page that asks for what is missing.
    void ShowPage();

    std::vector<Permissions> permissionsRequired;
    Event<> events;
};

}  // namespace vandoria
