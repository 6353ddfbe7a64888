/*
 * Builds the room screen from the prefab's nodes and keeps the list of the other players in step
 * with the room. Init looks up the nodes, sets up the boards, timers and seats, and then fills
 * them from the stored enter-room reply, so the later steps rely on handles that the earlier ones
 * set. Arrivals and departures pass through one queue, worked one entry at a time; while there is
 * no list to change, they wait in the early lists of BaccaratScene. Tables are counted from 1 but
 * the arrays from 0, hence the many k - 1 indices.
 */
#include "tables/baccarat/window_baccarat_ui.h"

#include "avatar/character_renderer.h"
#include "chat/bubbles/bubble_like.h"
#include "chat/emoticons/window_emoticon.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "chat/window_chat.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "hud/window_level_up.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/emoticon_enums.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/render/render_texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_touch_shield.h"
#include "social/profile/window_my_profile.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/roads/each_win_info.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_other_players.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

REGISTER_COMPONENT(WINDOW_BaccaratUI);

namespace {

constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.05f;
// The offsets below are added to the window's own depth in SetDepth. At depth 100 the overlay and
// the roads lie at 102, the timers at 103, the emoticons at 110 and the zoomed board at 310.
constexpr int kOverlayAbove = 2;
constexpr int kEmoticonAbove = 10;
constexpr int kRoadsAbove = 2;
constexpr int kTimersAbove = 3;
constexpr int kZoomAbove = 210;
// A stand-in for every other player: the room shows one seat for them all, by the member count.
constexpr int64_t kOthersSeat = 1;
// The least distance, on each axis separately, between an emoticon on the focus table and the last
// marks of its two roads.
constexpr int kMarkKeepOff = 50;
// Where others' emoticons may stand on a side table's strip: over its road, clear of the title and state
// labels to its right.
constexpr int kStripEmoticonLeft = -151;
constexpr int kStripEmoticonRight = 33;
// Long enough for the second tap of a double tap, short of a tap that the player means for the button below.
constexpr float kRebetSecondTapSeconds = 0.4f;

// A gender of 0 counts as having no character; SetRoomMember leaves such members out of the list.
bool HasCharacter(const GAME_ROOM_MEMBER& member) {
    return member.m_CharInfo.m_byGender != 0;
}

}  // namespace

// Makes its own copy of the record, so the entry does not depend on the reply or queue element it
// was built from.
WINDOW_BaccaratUI::GAME_ROOM_MEMBER_Custom::GAME_ROOM_MEMBER_Custom(const GAME_ROOM_MEMBER& member)
    : playerInfo(New<GAME_ROOM_MEMBER>(member)) {}

Handle<WINDOW_BaccaratUI> WINDOW_BaccaratUI::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_BaccaratUI>(
        "patch/baccarat/window_baccarat", "WINDOW_BaccaratUI", WINDOW_KEY::baccaratui);
}

