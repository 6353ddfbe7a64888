/*
 * Shows the rankings in four tabs, with the player's own place alongside. Opening asks the server
 * for the player's places, and that reply selects the first tab. Selecting a tab shows its list if
 * the model has it, or else requests the first page; later pages are requested when a row near the
 * end is drawn. The friends' list is sorted here instead. The selected tab is shared with the
 * rows, which read it for each update, and closing clears the lists.
 */
#include "lobby/ranking/window_ranking.h"

#include "avatar/character_renderer.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "lobby/ranking/ranker_view.h"
#include "lobby/ranking/scroll_ranking_item.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/account_record_fill.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/rankings.h"
#include "platform/core/share_each.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "social/profile/window_my_profile.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

using enum RankingTab;
using Utils::GetTableText;

namespace {

constexpr std::array kTabs{Tier, World, Friends, Level};
// In the order of the enum, because Tab uses the tab's value as the index.
constexpr std::array kTabNodes{"Tab_Tier", "Tab_World", "Tab_Friends", "Tab_Level"};
constexpr Color kOnColor{77 / 255.f, 115 / 255.f, 1, 1};
constexpr Color kOffColor{16 / 255.f, 20 / 255.f, 86 / 255.f, 1};
constexpr float kOffIconAlpha = 0.5f;
constexpr float kSecondsBetweenTabs = 1;
constexpr int kPooledRows = 11;

struct Place {
    int now = 0;
    int before = 0;
};

// World and any other tab get the money places. Friends never get here, as MyRankUpdate handles
// them first.
Place OwnPlace(const CLLSGetUserRankInfoAck& places, RankingTab tab) {
    if (tab == Tier) return {places.m_nRankTier_Rank, places.m_nRankTier_BeforeRank};
    if (tab == Level) return {places.m_nRankExp_Rank, places.m_nRankExp_BeforeRank};
    return {places.m_nRankMoney_Rank, places.m_nRankMoney_BeforeRank};
}

std::string TierTabText() {
    const std::string title = GetTableText(Localize::TITLE_RANKING_TIER);
    const int tier = Utils::getMyTierIndex();
    // At tier 0 the title stands alone, and no tier record is looked up.
    return tier == 0 ? title : Format("{0} {1}", Utils::getTierInfo(tier)->TierShotName, title);
}

void ShowLoading(bool isLoading) {
    MainScene::instance()->SetActiveLoadingCircle(isLoading);
}

Routine GetUserInfoInRanking(int64_t usn) {
    ShowLoading(true);
    // The request is handed to the wait instead of being sent beforehand, when a quick reply could
    // come before anything waited for it.
    co_yield DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }});
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    if (reply->m_Result == CLLSGetUserInfoAck::ResultType::SUCCESS) {
        DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(reply->m_UserInfo));
        // Decided by the reply and not by the number asked for, which is 0 when the tapped row was
        // no longer listed.
        if (reply->m_UserInfo.m_usn == DB::Account().usn.value()) {
            WINDOW_MyProfile::Show();
        } else {
            WINDOW_OtherProfile::Show();
        }
    }
    // Reached after a failure as well, so the circle does not stay on.
    ShowLoading(false);
}

}  // namespace

