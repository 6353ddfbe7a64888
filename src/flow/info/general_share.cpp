/*
 * Asks the web server for the player's invitation link and passes it, with a greeting, to the
 * device's share function. RequestSocialFriend starts RequestShareURL as a job, which posts the
 * request, lets LinkIn unpack the reply and ends in shareText. An empty link stops the chain
 * before anything is shared.
 */
#include "flow/info/general_share.h"

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/utils/texts.h"
#include "framework/web/web_requests.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "platform/core/answer.h"
#include "platform/device/system_info.h"

namespace {

// Empty, and logged, when the reply has none.
std::string LinkIn(const std::string& reply) {
    const std::optional<WebData> envelope = ReadWebData(reply);
    if (!envelope) {
        Debug::Log("데이터 가져오기 실패 - NULL");
        return {};
    }
    // The record is read only from a successful reply. A refusal, an unreadable record and a blank
    // LinkUrl all end as the same empty link, logged with the reply's code and message.
    const auto invitation = envelope->succeeded()
                                ? ReadWebRecord<Web_InviteLink_JsonWebData>(envelope->ResultData)
                                : std::nullopt;
    std::string link = invitation ? invitation->LinkUrl : "";
    if (link.empty())
        Debug::LogFormat("데이터 가져오기 실패 - {0} : {1}", envelope->ResultCode, envelope->ResultMessage);
    return link;
}

}  // namespace

void GeneralShare::RequestSocialFriend(Action<> onShared) {
    Job::Make(RequestShareURL(std::move(onShared)));
}

Routine GeneralShare::RequestShareURL(Action<> onShared) {
    const int64_t usn = DB::Account().usn.value();
    const std::string url = GameConfig::instance().iOSSocialFriendURL();
    const std::string body = Format("{0}&USN={1}", GameConfig::PostGameCode, usn);
    Debug::LogFormat("url : {0}, post : {1}", url, body);

    const Answer<std::string> reply;
    co_yield Utils::WebRequestData(url, body, reply.Receiver());
    if (reply.hasArrived()) Debug::Log("WebRequestData Result -> " + reply.value());
    const std::string link = LinkIn(reply.value());
    if (link.empty()) co_return;

    Debug::Log("Social Friend URL : " + link);
    const std::string greeting = Utils::GetTableText(Localize::INVITE_SOCIAL_FRIEND);
    // The link must already contain a query, because the player's number is added with an
    // ampersand: for usn 42 the text ends in "&fusn=42".
    shareText(SystemInfo::Current().productName, Format("{0}\n{1}&fusn={2}", greeting, link, usn), onShared);
}

void GeneralShare::shareText(const std::string& title, const std::string& text, const Action<>& onShared) {
    Debug::LogFormat("share text -> title : {0}, msg : {1}", title, text);
    // The native call takes the text first and the title second, the reverse of this function.
    NativePluginController::instance()->ShareAndroidText(text, title);
    onShared();
}
