/*
 * Answers the requests for the friend list and the mail list, with Describe gathering the contents
 * of each reply.
 */
#include "net/lobby/friends.h"

#include "net/lobby/inbox.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr uint8_t kLastPage = 255;

CLLSGetFollowListAck ListFriends(Session& session) {
    auto page = session.account().Describe<CLLSGetFollowListAck>();
    // The whole list goes out at once, so this page is also the last.
    page.isEnd = kLastPage;
    return page;
}

CLLSGetInboxAck ListMail(Session& session, const CLLSGetInboxReq& request) {
    auto inbox = session.account().Describe<CLLSGetInboxAck>();
    // The inbox is filled whole and then cut down to the kind asked for.
    std::erase_if(inbox.m_MailList,
                  [&](const MAIL_INFO& mail) { return mail.m_ContentType != request.byContentType; });
    return inbox;
}

const Handlers kFriendsHandlers{
    On<CLLSGetFollowListReq>(ListFriends),
    On<CLLSGetInboxReq>(ListMail),
};

}  // namespace

}  // namespace standin
