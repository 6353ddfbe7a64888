/*
 * Answers a web request with an invitation link that carries the user's number, or with a failure
 * if the USN field is empty.
 */
#include "standin/core/handlers.h"

namespace standin {
namespace {

WebReply MakeLink(Casino&, const WebRequest& request) {
    const std::string usn = request.Field("USN");
    if (usn.empty()) return WebReply::Failure(0, "No user");
    return WebReply::Success(
        Json::Object({{"LinkUrl", "https://www.viduvedizu.example/invite?hVal=" + usn}}));
}

const Handlers kInviteLinkHandlers{OnWeb("/WebLobby/v100/Service/FriendInviteLink", MakeLink)};

}  // namespace

}  // namespace standin
