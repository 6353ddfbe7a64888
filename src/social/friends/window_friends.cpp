/*
 * Builds the friends window, fetches the friend list and draws the current tab. OpenWindow, and
 * OnFrame when the alarm flag is up, go through ReloadFriends to SendGetFollowList, which waits
 * for the fetch and then redraws through OnButtonDown_LeftTab. Drawing a tab reads the relation
 * from DB::Account(), brings counters and buttons up to date and refills that tab's scroll. Taps
 * on rows come in through static events of the scroll classes, bound only between OpenWindow and
 * CloseWindow. Init has to run first, because it finds the nodes that the other methods work on.
 */
#include "social/friends/window_friends.h"

#include <algorithm>
#include <utility>

#include "avatar/character_renderer.h"
#include "flow/info/game_info_control.h"
#include "flow/info/general_share.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/friends.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/app/main_controller.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/core/scope_exit.h"
#include "platform/core/text.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/scroll_friend.h"
#include "social/friends/scroll_friend_requests.h"
#include "social/friends/scroll_social_friend.h"
#include "social/friends/window_add_slots.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/sprite_load_helper.h"
#include "ui/widgets/button_caption.h"

using Utils::GetTableText;

namespace {

using UI::SpriteLoadHelper::SPRITE_ATLAS;

// The position in this array is the tab index: 0 game friends, 1 social-network friends, 2 sent
// requests, 3 received requests. Node 1 is called BtnStarFriends, yet its tab shows the social
// friends; star friends are listed under tab 0.
constexpr std::array<std::string_view, WINDOW_FRIENDS::TAB_MAX> kTabs{"BtnFriends", "BtnStarFriends",
                                                                      "BtnSent", "BtnReceived"};
constexpr Color kTabOn = Color::Bytes(77, 115, 255);
constexpr Color kTabOff = Color::Bytes(61, 66, 143);
constexpr int kRowCount = 6;
// BubbleOpen walks Bubble_0 up to Bubble_2, so the prefab needs a node for each of them, even
// though this window opens only number 0.
constexpr int kBubbleCount = 3;
// Reloads are started and stopped under this one name, which is how ReloadFriends keeps a single
// reload running.
constexpr std::string_view kFollowList = "SendGetFollowList";

// Returns a copy, and an empty one when the status has no list yet, so callers can read any status
// without adding an entry to the model. Changing the result does not change the model.
std::vector<int64_t> ListOf(FRIEND_STATUS status) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    return lists.ContainsKey(status) && lists[status] ? *lists[status] : std::vector<int64_t>();
}

// Adds up list lengths, so a player who stood in two of the given lists would be counted twice.
int CountOf(std::initializer_list<FRIEND_STATUS> statuses) {
    int count = 0;
    for (const FRIEND_STATUS status : statuses) count += static_cast<int>(ListOf(status).size());
    return count;
}

// Hides the label at zero, so that a tab without requests carries no number.
void ShowCount(Handle<UxLabel> label, int count) {
    label->node()->SetActive(count > 0);
    label->set_text(ToText(count));
}

}  // namespace

Handle<WINDOW_FRIENDS> WINDOW_FRIENDS::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_FRIENDS>("ui/windows/window_friends",
                                                                   "WINDOW_Friends", WINDOW_KEY::friends);
}