void WINDOW_Ranking::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    dailyGemIndex = WINDOW_GEM::window_ranking;

    const Action<> close(this, &WINDOW_Ranking::CloseSelf);
    UI::Button::Attach(node()->Get("Black"), close, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), close, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/Contents/BtnTop/BtnTop"), {this, &WINDOW_Ranking::OnClickTopButton});
    for (const RankingTab tab : kTabs) {
        // Only the unselected look can be tapped. The selected tab hides it, and so cannot be
        // chosen again.
        UI::Button::Attach(Tab(tab)->Get("Tab_Off"), {this, [this, tab] { OnClickTab(tab); }},
                           {.addScaleAni = false});
    }
    // The tier tab is left to OpenWindow, since its text depends on the player's current tier.
    Tab(World)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_WORLD));
    Tab(Friends)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_FRIENDS));
    Tab(Level)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_LEVEL));

    _scroll_Ranking = UI::Scroll::AttachBase<Scroll_RankingItem>(
        node()->Get("Bg/Contents/Scroll_Ranking"),
        {.rowCount = kPooledRows, .pivot = Pivot::TopLeft, .itemName = "Rank"});

    const auto lobby = LobbyServer::instance();
    // Registered for as long as the window exists, not just while it is open, which is why both
    // handlers begin with CheckOpen.
    lobby->AddPacketEvent<CLLSGetUserRankInfoAck>(this, &WINDOW_Ranking::OnCLLSGetUserRankInfoAck);
    lobby->AddPacketEvent<CLLSGetRankInfoAck>(this, &WINDOW_Ranking::OnCLLSGetRankInfoAck);
}

void WINDOW_Ranking::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    Tab(Tier)->Get<UxLabel>("Label")->set_text(TierTabText());
    // No tab is selected here; OnCLLSGetUserRankInfoAck does that when the places have come.
    LobbyServer::instance()->Send(New<CLLSGetUserRankInfoReq>());
    Scroll_RankingItem::onClickPicture().AddOnce(this, &WINDOW_Ranking::OnClickRankerPicture);
    Scroll_RankingItem::OnUpdateItem().AddOnce(this, &WINDOW_Ranking::CLLSGetRankingInfoReq);
    DB::Account().myfriendInfo.onNotify.AddOnce(this, &WINDOW_Ranking::OnUpdateFriendList);
}

void WINDOW_Ranking::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
    Scroll_RankingItem::onClickPicture().Remove(this, &WINDOW_Ranking::OnClickRankerPicture);
    Scroll_RankingItem::OnUpdateItem().Remove(this, &WINDOW_Ranking::CLLSGetRankingInfoReq);
    DB::Account().myfriendInfo.onNotify.Remove(this, &WINDOW_Ranking::OnUpdateFriendList);
    // The renderer may already be gone by the time the window closes.
    if (const auto renderer = CharacterRenderer::instance()) renderer->ClearThumbnail();
    // A list that stayed in the model would be shown as it was at the next opening, without a
    // request.
    DB::Account().ClearRankingList();
}

void WINDOW_Ranking::OnEscape() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Ranking::SetDepth(int depth) {
    WINDOWBase_Gem::SetDepth(depth);
    // This panel has a depth of its own and has to follow the window's: at 10 it goes to 12, above
    // the window.
    node()->Get<UxPanel>("Bg/Contents/BtnTop")->set_depth(depth + 2);
}

void WINDOW_Ranking::CheckDailyGem() {
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Bg/Gem"));
}

void WINDOW_Ranking::OnFrame() {
    WINDOWBase_Gem::OnFrame();
    // Ends the block on the Top button once the list has really arrived at its first row.
    if (_isTopUpdate && IsAtTop()) _isTopUpdate = false;
}

Handle<Node> WINDOW_Ranking::Tab(RankingTab tab) const {
    return node()->Get("Bg/Tab")->Get(kTabNodes.at(static_cast<size_t>(tab)));
}

void WINDOW_Ranking::OnClickTab(RankingTab tab) {
    // Limits the player's taps only. The server's reply calls SelectTab directly and is not held
    // up.
    if (_isTabMove) SelectTab(tab);
}

