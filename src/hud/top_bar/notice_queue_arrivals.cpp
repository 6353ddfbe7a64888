/*
 * Turns what the servers send, and the approach of a tournament, into notices for the top bar.
 * Subscribe binds the handlers; one that has something to tell builds its text, files it through
 * Enqueue and passes the key to ShowIfIdle, which brings it up at once or leaves it in the queue
 * while another notice is up. Chips that come with a notice are booked through Pay as the message
 * arrives, whether or not the notice is seen yet. The tournament's alarm answers no message: it is
 * polled on every frame and files its entry under a fixed key.
 */
#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/slot_tournament_info.h"
#include "net/lobby/buddies.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/quests.h"
#include "net/records/room_codes.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "ui/effects/effect_manager.h"

using Utils::GetTableText;

namespace {

using enum TOPMENUKEY;
using enum GAME_INVITE_TYPE;
using Access = GameAccessControl;

constexpr float kGainLabelPitch = 35;
constexpr int kAlarmLeadSeconds = 60;
// Inclusive: for a start at 1000 the alarm may come from 940 to 948.
constexpr int kLastAlarmSecond = 8;

// For the levels that an invited friend reaches, by reward type.
constexpr int kFirstFriendReward = 11;
// Indexed by the reward type less kFirstFriendReward: type 11 pays 1,000,000 and type 15 the last
// entry, which needs 64 bits.
constexpr int64_t kFriendRewards[] = {1'000'000, 10'000'000, 50'000'000, 1'000'000'000, 10'000'000'000};

std::string Black(const std::string& text) {
    return "[000000]" + text;
}

// Escapes the outside text before the colour tags go round it, and ends by returning to the black
// that Black opens the line with.
std::string Blue(std::string_view outsideText) {
    return "[0000ff]" + UxText::Escape(outsideText) + "[000000]";
}

// The invite type is looked at first, so a tournament is named without regard to its game type. An
// unknown game type gives an empty name, which TextOf answers with an empty text.
std::string GameOf(const CLLSUserInviteBr& invitation) {
    if (GAME_INVITE_TYPE{invitation.m_byInviteType} == eGAME_INVITE_TYPE_TOURNAMENT)
        return "SLOTS Tournament";
    switch (invitation.m_byGameType) {
        case Access::kBlackjack: return "BLACKJACK";
        case Access::kBaccarat: return "BACCARAT";
        case Access::kSlot:
            return "SLOTS(" + Utils::GetGameName(Access::kSlot, invitation.m_nGameSubType) + ")";
        default: return {};
    }
}

std::string TextOf(const CLLSUserInviteBr& invitation) {
    const std::string name = UxText::Escape(invitation.m_szNickName);
    if (GAME_INVITE_TYPE{invitation.m_byInviteType} == eGAME_INVITE_TYPE_MATCH)
        return Format(GetTableText(Localize::COUPLE_SLOT_FRIEND_INVITE), name);
    const std::string game = GameOf(invitation);
    if (game.empty()) return {};
    return Format(GetTableText(Localize::INVITE_MESSAGEFORM), "[FF1F1FFF]" + name + "[000000FF]", game);
}

// For slots, a Type_3 of 0 stands for every machine; another value names a single one.
std::string GameOf(const ClanMissionTable& mission) {
    switch (mission.Type_1) {
        case Access::kBlackjack: return "BlackJack";
        case Access::kBaccarat: return "Baccarat";
        case Access::kSlot:
            return mission.Type_3 == 0 ? "All Slots" : Utils::GetGameName(Access::kSlot, mission.Type_3);
        default: return {};
    }
}

// Both values arrive as text. The first is an index into kGrades, so "2" reads All-Star; one that
// does not parse becomes -1 and, like one out of range, leaves the grade blank. A mission that the
// table does not hold leaves the game's name blank.
std::string GetClanMission(const PGUILD_BONUS_INFO& bonus) {
    constexpr std::string_view kGrades[] = {"One-Star", "Two-Star", "All-Star"};
    const int grade = TryParseInt(bonus.m_wszContentValue1).value_or(-1);
    const auto mission =
        DB::Table().ClanMissionTable.Find(TryParseInt(bonus.m_wszContentValue2).value_or(-1));
    return Format(GetTableText("CLAN_BONUS_REWARD_4"),
                  grade >= 0 && grade < std::ssize(kGrades) ? kGrades[grade] : std::string_view(),
                  mission ? GameOf(*mission) : std::string());
}

void OnUserInviteAck(const Ref<CLLSUserInviteAck>& reply) {
    if (reply->m_Result == CLLSUserInviteAck::ResultType::RET_USER_INVITE_ERR_FRIEND_NOT_CONNECT)
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::INVITE_FAIL));
}

}  // namespace

