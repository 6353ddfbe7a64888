// The bonuses that a clan's members collect: a share of each level the clan reaches, the gifts of the
// members who donate, and the stars of the missions. They lapse after a week.
#include "net/lobby/clan_rewards.h"
#include "net/records/clan_codes.h"
#include "platform/core/big_integer.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kLapseSeconds = 7 * 86400;
// Of what a donation brings the bank, each other member is given this share.
constexpr int kGiftShareDivisor = 100;
constexpr uint16_t kBonusesNotMember = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_GUILD_MEMBER);
constexpr uint16_t kLapsed = static_cast<uint16_t>(GR_TYPE::GR_TYPE_TIME_OVER);

struct LevelRewardRow {
    static constexpr std::string_view kTable = "Clan";
    int Level = 0;
    int64_t LevelUp_Reward = 0;
    JSON_FIELDS(Level, LevelUp_Reward)
};

void DropLapsed(Account& account) {
    const int now = account.casino.now();
    std::erase_if(account.State<ClanBonuses>().bonuses,
                  [now](const ClanBonus& bonus) { return bonus.lapse <= now; });
}

CLLSGuildBonusListAck List(Session& session) {
    SettleClanSeasons(session.casino);
    Account& account = session.account();
    DropLapsed(account);
    CLLSGuildBonusListAck reply;
    const int clan = account.State<ClanMembership>().clan;
    if (clan == 0) return reply;
    for (const ClanBonus& bonus : account.State<ClanBonuses>().bonuses) {
        PGUILD_BONUS_INFO info;
        info.m_nBonusID = bonus.id;
        info.m_nGuildIndex = clan;
        info.m_i64USN = account.usn;
        info.m_sBonusType = static_cast<int16_t>(bonus.kind);
        info.m_wszContentValue1 = bonus.value1;
        info.m_wszContentValue2 = bonus.value2;
        info.m_wszRewardMoney = bonus.reward;
        info.m_nDeleteTime = bonus.lapse;
        reply.m_GuildBonusList.push_back(std::move(info));
    }
    return reply;
}

// Pays the bonuses asked for that are still there. None asked for is no fault: it pays nothing. Asking
// only for bonuses that have lapsed or been paid is.
CLLSGuildBonusRecvAck Receive(Session& session, const CLLSGuildBonusRecvReq& request) {
    Account& account = session.account();
    CLLSGuildBonusRecvAck reply;
    if (account.State<ClanMembership>().clan == 0) {
        reply.m_Result = kBonusesNotMember;
        return reply;
    }
    DropLapsed(account);
    auto& bonuses = account.State<ClanBonuses>().bonuses;
    BigInteger reward(0);
    int paid = 0;
    std::erase_if(bonuses, [&](const ClanBonus& bonus) {
        if (!std::ranges::count(request.m_nBonusIDList, bonus.id)) return false;
        reward = reward + BigInteger::Parse(bonus.reward);
        ++paid;
        return true;
    });
    if (paid == 0 && !request.m_nBonusIDList.empty()) {
        reply.m_Result = kLapsed;
        return reply;
    }
    if (reward > BigInteger(0)) account.Credit(Currency::Chips, reward, "clan bonuses");
    reply.m_wszRewardMoney = reward.ToString();
    return reply;
}

const Handlers kBonusesHandlers{
    On<CLLSGuildBonusListReq>(List),
    On<CLLSGuildBonusRecvReq>(Receive),
};

}  // namespace

void GiveClanBonus(Account& account, int kind, std::string value1, std::string value2, BigInteger reward) {
    ClanBonuses& store = account.State<ClanBonuses>();
    store.bonuses.push_back({++store.lastId, kind, std::move(value1), std::move(value2), reward.ToString(),
                             account.casino.now() + kLapseSeconds});
}

void OnDonated(Casino& casino, Account& donor, int levelBefore, int levelAfter, const BigInteger& total) {
    const int clan = donor.State<ClanMembership>().clan;
    const BigInteger gift = total / BigInteger(kGiftShareDivisor);
    int64_t levelReward = 0;
    for (const LevelRewardRow& row : casino.tables.Rows<LevelRewardRow>())
        if (row.Level == levelBefore) levelReward = row.LevelUp_Reward;
    for (Account* member : MembersOf(casino, clan)) {
        if (member != &donor && gift > BigInteger(0))
            GiveClanBonus(*member, kClanBonusGift, donor.State<Profile>().nickname, "", gift);
        if (levelAfter > levelBefore)
            GiveClanBonus(*member, kClanBonusLevelUp, std::to_string(levelAfter), "",
                          BigInteger(levelReward));
    }
}

}  // namespace standin
