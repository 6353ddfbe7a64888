/*
 * Parses a reply into its envelope and looks up its data by name, with an empty result for
 * whatever cannot be read.
 */
#include "model/web_records.h"

std::optional<WebData> ReadWebData(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    return json ? ReadWebRecord<WebData>(*json) : std::nullopt;
}

std::optional<Json> WebData::Part(std::string_view name) const {
    if (name == "ResultData") return ResultData;
    // Only an object has members to search; other data gives none.
    const Json* member = ResultData.isObject() ? ResultData.Find(name) : nullptr;
    return member ? std::optional(*member) : std::nullopt;
}