// ReciveInvite_Event holds a single handler, while the packets keep lists. Each list entry is
// added with this as its owner, the lambda for the invite's reply too, since Unsubscribe removes
// them by owner. A handler added here needs its counterpart there.
void NoticeQueue::Subscribe() {
    using Self = NoticeQueue;
    DB::Server().ReciveInvite_Event.set_value({this, &Self::OnFriend_Invite});
    PacketSection& last = DB::Packet();
    last.cllsDailyQuestAlarmNt.onNotify.Add(this, &Self::OnCLLSDailyQuestAlarmNt);
    last.cllsGuildMissionAlarmBr.onNotify.Add(this, &Self::OnCLLSClanMissionAlarmBr);
    last.cllsUserInviteBr.onNotify.Add(this, &Self::OnInGameFriendInvite);
    last.cllsUserInviteAck.onNotify.Add(this,
                                        [](const Ref<CLLSUserInviteAck>& reply) { OnUserInviteAck(reply); });
    last.cllsSFriendLoginStateUpdateNt.onNotify.Add(this, &Self::OnCLLSFriendLoginStateUpdateNt);
    last.cllsSocialFriendInviteEventRewardNt.onNotify.Add(this, &Self::OncllsSocialFriendInviteEventRewardNt);
}

void NoticeQueue::Unsubscribe() {
    DB::Server().ReciveInvite_Event.set_value(nullptr);
    PacketSection& last = DB::Packet();
    last.cllsDailyQuestAlarmNt.onNotify.RemoveAllOf(this);
    last.cllsGuildMissionAlarmBr.onNotify.RemoveAllOf(this);
    last.cllsUserInviteBr.onNotify.RemoveAllOf(this);
    last.cllsUserInviteAck.onNotify.RemoveAllOf(this);
    last.cllsSFriendLoginStateUpdateNt.onNotify.RemoveAllOf(this);
    last.cllsSocialFriendInviteEventRewardNt.onNotify.RemoveAllOf(this);
}

// Puts the event into the same form as an invitation from the server, so that TextOf and the
// notice's invitation field serve both. The match type makes TextOf return before it asks for a
// game's name.
void NoticeQueue::OnFriend_Invite(int /*gameNo*/, const std::string& name, int64_t usn) {
    const auto invitation = New<CLLSUserInviteBr>();
    invitation->m_usn = usn;
    invitation->m_szNickName = name;
    invitation->m_byGameType = Access::kSlot;
    invitation->m_byInviteType = static_cast<uint8_t>(eGAME_INVITE_TYPE_MATCH);
    ShowIfIdle(Enqueue({MATCH_INVITE, TextOf(*invitation), invitation}));
}

void NoticeQueue::OnInGameFriendInvite(Ref<CLLSUserInviteBr> message) {
    if (!message) return;
    // Taken out of the packet store, or OnBarOpened would find it and queue it again. The by-value
    // reference keeps the message alive for the copy below.
    DB::Packet().cllsUserInviteBr.set_value(nullptr);
    const int key = Enqueue({INGAME_INVITE, TextOf(*message), New<CLLSUserInviteBr>(*message)});
    // In the wheel's scene the invitation is only queued; it shows when ShowHead next reaches it,
    // for instance as the bar opens.
    if (DB::Scene().currSceneName() != "DailyWheelScene") ShowIfIdle(key);
}

void NoticeQueue::OnCLLSFriendLoginStateUpdateNt(const Ref<CLLSFriendLoginStateUpdateNt>& message) {
    const int64_t usn = message->m_iFriendUsn;
    if (!DB::Account().myfriendInfo.ContainsKey(usn)) return;
    const Ref<FRIEND_INFO> who = DB::Account().myfriendInfo[usn];
    // Recorded before the offline state, 0, returns, so the friend list follows departures too,
    // though only arrivals get a notice.
    who->m_byLoginState = message->m_byLoginState;
    if (message->m_byLoginState == 0) return;
    const std::string text = Format(GetTableText(Localize::ALARM_FRIENDONLINE), Blue(who->m_szNickName));
    ShowIfIdle(Enqueue({.kind = FRIEND_CONNECT, .text = Black(text), .friendUsn = usn}));
}

