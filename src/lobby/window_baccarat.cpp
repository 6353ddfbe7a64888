/*
 * Loads a channel's rooms, keeps their score boards by section and draws them in the endless row.
 * RequestSectionInfo starts the flow: a server reply, or a list made locally in the tutorial, goes
 * through BaccaratSectionSetData into history_ and from there into the sections. While the window
 * is active, each reply starts the timer that sends the next request. In the tutorial, touch and
 * centering events instead steer the player to one section and then advance the lesson.
 */
#include "lobby/window_baccarat.h"

#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "model/tables/room_records.h"
#include "net/connections/game_server.h"
#include "net/game/baccarat.h"
#include "net/lobby/session.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/widget_collider.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/lobby/scroll_baccarat.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"
#include "ui/components/endless_wrap_contents.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr float kRefreshSeconds = 15;
constexpr float kPageThreshold = 128;  // a tenth of the screen
constexpr std::array kChannelTitles{"Label_Standard", "Label_HighLimit", "Label_VIP", "Label_VVIP"};

constexpr int16_t kTutorialRooms = 3;
constexpr int kLastGuidedStage = 2;
constexpr float kWrongWayTolerance = 20;

int Grade() {
    return DB::Game().enterGameLockTableInfo.value()->grade;
}

bool IsInTutorial() {
    return DB::Game().isTutorialEnter.value();
}

// The guidance ends once the login's record shows a completed stage above 2, though the tutorial
// itself may still be running.
bool IsGuided() {
    return IsInTutorial() &&
           DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage <= kLastGuidedStage;
}

// Boards that the room lacks are empty.
WINDOW_Baccarat::Boards BoardsOf(const BACCARAT_ROOM_LIST_INFO& room) {
    // Boards beyond the fixed number of tables are dropped, so the array is never overrun.
    WINDOW_Baccarat::Boards boards;
    for (size_t table = 0; table < std::min(boards.size(), room.m_ScoreBoardList.size()); ++table)
        boards[table] = room.m_ScoreBoardList[table].m_ScoreInfo;
    return boards;
}

void ShowBet(Handle<UxLabel> label, const BigInteger& bet) {
    label->set_text(Utils::GetMoneyStringWithColor(label, bet, INCREASETYPE::CHIP_SHORT));
}

}  // namespace

Handle<WINDOW_Baccarat> WINDOW_Baccarat::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Baccarat>(
        "patch/baccarat/window_section", "WINDOW_Baccarat", WINDOW_KEY::lobby_baccarat_ui);
}

void WINDOW_Baccarat::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    scrollView_ = node()->Get<UxScrollView>("Scroll View");
    wrapList_ = node()->Get<EndlessWrapContents>("Scroll View/Sections");
    wrapList_->SetEventWhenMove({this, &WINDOW_Baccarat::OnEventScrollMove});

    const auto centering = wrapList_->node()->GetComponent<UxCenterOnChild>();
    centering->nextPageThreshold = kPageThreshold;
    centering->onCenter.Add(this, &WINDOW_Baccarat::CenterObj);
    centering->onFinished.Add(this, &WINDOW_Baccarat::OnEventScrollDragFinish);

    const Handle<Node> tile = node()->Get("Bg_tile");
    tile->AddComponent<UxDragScrollView>()->scrollView = scrollView_;
    UxTools::AddWidgetCollider(tile);
    node()->Get<UxLabel>("Bg/MinMax/Label_Min")->set_text(Utils::GetTableText(Localize::MIN_TEXT));
    node()->Get<UxLabel>("Bg/MinMax/Label_Max")->set_text(Utils::GetTableText(Localize::MAX_TEXT));

    // The templates are static and made under this window's node. They are made only while the
    // handles are empty, and must exist before AddSection clones them.
    if (!markerMarking) markerMarking = MakeTemplate("patch/baccarat/window_baccarat", "LobbyBigMarking");
    if (!sectionCell) sectionCell = MakeTemplate("patch/baccarat/window_section", "BaccaratSection");
    sectionCell->name = "Section";
    markerMarking->GetOrAddComponent<Item_BaccaratDot_BigRoad>();
    sectionCell->GetOrAddComponent<Scroll_Baccarat>();
}

// Zero scale and a far position keep the template out of sight without deactivating it. A clone
// starts with the same values, so whoever copies it has to set both again.
Handle<Node> WINDOW_Baccarat::MakeTemplate(std::string_view pack, std::string_view blueprint) {
    const Handle<Node> made = ContentPackManager::LoadAsset<Blueprint>(pack, blueprint)->Instantiate(node());
    made->set_localScale(Vector3::All(0));
    made->set_localPosition(Vector3::All(10000));
    return made;
}

void WINDOW_Baccarat::OpenWindow() {
    WINDOWBase::OpenWindow();
    RefreshUI();
    // The tutorial's list is fixed, so there is nothing to refresh.
    if (!IsInTutorial()) RestartTimer();
    ShowChannel();
}

