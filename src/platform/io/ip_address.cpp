/*
 * Tries the text as IPv4, then as IPv6, and returns the system's own spelling, so "0:0::1" comes
 * back as "::1".
 */
#include "platform/io/ip_address.h"

#include <arpa/inet.h>

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    for (const int family : {AF_INET, AF_INET6}) {
        in6_addr bytes;
        char canonical[INET6_ADDRSTRLEN];
        if (inet_pton(family, text.c_str(), &bytes) == 1 &&
            inet_ntop(family, &bytes, canonical, sizeof canonical)) {
            return IpAddress{canonical};
        }
    }
    return std::nullopt;
}