// The three lists are static and so outlive a window object, which is why Init empties them. They
// are returned by reference: the Update methods replace the contents in place.
std::vector<Ref<FRIEND_INFO>>& WINDOW_FRIENDS::gamefriendList() {
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

std::vector<int64_t>& WINDOW_FRIENDS::sentfriendList() {
    static std::vector<int64_t> list;
    return list;
}

std::vector<int64_t>& WINDOW_FRIENDS::receivedfriendList() {
    static std::vector<int64_t> list;
    return list;
}

// Throws std::out_of_range for an index outside 0 to TAB_MAX - 1, because of at().
Handle<Node> WINDOW_FRIENDS::Tab(int index) const {
    return node()->Get("Bg/Left")->Get(kTabs.at(index));
}

void WINDOW_FRIENDS::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isDestroy = false;
    gamefriendList().clear();
    sentfriendList().clear();
    receivedfriendList().clear();
    _curTabIdx = 0;
    dailyGemIndex = WINDOW_GEM::window_friend;
    WINDOW_OtherProfile::Regist();

    const Handle<Node> bg = node()->Get("Bg");
    blank_ = bg->Get<UxLabel>("Label_Blank");
    bubbles_ = bg->Get("Bubble");
    gameFriends_ = bg->Get("GameFriends");
    socialFriends_ = bg->Get("SocialFriends");
    requests_ = bg->Get("Requests");
    btnAdd_ = gameFriends_->Get("BtnAdd");
    btnGiftAll_ = gameFriends_->Get("BtnGiftAll");
    cancelAll_ = requests_->Get("Btn/BtnCancelAll");
    acceptAll_ = requests_->Get("Btn/BtnAcceptAll");
    declineAll_ = requests_->Get("Btn/BtnDeclineAll");

    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_FRIENDS::OnButtonDown_Close});
    // Tapping the dark area around the window closes it like the close button, but without the
    // button sound.
    UI::Button::Attach(node()->Get("Black"),
                       {this, [this] { GUIController::instance()->CloseWindow(this->key()); }},
                       {.addScaleAni = false});
    // The loop index is captured by value, since the action runs long after the loop. Passing true
    // for isTabClick makes a tap on the tab that is already open do nothing.
    for (int i = 0; i < TAB_MAX; ++i) {
        UI::Button::Attach(Tab(i), {this, [this, i] { OnButtonDown_LeftTab(i, true, false); }},
                           {.addScaleAni = false});
    }
    UI::Button::Attach(btnAdd_->Get("Label_Info/Ico"), {this, [this] { BubbleOpen(0); }}, {});
    UI::Button::Attach(bubbles_->Get("BG"), {this, [this] { bubbles_->SetActive(false); }},
                       {.addScaleAni = false});
    UI::Button::Attach(btnAdd_, {this, &WINDOW_FRIENDS::OnButtonDown_AddSlot});
    // The usn is 0 in these "all" actions because no single player is meant. Cancel and decline
    // share one call: SendDeleteFriend takes the sent or the received list by the current tab.
    UI::Button::Attach(btnGiftAll_, {this, [this] { StarFriendGift(0, false, true); }}, UI::kCommonButton);
    UI::Button::Attach(cancelAll_, {this, [this] { DeleteFriend(0, true); }}, UI::kCommonButton);
    UI::Button::Attach(declineAll_, {this, [this] { DeleteFriend(0, true); }}, UI::kCommonButton);
    UI::Button::Attach(acceptAll_, {this, &WINDOW_FRIENDS::OnButtonDown_AcceptAll}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/Left/BtnInvite"), {this, &WINDOW_FRIENDS::OnButtonDown_FBInviteFriend},
                       {});
    // A shade is shown over a button that has nothing to act on. Its own action is empty, so a tap
    // that lands on it sends no request.
    for (const Handle<Node>& shade :
         {btnGiftAll_->Get("DS"), cancelAll_->Get("DS"), acceptAll_->Get("DS"), declineAll_->Get("DS")})
        UI::Button::Attach(shade, {this, [] {}}, {.addScaleAni = false});

    const UI::ScrollOptions list{
        .rowCount = kRowCount, .pivot = Pivot::TopLeft, .listParent = this, .itemName = "Player"};
    friendScroll_ = UI::Scroll::AttachBase<Scroll_Friend>(gameFriends_->Get("ScrollView"), list);
    socialScroll_ = UI::Scroll::AttachBase<Scroll_SocialFriend>(socialFriends_->Get("ScrollView"), list);
    requestScroll_ = UI::Scroll::AttachBase<Scroll_FriendRequests>(requests_->Get("ScrollView"), list);

    bubbles_->SetActive(false);
    // The first two tabs have a news icon and a permanent "count/maximum" label; the two request
    // tabs have only a plain number, hidden while it is zero. Hence the two loops with different
    // node names.
    for (int i = 0; i < 2; ++i) {
        Tab(i)->Get("IcoNew")->SetActive(false);
        Tab(i)->Get<UxLabel>("Num/Label")->set_text("");
    }
    for (int i = 2; i < TAB_MAX; ++i) Tab(i)->Get("Label_Num")->SetActive(false);
    Localize();
}

