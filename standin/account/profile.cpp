/*
 * Keeps an account's name, level and texts, and copies them with the balances into lobby replies
 * and room records. A new account gets a guest name and starting balances; a seasoned one is set
 * to a veteran's level and amounts. The functions registered with Fills run when Describe builds a
 * record of that type, and other areas add their own fields to the same login reply. SetLevel is
 * open to other files and keeps level and experience in step.
 */
#include "standin/account/profile.h"

#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "standin/account/presence.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int64_t kStartingChips = 20'000'000;
constexpr int kStartingGems = 50;
constexpr int64_t kVeteranChips = 5'000'000'000;
constexpr int kVeteranGems = 2'000;
constexpr int kVeteranLevel = 25;  // below the first level bonus, which would greet the player

// A level's row gives the experience at which it ends, which is also where the next level begins.
struct ProfileLevelRow {
    static constexpr std::string_view kTable = "LevelTable";
    int level = 0;
    int64_t endExp = 0;
    JSON_FIELDS(level, endExp)
};

// The usn keeps guest names apart: account 42 starts as Guest42.
void Welcome(const AccountCreated& event) {
    event.account.State<Profile>().nickname = fmt::format("Guest{}", event.account.usn);
    event.account.Credit(Currency::Chips, kStartingChips, "welcome");
    event.account.Credit(Currency::Gems, kStartingGems, "welcome");
}

// SetBalance puts an amount in place of the old one, so the welcome chips do not count on top: the
// account ends with 5,000,000,000 and not 5,020,000,000.
void SeasonProfile(const AccountSeasoned& event) {
    SetLevel(event.account, kVeteranLevel);
    event.account.SetBalance(Currency::Chips, kVeteranChips, "set up");
    event.account.SetBalance(Currency::Gems, kVeteranGems, "set up");
}

// Chips and comps go out as text but gems as a 64-bit number, because the reply's fields differ in
// type.
void FillLoginOfProfile(Account& account, CLLSLoginAck& reply) {
    const Profile& profile = account.State<Profile>();
    reply.m_usn = account.usn;
    reply.m_szNickName = profile.nickname;
    reply.m_sLevel = profile.level;
    reply.m_iExp = profile.exp;
    reply.m_nTierLevel = profile.tier;
    reply.m_szNotice = profile.notice;
    reply.m_szArea = profile.area;
    reply.m_iMoney = account.Balance(Currency::Chips).ToString();
    reply.m_iComp = account.Balance(Currency::Comps).ToString();
    reply.m_iGem = account.Balance(Currency::Gems).ToInt64();
}

void FillProfile(Account& account, USER_PROFILE_INFO& info) {
    const Profile& profile = account.State<Profile>();
    // Worked out once, so that the login state and the lobby server number below agree: for
    // someone who is out both are 0.
    const bool isOnline = IsOnline(account);
    info.m_usn = account.usn;
    info.m_szNickName = profile.nickname;
    info.m_wLevel = profile.level;
    info.m_iExp = profile.exp;
    info.m_nTierLevel = profile.tier;
    info.m_szNotice = profile.notice;
    info.m_szArea = profile.area;
    info.m_byPlatformType = profile.platformType;
    info.m_szPlatformID = profile.platformId;
    info.m_iMoney = account.Balance(Currency::Chips).ToString();
    info.m_iComp = account.Balance(Currency::Comps).ToString();
    info.m_byLoginState = isOnline;
    info.m_sLobbyServerNo = isOnline ? Addresses::kLobbyServerNo : 0;
    // A nested Describe: FillCharacter in avatar.cpp supplies the look, so this file needs to know
    // nothing of clothes.
    info.m_CharacterInfo = account.Describe<CHARACTER_INFO>();
}

void FillMember(Account& account, GAME_ROOM_MEMBER& member) {
    member.m_usn = account.usn;
    member.m_szNickName = account.State<Profile>().nickname;
    member.m_TotalMoney = account.Balance().ToString();
    member.m_CharInfo = account.Describe<CHARACTER_INFO>();
}

// Looks among the accounts and not the sessions, so a player who is out can be shown as well.
CLLSGetUserInfoAck ShowProfile(Session& session, const CLLSGetUserInfoReq& request) {
    Account* account = session.casino.accounts.Find(request.m_usn);
    if (!account)
        return Refusal<CLLSGetUserInfoAck>(
            CLLSGetUserInfoAck::ResultType::RET_GET_USER_INFO_ACK_ERR_INVALID_USER);
    CLLSGetUserInfoAck reply;
    reply.m_UserInfo = account->Describe<USER_PROFILE_INFO>();
    return reply;
}

// Answers for the session's own account, so it takes no request and has no refusal.
CLLSGetUserInfoInDbAck ShowBalances(Session& session) {
    Account& account = session.account();
    CLLSGetUserInfoInDbAck reply;
    reply.m_iTotalMoney = account.Balance(Currency::Chips).ToString();
    reply.m_iComp = account.Balance(Currency::Comps).ToString();
    reply.m_sLevel = account.State<Profile>().level;
    reply.m_iExp = account.State<Profile>().exp;
    return reply;
}

// Gems are text in this reply, unlike in the login reply.
CLLSRefrescashAck ShowCash(Session& session) {
    CLLSRefrescashAck reply;
    reply.m_cash = session.account().Balance(Currency::Chips).ToString();
    reply.m_gem = session.account().Balance(Currency::Gems).ToString();
    return reply;
}

// Returns no reply; the new text shows in the next login reply or profile that is filled.
void UpdateNotice(Session& session, const CLLSUpdateNoticeReq& request) {
    session.account().State<Profile>().notice = request.m_szNotice;
}

void UpdateArea(Session& session, const CLLSUpdateAreaReq& request) {
    session.account().State<Profile>().area = request.m_szArea;
}

// Unlike the login handlers, these do not ask for Access::Anyone: those that call
// session.account() need a session that has logged in.
const Handlers kProfileHandlers{
    When<AccountCreated>(Welcome),
    When<AccountSeasoned>(SeasonProfile),
    Fills<CLLSLoginAck>(FillLoginOfProfile),
    Fills<USER_PROFILE_INFO>(FillProfile),
    Fills<GAME_ROOM_MEMBER>(FillMember),
    On<CLLSGetUserInfoReq>(ShowProfile),
    On<CLLSGetUserInfoInDbReq>(ShowBalances),
    On<CLLSRefrescashReq>(ShowCash),
    On<CLLSUpdateAreaReq>(UpdateArea),
    On<CLLSUpdateNoticeReq>(UpdateNotice),
    On<CLLSGetGameUnLockListReq>(DescribeAccount<CLLSGetGameUnLockListAck>),
};

}  // namespace

// A level starts where the one before it ends: for level 25 the row of level 24 is looked up and
// its endExp becomes the experience. If the table has no row for the level before, the experience
// is 0. Whatever experience the account had is replaced, not added to.
void SetLevel(Account& account, int level) {
    const auto* before = account.casino.tables.Find<ProfileLevelRow>(
        [&](const ProfileLevelRow& row) { return row.level == level - 1; });
    account.State<Profile>().level = level;
    account.State<Profile>().exp = before ? before->endExp : 0;
}

}  // namespace standin
