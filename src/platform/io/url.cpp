#include "platform/io/url.h"

#include <cctype>

namespace Url {

std::string Scheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == url.npos) return {};
    std::string scheme;
    for (const unsigned char letter : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(letter));
    return scheme;
}

bool IsWeb(std::string_view url) {
    const std::string scheme = Scheme(url);
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

}  // namespace Url
