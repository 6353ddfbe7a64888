#pragma once

#include <optional>
#include <string>

// An IPv4 or IPv6 address in its usual text form.
struct IpAddress {
    std::string text;

    // None unless the text is a literal address.
    static std::optional<IpAddress> Parse(const std::string& text);

    bool isAny() const { return text == "0.0.0.0" || text == "::"; }
    bool isLoopback() const { return text.starts_with("127.") || text == "::1"; }
    bool operator==(const IpAddress&) const = default;
};