// The order matters: boards_ and the labels of InitStateUI must exist before SetTableInfo writes
// names and histories, and _userCount before SetRoomMember shows the count.
void WINDOW_BaccaratUI::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    // The screen stands for the whole stay in the room: the back key never closes it.
    isClose = false;
    // Starts as an action that does nothing, so the field holds something callable before a
    // listener is put in its place.
    onEvent_ChangeTable = {this, [](uint8_t) {}};
    _transBG = node()->Get("Bg");
    _transMainTable = _transBG->Get("Table_Parent/Table_Main");
    _zoom = node()->Get("Zoom");
    _zoom->SetActive(true);

    UI::Button::Attach(_transBG->Get("MyInfoPlayer"), {this, &WINDOW_BaccaratUI::OnButtonDown_MyProfile});
    UI::Button::Attach(_transBG->Get("InfoPlayer/IcoPlayer"),
                       {this, &WINDOW_BaccaratUI::OnButtonDown_OpenPlayerList});
    btnRebet = _transBG->Get("Btn_Rebet");
    btnClear = _transBG->Get("Btn_Clear");

    const auto gui = GUIController::instance();
    _window_levelup = WINDOW_LevelUp::Register();
    _window_dummy = WINDOWBase::RegistDummy();
    gui->OpenWindow(WINDOW_KEY::dummy);
    if (_window_dummy) _window_dummy->isClose = false;
    _window_Emoticon = WINDOW_Emoticon::Regist();
    gui->OpenWindow(WINDOW_KEY::emoticon);
    // The picker stays for the room: were it closable, the back key would stop at it.
    if (_window_Emoticon) _window_Emoticon->isClose = false;

    _emoticonChatMgr = node()->AddComponent<EmoticonChatManager>();
    _emoticonChatMgr->Init(_window_dummy);
    _window_chat = WINDOW_Chat::Regist();

    boards_ = node()->AddComponent<BaccaratRoadBoards>();
    boards_->InitWholeMarker(_transBG, _zoom);
    boards_->onClickMainTable.Add(this, [this] { OnButtonDown_MainTableZoomIn(); });
    boards_->onClickStrip.Add(this, [this](int table) {
        OnButtonDown_FocusTable(static_cast<BACCARAT_TABLE_INFO_NUM>(table), false);
    });
    // The focus starts at table 1; SetTableInfo may move it once the reply has been read.
    _mainTable_Info_Number = 1;
    _wholeTableAlphaTweenIn = _transBG->Get("Table_Parent")->GetOrAddComponent<UxTweenAlpha>();
    _wholeTableAlphaTweenIn->from = 0;
    _wholeTableAlphaTweenIn->to = 1;
    _wholeTableAlphaTweenIn->duration = kFadeIn;
    // The fade overshoots: over 0.1 s the curve reaches 1.1 at 0.08 s and settles back to 1 at the
    // end.
    _wholeTableAlphaTweenIn->curve = Curve::Through({{0, 0}, {0.8f, 1.1f}, {1, 1}});
    _wholeTableAlphaTweenIn->onFinished.Add(this, [this] { bDrawing = false; });
    // Kept disabled here so that the fade does not play until something starts it.
    _wholeTableAlphaTweenIn->set_enabled(false);
    // AddComponent rather than GetOrAddComponent: the node already carries the fade-in tween,
    // which the latter would hand back, and the settings below would then overwrite it.
    _wholeTableAlphaTweenOut = _transBG->Get("Table_Parent")->AddComponent<UxTweenAlpha>();
    _wholeTableAlphaTweenOut->from = 1;
    _wholeTableAlphaTweenOut->to = 0;
    _wholeTableAlphaTweenOut->duration = kFadeOut;
    _wholeTableAlphaTweenOut->onFinished.Add(this, [this] { bDrawing = true; });
    _wholeTableAlphaTweenOut->set_enabled(false);

    InitStateUI();
    InitPlayerUI();
    InitNetworkListener();
    InitEmoticon();

    _myEventTrans = _transBG->Get("MyInfoPlayer/InfoBgPlayer");
    const Handle<Node> others = _transBG->Get("InfoPlayer/IcoPlayer");
    // The seat indices given to EnterPlayer follow the order of the AddPlayer calls: 0 is the
    // shared seat of the others, 1 the player's own. Keep the two in step when adding a seat.
    _emoticonChatMgr->AddPlayer(others, others, others, others);
    _emoticonChatMgr->EnterPlayer(0, kOthersSeat);
    _emoticonChatMgr->AddPlayer(_myEventTrans, _myEventTrans->Get("Drink"), _myEventTrans, _myEventTrans);
    _emoticonChatMgr->EnterPlayer(1, DB::Account().usn.value());

    SetTableInfo();
    SetRoomMember();
}

