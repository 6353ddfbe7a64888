#include "net/web/web_server.h"

#include "framework/log/debug.h"
#include "framework/web/web_requests.h"
#include "model/game_config.h"
#include "platform/core/answer.h"
#include "platform/core/encoding.h"

namespace {

constexpr int kSuccess = 1;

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
    for (const auto& [name, value] : request.members()) form += Format("&{0}={1}", name, FormValue(value));
    return form;
}

Routine WebServer::Post(std::string url, std::string form, std::string findname, Action<Json> callback) {
    const Answer<std::string> text;
    co_yield Utils::WebRequestData(url, form, text.Receiver());

    const std::optional<Json> json = Json::TryParse(text.value());
    if (!json || !json->isObject()) {
        Debug::Log("데이터 파싱에러!");
        co_return;
    }
    const auto reply = FromJson<WebStruct>(*json);
    if (reply.ResultCode != kSuccess) {
        Debug::LogFormat("데이터 가져오기 실패 - {0} : {1}", reply.ResultCode, reply.ResultMessage);
    } else if (findname == "ResultData") {
        callback(reply.ResultData);
    } else if (const Json* part = reply.ResultData.isObject() ? reply.ResultData.Find(findname) : nullptr) {
        callback(*part);
    } else {
        Debug::LogFormat("데이터 가져오기 실패 - {0} : {1}", reply.ResultCode, reply.ResultMessage);
    }
}
