/*
 * Builds the list of waiting bonuses from ClanCommon::m_ClanBonusInfoList, a row per entry with
 * kGift entries folded into one row, and collects them through the lobby. A row's receive button
 * and the button for all both go through coReceive, which locks touch, asks the server, credits
 * the chips and takes the paid ids off the clan's list; its caller then removes rows and unlocks.
 * unansweredCollections is shared by coReceive and TakeLateCollection, so that a reply is matched
 * with the ids it was asked for. Rows reach back to the window through resetPostion and
 * deleteItem, which AddScrollItem sets.
 */
#include "clan/bonus/window_clan_bonus.h"

#include <algorithm>

#include "chat/window_chat_window.h"
#include "clan/clan_common.h"
#include "clan/donate/window_clan_donate.h"
#include "clan/home/window_clan_main.h"
#include "clan/mission/window_clan_mission.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/connections/unanswered_asks.h"
#include "net/lobby/clan_rewards.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr float kRowX = -250;
constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kNetworkFontSize = 36;
constexpr int kTopLevelFontSize = 28;

enum BonusKind : int16_t { kRank = 1, kLevelUp = 2, kJackpot = 3, kMission = 4, kGift = 5, kGifts = 7 };

// Text that is not a number counts as 0, so a bad value from the server ends in a lookup of 0.
int Number(const std::string& text) {
    return TryParseInt(text).value_or(0);
}

// Only empty text is taken as zero here; anything else goes to Parse as it stands.
BigInteger Amount(const std::string& text) {
    return text.empty() ? BigInteger(0) : BigInteger::Parse(text);
}

// Chips in the rich-text form that this list's labels take.
std::string Chips(const BigInteger& amount) {
    constexpr bool bugui = true;
    return Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT, bugui);
}

// A player's name is shown as they wrote it.
std::string Gift(const std::string& userName) {
    return Format(Utils::GetTableText(Localize::CLAN_BONUS_MESSAGE8), UxText::Escape(userName));
}

// Type_1 picks the kind of game. For slots, Type_3 narrows it to one machine, and 0 there means
// every slot game. An unknown mission, kind or machine gives an empty name, which leaves a gap in
// the message rather than stopping it.
std::string GameOfMission(int missionIndex) {
    const auto row = DB::Table().ClanMissionTable.Find(missionIndex);
    if (!row) return "";
    switch (row->Type_1) {
        case 4: return Utils::GetTableText(Localize::GAME_NAME_BACCARAT);
        case 3: {
            if (row->Type_3 == 0) return Utils::GetTableText(Localize::CLAN_MISSION_ALL_SLOTS);
            const auto& machines = DB::Table().slotGames;
            const auto id = static_cast<uint8_t>(row->Type_3);
            return machines.ContainsKey(id) ? machines[id]->name_ENG : "";
        }
        case 2: return Utils::GetTableText(Localize::GAME_NAME_SINGLE_BLACKJACK);
        default: return "";
    }
}

std::string MissionGrade(int grade) {
    switch (grade) {
        case 0: return Utils::GetTableText(Localize::CLAN_MISSION_STAR1);
        case 1: return Utils::GetTableText(Localize::CLAN_MISSION_STAR2);
        case 2: return Utils::GetTableText(Localize::CLAN_MISSION_STAR3);
        default: return "";
    }
}

// Undoes the lock that coReceive sets. coReceive has several early exits and unlocks on none of
// them, so each caller has to call this once it returns, whatever the outcome.
void Unlock() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetTouchState(true);
    shell->SetActiveLoadingCircle(false);
}

// The collections, by the bonuses they asked for, whose replies the lobby still owes.
UnansweredAsks<std::vector<int32_t>, CLLSGuildBonusRecvAck> unansweredCollections;

bool IsAmong(int32_t id, const std::vector<int32_t>& ids) {
    return std::ranges::count(ids, id) > 0;
}

// Touches the clan's shared list only, not the rows on screen; ids that are no longer in the list
// are passed over.
void ForgetBonuses(const std::vector<int32_t>& ids) {
    std::erase_if(ClanCommon::m_ClanBonusInfoList,
                  [&](const auto& bonus) { return IsAmong(bonus->m_nBonusID, ids); });
}

