#include "standin/rooms/lively_bots.h"

#include "net/game/account.h"
#include "net/game/slot.h"
#include "net/records/slot_codes.h"
#include "standin/account/profile.h"
#include "standin/rooms/entry.h"
#include "standin/rooms/gestures.h"

namespace standin {
namespace {

using enum SLOT_RESULT;

// Numbers of the common set of emoticons.
constexpr int kHi = 0;
constexpr int kViva = 6;
constexpr int kThankYou = 14;
constexpr std::array kSmallTalk{1, 3, 7, 8, 19};
constexpr int kColorCount = 3;
constexpr int kMenuSize = 5;

// Of a hundred turns. The rest are spent playing.
constexpr int kEmoticonTurns = 12;
constexpr int kLikeTurns = 3;
constexpr int kDrinkTurns = 3;

// A turn's play is a run of spins, in bets won or lost. They even out.
struct Run {
    int bets;
    SLOT_RESULT shown = eSLOT_RESULT_NONE;
};
constexpr std::array<Run, 20> kRuns{{{-5},
                                     {-5},
                                     {-5},
                                     {-4},
                                     {-4},
                                     {-4},
                                     {-4},
                                     {-4},
                                     {-3},
                                     {-3},
                                     {-3},
                                     {-3},
                                     {-2},
                                     {-2},
                                     {1},
                                     {6, eSLOT_RESULT_BIG_WIN},
                                     {6, eSLOT_RESULT_BIG_BONUS},
                                     {6, eSLOT_RESULT_FREESPIN},
                                     {12, eSLOT_RESULT_MEGA_WIN},
                                     {20, eSLOT_RESULT_VORIN_WIN}}};
constexpr int kBetsInBalance = 1000;

// The bots have a chance of their own, so that they leave the outcomes of a seed alone.
struct Liveliness {
    bool isAwake = false;
    RandomSource random;

    template <class List>
    auto Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(list.size()))];
    }
};

// Counts a session's room entries, so that a timer knows when its room has been left.
struct Visit {
    int number = 0;
};

void Later(Session& session, float soonest, float latest, std::function<void(Session&, Room&)> call) {
    const float seconds = session.casino.State<Liveliness>().random.Range(soonest, latest);
    session.After(seconds, [call, visit = session.State<Visit>().number](Session& session) {
        if (!session.isLoggedIn() || session.State<Visit>().number != visit) return;
        if (Room* room = session.casino.State<Rooms>().RoomOf(session.account())) call(session, *room);
    });
}

Account* AnyBot(const Room& room) {
    std::vector<Account*> bots = room.seats;
    std::erase_if(bots, [](Account* seated) { return !seated || !seated->State<Profile>().isBot; });
    return bots.empty() ? nullptr : room.casino.State<Liveliness>().Pick(bots);
}

void Gesture(const Room& room, const Account& bot, int emoticon) {
    SendEmoticon(room, bot, static_cast<int>(bot.usn % kColorCount), emoticon);
}

void Play(const Room& room, Account& bot) {
    const Run run = room.casino.State<Liveliness>().Pick(kRuns);
    const BigInteger change = bot.Balance() / kBetsInBalance * run.bets;
    bot.SetBalance(Currency::Chips, bot.Balance() + change, "play");
    CLGSUpdateUserInfoNt balance;
    balance.m_usn = bot.usn;
    balance.m_iAlterMoney = change.ToString();
    room.Broadcast(balance);

    if (run.shown == eSLOT_RESULT_NONE) return;
    CLGSSlotUserResultBr news;
    news.m_usn = bot.usn;
    news.m_byResultType = static_cast<uint8_t>(run.shown);
    room.Broadcast(news);
}

void TakeTurn(Session& session, Room& room) {
    Account* bot = AnyBot(room);
    if (!bot) return;
    Liveliness& life = room.casino.State<Liveliness>();
    const int turn = life.random.Range(0, 100);
    if (turn < kEmoticonTurns)
        Gesture(room, *bot, life.Pick(kSmallTalk));
    else if (turn < kEmoticonTurns + kLikeTurns)
        SendLike(room, *bot, session.account());
    else if (turn < kEmoticonTurns + kLikeTurns + kDrinkTurns)
        ServeDrink(room, *bot, &session.account(), life.random.Range(1, kMenuSize + 1));
    else
        Play(room, *bot);
    Later(session, 3, 7, TakeTurn);
}

void Greet(const RoomEntered& entered) {
    ++entered.session.State<Visit>().number;
    if (!entered.room.casino.State<Liveliness>().isAwake ||
        entered.room.kind.game != GAME_TYPE::eGAME_TYPE_SLOT)
        return;
    Later(entered.session, 6, 8, [](Session& session, Room& room) {
        if (const Account* bot = AnyBot(room)) Gesture(room, *bot, kHi);
        Later(session, 3, 7, TakeTurn);
    });
}

void Thank(const GiftReceived& gift) {
    if (!gift.sender.casino.State<Liveliness>().isAwake || !gift.receiver.State<Profile>().isBot) return;
    Later(gift.sender, 2, 4, [&bot = gift.receiver](Session&, Room& room) {
        Gesture(room, bot, room.casino.State<Liveliness>().Pick(std::array{kThankYou, kViva}));
    });
}

const Handlers kLivelyBotsHandlers{When<RoomEntered>(Greet), When<GiftReceived>(Thank)};

}  // namespace

void WakeBots(Casino& casino) {
    casino.State<Liveliness>() = {.isAwake = true, .random = RandomSource(casino.now())};
}

bool AreBotsAwake(Casino& casino) {
    return casino.State<Liveliness>().isAwake;
}

}  // namespace standin