void WINDOW_FRIENDS::Localize() {
    node()->Get<UxLabel>("Bg/Title")->set_text(GetTableText(Localize::BUTTON_FRIENDS));
    bubbles_->Get<UxLabel>("Bubble_0/Label")->set_text(GetTableText(Localize::STAR_FRIEND_MAX_COUNT_MESSAGE));
    Tab(0)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_GAME_FRIENDS));
    Tab(1)->Get<UxLabel>("Label")->set_text(ToUpper(GetTableText(Localize::BUTTON_SOCIAL_FRIENDS)));
    Tab(2)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_SENT_REQUESTS));
    Tab(3)->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_RECEIVED_REQUESTS));
    node()->Get<UxLabel>("Bg/Left/BtnInvite/Label")->set_text(GetTableText(Localize::BUTTON_INVITE_FRIENDS));
    UI::SetButtonCaption(cancelAll_, GetTableText(Localize::BUTTON_CANCEL_ALL));
    UI::SetButtonCaption(acceptAll_, GetTableText(Localize::BUTTON_ACCEPT_ALL));
    UI::SetButtonCaption(declineAll_, GetTableText(Localize::BUTTON_DECLINE_ALL));
    UI::SetButtonCaption(btnGiftAll_, GetTableText(Localize::BUTTON_FRIEND_GIFT_ALL));
    socialFriends_->Get<UxLabel>("Top/Label_Contribution")->set_text(GetTableText(Localize::MY_CONTRIBUTION));
    socialFriends_->Get<UxLabel>("Label")->set_text(GetTableText(Localize::SOCIAL_FRIEND_CONTRIBUTION_TEXT));
}

void WINDOW_FRIENDS::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    WINDOW_AddSlots::Regist();
    bubbles_->SetActive(false);
    BindRowEvents(true);
    for (const Handle<Node>& panel : {gameFriends_, socialFriends_, requests_}) panel->SetActive(false);
    blank_->set_text("");
    // The circle goes up before the reload starts, and passing true hands the duty of hiding it to
    // that reload.
    MainScene::instance()->SetActiveLoadingCircle(true);
    MainController::SetFriendsAlarm(false, nullptr);
    ReloadFriends(true);
}

void WINDOW_FRIENDS::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
    BindRowEvents(false);
}

void WINDOW_FRIENDS::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

// Adds or removes the row handlers from one table, so both directions cover the same events. The
// events are static and outlive the window's closing: a handler left in them would still be called
// afterwards, and would be there twice after the next opening. Method pointers are used, not
// lambdas, so that the Action built for Remove equals the one given to Add.
void WINDOW_FRIENDS::BindRowEvents(bool isBound) {
    const auto bind = [isBound](auto& list, auto action) {
        if (isBound) {
            list.Add(action);
        } else {
            list.Remove(action);
        }
    };
    bind(Scroll_Friend::onClickPicture(), Action<int64_t, int>(this, &WINDOW_FRIENDS::OnClickPicture));
    bind(Scroll_Friend::onClickGift(), Action<int64_t, bool, bool>(this, &WINDOW_FRIENDS::StarFriendGift));
    bind(Scroll_Friend::onClickUnFriend(), Action<int64_t, bool>(this, &WINDOW_FRIENDS::DeleteFriend));
    bind(Scroll_Friend::onClickStarConnect(),
         Action<int64_t, bool>(this, &WINDOW_FRIENDS::ConnectStarFriend));
    bind(Scroll_SocialFriend::onClickPicture(), Action<int64_t, int>(this, &WINDOW_FRIENDS::OnClickPicture));
    bind(Scroll_SocialFriend::onClickGift(),
         Action<int64_t, bool, bool>(this, &WINDOW_FRIENDS::StarFriendGift));
    bind(Scroll_SocialFriend::onClickUnFriend(), Action<int64_t, bool>(this, &WINDOW_FRIENDS::DeleteFriend));
    bind(Scroll_FriendRequests::onClickPicture(),
         Action<int64_t, int>(this, &WINDOW_FRIENDS::OnClickPicture));
    bind(Scroll_FriendRequests::onClickDeleteFriend(),
         Action<int64_t, bool>(this, &WINDOW_FRIENDS::DeleteFriend));
    bind(Scroll_FriendRequests::onClickAcceptFriend(),
         Action<int64_t, bool>(this, &WINDOW_FRIENDS::AcceptFriend));
}

