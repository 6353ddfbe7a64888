/*
 * Answers from the shared clan state and the loaded tables what the clan screens need to know: how
 * members and posts sort, whether a donation is open, what the clan button shows, and how far a
 * level or a mission has come. Amounts arrive as decimal text and become BigInteger, or whole
 * thousands for mission progress. Read posts and seen invites are kept in the stored settings as
 * ids joined by bars. LoadClanBoardListState has to run once the board list is filled, because the
 * other read-state calls know only the ids it entered.
 */
#include "clan/clan_common.h"

#include <algorithm>

#include "clan/home/window_clan_main.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/reserved_records.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

using UI::SpriteLoadHelper::SPRITE_ATLAS;

namespace {

constexpr int kSecondsADay = 86400;
constexpr int kTopClanLevel = 20;

// Three-way result that needs only the less-than operator: -1 puts a first, 1 puts b first.
int Sign(const auto& a, const auto& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Empty or unreadable text counts as zero, so comparisons and ratios still go through.
BigInteger Amount(std::string_view text) {
    return BigInteger::TryParse(text).value_or(BigInteger());
}

// Whole thousands of a decimal text; none below a thousand.
uint64_t Thousands(std::string_view text) {
    // Cuts off the last three digits: "12345" gives 12, "999" gives 0. What is left and cannot be
    // read as a number also gives 0.
    if (text.size() <= 3) return 0;
    return TryParseUInt64(text.substr(0, text.size() - 3)).value_or(0);
}

// Before a login reply has come the player counts as having no clan.
bool HasClan() {
    const auto& login = DB::Packet().cllsLoginAck.value();
    return login && login->m_nGuildIndex != 0;
}

}  // namespace

// position counts from 0 and index from 1, so the first member gets index 1.
Guild_Data::Guild_Data(int position, const PGUILD_MEMBER_INFO& info)
    : m_i64USN(info.m_i64USN),
      m_wszNickName(info.m_wszNickName),
      m_wszContributeChips(info.m_wszContributeChips),
      m_nRankPoint(info.m_wszRankPoint),
      m_byJob(info.m_byJob),
      m_tDonationInitTime(info.m_tDonationInitTime),
      m_tGuildSpecialOfferInitTime(info.m_tGuildSpecialOfferInitTime),
      m_nGMFlag(info.m_nGMFlag),
      m_nLoginTime(info.m_nLoginTime),
      m_CharInfo(info.m_CharInfo),
      index(position + 1) {}

// The unused null argument only tells this apart from the plain copy. It copies everything, then
// clears the button flags and sets index to 0, which no member built from a list position from 0
// up has.
Guild_Data::Guild_Data(const Guild_Data& other, std::nullptr_t) : Guild_Data(other) {
    isOpenButton = isbutton = false;
    index = 0;
}

// A member without a contribution gets one of "0". The id is read from GuildMember, since the
// parameter has been moved from by then; this needs GuildMember to be declared before
// GuildAchivement, as members are initialised in the order of their declaration.
Guild_Mission_Achivement::Guild_Mission_Achivement(Guild_Data member)
    : GuildMember(std::move(member)), GuildAchivement{GuildMember.m_i64USN, "0"} {}

Guild_Mission_Achivement::Guild_Mission_Achivement(Guild_Data member,
                                                   PGUILD_MISSION_CONTRIBUTION contribution)
    : GuildMember(std::move(member)), GuildAchivement(std::move(contribution)) {}

// Lower writeType first; within one type the higher boardIdx comes first.
int sortBoardList::Compare(const GUILD_BOARD_DATA& a, const GUILD_BOARD_DATA& b) const {
    if (a.writeType != b.writeType) return Sign(a.writeType, b.writeType);
    return Sign(b.boardIdx, a.boardIdx);
}

// Higher job first, then more rank points. The last step is reached only with equal points, so
// adding them to both sides changes nothing and the contributed chips decide, more of them first.
// The amounts are compared as numbers because as text "9" would sort after "10".
int sortMemberdList::Compare(const PGUILD_MEMBER_INFO& a, const PGUILD_MEMBER_INFO& b) const {
    if (a.m_byJob != b.m_byJob) return Sign(b.m_byJob, a.m_byJob);
    const BigInteger pointsA = Amount(a.m_wszRankPoint), pointsB = Amount(b.m_wszRankPoint);
    if (pointsA != pointsB) return Sign(pointsB, pointsA);
    return Sign(pointsB + Amount(b.m_wszContributeChips), pointsA + Amount(a.m_wszContributeChips));
}

ClanCommon::DONATE_POSSIBLE ClanCommon::GetDonatePossible() {
    if (!m_MyMemberInfo || !m_MyClanInfo) return DONATE_POSSIBLE::INFO_IS_NULL;
    if (m_MyClanInfo->m_nGuildLevel >= kTopClanLevel) return DONATE_POSSIBLE::MAX_CLAN_LAVEL;
    return DONATE_POSSIBLE::ERROR_NOT_EXIST;
}

int ClanCommon::GetDelayTime() {
    // With no donation open this returns a large positive wait, so that callers testing for 0 or
    // less do not take it as due.
    if (!m_MyMemberInfo || !m_MyClanInfo || m_MyClanInfo->m_nGuildLevel >= kTopClanLevel) return 99999;
    // Seconds until the next donation; 0 or less means that it can be made now.
    return m_MyMemberInfo->m_tDonationInitTime - UTCTimer::instance().serverTime();
}

bool ClanCommon::IsFirstDonate() {
    // Bit 2 of the flag marks a donation already made; without member info it counts as the first.
    return !m_MyMemberInfo || (m_MyMemberInfo->m_nGMFlag & 2) == 0;
}

// The first match wins: no clan, then a waiting bonus, an unfinished mission, a due donation. A
// clan with both a bonus and an open mission shows the bonus.
int ClanCommon::GetStateClanButton(bool is_lobby) {
    if (!HasClan()) return is_lobby ? kButtonNoClan : kButtonNothing;
    if (!m_ClanBonusInfoList.empty()) return kButtonBonus;
    for (const auto& mission : DB::Account().guildMissionList.items()) {
        const auto row = DB::Table().ClanMissionTable.value()->at(mission->m_nGuildMissionID);
        const float percent =
            GetMissionProgressRatio(row->value.ToString(), mission->m_wszCompleteValue) * 100.f;
        // The percentage is cut, not rounded, so 99.5 still counts as unfinished.
        if (static_cast<int>(percent) < 100) return kButtonMission;
    }
    if (GetDelayTime() <= 0) return kButtonDonation;
    return kButtonNothing;
}

// Works in whole thousands and stops at 1: a target of "2500000" with "1250999" done gives 1250 /
// 2500 = 0.5. A target of fewer than four digits gives 0 whatever the progress.
float ClanCommon::GetMissionProgressRatio(std::string_view strMax, std::string_view strMin) {
    if (strMax.size() < 4) return 0;
    const uint64_t target = Thousands(strMax);
    if (target == 0) return 0;
    const float ratio = static_cast<float>(static_cast<double>(Thousands(strMin))) /
                        static_cast<float>(static_cast<double>(target));
    return std::min(ratio, 1.f);
}

namespace {
constexpr int kLevels[] = {0, 30, 60, 100, 300};
constexpr int kBanishDays[] = {0, 3, 5, 7, 14, 30};
}  // namespace

// The enum value is the position in kLevels, so 2 gives level 60; a value outside the table gives
// 0. The bound here and in the reverse search is the table's length and has to change with it.
int ClanCommon::GetConditionLevelRestrict(CLAN_CONDITION_LEVEL_RESTRICT index) {
    const int i = static_cast<int>(index);
    return i >= 0 && i < 5 ? kLevels[i] : 0;
}

// Looks for an exact match, not the nearest: 60 gives position 2, while 50 falls back to LEVEL_0.
ClanCommon::CLAN_CONDITION_LEVEL_RESTRICT ClanCommon::GetConditionLevelRestrictIndex(int level) {
    for (int i = 0; i < 5; ++i)
        if (kLevels[i] == level) return CLAN_CONDITION_LEVEL_RESTRICT{i};
    return CLAN_CONDITION_LEVEL_RESTRICT::LEVEL_0;
}

int ClanCommon::GetConditionAutoBanishDay(CLAN_CONDITION_AUTO_BAN_DAYS index) {
    const int i = static_cast<int>(index);
    // A value outside the table falls back to 14 days, whereas the reverse search below falls back
    // to BANISH_NONE.
    return i >= 0 && i < 6 ? kBanishDays[i] : 14;
}

ClanCommon::CLAN_CONDITION_AUTO_BAN_DAYS ClanCommon::GetConditionAutoBanishDayIndex(int days) {
    for (int i = 0; i < 6; ++i)
        if (kBanishDays[i] == days) return CLAN_CONDITION_AUTO_BAN_DAYS{i};
    return CLAN_CONDITION_AUTO_BAN_DAYS::BANISH_NONE;
}

// The bracketed prefix is the label markup's colour, red, green, blue and alpha in hex. Any role
// but 2 and 1 reads as a plain member.
std::string ClanCommon::GetMemberRoleText(int role) {
    if (role == 2) return Format("[B418F5FF]{0}", Utils::GetTableText(Localize::CLAN_MASTER));
    if (role == 1) return Format("[4D73FFFF]{0}", Utils::GetTableText(Localize::CLAN_COMASTER));
    return Format("[595959FF]{0}", Utils::GetTableText(Localize::CLAN_MEMBER));
}

std::string ClanCommon::GetChangeRankText(int change, bool bDrawShape) {
    if (change > 0) return Format("{0}{1}{2}", "[188F12]", bDrawShape ? "▲ " : "+ ", change);
    if (change < 0)
        return Format("{0}{1}{2}", "[F6220D]", bDrawShape ? "▼ " : "- ", -static_cast<int64_t>(change));
    return Format("{0}{1}{2}", "[7F7F7F]", "", "-");
}

Ref<Sprite> ClanCommon::GetClanSymbolSprite(int symbol) {
    // symbol has to be a key of the loaded ClanSymbol table.
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        SPRITE_ATLAS::ClanClass_UI, DB::Table().ClanSymbol.value()->at(symbol)->symbol_name);
}

