/*
 * Fetches the clans of one fixed rank step and the timing of the season from the web server, and
 * shows them as a scroll list with a countdown. Opening the window sends two independent requests,
 * whose replies may come in either order. The list reply refills a row list held by the account
 * and then resets the scroll; the rows read that list by index instead of being handed their data.
 * The timing reply starts the countdown routine, which gets GetRankInfo as its callback. A second
 * window here binds and fills the texts that explain the league classes.
 */
#include "clan/rank/window_clan_vorin_tier.h"

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "clan/rank/ranking_common.h"
#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/web/web_server.h"
#include "platform/core/format.h"
#include "platform/core/share_each.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/sprite_load_helper.h"

namespace {

constexpr std::string_view kClanVorinTierPack = "ui/windows/window_guild";
constexpr int kClanVorinTierRows = 9;
// Node names under Bg, in the order that indexes m_goMyRank and m_lblTrophyPoint.
// WINDOW_Clan_ClassInfo::Init reads kClasses of them, so the two counts have to agree.
constexpr std::string_view kClanVorinTierClassNames[] = {"ClassD", "ClassC", "ClassB", "ClassA", "ClassS"};

// Returns a reference, so OnRankList changes the account's own list and the rows see the result.
// The list belongs to the account and not to the window, so closing the window does not empty it.
auto& TierRows() {
    return DB::Account().guildVorinRankList;
}

}  // namespace

void WINDOW_Clan_VorinTier::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    Ranking_Scroll = UI::Scroll::AttachBase<Scroll_ClanVorinRanking>(
        bg->Get("Scroll View"),
        {.rowCount = kClanVorinTierRows, .columnCount = 1, .listParent = this, .itemName = ""});
    const Handle<Node> badge = ContentPackManager::LoadAsset<Blueprint>(kClanVorinTierPack, "GuildRank")
                                   ->Instantiate(bg->Get("VorinInfo/GuildRank"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    // This badge stands for the rank step and not for one clan, so it carries no symbol.
    badge->Get("Symbol")->SetActive(false);
    RankIcon = badge->GetComponent<Ux2DSprite>();
    // Set once, since the step is a constant and no reply changes it.
    RankIcon->set_sprite2D(GUILD_MODULE::GetGuildRank(kTopStep));
    RankName = bg->Get<UxLabel>("VorinInfo/Label_Name");
    SeasonEndTimer = bg->Get<UxLabel>("VorinInfo/Time/Label");
    // The nodes count from 1 and the array from 0: RankRewards[0] is Label_1 and RankRewards[3] is
    // Label_4.
    for (int i = 0; i < 4; ++i) RankRewards[i] = bg->Get(Format("VorinInfo/Rewards/Label_{0}", i + 1));
    ProcessingObject = bg->Get("Label_Processing");
    // The button is bound to OnEscape itself, so it takes the same path as the back key, the base
    // class's part included.
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_VorinTier::OnEscape}, UI::kCommonButton);
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_VORINTIER_TITLE));
    bg->Get<UxLabel>("VorinInfo/Time/Label_EndIn")
        ->set_text(Utils::GetTableText(Localize::GUILD_VORINTIER_SEASONEND));
    const Handle<UxLabel> rewards = bg->Get<UxLabel>("VorinInfo/Rewards/Label_Rewards");
    rewards->set_text(Utils::GetTableText(Localize::GUILD_VORINTIER_REWARD));
    rewards->node()->Get<UxLabel>("Label_2")->set_text(
        Utils::GetTableText(Localize::GUILD_VORINTIER_REWARD_RESET));
}

void WINDOW_Clan_VorinTier::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // The list's panel has a depth of its own and is kept one above the window's: a window at 20
    // puts the list at 21. The test lets this run before Init has attached the scroll.
    if (Ranking_Scroll) Ranking_Scroll->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_VorinTier::OpenWindow() {
    // The base call comes before the requests because both reply handlers drop their data while
    // the window is not active.
    WINDOWBase::OpenWindow();
    GetRankList();
    GetRankInfo();
}

void WINDOW_Clan_VorinTier::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_VorinTier::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Clan_VorinTier::GetRankList() {
    // The rewards depend on the fixed step alone, so they are set at once without waiting for the
    // reply.
    ClanCommon::SetRankReward({RankRewards.begin(), RankRewards.end()}, kTopStep);
    WebServer::instance()->Send<std::vector<GuildRankAck>>(
        WebServer::GuildRankURL(), GuildRankReq{.Rank = kTopStep, .RankGroup = 1, .StartRank = 1},
        "GuildRankList", {this, &WINDOW_Clan_VorinTier::OnRankList});
}