// Fills the handles of the focus table and then those of the strips. The timers are components
// added here, on nodes that the prefab already has.
void WINDOW_BaccaratUI::InitStateUI() {
    _mainTable_Name = _transMainTable->Get<UxLabel>("Label_Table");
    _mainTable_State = _transMainTable->Get<UxLabel>("Label_Situation");
    _mainTableBg = _transMainTable->Get<Ux2DSprite>("Bg");
    _mainBaccaratTimer = _transMainTable->Get("TimePanel/Time")->AddComponent<BaccaratTimer>();
    _mainBaccaratTimer->Init("Main Timer");
    _userCount = _transBG->Get<UxLabel>("InfoPlayer/PlayerLabel");
    static constexpr std::array<std::string_view, kTables> kTimerNames{"Top Timer", "Center Timer",
                                                                       "Bottom Timer"};
    for (int k = 1; k <= kTables; ++k) {
        const Handle<Node> strip = _transBG->Get(Format("Table_Parent/Table_{0}", k));
        _tableObjs[k - 1] = strip;
        _lite_tableBg[k - 1] = strip->Get<Ux2DSprite>("Bg");
        _table_Name[k - 1] = strip->Get<UxLabel>("Label_Table");
        _table_State[k - 1] = strip->Get<UxLabel>("Label_Situation");
        _bettingChipObj[k - 1] = strip->Get("Situation/BettingChip");
        _baccaratTimer[k - 1] = strip->Get("Situation/Time")->AddComponent<BaccaratTimer>();
        _baccaratTimer[k - 1]->Init(std::string(kTimerNames[k - 1]));
        // Must follow the lookup of _bettingChipObj for this strip, which SetStatusEffect hides.
        SetStatusEffect(strip, k);
    }
}

// Takes the tweens of one strip's banners and leaves the banners, the squeeze button, the flash
// and the chip hidden, so a strip starts with none of them showing. k counts from 1.
void WINDOW_BaccaratUI::SetStatusEffect(Handle<Node> root, int k) {
    const Handle<Node> situation = root->Get("Situation");
    // Stores both tweens of the named banner in the slot of this strip, then hides the banner's
    // node.
    const auto banner = [&](std::string_view name, auto& scales, auto& alphas) {
        const Handle<Node> at = situation->Get(name);
        scales[k - 1] = at->GetComponent<UxTweenScale>();
        alphas[k - 1] = at->GetComponent<UxTweenAlpha>();
        at->SetActive(false);
    };
    banner("Place Your Bet", _table_betting_tScale, _table_betting_tAlpha);
    banner("No More Bet", _table_Play_tScale, _table_Play_tAlpha);
    banner("Result", _table_Result_tScale, _table_Result_tAlpha);
    banner("Nalia", _table_NaliaLvUp_tScale, _table_NaliaLvUp_tAlpha);
    const Handle<Node> nalia = situation->Get("Nalia");
    _naliaLvUp[k - 1] = nalia->AddComponent<NaliaLevelUP>();
    _naliaLvUp[k - 1]->Set();
    _table_Squeeze_btn[k - 1] = situation->Get("BtnSqueeze");
    UI::Button::Attach(
        _table_Squeeze_btn[k - 1],
        {this, [this, k] { OnButtonDown_FocusTable(static_cast<BACCARAT_TABLE_INFO_NUM>(k), false); }});
    _table_Squeeze_btn[k - 1]->SetActive(false);
    const Handle<Node> effect = situation->Get("Effect");
    _table_effect_tAlpha[k - 1] = effect->GetComponent<UxTweenAlpha>();
    effect->SetActive(false);
    _bettingChipObj[k - 1]->SetActive(false);
}

