#pragma once

#include <string>

namespace vandoria {

/// Where an event's winners write to claim their place.
struct MakerContact {
    std::string email = "events@mirrowen.example";
};

}  // namespace vandoria