void WINDOW_FRIENDS::OnFrame() {
    WINDOWBase_Gem::OnFrame();
    if (!MainController::bFriendsAlarm) return;
    // Lowered before the reload begins, so a change flagged while the reply is awaited is seen on
    // a later frame and starts the reload afresh.
    MainController::bFriendsAlarm = false;
    MainScene::instance()->SetActiveLoadingCircle(true);
    ReloadFriends(true);
}

// Replaces a running reload by a new one and moves the duty to hide the circle along with it.
// Example: a covered reload is waiting with its flag at true and an uncovered one is asked for.
// The exchange reads true and leaves false in the old flag, so the old routine's cleanup does
// nothing, and the new flag becomes true. The exchange stands left of the || because it must run
// even when isCovered is already true.
void WINDOW_FRIENDS::ReloadFriends(bool isCovered) {
    StopRoutines(kFollowList);
    // A stopped reload is freed later; one that takes its place takes over its circle too.
    if (reloadCovering_) isCovered = std::exchange(*reloadCovering_, false) || isCovered;
    reloadCovering_ = New<bool>(isCovered);
    StartRoutine(SendGetFollowList(reloadCovering_), kFollowList);
}

// The window's routines end with it: closed before the list has come, as when a change comes in while it is
// on its way out, the reload hides the circle that it was shown behind, which would otherwise keep every
// touch off for good.
Routine WINDOW_FRIENDS::SendGetFollowList(Ref<bool> isCovering) {
    // Holds the flag by its own Ref and does not touch the window, since it may run when the
    // routine is destroyed. After a normal end the flag is already false and this does nothing.
    // The scene is tested because it can be gone by then.
    const ScopeExit uncover([isCovering] {
        if (!std::exchange(*isCovering, false)) return;
        if (const Handle<MainScene> scene = MainScene::instance()) scene->SetActiveLoadingCircle(false);
    });
    co_yield GameInfoControl::instance()->GetFriendListInfo();
    for (const auto& [usn, info] : MainController::friendInfoDic()) {
        // The social mark is tested first, so a record that is both a social friend and a FRIEND
        // lights only tab 1.
        if (info->m_bySocialFriend == 1) {
            Tab(1)->Get("IcoNew")->SetActive(true);
        } else if (FRIEND_STATUS{info->m_byStatus} == FRIEND_STATUS::FRIEND) {
            Tab(0)->Get("IcoNew")->SetActive(true);
        }
    }
    // Emptied once the icons are set, otherwise the same news would light them again on the next
    // reload. The redraw comes after that and puts out the icon of the tab being looked at.
    MainController::friendInfoDic().clear();
    ShowCurrentTab(true);
    *isCovering = false;
    MainScene::instance()->SetActiveLoadingCircle(false);
}

// Tabs 2 and 3 share one scroll, so going from one to the other has to refill it.
Handle<UI::Scroll> WINDOW_FRIENDS::ScrollOfTab(int index) const {
    if (index == 0) return friendScroll_;
    if (index == 1) return socialScroll_;
    return requestScroll_;
}

