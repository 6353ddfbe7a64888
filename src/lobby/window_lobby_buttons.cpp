/*
 * Connects the lobby's buttons to their handlers and carries out what a press asks for: a window,
 * another scene or a request to the server. AttachButtons ties node paths to methods, and handlers
 * whose window needs a class behind its key register it before OpenThen is given that key. Two
 * presses finish later: the profile opens when the stored user info notifies, and the buddy list
 * opens from a routine once its request has ended. The handlers that enter a slot machine or
 * tournament leave early when the game is not patched or still needs an update.
 */
#include "clan/home/window_clan_main.h"
#include "clan/join/window_clan_join.h"
#include "flow/access/game_access_control.h"
#include "flow/access/top_bar_link.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/updates.h"
#include "hud/missions/window_quest.h"
#include "hud/window_top_bar.h"
#include "lobby/ranking/window_ranking.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/define/string_value.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/buddies.h"
#include "net/lobby/session.h"
#include "platform/core/incidents.h"
#include "social/buddy/window_social_buddy_list.h"
#include "social/matching/window_matching.h"
#include "social/search/window_friend_search.h"
#include "ui/button.h"
#include "ui/storefront.h"

namespace {

// A machine that needs a newer app offers that instead.
bool MayEnter(int machine) {
    // The answer is turned round: true from isUpdateSlots means that the machine has to wait. The
    // call can put an offer on the screen, so ask only about a machine that the player is really
    // about to enter.
    return !Utils::isUpdateSlots(machine, true, true);
}

// The stage has to be past TUTO_NALIA; at that stage itself the mall is still closed.
// UpdateBotton_VIP shows this state and OnButtonDown_CharacterShop enforces it, so the two must
// share this test.
bool IsMallOpen() {
    return DB::Lobby().itemBuyTutoStage.value() > ITEM_BUY_TUTO_TYPE::TUTO_NALIA;
}

}  // namespace

// The paths are looked up below the window's own node, so a node renamed in the layout needs its
// string changed here as well.
void WINDOW_LOBBY::AttachButtons() {
    using Handler = void (WINDOW_LOBBY::*)();
    // The table holds only member pointers, without an instance, which lets it be constant; the
    // loop below adds this window to each.
    static constexpr std::pair<std::string_view, Handler> kButtons[] = {
        {"LeftMine/Character/BtnCloset", &WINDOW_LOBBY::OnButtonDown_CharacterScene},
        {"LeftMine/Character/BtnMall", &WINDOW_LOBBY::OnButtonDown_CharacterShop},
        {"LeftMine/BtnProfile", &WINDOW_LOBBY::OnButtonDown_MyProfile},
        {"LeftMine/BtnFriends", &WINDOW_LOBBY::OnButtonDown_Friends},
        {"LeftMine/BtnSearch", &WINDOW_LOBBY::OnButtonDown_SearchFriends},
        {"Games/Slot/BtnSlot", &WINDOW_LOBBY::OnButtonDown_Slots},
        {"Games/TableGame/BlackJack", &WINDOW_LOBBY::OnButtonDown_EnterBlackjack},
        {"Bottom/InBox", &WINDOW_LOBBY::OnButtonDown_Inbox},
        {"Bottom/Ranking", &WINDOW_LOBBY::OnButtonDown_Ranking},
        {"Bottom/Quest", &WINDOW_LOBBY::OnButtonDown_TodoList},
        {"Bottom/Support", &WINDOW_LOBBY::OnButtonDown_Forum},
        {"Bottom/Guild", &WINDOW_LOBBY::OnButtonDown_Clan},
        {"LeftMine/BtnSocialBuddy", &WINDOW_LOBBY::OnButtonClick_SocialBuddy},
    };
    for (const auto& [path, handler] : kButtons) UI::Button::Attach(node()->Get(path), {this, handler});
    // Opens the same scene as the closet button, but is attached apart because it turns the scale
    // animation off, a setting the table has no column for.
    UI::Button::Attach(node()->Get("LeftMine/Character/Line"),
                       {this, &WINDOW_LOBBY::OnButtonDown_CharacterScene}, {.addScaleAni = false});
}

// DS and the button's animation are opposites: DS shows while the mall is closed, the animation
// runs once it is open. The stage is read at the call, so a change of stage shows only after
// another call.
void WINDOW_LOBBY::UpdateBotton_VIP() {
    const Handle<Node> mall = node()->Get("LeftMine/Character/BtnMall");
    mall->Get("DS")->SetActive(!IsMallOpen());
    mall->GetComponent<UI::Button>()->SetAnimation(IsMallOpen());
}

