#pragma once

namespace vandoria::server {

class Api;
class StreamSources;

/// Adds the REST service's "/stream/..." paths.
void ServeStreamPaths(Api& api, StreamSources& sources);

}  // namespace vandoria::server
