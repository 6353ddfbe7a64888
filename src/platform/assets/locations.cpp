/*
 * Gives both kinds of location the same form, an HttpRequest: a web address is sent, while a file
 * is read on the spot and its request is completed or failed by hand.
 */
#include "platform/assets/locations.h"

#include "platform/io/app_paths.h"
#include "platform/io/files.h"

namespace Locations {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

std::string streamingFolder() {
    return std::string(kFileScheme) + (AppPaths::contentFolder() / "streaming").string();
}

Ref<HttpRequest> Read(const std::string& location, size_t maxBytes) {
    HttpMessage message{.url = location, .maxReplyBytes = maxBytes};
    if (!location.starts_with(kFileScheme)) return Http::Send(std::move(message));
    auto request = New<HttpRequest>(std::move(message));
    try {
        request->Complete(200, Files::ReadText(location.substr(kFileScheme.size())));
    } catch (const FileError& error) {
        request->Fail(error.what());
    }
    return request;
}

}  // namespace Locations