// Type_1 can match one of the two games at most; a mission of another type opens nothing.
void WINDOW_LOBBY::OpenClandMisstion(const Ref<ClanMissionTable>& missiondata) {
    if (missiondata->Type_1 == GameAccessControl::kSlot) ShowSlotUI();
    if (missiondata->Type_1 == GameAccessControl::kBlackjack) OnButtonDown_EnterBlackjack();
}

void WINDOW_LOBBY::OnButtonDown_Slots() {
    ShowSlotUI();
    PlayClick();
}

// The number passed in has no name because it is not used: the machine comes from RecommendedSlot.
void WINDOW_LOBBY::OnButtonDown_EnterSlotNew(int, bool isPatched) {
    if (!isPatched) return;
    TopBarLink::CloseBuyNalia();
    const int index = DB::Packet().cllsLoginAck.value()->m_bySlotRecommendIndex;
    // This lookup only logs. An index missing from the table does not end the method; whether a
    // machine opens is decided by RecommendedSlot below.
    if (!DB::Table().CoupleTable.Find(index))
        Debug::LogErrorFormat("_____ !!!! Err Wrong Value : m_bySlotRecommendIndex = {0}", index);

    const Ref<SlotButtonInfo> machine = RecommendedSlot();
    // The null test comes first because MayEnter needs the machine's slot number.
    if (machine && MayEnter(machine->slotNumber))
        WINDOW_Channel::OpenForMachine(machine, WINDOW_GEM::window_slot_new);
}

void WINDOW_LOBBY::OnButtonDown_EnterSlotCouple(int gameNo, bool isPatched) {
    // An unpatched game returns before MayEnter is reached, so it does not bring up the update
    // offer as well.
    if (!isPatched || !MayEnter(gameNo)) return;
    TopBarLink::CloseBuyNalia();
    WINDOW_Matching::Regist();
    OpenThen(WINDOW_KEY::meetingroom);
    PlayClick();
}

// Only registers the window and starts the request; the routine opens the list after the exchange
// with the server.
void WINDOW_LOBBY::OnButtonClick_SocialBuddy() {
    WINDOW_SocialBuddyList::Regist();
    StartRoutine(RequestSocialList_Routine());
    PlayClick();
}

Routine WINDOW_LOBBY::RequestSocialList_Routine() {
    // The reply is made first and handed to the send, which fills it while the routine waits; it
    // may be read only after the co_yield.
    const auto reply = New<CLLSSocialFriendInviteListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSocialFriendInviteListReq>(), reply);
    // No answer is stored as null and an answer without invitations as an empty vector, so a
    // reader can tell the two apart.
    WINDOW_SocialBuddyList::m_socialFriendInviteList() =
        reply->answered() ? New<std::vector<SOCIAL_FRIEND_INVITE_INFO>>(reply->m_socialFriendInviteList)
                          : nullptr;
    const Handle<GUIController> windows = GUIController::instance();
    // A list still open from an earlier press is closed first, so the new one starts from the data
    // just stored.
    windows->CloseWindow(WINDOW_KEY::Social_buddy_list);
    const Handle<WINDOWBase> list = windows->OpenWindow(WINDOW_KEY::Social_buddy_list);
    // The list takes the depth of the top bar, which needs both windows to exist; without the bar
    // it keeps its own depth.
    if (const auto bar = windows->GetWindow<WINDOWBase>(WINDOW_KEY::topbar); list && bar)
        list->SetDepth(bar->currDepth());
}

// Loops without an end of its own, looking at the event once a second, so a notice that arrives or
// changes later is picked up without a refresh.
Routine WINDOW_LOBBY::CheckSocialFriendInviteButton_Routine() {
    const Handle<Node> button = node()->Get("LeftMine/BtnSocialBuddy");
    while (true) {
        const auto event = DB::Packet().cllsSocialFriendInviteEventTimeNt.value();
        const int now = UTCTimer::instance().serverTime();
        // Both ends count: with a start of 1000 and an end of 2000 the button shows at 1000 and at
        // 2000, but not at 999 or 2001. Without an event it is hidden.
        button->SetActive(event && now >= event->eventStartTime && now <= event->eventEndTime);
        co_yield Seconds(1);
    }
}

// gameNo serves only the update check; the machine that opens is the one SlotPlayCounter names for
// the tournament.
void WINDOW_LOBBY::OnButtonDown_EnterTournament(int gameNo, bool isPatched) {
    if (!isPatched || !MayEnter(gameNo)) return;
    TopBarLink::CloseBuyNalia();
    WINDOW_Channel::OpenForTournament(SlotPlayCounter::instance().GetTournamentSlot());
}