// No paging here: the first reply is the whole list.
void WINDOW_Clan_VorinTier::OnRankList(std::vector<GuildRankAck> rows) {
    // A reply for a window that has closed meanwhile changes nothing.
    if (!isActive()) return;
    // Emptying the list first makes a repeated fetch replace the rows: 30 clans fetched twice stay
    // 30, not 60.
    TierRows().Clear();
    TierRows().AddRange(*ShareEach(rows));
    // Has to follow the refill, because IsInData and OnUpdateData read the shared list. The list
    // starts again from index 0.
    Ranking_Scroll->ResetWithDataStartIndex(0, true);
    Ranking_Scroll->IsScrollLock();
}

// Runs on opening, on OnReciveGuildInfo and as the callback of the season timer, so more than one
// reply can arrive while the window is open.
void WINDOW_Clan_VorinTier::GetRankInfo() {
    WebServer::instance()->Send<GuildRankInfoAck>(WebServer::GuildRankInfoURL(), GuildRankInfoReq{},
                                                  "ResultData", {this, &WINDOW_Clan_VorinTier::OnRankInfo});
}

// One timer at a time.
void WINDOW_Clan_VorinTier::OnRankInfo(GuildRankInfoAck info) {
    if (!isActive()) return;
    // A routine left over from an earlier reply would go on writing to the same label with old
    // times. The name has to be the one given to StartRoutine below, or nothing is stopped.
    StopRoutines("coSeasonTimer");
    // The routine gets both the notice and the list's node, so it can swap one for the other.
    // kProcessingSeconds is 3600, one hour.
    StartRoutine(
        RunSeasonTimer(info.UpdatePeriodTimeStamp, info.UpdateTimeStamp, kProcessingSeconds, ProcessingObject,
                       Ranking_Scroll->node(), SeasonEndTimer, {this, &WINDOW_Clan_VorinTier::GetRankInfo}),
        "coSeasonTimer");
}

// Asks for everything again and brings the list back into view without waiting. Until the new list
// reply arrives, the account's earlier rows remain.
void WINDOW_Clan_VorinTier::OnReciveGuildInfo() {
    GetRankList();
    GetRankInfo();
    ProcessingObject->SetActive(false);
    Ranking_Scroll->node()->SetActive(true);
}

bool Scroll_ClanVorinRanking::IsInData(int index) {
    // With 3 clans the indices 0 to 2 pass, while -1 and 3 do not. An empty list refuses every
    // index, which keeps OnUpdateData from reading past the end as long as this is asked first.
    return TierRows().count() > 0 && index >= 0 && index < TierRows().count();
}

void Scroll_ClanVorinRanking::Init(int) {
    guild_ranking = node()->Get<UxLabel>("BgRank/Label_Ranking");
    guild_rank_bg = node()->Get<Ux2DSprite>("BgRank");
    guild_rank = node()->Get<Ux2DSprite>("GuildRank");
    guild_Symbol = node()->Get<Ux2DSprite>("GuildRank/Symbol");
    guild_name = node()->Get<UxLabel>("Label_Name");
    guild_member_count = node()->Get<UxLabel>("Members/Label_Member");
    guild_rank_point = node()->Get<UxLabel>("Label_Point");
    rank_up = node()->Get("RankUp");
    rank_up_label = node()->Get<UxLabel>("RankUp/Label");
    rank_down = node()->Get("RankDown");
    rank_down_label = node()->Get<UxLabel>("RankDown/Label");
    rank_equal = node()->Get("RankEqual");
}

void Scroll_ClanVorinRanking::OnUpdateData() {
    // The widgets are passed by position, so their order has to match what ShowRankRow expects;
    // two swapped labels would still compile. The step is the window's constant, the same for all
    // rows.
    ShowRankRow(*TierRows()[indexOfData()], WINDOW_Clan_VorinTier::kTopStep,
                {guild_ranking, guild_rank_bg, guild_rank, guild_Symbol, guild_name, guild_member_count,
                 guild_rank_point, rank_up, rank_up_label, rank_down, rank_down_label, rank_equal});
}

void WINDOW_Clan_ClassInfo::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_lblTitle = bg->Get<UxLabel>("Title");
    m_lblDesc = bg->Get<UxLabel>("Label");
    // Index 4, for example, binds ClassS/Label_MyRank and ClassS/Trophy/Label.
    for (int i = 0; i < kClasses; ++i) {
        m_goMyRank[i] = bg->Get(Format("{0}/Label_MyRank", kClanVorinTierClassNames[i]));
        m_lblTrophyPoint[i] = bg->Get<UxLabel>(Format("{0}/Trophy/Label", kClanVorinTierClassNames[i]));
    }
    m_lblTitle->set_text(Utils::GetTableText(Localize::CLAN_CLASS_INFORMATION));
    m_lblDesc->set_text(Utils::GetTableText(Localize::CLAN_CLASS_INFORMATION_DESC));
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_ClassInfo::OnButtonDown_Close},
                       UI::kCommonButton);
}

void WINDOW_Clan_ClassInfo::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_ClassInfo::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_ClassInfo::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_ClassInfo::OnButtonDown_Close() {
    // Closes by a fixed key, unlike the tier window, which uses its own key(). The window
    // therefore has to be opened as clan_class_info.
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_class_info);
}