void WINDOW_BaccaratUI::InitPlayerUI() {
    _myTrans = _transBG->Get("MyInfoPlayer");
    _bubbleObj = BubbleLike::Create(_myTrans->Get("BubbleLike"));
    if (_bubbleObj) {
        _bubbleObj->originRoot = _myTrans;
        _bubbleObj->SetPosition(Vector3{25, 40, 0});
        _bubbleObj->Close();
    }
    _myImg = _myTrans->Get<UxTexture>("InfoBgPlayer/IMG");
    _defaultImg = _transBG->Get("MyInfoPlayer/InfoBgPlayer/IMG_Blank");
    // Comes after _myImg and _defaultImg are found, since SetMyCharater switches both at once.
    if (const Ref<CHARACTER_INFO> info = DB::Account().characterInfos.value()) SetMyCharater(*info);
    _window_otherPlayer = GUIController::instance()->RegistWindow<WINDOW_OtherPlayers>(
        "patch/baccarat/window_baccarat", "WINDOW_OtherPlayers", WINDOW_KEY::baccarat_otherplayer);
}

// Fills the names, states and histories from the reply, then picks the table to focus. Without a
// reply it returns early, and neither the names nor the focus are set.
void WINDOW_BaccaratUI::SetTableInfo() {
    const Ref<EnterBaccaratRoomAck> reply = DB::Packet().enterBaccaratRoomAck.value();
    if (!reply) return;
    const int count = static_cast<int>(reply->m_TableInfo.size());
    // Turns the room number into a position within its grade, which becomes the letter of the
    // table names. With 3 tables, grade 2 and room 4 this gives 4 - 3 * 1 = 1, so the letter is B
    // and the table with m_byTableNo 0 reads B1.
    _mySection = reply->m_sRoomNo - count * (reply->m_byGameGrade - 1);
    // 0 stands for no match and leads to table 1 below. The loop does not stop at a match, so of
    // several the last one is taken.
    int candidate = 0;
    const int now = UTCTimer::instance().serverTime();
    // Bounded by both numbers: the reply may list fewer tables than there are strips, and the
    // arrays have room for no more than kTables.
    for (int i = 0; i < count && i < kTables; ++i) {
        const BACCARAT_TABLE_INFO& info = reply->m_TableInfo[i];
        _table_Name[i]->set_text(Format("{0}{1}", static_cast<char>('A' + _mySection), info.m_byTableNo + 1));
        _table_State[i]->set_text(GetGameStateString(static_cast<BACCARAT_TABLE_GAME_STATE>(info.m_byState)));
        for (const uint8_t score : info.m_ScoreBoardInfo.m_ScoreInfo) {
            // Entries that decode to END are no result and are kept out of the history.
            if (BaccaratEachWinInfo(score).resultType() == static_cast<int>(BACCARAT_RESULT_TYPE::END))
                continue;
            boards_->AddHistory(i + 1, score);
        }
        if (info.m_byState == 1 && info.m_nNextTurnTime - now <= 0) candidate = i + 1;
    }
    // Runs last, so the histories added above are already in the boards when the focus is set with
    // drawAll on.
    OnButtonDown_FocusTable(static_cast<BACCARAT_TABLE_INFO_NUM>(candidate == 0 ? 1 : candidate), true);
}

