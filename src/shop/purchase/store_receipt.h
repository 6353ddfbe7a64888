#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the lobby server is sent of a Google Play receipt: its "Payload", and the "orderId" that the payload's
// "json" holds, three levels deep.
struct StoreReceipt {
    std::string payload;
    std::string orderId;
};

// None when the receipt does not hold both.
std::optional<StoreReceipt> ReadStoreReceipt(std::string_view receipt);