// Also reached from a clan mission and from a direct entry at start-up, so it must not count on a
// button press. The picker is updated before it opens.
void WINDOW_LOBBY::OnButtonDown_EnterBlackjack() {
    TopBarLink::CloseBuyNalia();
    const Handle<WINDOW_Channel> picker = WINDOW_Channel::Register();
    picker->UpdateBlackjack();
    picker->Open(WINDOW_GEM::window_lobby_blackjack_multi);
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_EnterBaccarat(GameChannelButtonState state, int) {
    // Only DOWNLOAD stops the entry; the other states go on to the channel picker.
    if (state == GameChannelButtonState::DOWNLOAD) return;
    TopBarLink::CloseBuyNalia();
    const Handle<WINDOW_Channel> picker = WINDOW_Channel::Register();
    picker->UpdateBaccarat();
    picker->Open(WINDOW_GEM::window_lobby_baccarat);
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_EnterHotSale() {
    Storefront::Current().ShowEventTab();
}

void WINDOW_LOBBY::OnButtonDown_MyProfile() {
    TopBarLink::CloseBuyNalia();
    // The listener is added before the request starts, so an answer cannot arrive unheard.
    DB::Server().userProfileInfo.onNotify.AddOnce(this, &WINDOW_LOBBY::OpenMyProfile);
    // A refusal stores no profile: the next one that arrives is not this one's.
    Job::Make(
        GameInfoControl::instance()->GetMyProfileUserInfo(),
        {this, [this] { DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_LOBBY::OpenMyProfile); }});
    PlayClick();
}

// Runs when a profile is stored, not at the press, and takes its listener off so that a later
// profile does not open the window again.
void WINDOW_LOBBY::OpenMyProfile() {
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_LOBBY::OpenMyProfile);
    OpenThen(WINDOW_KEY::myprofile);
    MainScene::instance()->SetActiveLoadingCircle(false);
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_Ranking() {
    TopBarLink::CloseBuyNalia();
    GUIController::instance()->RegistWindow<WINDOW_Ranking>("ui/windows/window_ranking", "WINDOW_Ranking",
                                                            WINDOW_KEY::ranking);
    OpenThen(WINDOW_KEY::ranking);
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_TodoList() {
    PlayClick();
    TopBarLink::CloseBuyNalia();
    // The window is kept in a variable because it still needs the top bar's chip nodes once it has
    // been opened.
    const auto quests = GUIController::instance()->RegistWindow<WINDOW_Quest>(
        "ui/windows/window_quest", "WINDOW_Quest", WINDOW_KEY::quest);
    OpenThen(WINDOW_KEY::quest, {this, &WINDOW_LOBBY::CheckQuestComplate});
    const Handle<WINDOW_TopBar> bar = WINDOW_TopBar::Find();
    quests->SetChipTrans(bar->chips_trans, bar->money);
}

void WINDOW_LOBBY::OnButtonDown_Friends() {
    TopBarLink::CloseBuyNalia();
    OpenThen(WINDOW_KEY::friends, {this, &WINDOW_LOBBY::RefreshUI});
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_SearchFriends() {
    TopBarLink::CloseBuyNalia();
    GUIController::instance()->RegistWindow<WINDOW_FriendSearch>("ui/windows/window_lobby", "WINDOW_Search",
                                                                 WINDOW_KEY::search_friend);
    OpenThen(WINDOW_KEY::search_friend);
}

void WINDOW_LOBBY::OnButtonDown_CharacterScene() {
    TopBarLink::CloseBuyNalia();
    GameAccessControl::instance()->GoToCharacterScene();
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_CharacterShop() {
    // A closed mall ignores the press altogether, without even the click sound.
    if (!IsMallOpen()) return;
    TopBarLink::CloseBuyNalia();
    GameAccessControl::instance()->GoToVIPShopScene();
    PlayClick();
}

// Starts a mail to the support address; the account number goes along as text.
void WINDOW_LOBBY::OnButtonDown_Forum() {
    NativePluginController::instance()->RequestSendEamil(Define::StringValue::SUPPORT_EMAIL(), "", "",
                                                         std::to_string(DB::Account().usn.value()));
    PlayClick();
}

void WINDOW_LOBBY::OnButtonDown_Clan() {
    // A guild index of 0 stands for a player without a clan, who is sent to the join window
    // instead. Only that branch records its key in isOpenGuild.
    if (DB::Packet().cllsLoginAck.value()->m_nGuildIndex != 0) {
        WINDOW_Clan_Main::Regist();
        OpenThen(WINDOW_KEY::clan_main);
    } else {
        WINDOW_Clan_Join::Regist();
        OpenThen(WINDOW_KEY::clan_join);
        DB::Account().isOpenGuild.set_value(WINDOW_KEY::clan_join);
    }
    PlayClick();
}
