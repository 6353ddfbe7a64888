/*
 * Runs single HTTP exchanges as routines: send, yield until the request completes, turn the
 * outcome into a WebReply and pass it to the callback. ReplyTo is where they all tell success from
 * failure and log the latter. The two JSON calls share ExchangeJson, which also logs what is sent
 * and received. GetFeedUrl sends nothing and only builds a link.
 */
#include "framework/web/web_requests.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/core/encoding.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/io/http.h"

namespace {

constexpr std::string_view kRequestFailed = "WebRequestData ERROR: {0} -> strURL : {1}";

HttpFields JsonHeaders() {
    return {{"Content-Type", "application/json"}};
}

HttpFields JsonCorsHeaders() {
    return {
        {"Access-Control-Allow-Credentials", "true"},
        {"Access-Control-Allow-Headers", "Accept, X-Access-Token, X-Application-Name, X-Request-Sent-Time"},
        {"Access-Control-Allow-Methods", "GET, POST, OPTIONS,PUT, DELETE, HEAD"},
        {"Access-Control-Allow-Origin", "*"},
        {"Cache-Control", "no-cache, no-store, must-revalidate"},
        {"Content-Type", "application/json"},
    };
}

WebReply ReplyTo(const HttpRequest& request, std::string_view failureFormat) {
    // An empty body is still a reply; only a failed request gives none.
    if (!request.failed()) return request.body();
    Debug::LogErrorFormat(failureFormat, request.error(), request.message().url);
    return std::nullopt;
}

Routine ExchangeJson(HttpMessage message, Action<WebReply> callback) {
    // Logged before the message is moved into Send. A message without a body, such as
    // WebRequest's, logs nothing here.
    if (message.body) Debug::LogErrorFormat("Request Post - {0}", message.body);
    const auto request = Http::Send(std::move(message));
    co_yield request->Completion();
    const WebReply reply = ReplyTo(*request, kRequestFailed);
    if (reply) Debug::LogErrorFormat("Response - {0}", reply);
    callback(reply);
}

// JSON's own escapes, so that no name loses letters.
std::string ToAsciiJson(const Json& json) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(json.Dump())) {
        ascii += unit < 0x80 ? std::string(1, static_cast<char>(unit)) : Format("\\u{0:X4}", int{unit});
    }
    return ascii;
}

}  // namespace

namespace Utils {

Routine WebRequestData(std::string strURL, std::optional<std::string> strPostData,
                       Action<std::string> strData) {
    // With no post data the body is a single "."; an empty string that was given is sent as it is.
    const auto request = Http::Post(strURL, strPostData.value_or("."));
    co_yield request->Completion();
    if (const WebReply reply = ReplyTo(*request, kRequestFailed)) strData(*reply);
}

Routine WebRequestDataForJson(std::string strURL, std::string strPostData, Action<WebReply> strData) {
    // No coroutine itself: it hands back ExchangeJson's routine, which takes the message and the
    // callback by value and so does not depend on these parameters once this function has
    // returned.
    return ExchangeJson({.url = strURL, .body = strPostData, .headers = JsonHeaders()}, strData);
}

Routine WebRequest(std::string strURL, Action<WebReply> strData) {
    return ExchangeJson({.url = strURL, .headers = JsonHeaders()}, strData);
}

Routine JsonWebRequestCors(std::string strURL, std::string strJSON, Action<WebReply> strData) {
    // Sent directly and not through ExchangeJson, so neither the body nor the reply is logged,
    // only a failure.
    const auto request = Http::Post(strURL, strJSON, JsonCorsHeaders());
    co_yield request->Completion();
    strData(ReplyTo(*request, kRequestFailed));
}

Routine DownloadData(std::string url, Action<std::optional<Bytes>> cb) {
    const auto request = Http::Get(url);
    co_yield request->Completion();
    const WebReply reply = ReplyTo(*request, "DownloadData ERROR: {0} -> url : {1}");
    // An empty download gives empty bytes, which a caller can tell from the none of a failure.
    cb(reply ? std::optional(ToBytes(*reply)) : std::nullopt);
}

Routine DownloadString(std::string url, Action<WebReply> cb) {
    const auto request = Http::Get(url);
    co_yield request->Completion();
    cb(ReplyTo(*request, "DownloadString ERROR: {0} -> url : {1}"));
}

std::string GetFeedUrl(std::string_view img, std::string_view val_1, std::string_view val_2) {
    std::string encoded = ToBase64(AsBytes(ToAsciiJson(Json::Array({img, val_1, val_2}))));
    // In a query string a "+" may be read as a space, so it is swapped for "_", which Base64 does
    // not use. Whoever decodes the link has to swap it back first.
    std::ranges::replace(encoded, '+', '_');
    return GameConfig::instance().hosts.product + "/viduvedizu/facebooklink_v2.php?req=" + encoded;
}

}  // namespace Utils