void WINDOW_Ranking::SelectTab(RankingTab tab) {
    CharacterRenderer::instance()->ClearThumbnail();
    // Has to be set before the calls below, which read it, as do the rows when they are drawn.
    _tab_type = tab;
    for (const RankingTab each : kTabs) {
        const bool isOn = each == tab;
        const Handle<Node> button = Tab(each);
        button->Get("Tab_On")->SetActive(isOn);
        button->Get("Tab_Off")->SetActive(!isOn);
        button->Get<UxLabel>("Label")->set_color(isOn ? kOnColor : kOffColor);
        button->Get<UxWidget>("Ico")->set_alpha(isOn ? 1 : kOffIconAlpha);
    }
    // Before MyRankUpdate, because for the friends this call may work out the place that is shown
    // there.
    CLLSGetRankingInfoReq(true);
    MyRankUpdate();

    _isTabMove = false;
    // A call still waiting from an earlier selection would otherwise come before this tab's full
    // second is over.
    CancelCalls({this, &WINDOW_Ranking::TabMove});
    CallAfter(kSecondsBetweenTabs, {this, &WINDOW_Ranking::TabMove});
}

// True comes from a tab's selection and false from a row near the end. Selection is content with a
// list that is already there; a row asks for what follows it.
void WINDOW_Ranking::CLLSGetRankingInfoReq(bool isInit) {
    const std::optional<int16_t> rankType = RankingLists::RankTypeOf(_tab_type);
    if (!rankType) {
        // Sorts only if no ranking has been made yet, which 0 stands for, or if the friends have
        // changed since.
        if (_followRankMoney == 0 || DB::Account().friendRankingListUpdate.value()) UpdateFriendRankingList();
        return ShowFromTop();
    }

    const auto list = RankingLists::OfRankType(*rankType)->list();
    // The position that the page should start from: 0 when there is no list yet, 51 when 50
    // entries are loaded.
    const int start = list ? static_cast<int>(list->size()) + 1 : 0;
    // Types 1 to 3 use slots 0 to 2, so each list remembers its own last request.
    int& lastStart = _lastUpdateCount.at(*rankType - 1);
    if (list && isInit) return ShowFromTop();
    // The same row can ask repeatedly while a page is on its way. An empty page also ends here:
    // the size has not grown, so the start is the one already asked for. A first page always
    // passes and stores 0, which clears what an earlier opening left.
    if (list && lastStart == start) return;

    ShowLoading(true);
    lastStart = start;
    LobbyServer::instance()->Send(New<CLLSGetRankInfoReq>(*rankType, start));
}

void WINDOW_Ranking::OnCLLSGetUserRankInfoAck(Ref<CLLSGetUserRankInfoAck> reply) {
    // A reply that arrives after the close must not select a tab and start requests.
    if (!CheckOpen()) return;
    DB::Account().myRankInfo.set_value(New<CLLSGetUserRankInfoAck>(*reply));
    SelectTab(Tier);
}

void WINDOW_Ranking::OnCLLSGetRankInfoAck(Ref<CLLSGetRankInfoAck> reply) {
    // A page that was kept past the close would be the next opening's first.
    if (!CheckOpen()) return ShowLoading(false);

    // Filed by the type in the reply, as the player may have changed tabs in the meantime. An
    // unknown type is not stored.
    auto* ranking = RankingLists::OfRankType(reply->m_sRankType);
    if (ranking && ranking->list()) {
        ranking->AddRange(*ShareEach(reply->m_RankList));
        // A further page keeps the scroll position and only refreshes the rows, whereas a first
        // page starts the list from the top.
        _scroll_Ranking->UpdateAllScrollItemsData();
    } else {
        if (ranking) ranking->set_list(ShareEach(reply->m_RankList));
        ShowFromTop();
    }
    ShowLoading(false);
}