// Builds the list from the reply, then applies the changes that came in before it: first the
// arrivals, then the departures, so that someone who came and went in that time ends up off the
// list. The player is left out throughout.
void WINDOW_BaccaratUI::SetRoomMember() {
    const Ref<EnterBaccaratRoomAck> reply = DB::Packet().enterBaccaratRoomAck.value();
    if (!reply) return;
    playUserList.clear();
    hasPlayUserList = true;
    // Compares by usn. An early arrival may already be among the members of the reply and must not
    // be listed twice.
    const auto listed = [this](int64_t usn) {
        return std::ranges::any_of(playUserList, [usn](const GAME_ROOM_MEMBER_Custom& member) {
            return member.playerInfo->m_usn == usn;
        });
    };
    for (const GAME_ROOM_MEMBER& member : reply->m_Member) {
        if (!HasCharacter(member) || member.m_usn == DB::Account().usn.value()) continue;
        playUserList.emplace_back(member);
    }
    for (const GAME_ROOM_MEMBER& member : BaccaratScene::earlyEnterUser) {
        if (!HasCharacter(member) || member.m_usn == DB::Account().usn.value() || listed(member.m_usn))
            continue;
        playUserList.emplace_back(member);
    }
    for (const GAME_ROOM_MEMBER& member : BaccaratScene::earlyLeaveUser) {
        // No HasCharacter test here: the record of a departure that OnLeaveGameRoomBr makes
        // carries just the usn, so its gender says nothing.
        if (member.m_usn == DB::Account().usn.value()) continue;
        const auto found = std::ranges::find_if(playUserList, [&](const GAME_ROOM_MEMBER_Custom& each) {
            return each.playerInfo->m_usn == member.m_usn;
        });
        if (found != playUserList.end()) playUserList.erase(found);
    }
    BaccaratScene::earlyEnterUser.clear();
    BaccaratScene::earlyLeaveUser.clear();
    // A change that waited for the list goes on now.
    bUserEnterWorking = false;
    SetPlayerCount();
    // An entry that EnterUserControll put into an early list is also still at the head of the
    // queue and is handled again here; the check on the list there keeps it from being added
    // twice.
    PlayEnterControll();
}

// Sets depth and sorting order to the same value, so the two cannot disagree. A null node or one
// without a panel is passed over.
void WINDOW_BaccaratUI::SetPanelDepth(Handle<Node> at, int value) {
    if (!at) return;
    if (const Handle<UxPanel> panel = at->GetComponent<UxPanel>()) {
        panel->set_depth(value);
        panel->set_sortingOrder(value);
    }
}

// Moves the window's panels along with it, each at its fixed offset. A panel with a depth of its
// own that is not set here would stay behind when the window moves.
void WINDOW_BaccaratUI::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    SetPanelDepth(_transBG->Get("InActiveObjects"), depth);
    if (_window_dummy) SetPanelDepth(_window_dummy->node(), depth + kOverlayAbove);
    _emoticonDepth = depth + kEmoticonAbove;
    if (boards_) {
        SetPanelDepth(boards_->markRoad(), depth + kRoadsAbove);
        SetPanelDepth(boards_->bigRoad(), depth + kRoadsAbove);
        for (int k = 1; k <= kTables; ++k)
            SetPanelDepth(boards_->strip(k)->Get("BigRoad/Table"), depth + kRoadsAbove);
        boards_->zoomTable()->SetPanelDepth(depth + kZoomAbove);
    }
    // The offer at the seat lies over the chat bar, but under the zoomed board's lowest panel.
    if (_bubbleObj) _bubbleObj->depthCeiling = depth + kZoomAbove - 2;
    SetPanelDepth(_transMainTable->Get("TimePanel"), depth + kTimersAbove);
    for (const Handle<Node>& strip : _tableObjs)
        SetPanelDepth(strip ? strip->Get("Situation") : nullptr, depth + kTimersAbove);
}

void WINDOW_BaccaratUI::OpenWindow() {
    WINDOWBase::OpenWindow();
    if (_window_Emoticon)
        _window_Emoticon->SetPosition(EMOTICONTYPE::BACCARAT_BATTING, _transBG->Get("EmoticonPos"));
    // Applies the rule of SetDepth to the dummy once more, with the depth the window has after
    // opening.
    if (_window_dummy) SetPanelDepth(_window_dummy->node(), currDepth() + kOverlayAbove);
}

void WINDOW_BaccaratUI::CloseWindow() {
    WINDOWBase::CloseWindow();
    for (const Handle<BaccaratTimer>& timer : _baccaratTimer)
        if (timer) timer->StopTimer();
    playUserList.clear();
    // From here on a change in the room goes to the early lists again, until SetRoomMember builds
    // a new list.
    hasPlayUserList = false;
    RemoveListener();
}