void WINDOW_Baccarat::CloseWindow() {
    WINDOWBase::CloseWindow();
    // Stops the next request, but not one already sent. Its reply is still stored.
    timer_.Stop();
}

void WINDOW_Baccarat::ShowChannel() {
    // Grades count from 1 and the titles from 0, so grade 3 shows index 2, the VIP title. A grade
    // outside 1 to 4 shows none.
    for (int i = 0; i < std::ssize(kChannelTitles); ++i)
        node()->Get("Bg/Title")->Get(kChannelTitles[i])->SetActive(Grade() == i + 1);
    ShowBet(node()->Get<UxLabel>("Bg/MinMax/Label_Min/Label"), Utils::GetBaccaratMinBet());
    ShowBet(node()->Get<UxLabel>("Bg/MinMax/Label_Max/Label"), Utils::GetBaccaratMaxBet());
}

void WINDOW_Baccarat::RequestSectionInfo(Action<> callback) {
    // An empty callback leaves the earlier one in place. In the tutorial the callback runs before
    // this method returns, since no server is asked.
    if (callback) _endCallback = std::move(callback);
    if (IsInTutorial()) return TutorialBaccaratRoomList();
    RefreshBaccaratRoomList();
}

void WINDOW_Baccarat::RefreshBaccaratRoomList() {
    // Marks the request as pending, so the timer does not send a second one before the answer.
    _bReqRoomList = true;
    DB::Packet().baccaratSectionInfo.onNotify.AddOnce(this, &WINDOW_Baccarat::OnGetBaccaratRoomListAck);
    GameServer::instance()->Send(New<GetBaccaratRoomListReq>(Grade()));
}

void WINDOW_Baccarat::OnGetBaccaratRoomListAck(Ref<GetBaccaratRoomListAck> reply) {
    // The subscription lasts for one request; RefreshBaccaratRoomList adds it anew.
    DB::Packet().baccaratSectionInfo.onNotify.Remove(this, &WINDOW_Baccarat::OnGetBaccaratRoomListAck);
    const bool isListed = reply->m_Result == GetBaccaratRoomListAck::QZMMPacketResultType::SUCCESS;
    // Stores a new object, separate from the reply held in baccaratSectionInfo.
    if (isListed) BaccaratSectionSetData(New<GetBaccaratRoomListAck>(*reply));
    // The scene's loading waits for the first answer, whatever that is.
    if (isListed || !hasList_) _endCallback();

    _bReqRoomList = false;
    // The reply may come after the window was closed, and must not set the refresh going again.
    if (isActive()) RestartTimer();

    SubjectValue<bool>& entersAtOnce = DB::Game().isBaccaratTutorialEndAutoEnterTable;
    if (!entersAtOnce.value()) return;
    // The flag is cleared before the list is checked, so a refused or empty list uses up the
    // automatic entry instead of leaving it for a later refresh.
    entersAtOnce.set_value(false);
    if (!isListed || reply->m_RoomList.empty()) return;
    GameAccessControl::instance()->EnterRoomByRoomNo(GameAccessControl::kBaccarat,
                                                     reply->m_RoomList.front().m_sRoomNo);
}

// Stopping first keeps a single timer running and starts the full wait again.
void WINDOW_Baccarat::RestartTimer() {
    timer_.Stop();
    timer_ = StartRoutine(BaccaratRoomListRefreshTimer());
}

// Waits once and ends; the loop is closed by the reply, which restarts it. The gap between
// requests is therefore 15 seconds plus the time the answer takes. If a request is still pending,
// this does nothing, as that reply will restart the timer.
Routine WINDOW_Baccarat::BaccaratRoomListRefreshTimer() {
    co_yield Seconds(kRefreshSeconds);
    if (!_bReqRoomList) RefreshBaccaratRoomList();
}

void WINDOW_Baccarat::BaccaratSectionSetData(Ref<GetBaccaratRoomListAck> list) {
    DB::Packet().baccaratRoomList.set_value(list);
    const auto& rooms = list->m_RoomList;
    // Later lists are fitted to the first one's size. After a first list of 5 rooms, one of 3
    // leaves the last two sections with empty boards, and one of 7 has its last two rooms ignored.
    if (!std::exchange(hasList_, true)) history_.resize(rooms.size());
    for (size_t i = 0; i < history_.size(); ++i)
        history_[i] = i < rooms.size() ? BoardsOf(rooms[i]) : Boards();
    RefreshUI();
}

// Creates the missing sections and redraws them all. A section's position in _sectionItem equals
// its index in history_, and sections are never removed, which the lookups by index rely on.
void WINDOW_Baccarat::RefreshUI() {
    if (history_.empty()) return;
    while (_sectionItem.size() < history_.size()) AddSection();
    for (int i = 0; i < std::ssize(history_); ++i) {
        const Boards& boards = history_[i];
        _sectionItem[i]->GetComponent<Scroll_Baccarat>()->OnUpdateData(
            i, DecodeScores(boards[0]), DecodeScores(boards[1]), DecodeScores(boards[2]));
    }
}