void NoticeQueue::OnCLLSDailyQuestAlarmNt(const Ref<CLLSDailyQuestAlarmNt>& message) {
    // Missions that end together each get a label of their own, one below the other.
    const auto ahead = std::ranges::count_if(*DB::Game().topbarPopMessage.list(),
                                             [](int key) { return key < static_cast<int>(CLAN_MISSION); });
    // Paid before the mission is queued, so that it does not count itself: with two such keys
    // waiting the label drops by 70, with none it stays in place. An amount that does not parse
    // counts as 0, and Pay ignores it.
    Pay(BigInteger::TryParse(message->m_iAddRewardMoney).value_or(0),
        kGainLabelPitch * static_cast<float>(ahead));

    const int questNo = message->m_DailyQuest.m_nQeustNo;
    // The texts are picked by offset, so they must stay consecutive in Localize, in the order of
    // the quest numbers: number 2 takes the second entry after DAILYMISSION_SUCCESS_1.
    const Localize text{static_cast<int>(Localize::DAILYMISSION_SUCCESS_1) + questNo};
    ShowIfIdle(Enqueue({.kind = DAILY_MISSION, .text = Black(GetTableText(text)), .questNo = questNo}));
}

void NoticeQueue::OnCLLSClanMissionAlarmBr(const Ref<CLLSGuildMissionAlarmBr>& message) {
    ShowIfIdle(Enqueue({CLAN_MISSION, Black(GetClanMission(message->m_PGuildBonusInfo))}));
}

void NoticeQueue::OncllsSocialFriendInviteEventRewardNt(
    const Ref<CLLSSocialFriendInviteEventRewardNt>& message) {
    const int step = message->m_eventReward.m_eventRewardType - kFirstFriendReward;
    // Types outside 11 to 15 are dropped whole, with neither notice nor chips.
    if (step < 0 || step >= std::ssize(kFriendRewards)) return;

    const Notice notice{
        SOCIAL_FRIEND_REWARD,
        Black(Format(GetTableText(Localize::SOCIAL_FRIEND_REWARD_REACHING_LEVEL),
                     Blue(message->friendNickName), Blue(std::to_string(message->friendLevel))))};
    // Enqueue gets a copy, as the notice may be needed again below to be shown over the current
    // one.
    const int key = Enqueue(notice);
    // It comes with its chips, so it cannot wait; it is shown again in its turn.
    isPopupShow_ ? ShowPopupMessage(notice) : ShowIfIdle(key);
    Pay(kFriendRewards[step]);
}

// Raises the balance held here, then the bar's figure from it. A positive labelDrop moves the gain
// label down, hence the minus sign.
void NoticeQueue::Pay(const BigInteger& chips, float labelDrop) {
    if (chips == 0) return;
    DB::Account().balance.set_value(DB::Account().balance.value() + chips);
    const auto top = bar();
    top->UpdateChip(DB::Account().balance.value());
    Job::Make(EffectManager::instance()->AddGainLabelEffect(top->money->node(), chips, top->SortingLayerName,
                                                            {0, -labelDrop, 0}));
}

// In the first seconds of the minute before a tournament's start.
void NoticeQueue::CheckTournamentAlarm() {
    const Ref<SLOT_TOURNAMENT_INFO>& tournament = DB::Packet().slotTournamentInfo.value();
    if (!WINDOW_TopBar::s_Is_Tournament_Alarm_Enable || !tournament || isPopupShow_) return;
    const int late =
        UTCTimer::instance().tournamentServerTime() - (tournament->m_tStartTime - kAlarmLeadSeconds);
    if (late < 0 || late > kLastAlarmSecond) return;
    // Marks the start as announced only once the alarm can really show; while another notice is up
    // the check above returns first, and the alarm may still come within its seconds. Later frames
    // find the same start and stop here. ShowOnceUncovered also compares this start with the time.
    if (std::exchange(announcedStart_, tournament->m_tStartTime) == tournament->m_tStartTime) return;

    constexpr int kMinutesLeft = kAlarmLeadSeconds / 60;
    const int key = static_cast<int>(INGAME_TOURNAMENT) + kMinutesLeft;
    details_[key] = {INGAME_TOURNAMENT,
                     Format(Black(GetTableText(Localize::TOURNAMENT_ALARM_MESSAGE)), kMinutesLeft)};
    ShowIfIdle(key);
}