// Bonuses paid to another collection than the one that is shown receiving: the open window's rows of them go
// too.
void ForgetBonusesAndRows(const std::vector<int32_t>& ids) {
    ForgetBonuses(ids);
    const auto window = GUIController::instance()->GetWindow<WINDOW_Clan_Bonus>(WINDOW_KEY::clan_bonus);
    if (!window) return;
    // This is a copy, because DelteScrollItem erases from the very vector that rows() refers to
    // and would upset a loop over it.
    const std::vector<Handle<ScrollItem_Bonus>> rows = window->rows();
    for (const Handle<ScrollItem_Bonus>& row : rows) {
        // A gathered gift row goes as soon as one of its ids was paid. Gifts of it that are still
        // in the clan's list get a row again at the next OpenWindow.
        if (row && std::ranges::any_of(row->bonusIds(), [&](int32_t id) { return IsAmong(id, ids); }))
            window->DelteScrollItem(row);
    }
}

// Asks for the bonuses, flies their chips to the top bar and credits them. The chips are the player's
// once the server has said so, whatever becomes of the window or the row meanwhile; without a yes nothing
// changes. Returns whether they came.
Routine coReceive(std::vector<int32_t> ids, Handle<Node> start, Ref<bool> received) {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetTouchState(false);
    shell->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildBonusRecvAck>();
    // The ids go on record before the wait starts, so that the reply can be matched with them even
    // when it comes after the wait has ended.
    unansweredCollections.Sent(ids);
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildBonusRecvReq>(ids), reply);
    // No reply within the wait: nothing is credited, received stays false, and the ask stays owed
    // for TakeLateCollection or a later collection to settle.
    if (!reply->answered()) co_return unansweredCollections.GaveUp();
    // The reply of a collection that gave up before this one, when one is owed: those bonuses are paid,
    // and these come with the reply after.
    const std::vector<int32_t> answered = unansweredCollections.Answered(ids);
    // Any result but 0 is a refusal, which leaves the balance, the list and the rows as they were.
    if (reply->m_Result != 0) co_return;
    const BigInteger reward = Amount(reply->m_wszRewardMoney);
    auto& balance = DB::Account().balance;
    // The row or window may have gone during the wait, and its button with it. Then only the
    // flight of chips is skipped; the credit below still happens.
    if (start)
        co_yield EffectManager::instance()->AddChipEffect(start, nullptr, "UI", reward,
                                                          balance.value() + reward, nullptr,
                                                          {.bShowGainLabel = true,
                                                           .bShowLabelIncrease = true,
                                                           .increaseType = INCREASETYPE::CHIP_TOPBAR,
                                                           .during = 1.f});
    // The balance is read again after the effect, so a change made while the chips flew is kept:
    // with 1000 at the start, a reward of 200 and a change to 1500 meanwhile, it ends at 1700.
    balance.set_value(balance.value() + reward);
    *received = answered == ids;
    // Say the ask for {1} gave up and the ask for {2} then gets its reply. answered is {1}, ids is
    // {2}: the chips of 1 are credited and its row goes, while received stays false, so the caller
    // keeps the row of 2.
    if (*received) {
        ForgetBonuses(ids);
    } else {
        ForgetBonusesAndRows(answered);
    }
}

}  // namespace

void WINDOW_Clan_Bonus::TakeLateCollection(const CLLSGuildBonusRecvAck& reply) {
    // Called before the result is looked at, so that a refused collection is taken up as well and
    // does not stay in line for the next reply. No value means that no collection was owed.
    const std::optional<std::vector<int32_t>> ids = unansweredCollections.TakeLate();
    if (reply.m_Result != 0 || !ids) return;
    ForgetBonusesAndRows(*ids);
    ClanCommon::ActiveClanBonusToolTip();
    // The player may have gone back to the lobby meanwhile, whose clan button still shows the bonus.
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->CheckClanNotice();
}

