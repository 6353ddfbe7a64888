/*
 * Builds the addresses and forms of the clan requests and carries out the posting. Send turns a
 * request into JSON, GetParam makes the form of it, and Post waits for the answer, opens the
 * envelope and passes the wanted part to Send's callback, which converts it. A failure on the way
 * ends in the log, and the caller's callback is not run.
 */
#include "net/web/web_server.h"

#include "framework/log/debug.h"
#include "framework/web/web_requests.h"
#include "model/game_config.h"
#include "platform/core/answer.h"
#include "platform/core/encoding.h"

namespace {

// Strings go in without JSON quotes, other values as their JSON text. Encoding keeps a "&" or "="
// inside a value from splitting the form.
std::string FormValue(const Json& value) {
    if (value.isNull()) return {};
    return PercentEncode(value.isString() ? value.AsString() : value.Dump());
}

}  // namespace

std::string WebServer::GuildRankInfoURL() {
    return GameConfig::instance().BASE_URL + "/WebLobby/v100/Guild/RankingUpdateTime";
}

std::string WebServer::GuildRankURL() {
    return GameConfig::instance().BASE_URL + "/WebLobby/v100/Guild/RankingList";
}

std::string WebServer::GuildSearchURL() {
    return GameConfig::instance().BASE_URL + "/WebLobby/v100/Guild/Search";
}

std::string WebServer::GetParam(const Json& request) {
    std::string form = GameConfig::PostGameCode;
    // Each field brings its own "&", so the game code stands first without one. A null value still
    // leaves its name: "&SearchName=".
    for (const auto& [name, value] : request.members()) form += Format("&{0}={1}", name, FormValue(value));
    return form;
}

// The texts are taken by value because the routine goes on after Send has returned.
Routine WebServer::Post(std::string url, std::string form, std::string findname, Action<Json> callback) {
    const Answer<std::string> text;
    co_yield Utils::WebRequestData(url, form, text.Receiver());

    const std::optional<WebStruct> reply = ReadWebData(text.value());
    if (!reply) {
        Debug::Log("데이터 파싱에러!");
        co_return;
    }
    // A refused request and a missing part share the log line below, so a success code there means
    // that `findname` was not found.
    const std::optional<Json> part = reply->succeeded() ? reply->Part(findname) : std::nullopt;
    if (part) {
        callback(*part);
    } else {
        Debug::LogFormat("데이터 가져오기 실패 - {0} : {1}", reply->ResultCode, reply->ResultMessage);
    }
}

void WebServer::LogUnreadable(const Json& data) {
    Debug::Log("데이터 파싱에러! " + data.Dump());
}
