#pragma once

#include <vector>

#include "net/lobby/buddies.h"
#include "standin/core/account.h"

namespace standin {

// How one player stands to another, as the player sees it: 1 asked, 2 was asked, 3 friends, 4 asked to be
// star friends, 5 was asked to be, 6 star friends. Star friends are kept in `StarFriends`, the rest here.
struct Relation {
    int64_t usn = 0;
    int status = 0;

    JSON_FIELDS(usn, status)
};

struct FriendGraph {
    static constexpr std::string_view kName = "friendGraph";
    // A bot thinks this long over a request before it answers.
    static constexpr double kBotThinking = 10;
    // While the player is in the lobby, a bot who does not know the player asks to be a friend this often,
    // unless a bot's request is still open.
    static constexpr double kBotAsking = 600;

    std::vector<Relation> relations;
    int askingRound = 0;  // a later login starts a round of its own

    JSON_FIELDS(relations, askingRound)
};

int StatusOf(Account& player, int64_t other);
// The other as the viewer sees them, with the time from which the viewer may gift them again, which outlasts
// an unstarring.
FRIEND_INFO RecordOf(Account& viewer, Account& other, int status);
// Sets both sides: the other sees the matching status (asked for was asked, and so on).
void Relate(Account& player, Account& other, int status);
// Tells those related to this account who are in the lobby how it stands now.
void TellFriendsOf(Account& other);

class Session;
// A gift to one star friend.
CLLSStarFriendGiftAck GiftOne(Session& session, const CLLSStarFriendGiftReq& request);

}  // namespace standin