namespace {

std::string_view FamilyOf(int rank) {
    if (rank >= 2 && rank <= 4) return "Jade";
    if (rank >= 5 && rank <= 7) return "Crystal";
    if (rank >= 8 && rank <= 10) return "Challenger";
    if (rank >= 11 && rank <= 13) return "Master";
    if (rank == 14) return "Vorin";
    // Rank 1, and any number outside 2 to 14.
    return "Classic";
}

}  // namespace

Ref<Sprite> ClanCommon::GetClanRankSprite(int rank, bool isBigSize) {
    // The sprite's name is put together from size and family: rank 6 in the big size is
    // "ImgCrystal", in the small one "IcoCrystal".
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        SPRITE_ATLAS::ClanClass_UI, Format("{0}{1}", isBigSize ? "Img" : "Ico", FamilyOf(rank)));
}

std::string ClanCommon::GetRankText(int rank) {
    const auto row = DB::Table().ClanRankRewardTable.Find(rank);
    return row ? row->RankText : "";
}

// Returns -1 both while the table is not loaded and when no symbol has this name.
int ClanCommon::GetSymbolIndexBySpriteName(std::string_view name) {
    if (!DB::Table().ClanSymbol.value()) return -1;
    for (const auto& [key, row] : *DB::Table().ClanSymbol.value())
        if (row->symbol_name == name) return row->index;
    return -1;
}

