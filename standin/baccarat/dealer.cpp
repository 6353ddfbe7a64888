/*
 * Runs the three baccarat tables of a room, each on its own chain of timers. OpenBetting schedules
 * the bots' bets and the deal, Deal settles the stakes and schedules the next betting, and a
 * used-up shoe adds a pause for a new one. Timers find their room again through Later, which drops
 * them when the room is gone or has another dealer. Tables and bot draws live in BaccaratDealer,
 * while score histories live in BaccaratBoards, which the room list can read before play starts.
 */
#include "standin/baccarat/dealer.h"

#include <algorithm>

#include "net/game/account.h"
#include "net/game/rooms.h"
#include "net/records/common.h"
#include "standin/account/bots.h"
#include "standin/account/experience.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/bot_gestures.h"
#include "standin/rooms/card_shoe.h"
#include "standin/rooms/lively_bots.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

constexpr int kDecks = 8;
constexpr int kCutCard = 8192;
constexpr size_t kCardsAfterCut = 60;
// A ceiling on hands per shoe: the 102nd is the last even if more than kCardsAfterCut cards
// remain.
constexpr int kMostGamesInShoe = 102;
constexpr int kBettingSeconds = 40;
// An ordinary round lasts 40 + 65 = 105 seconds. One that ends a shoe takes 12 more for the free
// hands.
constexpr int kPlaySeconds = 65;
constexpr int kFreeHandSeconds = 12;
constexpr int kStagger = 13;  // seconds between the tables' rounds
constexpr int kFreeHands = 3;

BaccaratDealer& DealerOf(Room& room) {
    return room.State<BaccaratDealer>();
}

// Runs `step` on the table later, if its room is still the same.
void Later(Room& room, double seconds, uint8_t table, void (*step)(Room&, BaccaratTable&)) {
    Casino& casino = room.casino;
    // Number and serial are captured instead of a reference to the room, which may be gone when
    // the timer fires. The serial tells this dealer from that of another room opened under the
    // same number.
    const int number = room.number;
    const int serial = DealerOf(room).serial;
    casino.After(seconds, [&casino, number, serial, table, step] {
        Room* open = casino.State<Rooms>().Find(number);
        if (!open || DealerOf(*open).serial != serial) return;
        step(*open, DealerOf(*open).tables.at(table));
    });
}

// Declared early because Deal and OpenBetting schedule each other.
void OpenBetting(Room& room, BaccaratTable& table);