// Draws a tab, for a tap as well as for a refresh. A tap passes (i, true, false), and is ignored
// on the open tab. ShowCurrentTab passes isTabClick as false, so the same tab is drawn again; its
// argument decides whether the list jumps to the top or stays where the player had scrolled to.
void WINDOW_FRIENDS::OnButtonDown_LeftTab(int tabIdx, bool isTabClick, bool isResetScroll) {
    if (isTabClick && tabIdx == _curTabIdx) return;
    CharacterRenderer::instance()->ClearThumbnail();
    _curTabIdx = tabIdx;
    for (int i = 0; i < TAB_MAX; ++i) {
        const bool isOn = i == tabIdx;
        Tab(i)->GetComponent<Ux2DSprite>()->set_sprite2D(
            UI::SpriteLoadHelper::Get2DSpriteFromAtlas(SPRITE_ATLAS::Friends_UI, isOn ? "BtnOn" : "BtnOff"));
        Tab(i)->Get<UxLabel>("Label")->set_color(isOn ? kTabOn : kTabOff);
    }
    for (const Handle<Node>& panel : {gameFriends_, socialFriends_, requests_}) panel->SetActive(false);
    blank_->set_text("");

    const Handle<UI::Scroll> scroll = ScrollOfTab(tabIdx);
    // Runs after the tab's list has been rebuilt in the cases below; called earlier, it would fill
    // the rows from the old data.
    const auto refill = [&] {
        if (isTabClick || isResetScroll) scroll->ResetWithDataStartIndex(0);
        scroll->UpdateAllScrollItemsData();
    };
    switch (tabIdx) {
        case 0:
            UpdateFriendList();
            gameFriends_->SetActive(true);
            UpdateAddSlotButton();
            refill();
            // Shaded to begin with, and left so when there are no friends; otherwise
            // UpdateSendGiftButton decides.
            btnGiftAll_->Get("DS")->SetActive(true);
            if (gamefriendList().empty()) {
                blank_->set_text(GetTableText(Localize::FRIEND_UI_FRIEND_COUNT_ZERO));
            } else {
                UpdateSendGiftButton();
            }
            Tab(0)->Get("IcoNew")->SetActive(false);
            break;
        case 1:
            socialFriends_->SetActive(true);
            UpdateContribution();
            refill();
            if (ListOf(FRIEND_STATUS::SOCIAL_FRIEND).empty())
                blank_->set_text(Format("{0}\n\n{1}",
                                        GetTableText(Localize::RECEIVE_A_PORTION_OF_SOCIAL_FRIENDS),
                                        GetTableText(Localize::INVITE_SOCIAL_FRIEND_MSG)));
            Tab(1)->Get("IcoNew")->SetActive(false);
            break;
        default:
            requests_->SetActive(true);
            tabIdx == 2 ? UpdateSentList() : UpdateReceivedList();
            UpdateSentRequestButton();
            refill();
            if ((tabIdx == 2 ? sentfriendList() : receivedfriendList()).empty())
                blank_->set_text(GetTableText(Localize::FRIEND_UI_REQUEST_COUNT_ZERO));
            break;
    }
}

void WINDOW_FRIENDS::UpdateFriendList() {
    gamefriendList() = GameInfoControl::GetFriendList(false, false);
    // Turns round only the window's own list, which gives the order of the rows.
    std::ranges::reverse(gamefriendList());
    UpdateFriendCountUI();
}

// Star-friend requests come first: with star requests 5, 7 and a plain request 3 the list is 5, 7,
// 3. SendDeleteFriend sends this same list for "cancel all".
void WINDOW_FRIENDS::UpdateSentList() {
    sentfriendList() = ListOf(FRIEND_STATUS::SENT_STARFRIEND);
    std::ranges::copy(ListOf(FRIEND_STATUS::SENT_FRIEND), std::back_inserter(sentfriendList()));
    UpdateFriendCountUI();
}

