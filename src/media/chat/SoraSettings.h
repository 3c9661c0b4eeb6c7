#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media/client/Sora.h"

namespace vandoria {

/// Reads the optional file ".env.json" in the working directory, for a client that was given neither an address nor a
/// channel. A file that is missing leaves all three as they are; one that cannot be read is logged for `who`.
void ReadSoraSettings(std::string& url, std::string& channel, std::string& key, std::string_view who);

/// What a client sends with its connection: the signalling key as JSON, or nothing without one.
std::string SoraMetadata(const std::string& signalingKey);

/// Logs one of the library's device lists under its name, a device a line.
void LogDevices(const std::string& name, const std::vector<Sora::DeviceInfo>& devices);

}  // namespace vandoria
