/*
 * Shows the ranking of the clans in the own clan's rank group, loaded page by page as the list is
 * scrolled, with the clan's rank, its rewards and the season's remaining time. Opening clears the
 * shared list in the account data and sends two web requests: one brings the first page, the other
 * starts the timer, which also decides whether the list or the processing notice is seen. Each
 * request remembers the opening it was sent in, and its reply is dropped if the window has been
 * closed or opened anew since.
 */
#include "clan/rank/window_clan_ranking.h"

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "clan/info/window_clan_info.h"
#include "clan/rank/ranking_common.h"
#include "clan/rank/window_clan_rank_info.h"
#include "flow/content/content_pack_manager.h"
#include "framework/utils/colors.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/records/clan_records.h"
#include "net/web/web_server.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/share_each.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/sprite_load_helper.h"

// One action shared by all rows; Init of the window points it at itself before any row can be
// pressed.
Action<int> Scroll_GuildRanking::OnClickRank;

namespace {

constexpr std::string_view kPack = "ui/windows/window_guild";
constexpr int kRows = 15;
// Lifts the reward tip over the list, whose panel lies one above the window.
constexpr int kTipAbove = 5;
constexpr std::string_view kOwnRow = "#D8F875FF";
constexpr std::string_view kOtherRow = "#FFFFFFFF";

// The account's own list by reference: the pages are added to it and the rows read from it.
auto& Rows() {
    return DB::Account().guildRankList;
}

const Ref<PGUILD_INFO>& OwnClan() {
    return ClanCommon::m_MyClanInfo;
}

// 0 stands for having no clan.
int OwnStep() {
    return OwnClan() ? OwnClan()->m_sRank : 0;
}

}  // namespace