// Joined like the sent list and then reversed: star requests 5, 7 and a plain request 3 become 3,
// 7, 5. Entries are appended to the model's lists, so within each kind the latest one comes first.
void WINDOW_FRIENDS::UpdateReceivedList() {
    receivedfriendList() = ListOf(FRIEND_STATUS::RECEIVED_STARFRIEND);
    std::ranges::copy(ListOf(FRIEND_STATUS::RECEIVED_FRIEND), std::back_inserter(receivedfriendList()));
    std::ranges::reverse(receivedfriendList());
    UpdateFriendCountUI();
}

// Counts from the model and not from the window's lists, because those are rebuilt only when their
// own tab is drawn, while all four tabs show their numbers at once.
void WINDOW_FRIENDS::UpdateFriendCountUI() {
    using enum FRIEND_STATUS;
    Tab(0)
        ->Get<UxLabel>("Num/Label")
        ->set_text(Format("{0}/{1}", GameInfoControl::GetFriendList(false, false).size(), FRIEND_MAX));
    Tab(1)
        ->Get<UxLabel>("Num/Label")
        ->set_text(Format("{0}/{1}", ListOf(SOCIAL_FRIEND).size(), SOCIAL_FRIEND_MAX));
    ShowCount(Tab(2)->Get<UxLabel>("Label_Num"), CountOf({SENT_FRIEND, SENT_STARFRIEND}));
    ShowCount(Tab(3)->Get<UxLabel>("Label_Num"), CountOf({RECEIVED_FRIEND, RECEIVED_STARFRIEND}));
}

void WINDOW_FRIENDS::UpdateAddSlotButton() {
    btnAdd_->Get<UxLabel>("Label_Info")
        ->set_text(Format("{0}/{1}", Utils::GetMyStarFriendCount(), Utils::GetMaxStarFriendCount()));
    // Equal counts mean there is no further step to buy: the collider is switched off so that the
    // button takes no tap, the text changes and the plus sign goes. This also runs when the slot
    // window closes, as a purchase may have been the last one.
    const bool isAllBought = Utils::GetBuyMaxStarFriendCount(false) == Utils::GetBuyMaxStarFriendCount(true);
    if (const auto collider = btnAdd_->GetComponent<BoxCollider>()) collider->set_enabled(!isAllBought);
    btnAdd_->Get<UxLabel>("Label")->set_text(GetTableText(
        isAllBought ? Localize::STAR_FRIEND_SLOT_BUY_MAX_TEXT : Localize::BUTTON_ADD_MAX_STAR_FRIEND_COUNT));
    btnAdd_->Get("Label/+")->SetActive(!isAllBought);
}

// Shades "gift all" when no star friend can receive a gift. A friend can once m_nDayInitTime has
// been reached: at time 1000, values 900 and 1000 qualify and 1100 does not. SendStarFriendGift
// moves that time on after a gift. With no star friends none_of is true, so the button is shaded
// too.
void WINDOW_FRIENDS::UpdateSendGiftButton() {
    const int now = UTCTimer::instance().serverTime();
    const auto canReceive = [&](int64_t usn) {
        const auto& friends = DB::Account().myfriendInfo;
        return friends.ContainsKey(usn) && friends[usn]->m_nDayInitTime <= now;
    };
    btnGiftAll_->Get("DS")->SetActive(std::ranges::none_of(ListOf(FRIEND_STATUS::STARFRIEND), canReceive));
}

// Shows a tenth of comp, 1250 giving 125. The social tab has no list of its own to rebuild, so its
// redraw refreshes the counters from here.
void WINDOW_FRIENDS::UpdateContribution() {
    const auto label = socialFriends_->Get<UxLabel>("Top/Label_Contribution/Ico/Label");
    label->set_text(
        Utils::GetMoneyStringWithColor(label, DB::Account().comp.value() / 10, INCREASETYPE::VORINS_SHORT));
    UpdateFriendCountUI();
}

