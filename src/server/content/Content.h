#pragma once

#include <string>

namespace vandoria::server {

/// Where a key of the content store is downloaded from, starting with "/". Refuses a key that could leave the store.
std::string ContentPath(const std::string& key);

}  // namespace vandoria::server