void WINDOW_Clan_Bonus::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> top = node()->Get("Top");
    const Handle<Node> bottom = node()->Get("Bottom");
    // The title and the captions keep the layout's texts.
    m_lblTitle = top->Get<UxLabel>("Label");
    m_lblBankPoint = top->Get<UxLabel>("BankPoints/Label");
    m_lblDonateCaption = top->Get<UxLabel>("BtnDonate/Label");
    m_lblMissionCaption = bottom->Get<UxLabel>("BtnClanMission/Label");
    m_lblRecieveAllCaption = bottom->Get<UxLabel>("BtnReceive All/Label");
    m_btnDonate = UI::Button::Attach(top->Get("BtnDonate"), {this, &WINDOW_Clan_Bonus::OnButtonDown_Donate},
                                     UI::kCommonButton);
    UI::Button::Attach(top->Get("BtnClose"), {this, &WINDOW_Clan_Bonus::OnButtonDown_Close},
                       UI::kCommonButton);
    m_btnMission = UI::Button::Attach(bottom->Get("BtnClanMission"),
                                      {this, &WINDOW_Clan_Bonus::OnButtonDown_Mission}, UI::kCommonButton);
    m_btnRecieveAll =
        UI::Button::Attach(bottom->Get("BtnReceive All"), {this, &WINDOW_Clan_Bonus::OnButtonDown_RecieveAll},
                           UI::kCommonButton);
    m_scrollview = node()->Get("Scroll View");
    // Each move of the panel's clipping reruns the test of which rows are near enough to be shown.
    m_scrollview->GetComponent<UxPanel>()->onClipMove.Add(this, &WINDOW_Clan_Bonus::OnMove);
    // OnButtonDown_Donate later opens this window by its key alone.
    m_windowDonate = WINDOW_Clan_Donate::Regist();
}

void WINDOW_Clan_Bonus::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Starts from nothing, so that opening an already filled window does not double its rows, and
    // so that the first gift makes a new row instead of joining an old one.
    ClearRows();
    for (const auto& bonus : ClanCommon::m_ClanBonusInfoList) AddScrollItem(*bonus);
    // AddScrollItem leaves a row at height 0, so one layout pass has to follow once all rows are
    // in.
    ResetItemPosition();
    if (const auto view = m_scrollview->GetComponent<UxScrollView>()) view->ResetPosition();
    UpdateBankPoint();
    GUIController::instance()->OpenWindow(WINDOW_KEY::chatwindow);
}

void WINDOW_Clan_Bonus::CloseWindow() {
    WINDOWBase::CloseWindow();
    ClearRows();
    ResetItemPosition();
}

void WINDOW_Clan_Bonus::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_Bonus::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_bonus);
}

// Destroys the rows' nodes but does no layout; callers that keep the window in view follow it with
// ResetItemPosition. m_BonusItem has to be dropped too, or the next gift would be gathered into a
// destroyed row.
void WINDOW_Clan_Bonus::ClearRows() {
    for (const Handle<ScrollItem_Bonus>& row : m_scrollItem)
        if (row) row->node()->Destroy();
    m_scrollItem.clear();
    m_BonusItem = nullptr;
}

// Without clan info, or without a table row for the clan's level, the label keeps the text it had.
void WINDOW_Clan_Bonus::UpdateBankPoint() {
    if (!ClanCommon::m_MyClanInfo) return;
    if (const auto row = DB::Table().ClanTable.Find(ClanCommon::m_MyClanInfo->m_nGuildLevel))
        m_lblBankPoint->set_text(Format("▲ {0}%", row->IncreaseBonus));
}

void WINDOW_Clan_Bonus::AddScrollItem(const PGUILD_BONUS_INFO& data) {
    // Later gifts join the row of the first, which keeps its place in the list. Gift 11, jackpot
    // 12 and gift 13 make two rows: one with the ids 11 and 13, then one with 12.
    if (data.m_sBonusType == kGift && m_BonusItem) {
        m_BonusItem->GatherGiftItem(data.m_nBonusID, data.m_wszContentValue1, data.m_wszRewardMoney);
        return;
    }
    const Handle<Node> rowNode =
        ContentPackManager::LoadAsset<Blueprint>(kPack, "ScrollItem_Bonus")->Instantiate(m_scrollview);
    rowNode->set_localScale({1, 1, 1});
    rowNode->set_localPosition({kRowX, 0, 0});
    rowNode->name = Format("Bonus{0}", data.m_nBonusID);
    const Handle<ScrollItem_Bonus> row = rowNode->AddComponent<ScrollItem_Bonus>();
    row->resetPostion = {this, &WINDOW_Clan_Bonus::ResetItemPosition};
    row->deleteItem = {this, &WINDOW_Clan_Bonus::DelteScrollItem};
    // Init has to come before the Update calls, as it finds the labels and copies the data that
    // they use.
    row->Init(data);
    m_scrollItem.push_back(row);
    row->UpdateTitle();
    row->UpdateMessage();
    row->UpdateDetail();
    row->UpdateBase();
    if (data.m_sBonusType == kGift) m_BonusItem = row;
}

