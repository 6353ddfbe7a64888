/*
 * Runs a clan window with two panels, the list of missions and the details of one mission, showing
 * one at a time. Opening asks the network control for the missions; the reply fills the rows from
 * the account data and starts a countdown that asks again when the first mission runs out. A row's
 * callback hands over its mission; then the prizes are worked out, a graph fills over the frames
 * and the leaders are asked for. Both replies come through callbacks on the shared
 * GuildNetworkControl, so each request sets its own first, and closing or teardown takes them
 * back.
 */
#include "clan/mission/window_clan_mission.h"

#include <cmath>

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "clan/guild_network_control.h"
#include "clan/mission/clan_mission_item.h"
#include "flow/info/game_info_control.h"
#include "framework/utc_timer.h"
#include "framework/utils/colors.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/sprite_load_helper.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr std::string_view kActiveTab = "#4D73FFFF";
constexpr std::string_view kOtherTab = "#101456FF";
// Shares of a mission's value, in percent, that earn the three prizes. kStarAt repeats them as
// fractions for the graph, so the two must change together, or stars light up away from their
// prizes.
constexpr int kPercents[] = {15, 45, 100};
constexpr float kStarAt[] = {0.15f, 0.45f, 1.f};
constexpr std::string_view kMedals[] = {"Gold", "Silver", "Bronze"};

std::string Short(Handle<UxLabel> label, const BigInteger& amount) {
    return Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_SHORT);
}

// Hands out the account's own list by reference, so each call sees its present contents.
auto& Leaders() {
    return DB::Account().guildMissionContrivutionList;
}

Handle<GuildNetworkControl> Control() {
    return GuildNetworkControl::instance();
}

// Halves go to the even neighbour.
int RoundedPercent(float fill) {
    // With the default rounding mode a fill of 0.125 gives 12.5 and so 12, while 0.375 gives 37.5
    // and so 38.
    return static_cast<int>(std::nearbyint(fill * 100.f));
}

}  // namespace

// Registering comes first, because OpenWindow names the window by its key alone.
void WINDOW_Clan_Mission::Show() {
    GUIController::instance()->RegistWindow<WINDOW_Clan_Mission>(kPack, "WINDOW_Mission",
                                                                 WINDOW_KEY::clan_mission);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_mission);
}

// Has to run before OnActive, which uses all four handles. The page comes in separately since it
// does not lie under the tab's node.
void WINDOW_Clan_Mission::Tab_Object::Bind(Handle<Node> tab, Handle<Node> panel) {
    On = tab->Get("On");
    Off = tab->Get("Off");
    TabName = tab->Get<UxLabel>("Label");
    Panel = std::move(panel);
}

void WINDOW_Clan_Mission::Tab_Object::OnActive(bool isactive) {
    On->SetActive(isactive);
    Off->SetActive(!isactive);
    Panel->SetActive(isactive);
    Utils::ChangeColor(TabName, isactive ? kActiveTab : kOtherTab);
}

void WINDOW_Clan_Mission::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // Both panels are needed by the two calls below, which look up their widgets under them.
    Mission_Object = node()->Get("Bg/mission");
    Mission_Info_Object = node()->Get("Bg/Info");
    Mission_Init();
    MissionInfo_Init();
    // The backdrop and the close button share OnEscape, so with a mission's details shown they
    // lead back to the list rather than closing the window.
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Clan_Mission::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Clan_Mission::OnEscape}, UI::kCommonButton);
    // Comes last, because it writes to the timer and the tab labels found by the calls above.
    Localize();
}

void WINDOW_Clan_Mission::Mission_Init() {
    const Handle<Node> items = Mission_Object->Get("Items");
    // The rows are named by number from 1, so the count of children is also the last name: three
    // children give "1", "2" and "3". A child that breaks the numbering breaks the lookup.
    for (int i = 1; i <= items->childCount(); ++i) {
        const Handle<Node> row = items->Get(std::to_string(i));
        const Handle<ClanMissionItem> item = row->GetOrAddComponent<ClanMissionItem>();
        item->Init(true);
        MissionItems.push_back(item);
    }
    Mission_UpdateTimer = Mission_Object->Get<UxLabel>("BgBtn/Label_Time");
}