void BotsBet(Room& room, BaccaratTable& table) {
    BaccaratDealer& dealer = DealerOf(room);
    for (Account* bot : room.seats) {
        // The upper bound of Range is exclusive, so each bot bets in one round out of three on
        // average.
        if (!bot || !bot->State<Profile>().isBot || dealer.botChance.Range(0, 3) != 0) continue;
        // Bots bet on Player, Banker or Tie, never on the pairs, with 100,000 to 300,000 chips.
        const int area = dealer.botChance.Range(0, 3);
        const BigInteger money = BigInteger(100'000) * dealer.botChance.Range(1, 4);
        if (!bot->Debit(Currency::Chips, money, "baccarat bet")) continue;
        table.stakes[bot->usn].push_back({area, money});
        BettingBaccaratRoomBr news;
        news.m_usn = bot->usn;
        news.m_byTableNo = table.number;
        news.m_BettingInfoList.push_back({static_cast<uint8_t>(area + 1), "100000"});
        // The bet is announced in pieces of 100,000, though it is held as one stake. For 300,000
        // the first piece is pushed above and this loop adds two more, at 200,000 and 100,000
        // left.
        for (BigInteger left = money - 100'000; left.sign() > 0; left -= 100'000)
            news.m_BettingInfoList.push_back({static_cast<uint8_t>(area + 1), "100000"});
        room.Broadcast(news, bot);
    }
    // Those of the baccarat room, while betting and while playing.
    static constexpr std::array kEmoticons{0, 4, 17, 16, 20, 12, 2, 15, 6, 13, 18, 5};
    if (AreBotsAwake(room.casino)) BotsGesture(room, dealer.botChance, kEmoticons);
}

void Deal(Room& room, BaccaratTable& table) {
    Casino& casino = room.casino;
    auto& wishes = casino.State<BaccaratCardWishes>().next;
    if (!wishes.empty()) {
        // Copied before the pop, which destroys the front element. The wished cards go on top of
        // the shoe, and whatever the hand doesn't use stays there for the next one.
        const std::vector<int32_t> wished = wishes.front();
        wishes.pop_front();
        table.shoe.insert(table.shoe.begin(), wished.begin(), wished.end());
    }
    const BaccaratHand hand = DealBaccarat(table.shoe);
    ++table.gamesInShoe;

    BaccaratGameInfoBr cards;
    cards.byTableNo = table.number;
    cards.m_nPlayerCard = hand.player;
    cards.m_nBackerCard = hand.banker;
    // The cut card comes out once the shoe runs low, just before the Player's second card: this game is the
    // shoe's last.
    if (!table.isCutShown && (table.shoe.size() <= table.cutAt || table.gamesInShoe >= kMostGamesInShoe)) {
        table.isCutShown = true;
        table.isLastGame = true;
        // Only the message's copy receives the cut card. The hand itself stays clean, since
        // scoring and payment read its first two cards to find pairs.
        cards.m_nPlayerCard.insert(cards.m_nPlayerCard.begin() + 1, kCutCard);
    }

    BaccaratGameResultBr result;
    result.byTableNo = table.number;
    result.byResultType = BaccaratScore(hand);
    std::vector<std::pair<Account*, CLGSUserLevelUpNt>> levelUps;
    // Settles each player's stakes. The returned money includes the winning stake itself, and
    // experience and comps are earned on everything staked, won or lost.
    for (auto& [usn, stakes] : table.stakes) {
        Account* account = casino.accounts.Find(usn);
        if (!account) continue;
        const BigInteger returned = BaccaratReturn(hand, stakes);
        if (returned.sign() > 0) account->Credit(Currency::Chips, returned, "baccarat win");
        BigInteger staked;
        for (const BaccaratStake& stake : stakes) staked += stake.money;
        const Earnings earned = EarnFromBet(*account, staked);
        result.m_ResultUserInfo.push_back({.m_usn = usn,
                                           .m_iAddMoney = returned.ToString(),
                                           .m_iAddComp = earned.comps.ToString(),
                                           .m_iAddExp = earned.exp});
        // Level-ups are collected here and sent after the broadcasts, so that the cards and the
        // result go out first.
        if (earned.levelUp) levelUps.emplace_back(account, *earned.levelUp);
    }
    // Settled stakes must go before the next betting opens, or they would be paid again at the
    // next deal.
    table.stakes.clear();

    room.Broadcast(cards);
    room.Broadcast(result);
    for (const auto& [account, levelUp] : levelUps) {
        if (Session* session = casino.SessionOf(account->usn, Server::Game)) session->Send(levelUp);
    }
    if (table.isLastGame) {
        CLGSResetCardDeckBr reset;
        reset.byGameType = static_cast<uint8_t>(GAME_TYPE::eGAME_TYPE_BACCARAT);
        reset.byTableNo = table.number;
        room.Broadcast(reset);
    }
    auto& boards = room.State<BaccaratBoards>().tables;
    // The boards are sized by a constant of their own, separate from the dealer's array of three,
    // hence the bounds check.
    if (table.number < boards.size()) boards[table.number].m_ScoreInfo.push_back(result.byResultType);

    table.status = Common::DEF_BACCARAT_ROOM_STATUS_PLAY;
    table.nextTurnTime = casino.now() + kPlaySeconds;
    // The lambda captures nothing, as Later takes a plain function pointer. All it needs comes
    // from the room and table passed in when the timer fires.
    Later(room, kPlaySeconds, table.number, [](Room& open, BaccaratTable& later) {
        if (!later.isLastGame) return OpenBetting(open, later);
        // A new shoe, with its first hands burnt as free hands before the next betting.
        later.shoe = NewShoe(open.casino.random, kDecks);
        later.cutAt = kCardsAfterCut;
        later.isCutShown = later.isLastGame = false;
        // The free hands below use up cards but aren't counted as games, so the ceiling applies to
        // hands that can be bet on.
        later.gamesInShoe = 0;
        later.status = Common::DEF_BACCARAT_ROOM_STATUS_BASE_GAME;
        later.nextTurnTime = open.casino.now() + kFreeHandSeconds;
        BaccaratBaseTableSettingBr setting;
        setting.m_ScoreBoardInfo.m_byTableNo = later.number;
        for (int i = 0; i < kFreeHands; ++i)
            setting.m_ScoreBoardInfo.m_ScoreInfo.push_back(BaccaratScore(DealBaccarat(later.shoe)));
        auto& roads = open.State<BaccaratBoards>().tables;
        // The road starts afresh with the new shoe: the old history is replaced by the three free
        // hands.
        if (later.number < roads.size())
            roads[later.number].m_ScoreInfo = setting.m_ScoreBoardInfo.m_ScoreInfo;
        open.Broadcast(setting);
        Later(open, kFreeHandSeconds, later.number, OpenBetting);
    });
}

// Once a round of the first table, woken bots may come and go.
void BotsComeAndGo(Room& room) {
    BaccaratDealer& dealer = DealerOf(room);
    std::vector<Account*> seated;
    for (Account* account : room.seats)
        if (account && account->State<Profile>().isBot) seated.push_back(account);
    // A bot leaves only when at least two are seated, so these departures never remove the last
    // one.
    if (seated.size() > 1 && dealer.botChance.Range(0, 3) == 0)
        BaccaratBotLeaves(
            room,
            *seated.at(static_cast<size_t>(dealer.botChance.Range(0, static_cast<int>(seated.size())))));
    if (room.isFull() || dealer.botChance.Range(0, 3) != 0) return;
    std::vector<Account*> idle = Bots(room.casino);
    // Only bots that sit in no room may enter this one.
    std::erase_if(idle, [&](Account* bot) { return room.casino.State<Rooms>().RoomOf(*bot) != nullptr; });
    if (!idle.empty())
        BaccaratBotEnters(
            room, *idle.at(static_cast<size_t>(dealer.botChance.Range(0, static_cast<int>(idle.size())))));
}

void OpenBetting(Room& room, BaccaratTable& table) {
    // Comparing addresses singles out the first table, so that bots come and go once a round and
    // not once for each table.
    if (&table == &DealerOf(room).tables.front() && AreBotsAwake(room.casino)) BotsComeAndGo(room);
    table.status = Common::DEF_BACCARAT_ROOM_STATUS_BETTING;
    table.nextTurnTime = room.casino.now() + kBettingSeconds;
    BaccaratTurnInfoRoomBr turn;
    turn.m_byTableNo = table.number;
    turn.m_byStatus = table.status;
    turn.m_nNextTurnTime = table.nextTurnTime;
    room.Broadcast(turn);
    // BotsBet doesn't check the betting time itself. Its delay of 3 to 19 seconds has to stay
    // below kBettingSeconds, or bots would stake after the deal.
    Later(room, DealerOf(room).botChance.Range(3, 20), table.number, BotsBet);
    Later(room, kBettingSeconds, table.number, Deal);
}

}  // namespace

