/*
 * Handles emoticons, likes and drinks between people in a room. The request handlers check the
 * request and take payment; the Send and Serve functions then broadcast the gesture and count it
 * for those who receive it. Bots call these functions directly, so what belongs to a player's
 * request alone, such as the emoticon quest, stays in the handlers.
 */
#include "standin/rooms/gestures.h"

#include "net/game/chat.h"
#include "net/records/common.h"
#include "net/records/player_records.h"
#include "standin/lobby/daily.h"
#include "standin/missions/book.h"
#include "standin/missions/quests.h"

namespace standin {
namespace {

// In chips, by drink number from 1. The last is the round on the house.
constexpr std::array kDrinkPrices{10'000, 20'000, 30'000, 50'000, 100'000, 0};

// Gives null both for an unknown number and for an account that is not seated in this room.
Account* Neighbour(Session& session, const Room& room, int64_t usn) {
    Account* account = session.casino.accounts.Find(usn);
    return account && room.SeatOf(account) >= 0 ? account : nullptr;
}

// It adds to the receiver's next daily bonus and to what the receiver's profile shows. Without a receiver, it
// is for all but the sender.
void CountGesture(const Room& room, const Account& sender, const Account* receiver, int DailyRewards::* count,
                  int ReceivedGestures::* everCount) {
    for (Account* seated : room.seats) {
        if (!seated || seated == &sender || (receiver && seated != receiver)) continue;
        // The member pointers choose which counter grows, so one loop serves all three gestures.
        // An emoticon in a room of four adds 1 for each of the three others.
        ++(seated->State<DailyRewards>().*count);
        ++(seated->State<ReceivedGestures>().*everCount);
    }
}

void FillReceivedGestures(Account& account, USER_PROFILE_INFO& info) {
    const ReceivedGestures& received = account.State<ReceivedGestures>();
    info.m_nLikeCount = received.likes;
    info.m_nDrinkCount = received.drinks;
    info.m_nEmoticonCount = received.emoticons;
}

void OnEmoticon(Session& session, const CLGSEmoticonReq& request) {
    const Room* room = session.casino.State<Rooms>().RoomOf(session.account());
    if (!room) return;
    SendEmoticon(*room, session.account(), request.m_sColor, request.m_sEmoticon);
    CountMission(session.account(), {ACHIEVEMENT_MISSION_FIRST_TYPE::MISSION_FIRST_TYPE_EMOTICON});
    CountQuest(session.account(), QuestSort::Emoticon);
}

// Looks the account up by number because ServeDrink holds it as const and CountMission changes it.
// The number must belong to a known account, as the result is dereferenced unchecked.
void CountDrink(int64_t usn, Casino& casino, MISSION_DRINK_FOURTH_TYPE side) {
    CountMission(*casino.accounts.Find(usn),
                 {.first = ACHIEVEMENT_MISSION_FIRST_TYPE::MISSION_FIRST_TYPE_DRINK,
                  .fourth = static_cast<int>(side)});
}

void OnLike(Session& session, const CLGSPushLikeBJRoomReq& request) {
    const Room* room = session.casino.State<Rooms>().RoomOf(session.account());
    Account* receiver = room ? Neighbour(session, *room, request.m_usn_receiver) : nullptr;
    // A receiver is found only when there is a room, so this one check covers both pointers.
    if (!receiver) return;
    SendLike(*room, session.account(), *receiver);
    Raise(GiftReceived{session, *receiver});
}

void OnDrink(Session& session, const CLGSServeDrinkBJRoomReq& request) {
    using enum CLGSServeDrinkBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&](auto result) { session.Send(Refusal<CLGSServeDrinkBJRoomAck>(result)); };

    const int drink = request.m_sDrinkNo;
    // Drinks run from 1 to 6, and the price is read at drink - 1, so this check must come before
    // it.
    if (drink < 1 || drink > std::ssize(kDrinkPrices))
        return refuse(RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_INVAILD_DRINK);
    Account& buyer = session.account();
    const Room* room = session.casino.State<Rooms>().RoomOf(buyer);
    if (!room) return refuse(RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_RECEIVER);

    const bool isRound = request.m_byType != Common::SERVE_DRINK_TYPE_ONE_USER;
    // The seats are copied, so erasing the empty ones below leaves the room as it is. For a single
    // drink, a receiver who is not in the room becomes a null and is erased likewise.
    std::vector<Account*> guests =
        isRound ? room->seats : std::vector{Neighbour(session, *room, request.m_usn_receiver)};
    std::erase(guests, nullptr);
    if (guests.empty()) return refuse(RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_RECEIVER);

    // A round is charged for everyone seated, the buyer included: drink 2 with three seated costs
    // 20,000 * 3 = 60,000.
    const BigInteger price = kDrinkPrices[drink - 1] * static_cast<int>(guests.size());
    // The free drink skips the debit, so it is served whatever the balance.
    if (price > 0 && !buyer.Debit(Currency::Chips, price, "drinks"))
        return refuse(RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);

    CLGSServeDrinkBJRoomAck reply;
    reply.m_iUseMoney = price.ToString();
    session.Send(reply);
    ServeDrink(*room, buyer, isRound ? nullptr : guests.front(), drink);
    // In a round the buyer is among the guests, so the event is raised for them as well.
    for (Account* guest : guests) Raise(GiftReceived{session, *guest});
}

const Handlers kGesturesHandlers{
    On<CLGSEmoticonReq>(OnEmoticon),
    On<CLGSPushLikeBJRoomReq>(OnLike),
    On<CLGSServeDrinkBJRoomReq>(OnDrink),
    Fills<USER_PROFILE_INFO>(FillReceivedGestures),
};

}  // namespace

void SendEmoticon(const Room& room, const Account& sender, int color, int emoticon) {
    CLGSEmoticonBr news;
    news.m_usn_Sender = sender.usn;
    news.m_sColor = color;
    news.m_sEmoticon = emoticon;
    room.Broadcast(news);
    // The null receiver makes this count for everyone seated except the sender.
    CountGesture(room, sender, nullptr, &DailyRewards::emoticons, &ReceivedGestures::emoticons);
}

void SendLike(const Room& room, const Account& sender, const Account& receiver) {
    CLGSPushLikeBJRoomBr news;
    news.m_usn_Sender = sender.usn;
    news.m_usn_receiver = receiver.usn;
    room.Broadcast(news);
    CountGesture(room, sender, &receiver, &DailyRewards::likes, &ReceivedGestures::likes);
}

// Takes no payment; OnDrink and the bots debit the price before they call it. A null receiver
// means a round, which is sent with receiver number 0.
void ServeDrink(const Room& room, const Account& sender, const Account* receiver, int drink) {
    CLGSServeDrinkBJRoomBr news;
    news.m_sDrinkNo = drink;
    news.m_byType = receiver ? Common::SERVE_DRINK_TYPE_ONE_USER : Common::SERVE_DRINK_TYPE_ALL_USER;
    news.m_tDrinkRecvTime = room.casino.now();
    news.m_usn_Sender = sender.usn;
    news.m_usn_Receiver = receiver ? receiver->usn : 0;
    room.Broadcast(news);
    CountGesture(room, sender, receiver, &DailyRewards::drinks, &ReceivedGestures::drinks);

    using enum MISSION_DRINK_FOURTH_TYPE;
    // A round counts once for the sender, however many are seated, and advances no receiving
    // mission. A drink for one person counts on both sides.
    CountDrink(sender.usn, room.casino, MISSION_DRINK_FOURTH_TYPE_SEND);
    if (receiver) CountDrink(receiver->usn, room.casino, MISSION_DRINK_FOURTH_TYPE_RECV);
}

}  // namespace standin