void WINDOW_Clan_Mission::MissionInfo_Init() {
    slot = Mission_Info_Object->Get("Slot")->GetOrAddComponent<ClanMissionItem>();
    slot->Init(false);
    InfoTab[static_cast<size_t>(INFO_TAB::Prizes)].Bind(Mission_Info_Object->Get("Tab/Prizes"),
                                                        Mission_Info_Object->Get("Prizes"));
    InfoTab[static_cast<size_t>(INFO_TAB::Leaders)].Bind(Mission_Info_Object->Get("Tab/Leaders"),
                                                         Mission_Info_Object->Get("Leaders"));
    // The Prizes node is both the tab's page and the scroll view, so hiding the page hides the
    // scrolling content with it.
    scroll = Mission_Info_Object->Get<UxScrollView>("Prizes");
    Prizes_Progress = Mission_Info_Object->Get<Ux2DSprite>("Prizes/Graph/BgGraph/Graph");
    Prizes_Progress_Label = Mission_Info_Object->Get<UxLabel>("Prizes/Graph/BgGraph/Arrow/Label");
    for (int i = 0; i < 3; ++i)
        Star_Progress[i] = Mission_Info_Object->Get(Format("Prizes/Graph/Star_On/{0}", i + 1));
    Mission_Leaders_Scroll = UI::Scroll::AttachBase<Scroll_Clan_Mission_Leader>(
        Mission_Info_Object->Get("Leaders"),
        {.rowCount = kLeaderRows, .columnCount = 1, .listParent = this, .itemName = ""});
    // The button sits on the unchosen look, which OnActive hides for the chosen tab, so a tab
    // already open offers nothing to press.
    UI::Button::Attach(Mission_Info_Object->Get("Tab/Prizes/Off"),
                       {this, [this] { OnClickTab(INFO_TAB::Prizes); }},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
    UI::Button::Attach(Mission_Info_Object->Get("Tab/Leaders/Off"),
                       {this, [this] { OnClickTab(INFO_TAB::Leaders); }},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void WINDOW_Clan_Mission::Localize() {
    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText("CLAN_MISSION_TITLE"));
    // Stands there until the countdown writes its first value, which happens a second or more
    // after the missions arrive.
    Mission_UpdateTimer->set_text("00:00:00");
    // Indexes 0 and 1 are the values of INFO_TAB::Prizes and INFO_TAB::Leaders.
    InfoTab[0].TabName->set_text(Utils::GetTableText(::Localize::GUILD_MISSION_TAB_PRIZES));
    InfoTab[1].TabName->set_text(Utils::GetTableText(::Localize::GUILD_MISSION_TAB_LEADERS));
    for (int g = 1; g <= 3; ++g) {
        const Handle<Node> prize = Mission_Info_Object->Get(Format("Prizes/Prize_{0}", g));
        prize->Get<UxLabel>("Member")->set_text(Utils::GetTableText("CLAN_MISSION_MEMBER_REWARD"));
        prize->Get<UxLabel>("Guild")->set_text(Utils::GetTableText("CLAN_MISSION_REWARD"));
    }
    Mission_Object->Get<UxLabel>("BgBtn/Ico/Label")
        ->set_text(Utils::GetTableText(::Localize::GUILD_MISSION_NEXT_MSG));
}

void WINDOW_Clan_Mission::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
}

void WINDOW_Clan_Mission::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Each opening starts on the list, whichever panel was showing when the window last closed.
    Mission_Object->SetActive(true);
    Mission_Info_Object->SetActive(false);
    OpenWindow_Mission();
}

// The window's callbacks go with it: a reply that another asked for after it closed finds none.
void WINDOW_Clan_Mission::ForgetCallbacks() {
    const Handle<GuildNetworkControl> control = Control();
    // The handle can be empty, and then there is no callback to take back.
    if (!control) return;
    // Each slot holds one callback, and someone else may have put theirs in since; clearing it
    // unasked would lose their reply.
    if (control->OnCLLSGuildMissionInfoAck_CallBack.IsOwnedBy(this))
        control->OnCLLSGuildMissionInfoAck_CallBack = nullptr;
    if (control->OnCLLSGuildMissionContributionInfoAck_CallBack.IsOwnedBy(this))
        control->OnCLLSGuildMissionContributionInfoAck_CallBack = nullptr;
}

void WINDOW_Clan_Mission::CloseWindow() {
    WINDOWBase::CloseWindow();
    ForgetCallbacks();
}

void WINDOW_Clan_Mission::OnTeardown() {
    // Covers a window that is torn down without having been closed. After CloseWindow it finds
    // nothing of its own left to clear.
    ForgetCallbacks();
    WINDOWBase::OnTeardown();
}

// The panel's active flag is the only record of which view is showing, so whatever switches the
// panels also decides what OnEscape does next.
bool WINDOW_Clan_Mission::IsInfoShown() const {
    return Mission_Info_Object->activeSelf();
}

