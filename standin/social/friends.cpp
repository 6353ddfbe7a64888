#include "net/lobby/friends.h"

#include "net/lobby/inbox.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr uint8_t kLastPage = 255;

CLLSGetFollowListAck ListFriends(Session& session) {
    auto page = session.account().Describe<CLLSGetFollowListAck>();
    page.isEnd = kLastPage;
    return page;
}

const Handlers kHandlers{
    On<CLLSGetFollowListReq>(ListFriends),
    On<CLLSGetInboxReq>(DescribeAccount<CLLSGetInboxAck>),
    Accepts<CLLSChangeStatusInboxReq>(),
};

}  // namespace

}  // namespace standin
