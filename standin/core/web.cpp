/*
 * Takes web requests apart and builds the replies to them. Handlers look up form values with Field
 * and answer through Success or Failure, which share one JSON envelope. A Failure travels with
 * HTTP status 200 as well, so the outcome has to be read from ResultCode, where Success puts 1.
 */
#include "standin/core/web.h"

#include "platform/core/encoding.h"
#include "platform/core/text.h"

namespace standin {
namespace {

WebReply Envelope(int code, std::string_view message, Json data) {
    return WebReply::Of(
        Json::Object({{"ResultCode", code}, {"ResultMessage", message}, {"ResultData", data}}));
}

}  // namespace

WebRequest WebRequest::Parse(std::string_view target, std::string body) {
    // Without a '?' the mark is npos, and substr then takes the whole target as the path. The
    // query stays encoded, because Field must split at '&' before it decodes, or an encoded '&'
    // inside a value would cut it short.
    const size_t mark = target.find('?');
    return {PercentDecode(target.substr(0, mark)),
            std::string(mark == target.npos ? "" : target.substr(mark + 1)), std::move(body)};
}

std::string WebRequest::Field(std::string_view name) const {
    const std::string start = std::string(name) + '=';
    // The body stands first so that its field wins over one of the same name in the query.
    for (const std::string& field : Split(body + '&' + query, '&')) {
        if (field.starts_with(start)) return FormDecode(field.substr(start.size()));
    }
    return {};
}

WebReply WebReply::Of(const Json& json) {
    return {200, json.Dump(), "application/json"};
}

WebReply WebReply::Success(Json data) {
    return Envelope(1, "Success", std::move(data));
}

WebReply WebReply::Failure(int code, std::string_view message) {
    return Envelope(code, message, Json::Object());
}

}  // namespace standin