void WINDOW_Ranking::UpdateFriendRankingList() {
    ShowLoading(true);
    AccountSection& account = DB::Account();
    const auto self = New<FRIEND_INFO>();
    // The player is given the same kind of record as a friend, so that both can be sorted
    // together.
    QZPacketCommonStructExtensions::Serialize(*self, account).m_nTierLevel = account.tierlevel.value();

    std::vector<Ref<FRIEND_INFO>> ranked = GameInfoControl::GetFriendList(true, false);
    ranked.push_back(self);
    // Highest money first, with unreadable amounts as 0. The sort is stable and the player was
    // added last, so equals stay ahead: friends with 500 and 300 put a player with 300 in third
    // place.
    std::ranges::stable_sort(ranked, std::greater(), [](const Ref<FRIEND_INFO>& player) {
        return BigInteger::TryParse(player->m_iMoney).value_or(0);
    });
    // Done before the list is moved into the model. The player is always in it, so the place is at
    // least 1.
    _followRankMoney = static_cast<int>(std::ranges::find(ranked, self) - ranked.begin()) + 1;

    account.friendRankingListInfos.set_list(New<std::vector<Ref<FRIEND_INFO>>>(std::move(ranked)));
    account.friendRankingListUpdate.set_value(false);
    ShowLoading(false);
}

void WINDOW_Ranking::OnUpdateFriendList() {
    // On other tabs the change is only noted, and the sorting waits until the friends' tab is
    // selected.
    if (_tab_type != Friends) return DB::Account().friendRankingListUpdate.set_value(true);
    UpdateFriendRankingList();
    ShowFromTop();
    MyRankUpdate();
}

void WINDOW_Ranking::MyRankUpdate() {
    const AccountSection& account = DB::Account();
    const Handle<Node> mine = node()->Get("Bg/Contents/Mine");
    ShowRanker(mine,
               {.name = account.nickname.value(),
                .tier = Utils::getMyTierIndex(),
                .chips = account.balance.value(),
                .level = account.level.value(),
                .exp = account.exp.value()},
               _tab_type);

    // A tab can be tapped before the server has told the places.
    std::optional<Place> place;
    if (_tab_type == Friends) {
        // Friends have no earlier place to compare with, so the same number twice shows as no
        // change.
        place = {_followRankMoney, _followRankMoney};
    } else if (const auto places = account.myRankInfo.value()) {
        place = OwnPlace(*places, _tab_type);
    }
    mine->Get<UxLabel>("Label_Ranking")->set_text(place ? ToText(place->now) : "");

    // A higher number is a worse place: from 8 to 12 is a fall of 4 and shows Down, from 12 to 8
    // gives -4 and shows Up with a 4. Without a place it counts as no change.
    const int fall = place ? place->now - place->before : 0;
    const Handle<Node> variation = mine->Get("Variation");
    variation->SetActive(true);
    variation->Get("None")->SetActive(fall == 0);
    variation->Get("Down")->SetActive(fall > 0);
    variation->Get("Up")->SetActive(fall < 0);
    variation->Get<UxLabel>(fall > 0 ? "Down/Label" : "Up/Label")->set_text(ToText(std::abs(fall)));
}

void WINDOW_Ranking::ShowFromTop() {
    _scroll_Ranking->Reset();
}

bool WINDOW_Ranking::IsAtTop() const {
    // Rows are reused while scrolling, so the first one holds index 0 only when the list is at its
    // top.
    return _scroll_Ranking->Items().front().front()->indexOfData() == 0;
}

void WINDOW_Ranking::OnClickTopButton() {
    // Further taps are ignored until OnFrame has seen the list arrive, or if it is there already.
    if (_isTopUpdate || IsAtTop()) return;
    _isTopUpdate = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    ShowFromTop();
}

void WINDOW_Ranking::OnClickRankerPicture(int index) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (index < 0) return;
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::FRIENDLIST_USER);
    DB::Window().rankingUserIndex.set_value(index);
    // The list may have become shorter since the row was drawn, and an index past its end must not
    // be read. The number is taken now, so a change of tab during the wait cannot alter whose
    // profile opens.
    const bool isListed = index < RankingLists::Count(_tab_type);
    // A job, so that the loading circle goes even if this window does first.
    Job::Make(GetUserInfoInRanking(isListed ? RankingLists::Entry(_tab_type, index).m_usn : 0));
}