std::string ClanCommon::GetSymbolSpriteNameByIndex(int index) {
    if (!DB::Table().ClanSymbol.value()) return "";
    for (const auto& [key, row] : *DB::Table().ClanSymbol.value())
        if (row->index == index) return row->symbol_name;
    return "";
}

std::string ClanCommon::GetClanRankName(int rank) {
    if (rank < 1 || rank > 14) return "";
    const std::vector<std::string> parts = Split(EnumName(eClan_Rank_Index{rank}), '_');
    // The enumerator's name has to be a word, an underscore and a number; the number is written as
    // that many letters I, so a name ending in _3 ends in III.
    return Format("{0} {1}", parts[0], std::string(ParseInt(parts[1]), 'I'));
}

// nodes run from the highest reward to the lowest, in the order of amounts. Fewer than four nodes
// get their sums only; the up and down marks need the full set, as they sit on its first and last
// node.
void ClanCommon::SetRankReward(const std::vector<Handle<Node>>& nodes, int rank) {
    const Ref<ClanRankRewardTable> row = DB::Table().ClanRankRewardTable.value()->at(rank);
    const BigInteger* amounts[] = {&row->High, &row->Middle1, &row->Middle2, &row->Low};
    for (size_t i = 0; i < nodes.size() && i < std::size(amounts); ++i)
        if (const auto sum = nodes[i]->Get<UxLabel>("Label_Sum"))
            sum->set_text(Utils::GetMoneyString(*amounts[i]));
    if (nodes.size() < std::size(amounts)) return;
    const Handle<Node> up = nodes.front()->Find("IcoUp");
    const Handle<Node> down = nodes.back()->Find("IcoDown");
    if (up) up->SetActive(rank != kTopStep);
    if (down) down->SetActive(rank != kBottomStep);
    // The neighbouring ranks are named only where they exist: rank + 1 above and rank - 1 below.
    if (rank != kTopStep && up) {
        if (const auto label = up->Find("Label_Rank"))
            label->GetComponent<UxLabel>()->set_text(GetClanRankName(rank + 1));
    }
    if (rank != kBottomStep && down) {
        if (const auto label = down->Find("Label_Rank"))
            label->GetComponent<UxLabel>()->set_text(GetClanRankName(rank - 1));
    }
}