void WINDOW_Clan_Mission::OnEscape() {
    WINDOWBase::OnEscape();
    if (IsInfoShown()) {
        Mission_Info_Object->SetActive(false);
        Mission_Object->SetActive(true);
        // Going back asks for the missions anew, so the list shows present progress and the reply
        // restarts the countdown.
        OpenWindow_Mission();
        return;
    }
    GUIController::instance()->CloseWindow(key());
}

// The callback is set before the request, so it is in place whenever the reply comes, and set anew
// each time, because ForgetCallbacks or another owner may have replaced it.
void WINDOW_Clan_Mission::OpenWindow_Mission() {
    Control()->OnCLLSGuildMissionInfoAck_CallBack = {this, &WINDOW_Clan_Mission::OnCLLSGuildMissionInfoAck};
    Control()->Request_CLLSGuildMissionInfoReq();
}

void WINDOW_Clan_Mission::OnCLLSGuildMissionInfoAck() {
    if (!isActive()) return;
    const auto& missions = DB::Account().guildMissionList;
    // Stops at the shorter of the two, the missions or the rows in the layout. The index given to
    // a row is the mission's place in the account's list.
    for (int i = 0; i < missions.count() && i < std::ssize(MissionItems); ++i)
        MissionItems[i]->SetGuildMission(i, missions[i], {this, &WINDOW_Clan_Mission::OnClickMissionInfo});
    // One countdown; it asks again no sooner than a second after the last reply.
    StopRoutines("StartUpdateMission");
    StartRoutine(StartUpdateMission(), "StartUpdateMission");
}

Routine WINDOW_Clan_Mission::StartUpdateMission() {
    // Finds the earliest end among the missions, with 0 meaning none seen yet: ends of 900, 500
    // and 700 leave 500. The value is fixed for this run; a new list gets a new routine.
    int end = 0;
    for (const auto& mission : DB::Account().guildMissionList.items())
        if (end == 0 || mission->m_nDeleteTime < end) end = mission->m_nDeleteTime;
    while (true) {
        co_yield Seconds(1);
        const int left = end - UTCTimer::instance().serverTime();
        if (left < 1) {
            // This run ends here, because the reply to the request starts the next one.
            OpenWindow_Mission();
            co_return;
        }
        // Seconds are dropped: 7384 seconds left show as "02h 03m", and the last 59 show as "00h
        // 00m".
        Mission_UpdateTimer->set_text(Format("{0:00}h {1:00}m", left / 3600, left / 60 % 60));
        Mission_UpdateTimer->node()->SetActive(false);
        Mission_UpdateTimer->node()->SetActive(true);
    }
}

void WINDOW_Clan_Mission::OnClickMissionInfo(int index, std::string prev,
                                             Ref<PGUILD_MISSION_INFO> missioninfo) {
    Mission_Object->SetActive(false);
    Mission_Info_Object->SetActive(true);
    OpenWindow_Mission_Info(index, std::move(prev), std::move(missioninfo));
}

void WINDOW_Clan_Mission::OpenWindow_Mission_Info(int index, std::string prev,
                                                  Ref<PGUILD_MISSION_INFO> missioninfo) {
    Index = index;
    // Text of the form id/star/value, parted by slashes: the mission it was stored for, the index
    // of its last open star and the value reached. PrizesGraph takes it apart.
    prevAchievement = std::move(prev);
    Info_MissionData = std::move(missioninfo);
    // The slot repeats the chosen mission above the tabs' pages but gets no callback, as its
    // details are already open.
    slot->SetGuildMission(index, Info_MissionData, nullptr);
    // Both calls read Info_MissionData, so it has to be stored before them.
    SetPrizes();
    SetLeaders();
    if (scroll) scroll->ResetPosition();
    OnClickTab(INFO_TAB::Prizes);
}

