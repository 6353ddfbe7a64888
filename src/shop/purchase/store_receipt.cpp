/*
 * Reaches the order id through JSON texts stored as strings inside one another, parsing each in
 * turn. A layer that does not parse, or lacks its expected string, ends the read with none.
 */
#include "shop/purchase/store_receipt.h"

#include "platform/core/json.h"

std::optional<StoreReceipt> ReadStoreReceipt(std::string_view receipt) {
    const auto outer = Json::TryParse(receipt);
    if (!outer || !(*outer)["Payload"].isString()) return std::nullopt;
    const std::string& payload = (*outer)["Payload"].AsString();
    const auto middle = Json::TryParse(payload);
    if (!middle || !(*middle)["json"].isString()) return std::nullopt;
    const auto inner = Json::TryParse((*middle)["json"].AsString());
    if (!inner || !(*inner)["orderId"].isString()) return std::nullopt;
    return StoreReceipt{payload, (*inner)["orderId"].AsString()};
}
