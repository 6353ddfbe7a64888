#pragma once

#include <string>

#include "platform/io/http.h"

// A location is a web address, or "file://" and a path.
namespace Locations {

// The read-only files that were installed with the app.
std::string streamingFolder();

// Reads either kind, failing as a web reply does for more than so many bytes. A file has been read, or has
// failed, by the time this returns.
Ref<HttpRequest> Read(const std::string& location, size_t maxBytes = HttpMessage::kMaxReplyBytes);

}  // namespace Locations