float ClanCommon::GetClanLevelExpRatio(std::string_view bank, int level) {
    const auto& table = DB::Table().ClanTable;
    if (level < 1) return 0;
    // The top level has no next one to fill towards, so its bar is full.
    if (level >= table.count()) return 1;
    const BigInteger amount = Amount(bank);
    // Bank_LvUp is the total at which a level ends, so the level before supplies the floor, and
    // level 1 starts from zero. With 100 for level 1 and 300 for level 2, a bank of 150 at level 2
    // gives 50 / 200 = 0.25.
    const BigInteger floor = level == 1 ? BigInteger() : table.value()->at(level - 1)->Bank_LvUp;
    const BigInteger ceiling = table.value()->at(level)->Bank_LvUp;
    return (amount - floor).ToFloat() / (ceiling - floor).ToFloat();
}

float ClanCommon::GetClanLevelExpRatio(std::string_view bank) {
    if (!DB::Table().ClanTable.value()) return 0;
    const BigInteger amount = Amount(bank);
    for (const auto& [key, row] : *DB::Table().ClanTable.value())
        if (row->Bank_LvUp > amount) return GetClanLevelExpRatio(bank, row->Level);
    return 0;
}

int ClanCommon::GetClanLevel(std::string_view bank) {
    if (!DB::Table().ClanTable.value()) return 0;
    const BigInteger amount = Amount(bank);
    for (const auto& [key, row] : *DB::Table().ClanTable.value())
        if (row->Bank_LvUp > amount) return row->Level;
    return 0;
}

// The first row that matches both class and ranking; null when there is none, which
// GetClanBattleRewardPoint turns into 0 points.
Ref<ClanBattleRankingRewardInfoTable> ClanCommon::GetClanBattleRewardData(int classType, int rank) {
    for (const auto& row : DB::Table().ClanBattleRanRewardInfo.items())
        if (row && row->class_type == classType && row->ranking == rank) return row;
    return nullptr;
}