void WINDOW_Clan_Ranking::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_rankinfo = GUIController::instance()->RegistWindow<WINDOW_Clan_RankInfo>(
        kPack, "WINDOW_RankInfo", WINDOW_KEY::guild_rank_info);
    const Handle<Node> bg = node()->Get("Bg");
    Ranking_Scroll = UI::Scroll::AttachBase<Scroll_GuildRanking>(
        bg->Get("Scroll View"), {.rowCount = kRows,
                                 .columnCount = 1,
                                 .listParent = this,
                                 .itemName = "",
                                 .scrollEnd = {this, &WINDOW_Clan_Ranking::OnEndScroll}});
    // The action is static, so the window that was set up last receives the clicks of all rows.
    Scroll_GuildRanking::OnClickRank = {this, &WINDOW_Clan_Ranking::OnClickRank};

    const Handle<Node> info = bg->Get("RankInfo");
    const Handle<Node> badge =
        ContentPackManager::LoadAsset<Blueprint>(kPack, "GuildRank")->Instantiate(info->Get("GuildRank"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    // The badge blueprint also carries a clan symbol, which has no place beside the own rank.
    badge->Get("Symbol")->SetActive(false);
    MyRankIcon = badge->GetComponent<Ux2DSprite>();
    MyRankName = info->Get<UxLabel>("Label_Name");
    UI::Button::Attach(MyRankName->node()->Get("Ico"), {this, &WINDOW_Clan_Ranking::OnClickRankInfo},
                       UI::kCommonButton);
    SeasonEndTimer = info->Get<UxLabel>("Time/Label");
    for (int i = 0; i < 4; ++i) RankRewards[i] = info->Get(Format("Rewards/Label_{0}", i + 1));
    const Handle<Node> tipIcon = info->Get("Rewards/Label_Rewards/Ico");
    UI::Button::Attach(tipIcon, {this, &WINDOW_Clan_Ranking::OnClickRankRewardTip}, UI::kCommonButton);
    RankRewardTip = tipIcon->Get("Contents");
    for (int i = 0; i < 4; ++i) BubbleRankRewards[i] = RankRewardTip->Get(Format("Rewards/Label_{0}", i + 1));
    UI::Button::Attach(RankRewardTip->Get("BgMessage"), {this, &WINDOW_Clan_Ranking::OnClickRankRewardTip},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
    UI::Button::Attach(info->Get("Back"), {this, &WINDOW_Clan_Ranking::OnEscape}, UI::kCommonButton);
    TopButton = bg->Get("BtnTop/BtnTop");
    UI::Button::Attach(TopButton, {this, &WINDOW_Clan_Ranking::OnClickTopButton}, UI::kCommonButton);
    ProcessingObject = bg->Get("Label_Processing");

    info->Get<UxLabel>("Time/Label_EndIn")
        ->set_text(Utils::GetTableText(Localize::GUILD_VORINTIER_SEASONEND));
    const Handle<UxLabel> rewards = info->Get<UxLabel>("Rewards/Label_Rewards");
    rewards->set_text(Utils::GetTableText(Localize::GUILD_VORINTIER_REWARD));
    rewards->node()->Get<UxLabel>("Label_2")->set_text(
        Utils::GetTableText(Localize::GUILD_VORINTIER_REWARD_RESET));
    RankRewardTip->SetActive(false);
}

void WINDOW_Clan_Ranking::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // The guards let the depth be set before Init has found the list and the tip.
    if (Ranking_Scroll) Ranking_Scroll->panel()->set_depth(depth + 1);
    if (const auto tip = RankRewardTip ? RankRewardTip->GetComponent<UxPanel>() : nullptr) {
        tip->set_depth(depth + kTipAbove);
        tip->set_sortingOrder(depth + kTipAbove);
    }
}

void WINDOW_Clan_Ranking::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Makes replies to requests of an earlier opening stale, since they carry the old number.
    ++m_opening;
    // -1 means no page is awaited; a request left over from an earlier opening must not hold back
    // this one's pages.
    m_pageAskedAt = -1;
    if (const auto bar = GUIController::instance()->OpenWindow(WINDOW_KEY::topbar).As<WINDOW_TopBar>())
        bar->LobbyButton_Enable(true);
    // Paired with the Remove in CloseWindow, so the lobby button reaches this window only while it
    // is open.
    WINDOW_TopBar::onClickLobby().Add(this, &WINDOW_Clan_Ranking::OnEscape);
    GUIController::instance()->OpenWindow(WINDOW_KEY::chat);
    MyRankIcon->set_sprite2D(GUILD_MODULE::GetGuildRank(OwnStep()));
    MyRankName->set_text(ClanCommon::GetRankText(OwnStep()));
    ClanCommon::SetRankReward({RankRewards.begin(), RankRewards.end()}, OwnStep());
    ClanCommon::SetRankReward({BubbleRankRewards.begin(), BubbleRankRewards.end()}, OwnStep());
    RankRewardTip->SetActive(false);
    ProcessingObject->SetActive(false);
    // Stays hidden until the season timer's first pass shows either the list or the notice.
    Ranking_Scroll->node()->SetActive(false);
    // Emptied before the request, so clans of an earlier opening are not shown, nor counted when
    // the next page is asked for.
    Rows().Clear();
    GetRankList();
    GetRankInfo();
}

void WINDOW_Clan_Ranking::CloseWindow() {
    WINDOWBase::CloseWindow();
    // Counting up here as well drops replies that arrive while the window is closed, not just
    // after it opens again.
    ++m_opening;
    WINDOW_TopBar::onClickLobby().Remove(this, &WINDOW_Clan_Ranking::OnEscape);
}

void WINDOW_Clan_Ranking::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Clan_Ranking::GetRankList() {
    // Without a clan there is no rank or group to ask for.
    if (!OwnClan()) return;
    m_pageAskedAt = Clock::time();
    // Copied into the callback by value; reading m_opening only when the reply comes would make
    // the comparison always succeed.
    const int opening = m_opening;
    WebServer::instance()->Send<std::vector<GuildRankAck>>(
        WebServer::GuildRankURL(),
        GuildRankReq{.Rank = OwnClan()->m_sRank, .RankGroup = OwnClan()->m_sRankGroup, .StartRank = 1},
        "GuildRankList",
        {this, [this, opening](std::vector<GuildRankAck> rows) { OnFirstPage(opening, std::move(rows)); }});
}

