/*
 * Changes a player's nickname after trimming it and checking that it is 2 to 16 UTF-16 units long.
 */
#include "net/lobby/account.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 16;

CLLSChangeNameAck Rename(Session& session, const CLLSChangeNameReq& request) {
    using enum CLLSChangeNameAck::ResultType;
    const std::string name(Trim(request.m_szCharName));
    // Units, not bytes or visible characters: an emoji outside the basic plane counts as two.
    const int length = Utf16Length(name);
    // Trimming came first, so a name of nothing but spaces has length 0 and ends here.
    if (length < kShortestName) return Refusal<CLLSChangeNameAck>(RET_SHORT_NICK_NAME);
    if (length > kLongestName) return Refusal<CLLSChangeNameAck>(RET_NOT_USE_NICK_NAME);

    session.account().State<Profile>().nickname = name;
    CLLSChangeNameAck reply;
    reply.m_szCharName = name;
    return reply;
}

const Handlers kRenameHandlers{On<CLLSChangeNameReq>(Rename)};

}  // namespace

}  // namespace standin
