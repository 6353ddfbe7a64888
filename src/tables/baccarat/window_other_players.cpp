/*
 * Shows the members of a baccarat room as a pooled grid and opens the profile of the member whose
 * picture is tapped. The rows hold no list of their own: each reads the room window's playUserList
 * by its data index, so that list has to be current before the scroll is reset or refreshed. A tap
 * travels from the row's onClickPicture to the window, which stores the chosen usn in DB::Window,
 * listens for userProfileInfo and only then starts the request. The listener comes off both when a
 * profile arrives and when the request ends.
 */
#include "tables/baccarat/window_other_players.h"

#include <algorithm>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "lobby/window_profile.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "social/friends/window_friends.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

REGISTER_COMPONENT(WINDOW_OtherPlayers);

namespace {

// Added to the depth of the scroll's panel, so that a drink with a panel of its own is drawn above
// the rows: a list at depth 10 puts the drink at 12.
constexpr int kDrinkAboveList = 2;

// The key is tested first, then the list for null, and only then is the list searched, so a status
// without a list simply answers false.
bool IsIn(FRIEND_STATUS status, int64_t usn) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    return lists.ContainsKey(status) && lists[status] && std::ranges::count(*lists[status], usn) > 0;
}

}  // namespace

// The rows.

Handle<WINDOW_BaccaratUI> Scroll_Baccarat_Profile::Hud() {
    // Looked up on first use and kept; while the lookup finds nothing, the next call tries again.
    if (!_baccaratui)
        _baccaratui = GUIController::instance()->GetWindow<WINDOW_BaccaratUI>(WINDOW_KEY::baccaratui);
    return _baccaratui;
}

void Scroll_Baccarat_Profile::Init(int) {
    _strObjectName = node()->name;
    _img = node()->Get("BgIMG/IMG");
    _defalutImg = node()->Get("BgIMG/IMG_Blank");
    picture_.Bind(_defalutImg, _img, _strObjectName);
    _name = node()->Get<UxLabel>("Panel/Label_ID");
    _drinkTrans = node()->Get("Drink");
    _friendEdge = node()->Get("BgIMG/Friend");
    _u2sFriendEdge = _friendEdge->GetComponent<Ux2DSprite>();
    _friendEdge->SetActive(false);
    UI::Button::Attach(node(), {this, &Scroll_Baccarat_Profile::OnButtonDown_Profile},
                       {.addScaleAni = false});
}

// The upper bound is the member count at the time of the call: with 7 members the indices 0 to 6
// hold data. Without the room window no index does.
bool Scroll_Baccarat_Profile::IsInData(int index) {
    const Handle<WINDOW_BaccaratUI> hud = Hud();
    if (!scroll_ || !scroll_->listParent() || !hud) return false;
    return index >= 0 && index < static_cast<int>(hud->playUserList.size());
}

void Scroll_Baccarat_Profile::RemoveDrink() {
    // The routine stops before the node goes. Left running, StartEffect would count on for the old
    // drink and at its end destroy whatever objDrink the row holds by then.
    effect_.Stop();
    if (objDrink) objDrink->Destroy();
    objDrink = nullptr;
}

void Scroll_Baccarat_Profile::OnUpdateData() {
    // Rows are reused for other members, so the drink of the previous one is cleared first, even
    // if the new index proves to have no member.
    RemoveDrink();
    const Handle<WINDOW_BaccaratUI> hud = Hud();
    // A negative index turns into a huge unsigned value, so the one comparison with size() below
    // rejects it too.
    const auto index = static_cast<size_t>(indexOfData());
    if (!hud || index >= hud->playUserList.size() || !hud->playUserList[index].playerInfo) {
        Debug::LogWarning(Format("No member at row {0} of the player list", indexOfData()));
        return;
    }
    // The row keeps its own copy of the entry, which SetActiveEdge and the tap handler read later
    // without going back to the list.
    m_info = hud->playUserList[index];
    const GAME_ROOM_MEMBER& member = *m_info.playerInfo;
    // A nickname is shown as the player typed it.
    _name->set_text(UxText::Escape(member.m_szNickName));
    picture_.Show(member.m_CharInfo, member.m_usn);

    // A drinkSort of -1 stands for no drink. drinkSec is the end of the drink on the server's
    // clock: an end at 1000 with the clock at 985 leaves 15 seconds to show, and a drink whose end
    // has passed is not created at all.
    if (m_info.drinkSort != -1) {
        const int now = UTCTimer::instance().serverTime();
        if (m_info.drinkSec >= now) {
            elapsedRunningTime = static_cast<float>(m_info.drinkSec - now);
            objDrink =
                hud->CreateNewDrinkObject(_drinkTrans, member.m_usn, m_info.drinkSort, elapsedRunningTime);
            if (objDrink) {
                objDrink->set_localScale(Vector3::All(1));
                objDrink->set_localPosition(Vector3::All(1));
                if (const Handle<UxPanel> panel = objDrink->GetComponent<UxPanel>()) {
                    const int depth = scroll_->panel()->depth() + kDrinkAboveList;
                    panel->set_depth(depth);
                    panel->set_sortingOrder(depth);
                }
                // Started last, because the routine counts up to elapsedRunningTime and then
                // destroys objDrink, both of which are set above.
                effect_ = StartRoutine(StartEffect());
            }
        }
    }
    // A member without a character still shows whether it is a friend.
    SetActiveEdge(true);
}