// Takes the row out of the window only; the clan's bonus list is the caller's to keep in step. The
// handle is passed by value, so it still names the row after the vector's element has been erased.
void WINDOW_Clan_Bonus::DelteScrollItem(Handle<ScrollItem_Bonus> item) {
    std::erase(m_scrollItem, item);
    // Its node goes at the end of the frame: the gift row is gone from now on.
    if (item == m_BonusItem) m_BonusItem = nullptr;
    if (item) item->node()->Destroy();
    ResetItemPosition();
}

// Stacks the rows downwards from 0 with no gaps, using the bounds of each row's last Measure.
// Subtracting the centre makes up for content that is not centred on its node: below a row of
// height 100, a row of height 60 with its centre at -10 is put at -100 - 30 + 10 = -120, so its
// top edge lies at -100.
void WINDOW_Clan_Bonus::ResetItemPosition() {
    float above = 0;
    for (const Handle<ScrollItem_Bonus>& row : m_scrollItem) {
        const Rect bounds = row->GetSize();
        const float extent = bounds.height() / 2;
        const Vector3 at = row->node()->localPosition();
        row->node()->set_localPosition({at.x, -above - extent - bounds.center().y, at.z});
        above += bounds.height();
    }
    // An empty list says so.
    node()->Get("Label_Empty")->SetActive(m_scrollItem.empty());
    // Rows have moved, so which of them are near enough to be shown has to be worked out anew.
    ChangeItemState();
}

// Compares world positions, not local ones, so scrolling the parent counts. A hidden row stays in
// m_scrollItem and keeps its position, which lets it come back when it is scrolled near again.
void WINDOW_Clan_Bonus::ChangeItemState() {
    for (const Handle<ScrollItem_Bonus>& row : m_scrollItem) {
        const float y = row->node()->position().y;
        row->node()->SetActive(y >= -kRowHidesBeyond && y <= kRowHidesBeyond);
    }
}

void WINDOW_Clan_Bonus::OnMove() {
    ChangeItemState();
}

void WINDOW_Clan_Bonus::OnButtonDown_Donate() {
    const Handle<MainScene> shell = MainScene::instance();
    switch (ClanCommon::GetDonatePossible()) {
        case ClanCommon::DONATE_POSSIBLE::INFO_IS_NULL:
            shell->ShowMessageBox(Utils::GetTableText(Localize::NETWORK_FAIL), nullptr, kNetworkFontSize);
            break;
        case ClanCommon::DONATE_POSSIBLE::MAX_CLAN_LAVEL:
            shell->ShowMessageBox(Utils::GetTableText(Localize::CLAN_LEVEL_MAX), nullptr, kTopLevelFontSize);
            break;
        // Whatever its name suggests, this value means that nothing stands in the way of a
        // donation.
        case ClanCommon::DONATE_POSSIBLE::ERROR_NOT_EXIST:
            GUIController::instance()->OpenWindow(WINDOW_KEY::clan_donate);
            break;
    }
}

void WINDOW_Clan_Bonus::OnButtonDown_Mission() {
    WINDOW_Clan_Mission::Show();
}

void WINDOW_Clan_Bonus::OnButtonDown_RecieveAll() {
    Job::Make(coSendRecieveAllBonus());
}

// Asks for the ids of all rows in a single request, gathered gifts included, and clears the window
// only if that very request was paid.
Routine WINDOW_Clan_Bonus::coSendRecieveAllBonus() {
    std::vector<int32_t> ids;
    for (const Handle<ScrollItem_Bonus>& row : m_scrollItem)
        std::ranges::copy(row->bonusIds(), std::back_inserter(ids));
    // A shared flag, since coReceive is a routine of its own and hands its result back through it.
    const auto received = New<bool>(false);
    co_yield coReceive(ids, m_btnRecieveAll->node(), received);
    if (*received) {
        ClearRows();
        ClanCommon::m_ClanBonusInfoList.clear();
        // With no rows left, this brings up the label of the empty list.
        ResetItemPosition();
        ClanCommon::ActiveClanBonusToolTip();
    }
    // Stands outside the condition so that touch comes back after a refusal or a missing reply
    // too.
    Unlock();
    if (const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main))
        home->UpdateClanInfo();
}

