/*
 * Posts the game code and form fields as one body, and hands on the parsed reply.
 */
#include "flow/web_form.h"

#include "framework/log/debug.h"
#include "framework/web/web_requests.h"
#include "model/game_config.h"
#include "platform/core/answer.h"
#include "platform/core/encoding.h"

Routine WebForm::Post(std::string url, Fields fields, Action<WebData> onReply) {
    std::string body = GameConfig::PostGameCode;
    // Only values are encoded, so a field name must need no encoding: ("nick", "a&b") adds
    // "&nick=a%26b".
    for (const auto& [name, value] : fields) body += "&" + name + "=" + PercentEncode(value);

    const Answer<std::string> text;
    co_yield Utils::WebRequestData(url, body, text.Receiver());
    if (!text.hasArrived()) co_return;

    onReply(ReadWebData(text.value()).value_or(WebData{0, "The reply cannot be read.", {}}));
}

void WebForm::LogRefusal(const WebData& reply) {
    Debug::LogErrorFormat("데이터 가져오기 실패 - {0} : {1}", reply.ResultCode, reply.ResultMessage);
}