void BaccaratBotEnters(Room& room, Account& bot) {
    room.Seat(bot);
    EnterBaccaratRoomBr news;
    news.m_EnterMember = bot.Describe<GAME_ROOM_MEMBER>();
    room.Broadcast(news, &bot);
}

void BaccaratBotLeaves(Room& room, Account& bot) {
    const int seat = room.SeatOf(&bot);
    if (seat < 0) return;
    room.seats.at(static_cast<size_t>(seat)) = nullptr;
    // The bot's stakes go at all tables, so that no later deal settles bets for a bot that has
    // left.
    for (BaccaratTable& table : DealerOf(room).tables) table.stakes.erase(bot.usn);
    LeaveGameRoomBr news;
    news.m_usn = bot.usn;
    room.Broadcast(news);
}

// Invents a past of 8 to 49 hands for each table. Of the draws 0 to 99, 0 to 44 are Player wins,
// 45 to 90 Banker wins and 91 to 99 ties, without any pairs.
BaccaratBoards::BaccaratBoards(Room& room) {
    RandomSource& random = room.casino.random;
    for (uint8_t table = 0; table < Common::MAX_BACCARAT_ROOM_TABLE_COUNT; ++table) {
        std::vector<uint8_t> hands(static_cast<size_t>(random.Range(8, 50)));
        for (uint8_t& hand : hands) {
            const int draw = random.Range(0, 100);
            hand = draw < 45   ? Common::SBT_PLAYER_WIN
                   : draw < 91 ? Common::SBT_BANKERER_WIN
                               : Common::SBT_TIE;
        }
        tables.push_back({table, hands});
    }
}