void WINDOW_Clan_Ranking::OnFirstPage(int opening, std::vector<GuildRankAck> rows) {
    if (opening != m_opening) return;
    m_pageAskedAt = -1;
    // Cleared again here because OnReciveGuildInfo asks for the first page without emptying the
    // list, and its rows would otherwise follow the old ones.
    Rows().Clear();
    // The list holds shared records, so each row of the reply is wrapped in one before it is
    // added.
    Rows().AddRange(*ShareEach(rows));
    Ranking_Scroll->Reset(true, true);
    Ranking_Scroll->IsScrollLock();
}

bool WINDOW_Clan_Ranking::IsPageLoading() const {
    // A negative time means nothing is awaited. Otherwise the wait runs out after
    // kPageWaitSeconds, even if no reply has come.
    return m_pageAskedAt >= 0 && Clock::time() - m_pageAskedAt < kPageWaitSeconds;
}

// One page at a time: stopping at the end again while one is on its way asks for nothing more. A page that
// never comes holds the next one back only for a while.
void WINDOW_Clan_Ranking::OnEndScroll() {
    if (!OwnClan() || IsPageLoading()) return;
    m_pageAskedAt = Clock::time();
    const int opening = m_opening;
    // Places count from 1, so with 30 clans loaded the next page starts at 31.
    WebServer::instance()->Send<std::vector<GuildRankAck>>(
        WebServer::GuildRankURL(),
        GuildRankReq{.Rank = OwnClan()->m_sRank,
                     .RankGroup = OwnClan()->m_sRankGroup,
                     .StartRank = Rows().count() + 1},
        "GuildRankList",
        {this, [this, opening](std::vector<GuildRankAck> rows) { OnNextPage(opening, std::move(rows)); }});
}

void WINDOW_Clan_Ranking::OnNextPage(int opening, std::vector<GuildRankAck> rows) {
    if (opening != m_opening) return;
    // Reset before the test for an empty page, so that an empty reply ends the wait too.
    m_pageAskedAt = -1;
    // No rows means the ranking has ended, and the list stays where it is.
    if (rows.empty()) return;
    // Taken before the new rows are added, because the list is to go on from the old end rather
    // than jump to its top.
    const int loaded = Rows().count();
    Rows().AddRange(*ShareEach(rows));
    Ranking_Scroll->ResetWithDataEndIndex(loaded, true);
}

// Called on opening, on new guild info, and by the timer itself once the season is over, which
// gives it the next end time.
void WINDOW_Clan_Ranking::GetRankInfo() {
    const int opening = m_opening;
    WebServer::instance()->Send<GuildRankInfoAck>(
        WebServer::GuildRankInfoURL(), GuildRankInfoReq{}, "ResultData",
        {this, [this, opening](const GuildRankInfoAck& info) { OnRankInfo(opening, info); }});
}

// One timer at a time.
void WINDOW_Clan_Ranking::OnRankInfo(int opening, GuildRankInfoAck info) {
    // Besides the opening's number, the window must be active, as the timer is a routine that runs
    // on it.
    if (opening != m_opening || !isActive()) return;
    StopRoutines("coSeasonTimer");
    StartRoutine(
        RunSeasonTimer(info.UpdatePeriodTimeStamp, info.UpdateTimeStamp, kProcessingSeconds, ProcessingObject,
                       Ranking_Scroll->node(), SeasonEndTimer, {this, &WINDOW_Clan_Ranking::GetRankInfo}),
        "coSeasonTimer");
}

// Rows hand over the clan's index, not its place in the list.
void WINDOW_Clan_Ranking::OnClickRank(int guildindex) {
    WINDOW_Clan_Info::Show(guildindex);
}

void WINDOW_Clan_Ranking::OnClickRankInfo() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::guild_rank_info);
}