// Serves both request tabs. It hides all three buttons first, since the tabs share the panel and
// the other tab's buttons may still be showing. Any tab index other than 2 is treated as received.
// The tab's list has to be rebuilt before the call, because its emptiness decides the shades.
void WINDOW_FRIENDS::UpdateSentRequestButton() {
    for (const Handle<Node>& button : {cancelAll_, acceptAll_, declineAll_}) {
        button->SetActive(false);
        button->Get("DS")->SetActive(false);
    }
    if (_curTabIdx == 2) {
        cancelAll_->SetActive(true);
        if (sentfriendList().empty()) {
            cancelAll_->Get("DS")->SetActive(true);
            blank_->set_text(GetTableText(Localize::FRIEND_UI_REQUEST_COUNT_ZERO));
        }
        return;
    }
    acceptAll_->SetActive(true);
    declineAll_->SetActive(true);
    if (receivedfriendList().empty()) {
        acceptAll_->Get("DS")->SetActive(true);
        declineAll_->Get("DS")->SetActive(true);
        blank_->set_text(GetTableText(Localize::FRIEND_UI_REQUEST_COUNT_ZERO));
    }
}

void WINDOW_FRIENDS::BubbleOpen(int index) {
    for (int i = 0; i < kBubbleCount; ++i) bubbles_->Get(Format("Bubble_{0}", i))->SetActive(i == index);
    bubbles_->SetActive(true);
    const Handle<Node> label = bubbles_->Get(Format("Bubble_{0}/Label", index));
    // Replayed on every opening, after the nodes are active, so the bubble animates each time and
    // not just the first.
    if (const auto alpha = label->GetComponent<UxTweenAlpha>()) alpha->Replay();
    if (const auto scale = label->GetComponent<UxTweenScale>()) scale->Replay();
}

void WINDOW_FRIENDS::CheckDailyGem() {
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Bg/Gem"));
}

void WINDOW_FRIENDS::OnButtonDown_AddSlot() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The callback is registered before the window opens, so that the slot counter on tab 0 is
    // brought up to date when it closes.
    WINDOW_AddSlots::Regist()->RegisterCloseCallback({this, &WINDOW_FRIENDS::UpdateAddSlotButton});
    GUIController::instance()->OpenWindow(WINDOW_KEY::addslots);
}

void WINDOW_FRIENDS::OnButtonDown_FBInviteFriend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The callback uses nothing of this window, so it needs no owner and may run after the window
    // has closed.
    GeneralShare::RequestSocialFriend({NoOwner, [] { Debug::Log("OnButtonDown_FBInviteFriend shared"); }});
}

void WINDOW_FRIENDS::OnClickPicture(int64_t usn, int) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::FRIENDLIST_USER);
    // Subscribed before the profile is asked for, so the answer cannot come in unheard.
    // OpenOtherProfile unsubscribes as soon as it is called, which makes this good for one
    // profile.
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_FRIENDS::OpenOtherProfile);
    StartRoutine(AskProfileRoutine(usn));
}

Routine WINDOW_FRIENDS::AskProfileRoutine(int64_t usn) {
    co_yield GameInfoControl::instance()->GetOtherProfileUserInfo(usn);
    // A refusal sets no profile: the next profile that arrives is someone else's.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_FRIENDS::OpenOtherProfile);
}

void WINDOW_FRIENDS::OpenOtherProfile(Ref<USER_PROFILE_INFO>) {
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_FRIENDS::OpenOtherProfile);
    // The field is shared through the model and may have been set for another screen while the
    // profile was on its way; then nothing is opened here.
    const PROFILE_USERINFO_TYPE type = DB::Window().useTypeOfProfile2.value();
    if (type != PROFILE_USERINFO_TYPE::FRIENDLIST_USER)
        return Debug::LogWarning("OtherProfileType is Error : " + std::string(EnumName(type)));
    IS_DRINK_LIKE_BUTTON_DISABLE = true;
    WINDOW_OtherProfile::Show({this, &WINDOW_FRIENDS::OnEvent_OtherProfileClose});
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_FRIENDS::OnEvent_OtherProfileClose() {
    // The flag is used up here, so one change made in the profile window causes one redraw, and
    // closing it without a change causes none.
    if (!WINDOW_Profile::s_Refresh_UI) return;
    WINDOW_Profile::s_Refresh_UI = false;
    ShowCurrentTab(true);
}