void WINDOW_Clan_Mission::SetPrizes() {
    const Ref<ClanMissionTable> record =
        DB::Table().ClanMissionTable.Find(Info_MissionData->m_nGuildMissionID);
    // A mission that the table does not know leaves the prizes and the graph as they are.
    if (!record) return;
    // An empty value means no progress yet and is read as 0.
    const BigInteger done = BigInteger::Parse(
        Info_MissionData->m_wszCompleteValue.empty() ? "0" : Info_MissionData->m_wszCompleteValue);
    // Pointers into the record spare copies of the big numbers and let one loop fill all three
    // prizes. Their order has to match kPercents.
    const BigInteger* member[] = {&record->Reward_Member1, &record->Reward_Member2, &record->Reward_Member3};
    const BigInteger* bank[] = {&record->Reward_Bank1, &record->Reward_Bank2, &record->Reward_Bank3};
    const BigInteger* rank[] = {&record->Reward_Rank1, &record->Reward_Rank2, &record->Reward_Rank3};
    // The clan is at the top when its level equals the number of rows in the clan table, which
    // counts on levels running from 1 without gaps. Its bank reward is then shown as a dash.
    const bool isTop =
        ClanCommon::m_MyClanInfo && ClanCommon::m_MyClanInfo->m_nGuildLevel == DB::Table().ClanTable.count();
    for (int g = 0; g < 3; ++g) {
        const Handle<Node> prize = Mission_Info_Object->Get(Format("Prizes/Prize_{0}", g + 1));
        // Multiplying before dividing keeps the whole-number result close: 15 percent of 150 gives
        // 2250 / 100 = 22, where dividing first would give 1 * 15 = 15.
        const BigInteger threshold = record->value * BigInteger(kPercents[g]) / BigInteger(100);
        const BigInteger left = threshold - done;
        const auto progress = prize->Get<UxLabel>("Label/Label_Progress");
        // Reaching the threshold exactly already counts as done.
        progress->set_text(left <= BigInteger(0) ? "Done"
                                                 : Format("Chips left : {0}", Short(progress, left)));
        const auto chips = prize->Get<UxLabel>("Member/Chips");
        chips->set_text(Short(chips, *member[g]));
        const auto bankLabel = prize->Get<UxLabel>("Guild/Bank");
        bankLabel->set_text(isTop ? "-" : Short(bankLabel, *bank[g]));
        const auto rankLabel = prize->Get<UxLabel>("Guild/Rank");
        rankLabel->set_text(Short(rankLabel, *rank[g]));
    }
    // An earlier mission's graph may still be filling; left running, it would move the same arrow
    // and open the same stars as the new one.
    StopRoutines("PrizesGraph");
    StartRoutine(PrizesGraph(record), "PrizesGraph");
}

// Fills the graph from the progress stored earlier up to the present one. Stars gained before are
// shown at rest, those passed on the way play their tweens. The record is held by value, which
// keeps it alive across the frames.
Routine WINDOW_Clan_Mission::PrizesGraph(Ref<ClanMissionTable> obj) {
    const std::string target = obj->value.ToString();
    const float goal = ClanCommon::GetMissionProgressRatio(target, Info_MissionData->m_wszCompleteValue);
    // The same stars serve each mission, so those left open by the last one are put out first.
    for (const Handle<Node>& star : Star_Progress) star->SetActive(false);
    // What was stored for another mission counts as nothing: the graph starts from the start.
    float start = 0;
    const std::vector<std::string> parts = Split(prevAchievement, '/');
    if (parts.size() >= 3 && TryParseInt(parts[0]) == Info_MissionData->m_nGuildMissionID) {
        // For mission 12, "12/1/500" opens stars 0 and 1 at once and starts the graph at the ratio
        // of 500 to the target. An unreadable star number becomes -1, which opens none.
        const int count = TryParseInt(parts[1]).value_or(-1);
        start = ClanCommon::GetMissionProgressRatio(target, parts[2]);
        for (int i = 0; i <= count && i < 3; ++i) OpenStar(true, i);
    }
    const float width = std::trunc(Prizes_Progress->width());
    const Handle<Node> arrow = Prizes_Progress_Label->node()->parent();
    // Capturing by reference holds across the yields, because the locals live in the coroutine's
    // frame. With a width of 400, a fill of 0.45 puts the arrow at 180 and the label at 45%.
    const auto show = [&](float fill) {
        arrow->set_localPosition({fill * width, kArrowY, 0});
        Prizes_Progress_Label->set_text(Format("{0}%", RoundedPercent(fill)));
        Prizes_Progress->set_fillAmount(fill);
    };
    show(start);
    // Nothing is left to play when the graph was already full or the mission has no progress at
    // all.
    if (start >= 1.f || goal == 0.f) co_return;
    float fill = start;
    while (true) {
        co_yield NextFrame;
        // Scaled by the frame's time, so the speed does not depend on the frame rate: at 0.5 a
        // second, an empty graph takes two seconds to fill.
        fill += Clock::deltaTime() * kGraphSpeed;
        const bool isLast = fill >= goal;
        // Ending on the goal itself keeps the last step from overshooting the percentage, and a
        // goal of 1 still meets the last star's threshold.
        if (isLast) fill = goal;
        show(fill);
        // Looks from the top down and opens one star a frame at most, the highest one reached that
        // is still closed. At a fill of 0.5 with star 0 open, that is star 1.
        for (int s = 2; s >= 0; --s) {
            if (fill >= kStarAt[s] && !Star_Progress[s]->activeSelf()) {
                OpenStar(false, s);
                break;
            }
        }
        if (isLast) co_return;
    }
}

