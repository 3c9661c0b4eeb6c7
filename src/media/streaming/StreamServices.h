#pragma once

namespace vandoria {

/// The platforms a stream can go to. There is no provider for `FACEBOOK`.
enum class StreamServices { NONE, FACEBOOK, TWITCH, YOUTUBE };

}  // namespace vandoria
