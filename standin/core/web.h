#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace standin {

struct WebRequest {
    // `target` is the address from its path on, as it travels.
    static WebRequest Parse(std::string_view target, std::string body);

    // A field of the form in the body, or else of the query, decoded. Empty when there is none.
    std::string Field(std::string_view name) const;

    std::string path;  // decoded
    std::string query;
    std::string body;
};

struct WebReply {
    static WebReply Of(const Json& json);
    static WebReply NotFound() { return {404, "Not found"}; }

    // The envelope of the web front and the web lobby.
    static WebReply Success(Json data = Json::Object());
    static WebReply Failure(int code, std::string_view message);

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

}  // namespace standin