// With isopen the star was earned before and appears at rest; without it the star is new and its
// tweens run from their beginning. An index outside 0 to 2 makes at() throw.
void WINDOW_Clan_Mission::OpenStar(bool isopen, int index) {
    const Handle<Node> star = Star_Progress.at(static_cast<size_t>(index));
    star->SetActive(true);
    for (const Handle<UxTween>& tween : star->GetComponentsInChildren<UxTween>(Search::All)) {
        if (isopen) {
            tween->set_enabled(false);
        } else {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    // With its tweens switched off nothing brings the sprite to full alpha, so it is set here.
    if (isopen)
        if (const auto sprite = star->GetComponent<Ux2DSprite>()) sprite->set_alpha(1.f);
    // Passes the same star on to the slot, so the mission shown there keeps step with the graph.
    slot->OnStarEffect(isopen, index);
}

// Asks for the contributions to the mission on show, so Info_MissionData must be set. The reply
// only resets the list; its rows read the account's data themselves.
void WINDOW_Clan_Mission::SetLeaders() {
    Control()->OnCLLSGuildMissionContributionInfoAck_CallBack = {
        this, &WINDOW_Clan_Mission::OnCLLSGuildMissionContributionInfoAck};
    Control()->Request_CLLSGuildMissionContributionInfoReq(Info_MissionData->m_nGuildMissionID);
}

void WINDOW_Clan_Mission::OnCLLSGuildMissionContributionInfoAck() {
    if (!isActive()) return;
    Mission_Leaders_Scroll->Reset(true, true);
    Mission_Leaders_Scroll->IsScrollLock();
}

// Both tabs are told on each call, which leaves one page shown and the other hidden.
void WINDOW_Clan_Mission::OnClickTab(INFO_TAB tab) {
    InfoTab[static_cast<size_t>(INFO_TAB::Prizes)].OnActive(tab == INFO_TAB::Prizes);
    InfoTab[static_cast<size_t>(INFO_TAB::Leaders)].OnActive(tab == INFO_TAB::Leaders);
}

bool Scroll_Clan_Mission_Leader::IsInData(int index) {
    return Leaders().count() > 0 && index >= 0 && index < Leaders().count();
}

// Only finds the widgets. The index goes unused, since OnUpdateData asks indexOfData() for the
// entry to show.
void Scroll_Clan_Mission_Leader::Init(int) {
    BG = node()->Get("Bg");
    Index = node()->Get<UxLabel>("Label");
    Medal = node()->Get<Ux2DSprite>("Ico");
    Thumbnail = node()->Get<UxTexture>("BgIMG/IMG");
    Thumbnail_Blank = node()->Get("BgIMG/IMG_Blank");
    Guildname = node()->Get<UxLabel>("Label_Name");
    Chips = node()->Get<UxLabel>("Chips/Label");
    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_Clan_Mission_Leader::OnClickProfile},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void Scroll_Clan_Mission_Leader::OnUpdateData() {
    const Guild_Mission_Achivement& entry = *Leaders()[indexOfData()];
    const int place = indexOfData();
    Index->set_text(std::to_string(place + 1));
    const std::string& contribution = entry.GuildAchivement.m_wszContribution;
    // A contribution of "0" earns no medal even in the first three places. The test of the place
    // also keeps the index into kMedals within its three names.
    const bool hasMedal = contribution != "0" && place < 3;
    // Set both ways, because a row may have shown another member before.
    Medal->node()->SetActive(hasMedal);
    BG->SetActive(hasMedal);
    if (hasMedal)
        Medal->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
            UI::SpriteLoadHelper::SPRITE_ATLAS::Guild_UI, kMedals[place]));
    const Guild_Data& member = entry.GuildMember;
    // Kept for OnClickProfile, which has no other way to tell whose picture was pressed.
    m_usn = member.m_i64USN;
    GameInfoControl::LoadCharacterImg(member.m_CharInfo, member.m_i64USN, Thumbnail_Blank, Thumbnail->node(),
                                      Thumbnail, node()->name);
    // Nicknames are written by players, so markup in them is escaped and shows as plain
    // characters.
    Guildname->set_text(UxText::Escape(member.m_wszNickName));
    Chips->set_text(Short(Chips, BigInteger::Parse(contribution.empty() ? "0" : contribution)));
}

void Scroll_Clan_Mission_Leader::OnClickProfile() {
    GUILD_MODULE::ShowProfile(node(), m_usn);
}