// Bots draw from a source of their own, seeded once from the casino's. Their later choices
// therefore don't shift the sequence that shuffles the shoes.
BaccaratDealer::BaccaratDealer(Room& room)
    : botChance(static_cast<uint64_t>(room.casino.random.Range(1, 1 << 30))) {
    // The counter is shared by all dealers in the process, so no two rooms get the same serial.
    static int serials = 0;
    serial = ++serials;
    for (uint8_t i = 0; i < tables.size(); ++i) {
        tables[i].number = i;
        tables[i].shoe = NewShoe(room.casino.random, kDecks);
        tables[i].cutAt = kCardsAfterCut;
    }
}

void StartBaccaratDealer(Room& room) {
    BaccaratDealer& dealer = DealerOf(room);
    // A nonzero time on the first table means the clocks already run. Each player who enters calls
    // this, and a second start would give every table two chains of timers.
    if (dealer.tables[0].nextTurnTime != 0) return;
    for (BaccaratTable& table : dealer.tables) {
        // Each table opens its first betting a little after the one before.
        table.status = Common::DEF_BACCARAT_ROOM_STATUS_WAIT;
        table.nextTurnTime = room.casino.now() + 1 + kStagger * table.number;
        // The tables open 1, 14 and 27 seconds after the start.
        Later(room, 1 + kStagger * table.number, table.number, OpenBetting);
    }
}

std::vector<BACCARAT_TABLE_INFO> DescribeBaccaratTables(Room& room) {
    std::vector<BACCARAT_TABLE_INFO> infos;
    const auto& boards = room.State<BaccaratBoards>().tables;
    for (BaccaratTable& table : DealerOf(room).tables) {
        BACCARAT_TABLE_INFO& info = infos.emplace_back();
        info.m_byTableNo = table.number;
        info.m_byState = table.status;
        info.m_nNextTurnTime = table.nextTurnTime;
        info.m_bGameReset = table.isLastGame;
        if (table.number < boards.size()) info.m_ScoreBoardInfo = boards[table.number];
        for (const auto& [usn, stakes] : table.stakes) {
            BACCARAT_USER_BETTING_INFO& user = info.m_UserBettingInfoList.emplace_back();
            user.m_usn = usn;
            user.m_byTableNo = table.number;
            // Areas are turned back into the client's numbering, from 1.
            for (const BaccaratStake& stake : stakes)
                user.m_BettingInfoList.push_back(
                    {static_cast<uint8_t>(stake.area + 1), stake.money.ToString()});
        }
    }
    return infos;
}

}  // namespace standin