int ClanCommon::GetClanBattleRewardPoint(int classType, int rank) {
    const auto row = GetClanBattleRewardData(classType, rank);
    return row ? row->point : 0;
}

// Rebuilds the read marks for the posts now in the board list. A post counts as read once a full
// day old, 86400 seconds, or when its id was stored as read. Stored ids of posts no longer listed
// are dropped by the save at the end, which keeps the setting from growing.
void ClanCommon::LoadClanBoardListState() {
    m_dicBoardState.clear();
    const int now = UTCTimer::instance().serverTime();
    for (const auto& post : m_ClanBoardList)
        m_dicBoardState.Add(post->boardIdx, (now - post->writeTime) / kSecondsADay >= 1);
    const std::string stored = StoredSettings::GetString(PLAYERPREFS_BOARD_STRING);
    if (!stored.empty()) {
        for (const std::string& piece : Split(stored, '|')) {
            const auto id = TryParseInt64(piece);
            if (id && m_dicBoardState.contains(*id)) m_dicBoardState.at(*id) = true;
        }
    }
    SaveBoardListState();
}

// Only read posts are written, each id followed by a bar: posts 7 and 9 become "7|9|". On loading,
// a piece that is not a number is skipped.
void ClanCommon::SaveBoardListState() {
    std::string text;
    for (const auto& [id, isRead] : m_dicBoardState)
        if (isRead) text += Format("{0}|", id);
    StoredSettings::SetString(PLAYERPREFS_BOARD_STRING, text);
}

void ClanCommon::UpdateBoardListState(int64_t boardIdx, bool isRead) {
    // Ids that the last load did not enter are ignored, so it never adds a post.
    if (!m_dicBoardState.contains(boardIdx)) return;
    m_dicBoardState.at(boardIdx) = isRead;
    SaveBoardListState();
}

bool ClanCommon::GetBoardListState(int64_t boardIdx) {
    return m_dicBoardState.GetOr(boardIdx, false);
}

void ClanCommon::SortBoardList() {
    std::stable_sort(m_ClanBoardList.begin(), m_ClanBoardList.end(),
                     [](const auto& a, const auto& b) { return m_sortBoardList.Compare(*a, *b) < 0; });
    // Taken after the sort, so the main page gets the first ten posts, or all of them when there
    // are fewer.
    m_ClanMainBoardList.assign(m_ClanBoardList.begin(),
                               m_ClanBoardList.begin() + std::min<size_t>(10, m_ClanBoardList.size()));
}

bool ClanCommon::IsNewClanInviteList() {
    const std::string stored = StoredSettings::GetString(PLAYERPREFS_INVITE_STRING);
    // Nothing stored means that no invite has been seen yet, so any request at all is new.
    if (stored.empty()) return !m_ClanInviteReqeustList.empty();
    std::vector<int64_t> seen;
    for (const std::string& piece : Split(stored, '|')) {
        const auto usn = TryParseInt64(piece);
        if (usn && *usn != 0) seen.push_back(*usn);
    }
    return std::ranges::any_of(m_ClanInviteReqeustList, [&](const auto& request) {
        return std::ranges::find(seen, request->m_i64USN) == seen.end();
    });
}

// Marks all current requests as seen by replacing the stored ids, so ones that are no longer
// listed are forgotten.
void ClanCommon::SaveClanInviteList() {
    std::string text;
    for (const auto& request : m_ClanInviteReqeustList) text += Format("{0}|", request->m_i64USN);
    StoredSettings::SetString(PLAYERPREFS_INVITE_STRING, text);
}

// Lets the clan home window refresh its button; when that window is not found, nothing happens.
void ClanCommon::ActiveClanBonusToolTip() {
    if (const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main))
        home->ApplyClanButton();
}