// Forgets the handles without destroying the nodes; ClearTableEmoticon is the one that destroys
// them.
void WINDOW_BaccaratUI::InitEmoticon() {
    _mainTableEmoticonList.clear();
    for (auto& list : _otherTableEmoticonList) list.clear();
}

// The two strings are message names sent to the manager's node, so they must match the names its
// handlers go by; the compiler does not check them.
void WINDOW_BaccaratUI::Notify(Handle<BaccaratTableManager> notify) {
    AddButtonEvent(btnRebet, notify, "Rebet");
    AddButtonEvent(btnClear, notify, "Clear");
    GUIController::instance()->OpenWindow(WINDOW_KEY::chat);
}

// Does nothing when the button or the manager is null, or when the node has no UxButton.
void WINDOW_BaccaratUI::AddButtonEvent(Handle<Node> button, Handle<BaccaratTableManager> notify,
                                       std::string funcName) {
    if (!button || !notify || !button->GetComponent<UxButton>()) return;
    UI::Button::Attach(button, {notify.get(), [notify, funcName] {
                                    // The handle is tested again at the click, as the manager may
                                    // be gone by then.
                                    if (notify) notify->node()->SendMessage(funcName);
                                }});
}

// The two buttons share one place, so showing one hides the other. Hiding one does not bring the
// other back, which lets both be off at once.
void WINDOW_BaccaratUI::RebetActive(bool value) {
    btnRebet->SetActive(value);
    if (value) btnClear->SetActive(false);
}

void WINDOW_BaccaratUI::ClearActive(bool value) {
    btnClear->SetActive(value);
    if (value) btnRebet->SetActive(false);
}

void WINDOW_BaccaratUI::ClearInPlaceOfRebet() {
    ClearActive(true);
    UxTouchShield::Raise(btnClear);
    // Drops a call still pending from an earlier rebet, so the wait starts afresh. With rebets at
    // 0 s and 0.3 s, the old call would lower the shield at 0.4 s, just 0.1 s after the second;
    // this way it goes at 0.7 s.
    CancelCalls({this, &WINDOW_BaccaratUI::LowerClearShield});
    CallAfter(kRebetSecondTapSeconds, {this, &WINDOW_BaccaratUI::LowerClearShield});
}

void WINDOW_BaccaratUI::LowerClearShield() {
    UxTouchShield::Lower(btnClear);
}

void WINDOW_BaccaratUI::ChangeEmoticon(int type) {
    if (_window_Emoticon) _window_Emoticon->ChangeEmoticon(static_cast<EMOTICONTYPE>(type));
}

// True means that the point is clear of the marks, despite the name. Being close on one axis is
// enough to fail: with a mark at (0, 0), the point (120, 30) is refused because 30 is below 50. A
// road with no last cell sets no limit.
bool WINDOW_BaccaratUI::IsOntheMainRoadMark(Vector2 point) const {
    for (const Handle<Node>& cell : {boards_->lastMarkRoadCell(), boards_->lastBigRoadCell()}) {
        if (!cell) continue;
        const Vector3 at = cell->localPosition();
        if (std::abs(point.y - at.y) < kMarkKeepOff || std::abs(point.x - at.x) < kMarkKeepOff) return false;
    }
    return true;
}