void WINDOW_Clan_Ranking::OnClickRankRewardTip() {
    // Read before the tweens start: a hidden tip plays them forwards, a shown one backwards.
    const bool isShown = RankRewardTip->activeSelf();
    const auto tweens = RankRewardTip->GetComponentsInChildren<UxTween>(Search::All);
    for (const Handle<UxTween>& tween : tweens) tween->Play(!isShown);
    // A second press during the closing wait ends that wait and starts it anew, so two routines
    // never switch the tip at once.
    StopRoutines("ActiveRankRewardTip");
    // The first tween's duration stands for all of them, so the others should not run longer.
    // Without tweens the tip goes with no delay.
    StartRoutine(ActiveRankRewardTip(tweens.empty() ? 0.f : tweens.front()->duration), "ActiveRankRewardTip");
}

// A tip that was shown goes once its tweens have played back; a hidden one comes at once.
Routine WINDOW_Clan_Ranking::ActiveRankRewardTip(float delaytime) {
    if (!RankRewardTip->activeSelf()) {
        RankRewardTip->SetActive(true);
        co_return;
    }
    co_yield Seconds(delaytime);
    RankRewardTip->SetActive(false);
}

void WINDOW_Clan_Ranking::OnClickTopButton() {
    Ranking_Scroll->Reset(true, true);
}

// Loads the ranking anew within the same opening, so m_opening stays as it is and replies still on
// their way are accepted. The list is shown at once; the timer's next pass sets it again by the
// season's state.
void WINDOW_Clan_Ranking::OnReciveGuildInfo() {
    GetRankList();
    GetRankInfo();
    ProcessingObject->SetActive(false);
    Ranking_Scroll->node()->SetActive(true);
}

// Valid indexes run from 0 to one below the count, so an empty list has none, and OnUpdateData can
// index the rows directly.
bool Scroll_GuildRanking::IsInData(int index) {
    return Rows().count() > 0 && index >= 0 && index < Rows().count();
}

void Scroll_GuildRanking::Init(int) {
    BG = node()->GetComponent<Ux2DSprite>();
    guild_rank_bg = node()->Get<Ux2DSprite>("Bg2");
    guild_ranking = node()->Get<UxLabel>("Bg2/Label");
    // Each row makes a badge of its own from the blueprint, then resets its scale and position to
    // sit on its parent.
    const Handle<Node> badge =
        ContentPackManager::LoadAsset<Blueprint>(kPack, "GuildRank")->Instantiate(node()->Get("GuildRank"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    guild_rank = badge->GetComponent<Ux2DSprite>();
    guild_Symbol = badge->Get<Ux2DSprite>("Symbol");
    guild_name = node()->Get<UxLabel>("Label_Name");
    guild_member_count = node()->Get<UxLabel>("Member/Label");
    guild_rank_point = node()->Get<UxLabel>("Rank/Label");
    rank_up = node()->Get("Variation/Up");
    rank_up_label = rank_up->Get<UxLabel>("Label");
    rank_down = node()->Get("Variation/Down");
    rank_down_label = rank_down->Get<UxLabel>("Label");
    rank_equal = node()->Get("Variation/None");
    UI::Button::Attach(node(), {this, &Scroll_GuildRanking::OnButtonDown_Rank},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void Scroll_GuildRanking::OnUpdateData() {
    // A copy, so that a press still knows its clan after the shared list has been cleared or
    // refilled.
    RankData = *Rows()[indexOfData()];
    const GuildRankAck& row = RankData;
    // Without a clan no row is marked as the own one, and the test keeps the index from being read
    // through an empty reference.
    const bool isOwn = OwnClan() && row.GuildIndex == OwnClan()->m_nGuildIndex;
    // The plain colour is set too, because the row may have shown the own clan before.
    Utils::ChangeColor(BG, isOwn ? kOwnRow : kOtherRow);
    // Every clan of the list is on the own clan's step.
    ShowRankRow(row, OwnStep(),
                {guild_ranking, guild_rank_bg, guild_rank, guild_Symbol, guild_name, guild_member_count,
                 guild_rank_point, rank_up, rank_up_label, rank_down, rank_down_label, rank_equal});
}

void Scroll_GuildRanking::OnButtonDown_Rank() {
    // Goes through the shared action to the window, which opens the clan's info.
    OnClickRank(RankData.GuildIndex);
}