void ScrollItem_Bonus::Init(const PGUILD_BONUS_INFO& data) {
    const Handle<Node> row = node();
    const Handle<Node> icons = row->Get("BgIMG");
    m_sprCompetition = icons->Get("IcoCompetition");
    m_sprGift = icons->Get("IcoGift");
    m_sprJackpot = icons->Get("IcoJackpot");
    m_lblTitle = row->Get<UxLabel>("Label_Title");
    m_lblExpireDays = row->Get<UxLabel>("Label_Expire");
    m_lblMessage = row->Get<UxLabel>("Label_Details");
    m_btnDetail = row->Get("Label_Details/BtnDetailsMore");
    m_goContentGroup = row->Get("DetailsMore");
    m_lblContent = row->Get<UxLabel>("DetailsMore/Label");
    m_btnRecieve = row->Get("BtnReceive");
    m_lblRecieveCaption = row->Get<UxLabel>("BtnReceive/Label");
    m_transform = row;
    m_goRewardChipGroup = row->Get("Chips");
    m_lblRewardChip = row->Get<UxLabel>("Chips/Label");
    m_goRewardGemGroup = row->Get("Gems");
    m_lblRewardGem = row->Get<UxLabel>("Gems/Label");
    m_Collider = row->GetComponent<BoxCollider>();
    UI::Button::Attach(m_btnDetail, {this, &ScrollItem_Bonus::OnButtonDown_Detail}, UI::kCommonButton);
    UI::Button::Attach(m_btnRecieve, {this, &ScrollItem_Bonus::OnButtonDown_Recieve}, UI::kCommonButton);
    // Gives the row its first bounds, which the window's layout reads through GetSize.
    Measure();
    m_data = data;
    // Starts with the row's own id and money; GatherGiftItem adds to both, and the receive button
    // asks for whatever the list then holds.
    m_BonusIDList = {data.m_nBonusID};
    m_giftTotal = Amount(data.m_wszRewardMoney);
    // Stays hidden until a second gift is gathered into the row.
    m_btnDetail->SetActive(false);
    m_sprCompetition->SetActive(false);
    // Only a jackpot has an icon of its own; every other kind takes the gift icon.
    m_sprGift->SetActive(data.m_sBonusType != kJackpot);
    m_sprJackpot->SetActive(data.m_sBonusType == kJackpot);
}

// Takes the bounds of the row's widgets in the row's own space and fits the collider to them. It
// has to run again whenever content is shown or hidden, or both the layout and the touch area keep
// the old size.
void ScrollItem_Bonus::Measure() {
    m_Bounds = UxMath::CalculateRelativeWidgetBounds(node(), node());
    if (!m_Collider) return;
    m_Collider->set_center({m_Bounds.center().x, m_Bounds.center().y, 0});
    m_Collider->set_size({m_Bounds.width(), m_Bounds.height(), 0});
}

void ScrollItem_Bonus::UpdateTitle() {
    const int16_t kind = m_data.m_sBonusType;
    const bool isClanWide = kind == kRank || kind == kLevelUp || kind == kMission || kind == kGifts;
    // A kind outside these groups, such as kGift, takes the first title.
    m_lblTitle->set_text(Utils::GetTableText(isClanWide         ? "CLAN_BONUS_TITLE2"
                                             : kind == kJackpot ? "CLAN_BONUS_TITLE3"
                                                                : "CLAN_BONUS_TITLE1"));
}

void ScrollItem_Bonus::UpdateMessage() {
    // What the two values hold depends on the kind: a mission has its grade first and its table
    // index second, a rank has the rank number second, and a jackpot has its step second. Text
    // values are escaped so that markup in them is shown and not applied.
    const std::string& first = m_data.m_wszContentValue1;
    const std::string& second = m_data.m_wszContentValue2;
    std::string message;
    switch (m_data.m_sBonusType) {
        case kRank:
            message = Format(Utils::GetTableText(Localize::CLAN_BONUS_MESSAGE1), UxText::Escape(first),
                             ClanCommon::GetRankText(Number(second)));
            break;
        case kLevelUp:
            message = Format(Utils::GetTableText(Localize::CLAN_BONUS_MESSAGE2), UxText::Escape(first));
            break;
        case kJackpot:
            message = Format(Utils::GetTableText("CLAN_BONUS_REWARD_3"), UxText::Escape(first),
                             Utils::GetTableText(second == "3"   ? Localize::JACKPOT_MAXI
                                                 : second == "4" ? Localize::JACKPOT_MEGA
                                                                 : Localize::JACKPOT_VORIN));
            break;
        case kMission:
            message = Format(Utils::GetTableText("CLAN_BONUS_REWARD_4"), MissionGrade(Number(first)),
                             GameOfMission(Number(second)));
            break;
        case kGifts: {
            const int count = static_cast<int>(m_BonusIDList.size());
            message = count > 1 ? Format(Utils::GetTableText(Localize::CLAN_BONUS_MESSAGE7), count,
                                         UxText::Escape(first), count - 1)
                                : Gift(first);
            break;
        }
        default: break;
    }
    m_lblMessage->set_text(message);
}