// Picks a random spot that leaves the latest marks readable. The focus table draws points until
// one is clear; a strip instead narrows its horizontal range to one side of the last mark.
Vector3 WINDOW_BaccaratUI::GetEmoticonPosition(int table) {
    if (table == _mainTable_Info_Number) {
        // The loop comes to an end because two marks block at most about 200 units on each axis,
        // while the ranges span 308 and 267. Shrinking the ranges or raising kMarkKeepOff could
        // leave no free spot and hang here.
        for (;;) {
            const Vector2 at{static_cast<float>(Random::Range(-158, 150)),
                             static_cast<float>(Random::Range(-135, 132))};
            if (IsOntheMainRoadMark(at)) return {at.x, at.y, 0};
        }
    }
    int low = kStripEmoticonLeft, high = kStripEmoticonRight;
    if (const Handle<Node> cell = boards_->lastStripCell(table)) {
        const Handle<Node> parent = cell->parent();
        // The cell is hung under the strip's background for a moment to read its x in that node's
        // coordinates, then put back. Keep::World holds it in place on screen both times.
        cell->SetParent(_lite_tableBg.at(table - 1)->node(), Keep::World);
        const int lx = static_cast<int>(cell->localPosition().x);
        cell->SetParent(parent, Keep::World);
        // The side of the last mark that has room; none when it has none.
        const int right = lx + 35, left = lx - 35;
        const bool rightFits = right<high, leftFits = left> low;
        // With the mark at -50 both sides fit, and a coin toss gives -15 to 33 or -151 to -85. At
        // -130 the left edge would be -165, out of range, so the right side from -95 is used; at
        // 10 the right would start at 45, so the left side up to -25 is used.
        if (rightFits && (!leftFits || (lx < 100 && Random::Range(0, 2) == 1))) {
            low = right;
        } else if (leftFits) {
            high = left;
        }
    }
    return {static_cast<float>(Random::Range(low, high)), static_cast<float>(Random::Range(-25, 26)), 0};
}

void WINDOW_BaccaratUI::OnButtonDown_MyProfile() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    WINDOW_MyProfile::Ask();
}

// The record passed in is not read; its arrival is the signal to show the window.
void WINDOW_BaccaratUI::OpenMyProfile(Ref<USER_PROFILE_INFO>) {
    WINDOW_MyProfile::Show();
}

// The flag stays up until the window's close callback lowers it, so further taps neither open the
// list again nor play the sound.
void WINDOW_BaccaratUI::OnButtonDown_OpenPlayerList() {
    if (bOpendPlayerList) return;
    bOpendPlayerList = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::baccarat_otherplayer);
    if (_window_otherPlayer)
        _window_otherPlayer->RegisterCloseCallback({this, [this] { bOpendPlayerList = false; }});
}

void WINDOW_BaccaratUI::OnButtonDown_MainTableZoomIn() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (boards_->bTableZoomIn) return;
    // Hands over the shared time record of the main timer, so the zoomed board shows the same time
    // as the focus table without a timer of its own.
    boards_->ZoomIn(std::string(1, static_cast<char>('A' + _mySection)), _mainBaccaratTimer->shared);
}

void WINDOW_BaccaratUI::OnButtonDown_MainTableZoomOut() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const Handle<Baccarat_ZoomTable> zoom = boards_->zoomTable();
    // The closing routine runs on the zoomed board itself, so its node is made active before the
    // routine starts.
    zoom->node()->SetActive(true);
    zoom->StartRoutine(zoom->SetActive(false, static_cast<int>(BACCARAT_TABLE_INFO_NUM::TABLE_TOP_INFO)));
}

void WINDOW_BaccaratUI::EnterBaccaratRoomBr(const TempEnterBaccaratRoomBr& snapshot) {
    enterUserInfoList.push_back({.bEnter = true, .member = snapshot.m_EnterMember});
    PlayEnterControll();
}

// Builds a record that holds nothing but the usn, which is what the list is searched by.
void WINDOW_BaccaratUI::OnLeaveGameRoomBr(const TempLeaveBJRoomBr& snapshot) {
    GAME_ROOM_MEMBER member;
    member.m_usn = snapshot.m_usn;
    enterUserInfoList.push_back({.bEnter = false, .member = std::move(member)});
    PlayEnterControll();
}

// Starts on the queue unless an entry is already in work. The flag keeps the changes in the order
// in which they arrived.
void WINDOW_BaccaratUI::PlayEnterControll() {
    if (!bUserEnterWorking && !enterUserInfoList.empty()) {
        bUserEnterWorking = true;
        EnterUserControll();
    }
}