void WINDOW_Baccarat::AddSection() {
    const int index = static_cast<int>(_sectionItem.size());
    const Handle<Node> section = sectionCell->Clone(wrapList_->node());
    section->name = Format("Section_{0}", index);
    // Undoes the template's zero scale and far position. Sections lie side by side, so section 2
    // starts at twice the item size.
    section->set_localScale(Vector3::All(1));
    section->set_localPosition({static_cast<float>(index * wrapList_->itemSize), 0, 0});
    section->GetComponent<UxDragScrollView>()->scrollView = scrollView_;
    section->SetActive(true);
    _sectionItem.push_back(section);
    const Handle<Scroll_Baccarat> row = section->GetOrAddComponent<Scroll_Baccarat>();
    // Init has to come before OnUpdateData, which RefreshUI calls right after the sections are
    // added.
    if (!row->bInited()) row->Init();
    row->onClickItem.Add(this, [](int clicked) { Debug::LogFormat("Baccarat index : {0}", clicked); });
}

void WINDOW_Baccarat::OnEventScrollMove(int) {
    const Handle<Node> centered = wrapList_->GetCenterItem();
    // Moves arrive throughout a scroll, so the row is updated only when another section reaches
    // the middle.
    if (!centered || centered == _centerItem) return;
    const auto found = std::ranges::find(_sectionItem, centered);
    if (const Handle<Scroll_Baccarat> row = centered->GetComponent<Scroll_Baccarat>();
        row && found != _sectionItem.end())
        row->OnUpdateData(static_cast<int>(found - _sectionItem.begin()));
    _centerItem = centered;
}

Handle<Node> WINDOW_Baccarat::centerItem() const {
    return wrapList_ ? wrapList_->GetCenterItem() : nullptr;
}

void WINDOW_Baccarat::TutorialBaccaratRoomList() {
    const auto list = New<GetBaccaratRoomListAck>();
    // Every room shows the same three boards, those of the tutorial's room.
    for (int16_t number = 0; number < kTutorialRooms; ++number) {
        // The rooms are numbered 0 to 2, so kTutorialRoom is both the number and the section index
        // of the middle one.
        BACCARAT_ROOM_LIST_INFO& room =
            list->m_RoomList.emplace_back(BACCARAT_ROOM_LIST_INFO{.m_sRoomNo = number});
        for (int table = 0; table < Define::ConstValue::BACCARAT_TABLE_MAX; ++table)
            room.m_ScoreBoardList.push_back(BaccaratTutorial::GetTable1ScoreBoardInfo(table));
    }
    BaccaratSectionSetData(list);
    _endCallback();
}

bool WINDOW_Baccarat::IsTutorialAtSectionScroll() const {
    return BaccaratTutorial::instance()->curState() == BaccaratTutorial::State::SectionScroll;
}

void WINDOW_Baccarat::OnFrame() {
    WINDOWBase::OnFrame();
    // The touch count is checked first because GuideFirstScroll reads touch 0.
    if (Input::touchCount() > 0 && IsGuided() && IsTutorialAtSectionScroll()) GuideFirstScroll();
}

// Stops a drag to the right, away from the lesson's section. A touch that began at x 300 still
// scrolls at 320 and loses the scroll view at 321. It stays disabled, even if the finger moves
// back, until the touch is over.
void WINDOW_Baccarat::GuideFirstScroll() {
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        dragStartX = touch.position.x;
    } else if (touch.isOver()) {
        scrollView_->set_enabled(true);
    } else if (touch.position.x > dragStartX + kWrongWayTolerance) {
        scrollView_->set_enabled(false);
    }
}

// The size check guards the index, as the sections are not created until the first list arrives.
bool WINDOW_Baccarat::IsTutorialSection(Handle<Node> section) const {
    return std::ssize(_sectionItem) > kTutorialRoom && section == _sectionItem[kTutorialRoom];
}

void WINDOW_Baccarat::CenterObj(Handle<Node> section) {
    if (!IsInTutorial()) return;
    Debug::Log("center obj : " + section->name);
    // Input is blocked as soon as the lesson's section starts to be centred, so the player cannot
    // scroll past it.
    if (IsGuided() && IsTutorialSection(section)) SystemUIManager::instance()->WindowBlock(true);
}

void WINDOW_Baccarat::OnEventScrollDragFinish() {
    if (!IsInTutorial() || !IsTutorialAtSectionScroll()) return;
    const Handle<Node> centered = wrapList_->GetCenterItem();
    // If the scroll came to rest on another section, the block is lifted so the player can try
    // again. On the right section it stays in place here and the lesson moves on.
    if (!IsTutorialSection(centered)) return SystemUIManager::instance()->WindowBlock(false);
    _centerItem = centered;
    BaccaratTutorial::instance()->NextStep();
}
