#pragma once

#include "platform/core/bytes.h"
#include "platform/core/json_record.h"

// A record that lists its fields, as bytes and back. No record gives no bytes, and the other way round.
namespace Utils {

template <JsonRecord T>
Bytes ObjectToByteArray(const Ref<T>& record) {
    return record ? ToBytes(ToJson(*record).Dump()) : Bytes();
}

template <JsonRecord T>
Ref<T> ByteArrayToObject(ByteView bytes) {
    const std::optional<Json> json = Json::TryParse(AsText(bytes));
    return json && json->isObject() ? FromJson<Ref<T>>(*json) : nullptr;
}

}  // namespace Utils