// One line a gift, the first one's too.
void ScrollItem_Bonus::UpdateDetail() {
    // Appends to what the label already holds, so a second call for the same row would list its
    // first gift twice.
    const std::string current = m_lblContent->text();
    m_lblContent->set_text(current.empty() ? Gift(m_data.m_wszContentValue1)
                                           : current + "\n" + Gift(m_data.m_wszContentValue1));
}

void ScrollItem_Bonus::UpdateBase() {
    m_goRewardChipGroup->SetActive(true);
    m_goRewardGemGroup->SetActive(false);
    ShowReward(Amount(m_data.m_wszRewardMoney));
    // It runs on while the row is scrolled out of view, and ends with the row.
    Job::Make(coUpdateTime());
}

void ScrollItem_Bonus::ShowReward(const BigInteger& amount) {
    m_lblRewardChip->set_text(Chips(amount));
}

Routine ScrollItem_Bonus::coUpdateTime() {
    // The label and the end time are copied before the first wait. After it the routine reads
    // nothing of the row itself, and the emptied label handle ends the loop once the row is
    // destroyed.
    const Handle<UxLabel> label = m_lblExpireDays;
    const int end = m_data.m_nDeleteTime;
    while (label) {
        const int remaining = end - UTCTimer::instance().serverTime();
        if (remaining < 0) co_return;
        // Whole units, rounded down: 90000 seconds left show as 1 day, 7199 as 1 hour, and less
        // than 3600 as 0 hours. Past the end the routine stops and the last text stays.
        label->set_text(remaining < kDay
                            ? Format(Utils::GetTableText(Localize::GUILD_ADMIN_LEFT_HOUR), remaining / kHour)
                            : Format(Utils::GetTableText(Localize::GUILD_ADMIN_LEFT_DAY), remaining / kDay));
        co_yield Seconds(1);
    }
}

// Folds one more gift into this row: its id joins the next request, its sender gets a line in the
// details, and its chips join the total. Gifts of 500 and 300 show as 800.
void ScrollItem_Bonus::GatherGiftItem(int nBonusID, const std::string& strUserName,
                                      const std::string& strMoney) {
    m_BonusIDList.push_back(nBonusID);
    m_lblContent->set_text(m_lblContent->text() + "\n" + Gift(strUserName));
    m_giftTotal = m_giftTotal + Amount(strMoney);
    ShowReward(m_giftTotal);
    m_btnDetail->SetActive(m_BonusIDList.size() > 1);
}

void ScrollItem_Bonus::OnButtonDown_Detail() {
    m_goContentGroup->SetActive(!m_goContentGroup->activeSelf());
    // Opening or closing the details changes the row's height, so it is measured before the window
    // lays the rows out from GetSize.
    Measure();
    resetPostion();
}

namespace {

// A free function that works on handles and a copy of the ids, so it can run to its end even if
// the row is destroyed during the wait.
Routine coSendRecieveBonus(Handle<ScrollItem_Bonus> row, std::vector<int32_t> ids, Handle<Node> start) {
    const auto received = New<bool>(false);
    co_yield coReceive(ids, start, received);
    // coReceive has already taken the ids off the clan's list; what is left is the row, if it
    // still exists.
    if (*received && row) row->deleteItem(row);
    Unlock();
    // Comes after the list has changed, as the clan button's state depends on whether bonuses
    // remain.
    ClanCommon::ActiveClanBonusToolTip();
}

}  // namespace

void ScrollItem_Bonus::OnButtonDown_Recieve() {
    Job::Make(coSendRecieveBonus(this, m_BonusIDList, m_btnRecieve));
}