// Applies the entry at the head of the queue, removes it and goes on to the next until the queue
// is empty. Call it through PlayEnterControll, since it reads the front without checking that
// there is one.
void WINDOW_BaccaratUI::EnterUserControll() {
    const EnterGameUserInfo entry = enterUserInfoList.front();
    if (!hasPlayUserList) {
        // Kept for the list that the screen builds when it is set up.
        (entry.bEnter ? BaccaratScene::earlyEnterUser : BaccaratScene::earlyLeaveUser)
            .push_back(entry.member);
        // Returns with bUserEnterWorking still set and the entry still queued, which holds back
        // later changes until SetRoomMember has a list and lowers the flag.
        return;
    }
    const auto found = std::ranges::find_if(playUserList, [&](const GAME_ROOM_MEMBER_Custom& member) {
        return member.playerInfo->m_usn == entry.member.m_usn;
    });
    // An arrival counts when the player is not listed yet, a departure when he is. A repeated
    // broadcast therefore changes nothing and is just taken off the queue.
    const bool changed = entry.bEnter ? found == playUserList.end() : found != playUserList.end();
    if (entry.bEnter && changed) playUserList.emplace_back(entry.member);
    if (!entry.bEnter && changed) playUserList.erase(found);
    if (changed && _window_otherPlayer && _window_otherPlayer->isActive()) _window_otherPlayer->ResetScroll();
    enterUserInfoList.erase(enterUserInfoList.begin());
    SetPlayerCount();
    // Must be lowered before the next line, or PlayEnterControll would take the queue for busy and
    // stop.
    bUserEnterWorking = false;
    PlayEnterControll();
}

void WINDOW_BaccaratUI::SetPlayerCount() {
    _userCount->set_text(playUserList.empty() ? "0" : Format("{0:N0}", playUserList.size()));
}

// Shows the blank picture first and replaces it when a texture arrives. A character with m_byPhoto
// 0 gets a rendered thumbnail, m_byPhoto 1 the Facebook picture; in other cases, or when the
// texture is null, the blank stays.
void WINDOW_BaccaratUI::SetMyCharater(const CHARACTER_INFO& info) {
    _defaultImg->SetActive(true);
    _myImg->node()->SetActive(false);
    // Captured by copy in the callbacks below, since they may run after this method has returned.
    // _myImg is tested for the same reason: the seat may be gone by then.
    const auto show = [this](Ref<Texture> texture) {
        if (!texture || !_myImg) return;
        _myImg->set_mainTexture(std::move(texture));
        _myImg->set_enabled(true);
        _myImg->node()->SetActive(true);
        _defaultImg->SetActive(false);
    };
    if (info.m_byGender != 0 && info.m_byPhoto == 0) {
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            info, {this, [show](Ref<RenderTexture> texture) { show(texture); }}, std::nullopt, 1);
    } else if (info.m_byPhoto == 1) {
        FacebookHelper::instance().RequestPicture(
            info.m_szPlatformID, false, {this, [show](std::string, Ref<Texture> texture) { show(texture); }});
    }
}

// Destroys the emoticons over one table, counted from 1. Those of the focus table are in a list of
// their own, so the choice depends on which table has the focus when this runs.
Routine WINDOW_BaccaratUI::ClearTableEmoticon(int table) {
    std::vector<Handle<Node>>& list =
        table == _mainTable_Info_Number ? _mainTableEmoticonList : _otherTableEmoticonList.at(table - 1);
    // An emoticon may have gone by itself already, leaving an empty handle in the list.
    for (const Handle<Node>& emoticon : list)
        if (emoticon) emoticon->Destroy();
    list.clear();
    // Ends one frame later, so a routine that waits for this one goes on in the frame after the
    // nodes were told to go.
    co_yield NextFrame;
}