// Sums the frame times until the remaining seconds are used up, then removes the drink. Setting
// bStopAllEffect ends the wait at the next check and still removes it; the flag is cleared at each
// start, so an earlier stop does not carry over.
Routine Scroll_Baccarat_Profile::StartEffect() {
    float elapsed = 0;
    bStopAllEffect = false;
    while (elapsed < elapsedRunningTime && !bStopAllEffect) {
        co_yield NextFrame;
        elapsed += static_cast<float>(Clock::deltaTime());
    }
    if (objDrink) objDrink->Destroy();
    objDrink = nullptr;
}

// The edge needs an entry in myfriendInfo as well as in one of the two status lists. A star friend
// who is also a social friend gets the star colour, and a friend in neither list gets no edge. A
// usn of 0 counts as nobody.
void Scroll_Baccarat_Profile::SetActiveEdge(bool isActive) {
    const int64_t usn = m_info.playerInfo ? m_info.playerInfo->m_usn : 0;
    const bool isFriend = isActive && usn != 0 && DB::Account().myfriendInfo.ContainsKey(usn);
    const bool isStar = isFriend && IsIn(FRIEND_STATUS::STARFRIEND, usn);
    const bool isSocial = isFriend && !isStar && IsIn(FRIEND_STATUS::SOCIAL_FRIEND, usn);
    _friendEdge->SetActive(isStar || isSocial);
    if ((isStar || isSocial) && _u2sFriendEdge)
        _u2sFriendEdge->set_color(Define::ConstValue::FriendEdgeColor.at(isStar ? 0 : 1));
}

void Scroll_Baccarat_Profile::OnButtonDown_Profile() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (onClickPicture.empty() || !m_info.playerInfo) return;
    // A row without a "UserInteraction" node reports its own position instead.
    const Handle<Node> anchor = node()->Find("UserInteraction");
    onClickPicture.Raise(m_info.playerInfo->m_usn, (anchor ? anchor : node())->position());
}

// The window.

void WINDOW_OtherPlayers::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _scroll = UI::Scroll::AttachBase<Scroll_Baccarat_Profile>(
        node()->Get("Bg/Scroll View"),
        {.rowCount = kRows, .columnCount = kColumns, .listParent = this, .itemName = "Player_"});
    // The listeners are added once to the pooled rows, not per member: a row raises the usn of
    // whichever member it shows when tapped.
    for (const auto& level : _scroll->Items())
        for (const Handle<UI::ScrollItem>& item : level)
            if (const auto row = item.As<Scroll_Baccarat_Profile>())
                row->onClickPicture.Add(this, &WINDOW_OtherPlayers::OnButtonDown_Picture);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_OtherPlayers::OnButtonDown_Close});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_OtherPlayers::OnButtonDown_Close},
                       {.addScaleAni = false});
    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText(Localize::TITLE_BACCARAT_OTHER_PLAYERS));
}

void WINDOW_OtherPlayers::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
}

void WINDOW_OtherPlayers::OpenWindow() {
    WINDOWBase::OpenWindow();
    _scroll->Reset(true);
}

void WINDOW_OtherPlayers::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_OtherPlayers::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_OtherPlayers::ResetScroll() {
    // The first row in view: the pooled rows come in no order once the list has scrolled, and a row of the
    // pool may lie just outside the view.
    int start = -1;
    for (const Handle<UI::ScrollItem>& row : _scroll->ActiveItems()) {
        if (!row->node()->activeSelf() || row->indexOfData() < 0) continue;
        if (!_scroll->panel()->IsVisible(row->node()->position())) continue;
        if (start < 0 || row->indexOfData() < start) start = row->indexOfData();
    }
    // With no row in view start is still -1, which becomes the top of the list.
    start = std::max(start, 0);
    const Handle<WINDOW_BaccaratUI> hud =
        GUIController::instance()->GetWindow<WINDOW_BaccaratUI>(WINDOW_KEY::baccaratui);
    const int count = hud ? static_cast<int>(hud->playUserList.size()) : 0;
    // Members may have left since the rows were laid. If the first row in view was 12 and 10
    // members remain, the list starts at 10 - 4 = 6.
    if (count < start) start = count < kRows ? count : count - kRows;
    if (start == 0) return _scroll->Reset(true);
    _scroll->ResetWithDataStartIndex(start, true);
}

void WINDOW_OtherPlayers::OnButtonDown_Picture(int64_t usn, Vector3) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::LOBBY_LOGINED_USER);
    // The request in AskProfile is passed only 0, so the chosen member has to be stored here
    // before the routine starts.
    DB::Window().selectedUser.set_value(usn);
    // Added before the request starts, so that a profile set while it is still running is not
    // missed.
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_OtherPlayers::OpenOtherProfile);
    StartRoutine(AskProfile());
}

Routine WINDOW_OtherPlayers::AskProfile() {
    co_yield GameInfoControl::instance()->GetOtherProfileUserInfo(0);
    // A refusal sets no profile: the next profile that arrives is someone else's.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_OtherPlayers::OpenOtherProfile);
}

void WINDOW_OtherPlayers::OpenOtherProfile(Ref<USER_PROFILE_INFO>) {
    // Taken off at the first profile, so later changes of userProfileInfo do not open the window
    // again.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_OtherPlayers::OpenOtherProfile);
    WINDOW_FRIENDS::IS_DRINK_LIKE_BUTTON_DISABLE = true;
    WINDOW_OtherProfile::Show({this, &WINDOW_OtherPlayers::OnOtherProfileClose});
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_OtherPlayers::OnOtherProfileClose() {
    if (!WINDOW_Profile::s_Refresh_UI) return;
    // The flag is cleared as it is consumed, so one change made in the profile refreshes the rows
    // once.
    WINDOW_Profile::s_Refresh_UI = false;
    _scroll->UpdateAllScrollItemsData(true);
}
