#include "standin/missions/quests.h"

#include "net/game/chat.h"
#include "net/lobby/quests.h"
#include "net/lobby/store.h"
#include "net/records/common.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

struct QuestRow {
    static constexpr std::string_view kTable = "QuestTable";
    int key = 0;
    int questType = 0;
    int64_t questValue = 0;
    BigInteger rewardValue;
    JSON_FIELDS(key, questType, questValue, rewardValue)
};

struct DailyQuests {
    static constexpr std::string_view kName = "dailyQuests";
    int day = 0;
    std::vector<QuestProgress> quests;  // by key, from 1
    // Whether the VIP Mall's quest is offered: as at the start of the day, then as in the list that the
    // client was last given. The client counts only the quests of its list, so a player who reaches the mall
    // later in the day is offered it from the next list.
    bool offersMall = false;
    JSON_FIELDS(day, quests, offersMall)
};

// The client opens the VIP Mall with the silver tier's lesson, which begins at this level.
constexpr int kMallLevel = 27;

struct MidnightWatch {
    bool isSet = false;
};

int Today(const Casino& casino) {
    return casino.now() / Common::ONE_DAY;
}

int32_t NextMidnight(const Casino& casino) {
    return (Today(casino) + 1) * Common::ONE_DAY;
}

bool IsMallOpen(Account& account) {
    return account.State<Profile>().level >= kMallLevel || account.State<Tutorials>().silverTier > 0;
}

DailyQuests& TodaysQuests(Account& account) {
    DailyQuests& state = account.State<DailyQuests>();
    if (state.day != Today(account.casino)) state = {Today(account.casino), {}, IsMallOpen(account)};
    state.quests.resize(account.casino.tables.Rows<QuestRow>().size());
    return state;
}

// A quest that the player could not finish today is not offered, so that the one for finishing the others can
// be.
bool IsOffered(Account& account, const QuestRow& row) {
    return QuestSort{row.questType} != QuestSort::MallVisit || TodaysQuests(account).offersMall;
}

const QuestRow* OfferedRow(Account& account, auto matches) {
    const auto* row = account.casino.tables.Find<QuestRow>(matches);
    return row && IsOffered(account, *row) ? row : nullptr;
}

USER_QUEST_INFO RecordOf(Account& account, const QuestRow& row) {
    const QuestProgress& progress = ProgressOfQuest(account, row.key);
    return {row.key, progress.count, progress.count >= row.questValue, progress.isClaimed};
}

void FillQuests(Account& account, CLLSGetUserDailyQuestListAck& reply) {
    TodaysQuests(account).offersMall = IsMallOpen(account);
    for (const QuestRow& row : account.casino.tables.Rows<QuestRow>())
        if (IsOffered(account, row)) reply.m_DailyQuestList.push_back(RecordOf(account, row));
}

void WatchForMidnight(Session& session) {
    session.After(NextMidnight(session.casino) - session.casino.now(), [](Session& session) {
        CLLSGetNewQuestListNty news;
        news.m_DailyQuestList = DescribeAccount<CLLSGetUserDailyQuestListAck>(session).m_DailyQuestList;
        news.m_tQuestResetNextTime = NextMidnight(session.casino);
        session.Send(news);
        WatchForMidnight(session);
    });
}

CLLSGetUserDailyQuestListAck ListQuests(Session& session) {
    if (!std::exchange(session.State<MidnightWatch>().isSet, true)) WatchForMidnight(session);
    return DescribeAccount<CLLSGetUserDailyQuestListAck>(session);
}

CLLSGetUserDailyQuestRewardAck ClaimQuest(Session& session, const CLLSGetUserDailyQuestRewardReq& request) {
    using Reply = CLLSGetUserDailyQuestRewardAck;
    using enum Reply::ResultType;
    const auto* row =
        OfferedRow(session.account(), [&](const QuestRow& row) { return row.key == request.m_nQuestNo; });
    if (!row) return Refusal<Reply>(RET_GET_USER_DAILY_QUEST_REWARD_ERR_INVALID);
    QuestProgress& progress = ProgressOfQuest(session.account(), row->key);
    if (progress.isClaimed) return Refusal<Reply>(RET_GET_USER_DAILY_QUEST_REWARD_ERR_ALREADY_REWARDED);
    if (progress.count < row->questValue)
        return Refusal<Reply>(RET_GET_USER_DAILY_QUEST_REWARD_ERR_NOT_COMPLETE);

    progress.isClaimed = true;
    session.account().Credit(Currency::Chips, row->rewardValue, "daily quest");
    Reply reply;
    reply.m_iAddRewardMoney = row->rewardValue.ToString();
    return reply;
}

void TellRoomOfAllClear(Session& session) {
    CLGSQuestAllClearBr news;
    news.m_usn_Sender = session.account().usn;
    if (const Room* room = session.casino.State<Rooms>().RoomOf(session.account())) room->Broadcast(news);
}

const Handlers kQuestsHandlers{
    Fills<CLLSGetUserDailyQuestListAck>(FillQuests),
    On<CLLSGetUserDailyQuestListReq>(ListQuests),
    On<CLLSGetUserDailyQuestRewardReq>(ClaimQuest),
    On<CLGSQuestAllClearReq>(TellRoomOfAllClear),
    On<CLLSVipMallEnterNt>([](Session& session) { CountQuest(session.account(), QuestSort::MallVisit); }),
};

}  // namespace

QuestProgress& ProgressOfQuest(Account& account, int key) {
    return TodaysQuests(account).quests.at(key - 1);
}

void CountQuest(Account& account, QuestSort sort) {
    const auto* row =
        OfferedRow(account, [&](const QuestRow& row) { return QuestSort{row.questType} == sort; });
    if (!row) return;
    QuestProgress& progress = ProgressOfQuest(account, row->key);
    if (progress.count >= row->questValue || ++progress.count < row->questValue) return;

    // The client would credit an amount in the alarm on top of the claim's.
    CLLSDailyQuestAlarmNt alarm;
    alarm.m_DailyQuest = RecordOf(account, *row);
    if (Session* session = account.casino.SessionOf(account.usn, Server::Lobby)) session->Send(alarm);
    CountQuest(account, QuestSort::OtherQuests);
}

}  // namespace standin
