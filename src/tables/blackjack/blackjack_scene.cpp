/*
 * Table messages from the game server become snapshots in one queue, which keeps their order until
 * the controller takes them. The reply for a room puts that queue on hold; loading then brings in
 * the packs and creates the controller, and the start applies the reply before it releases the
 * queue. Gestures, balance changes and offers bypass the queue and reach the controller directly,
 * so they are dropped while there is none. The end destroys the controller, removes the handlers
 * tied to the visit and unloads the table's packs.
 */
#include "tables/blackjack/blackjack_scene.h"

#include "avatar/character_renderer.h"
#include "chat/window_chat_window.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "lobby/window_profile.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/game/account.h"
#include "net/game/chat.h"
#include "net/lobby/account.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "platform/core/incidents.h"
#include "platform/core/waits.h"
#include "platform/scene/scenes.h"
#include "shop/offer_info.h"
#include "social/interaction/window_interaction.h"
#include "social/profile/window_edit_profile_image.h"
#include "social/profile/window_my_profile.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/snapshots.h"
#include "tables/blackjack/tutorial.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/level_up_away.h"
#include "tables/common/scene_end.h"
#include "tables/common/test_chips.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace {

// How long a profile asked for from a seat is waited for.
constexpr double kProfileSeconds = 30;

// Six lists of packs, two sound preloads and the setup of the table make 6 + 2 + 1 = 9. A list
// added to LoadedPacks must raise this number too.
constexpr int kLoadingTasks = 9;
// The preload and the jukebox share this list, so a track added here is also loaded before it is
// played.
const std::vector<std::string> kMusic{"B_Table_Bj_gameroom1", "B_Table_Bj_gameroom2", "B_Table_Bj_gameroom3"};

// The packs of each task of the loading, in order.
const std::vector<std::vector<std::string_view>>& LoadedPacks() {
    // The grouping sets the steps of the count, because a task is done when its last pack is in.
    // The blackjack sounds stand in two tasks and are therefore taken twice, which the list of
    // unloaded packs has to match.
    static const std::vector<std::vector<std::string_view>> packs{
        {"resources/sound/emoticon", "resources/sound/table/blackjack", "resources/sound/table/common",
         "resources/table/blackjack", "resources/table/common"},
        {"resources/sound/common", "resources/sound/table/blackjack", "resources/sound/table/blackjackvm01",
         "resources/sound/table/blackjackvw01", "resources/sound/table/blackjackvm02"},
        {"atlases/game_ui", "atlases/slot_ui", "ui/effect/minieffect", "ui/windows/window_ui_slot",
         "ui/emoticon"},
        {"ui/windows/window_chat", "ui/windows/window_levelup", "ui/windows/window_freegift",
         "ui/windows/window_emoticon"},
        {"ui/windows/window_bonusresult", "ui/windows/window_tooltip", "resources/common",
         "ui/windows/window_drink"},
        {"ui/windows/bubblelike", "ui/windows/window_interaction", "ui/windows/window_invitelist"},
    };
    return packs;
}

// Unloaded at the end of a visit, each as often as the loading took it; the others stay for the next.
constexpr std::string_view kUnloaded[] = {
    "resources/sound/table/blackjack",     "resources/sound/table/common",
    "resources/table/blackjack",           "resources/table/common",
    "resources/sound/table/blackjack",     "resources/sound/table/blackjackvm01",
    "resources/sound/table/blackjackvw01", "resources/sound/table/blackjackvm02"};

}  // namespace

REGISTER_SCENE(BlackJackScene);

// The table's messages are registered here rather than in the loading, so that those arriving
// while the packs still load wait in the queue. OnSceneEnd leaves these registrations in place.
BlackJackScene::BlackJackScene()
    : BaseScene("scenes/blackjackscene", "BlackjackScene", SCENE_NAME::BlackjackScene) {
    const auto game = GameServer::instance();
    game->AddPacketEvent<::EnterBJRoomBr>(
        this, &BlackJackScene::Queue<TempEnterBJRoomBr, ::EnterBJRoomBr, "EnterBJRoomBr">);
    game->AddPacketEvent<LeaveGameRoomBr>(
        this, &BlackJackScene::Queue<TempLeaveBJRoomBr, LeaveGameRoomBr, "LeaveBJRoomBr">);
    game->AddPacketEvent<::BettingBJRoomAck>(
        this, &BlackJackScene::Queue<TempBettingBJRoomAck, ::BettingBJRoomAck, "BettingBJRoomAck">);
    game->AddPacketEvent<::BettingBJRoomBr>(
        this, &BlackJackScene::Queue<TempBettingBJRoomBr, ::BettingBJRoomBr, "BettingBJRoomBr">);
    game->AddPacketEvent<::TurnInfoBJRoomBr>(
        this, &BlackJackScene::Queue<TempTurnInfoBJRoomBr, ::TurnInfoBJRoomBr, "TurnInfoBJRoomBr">);
    game->AddPacketEvent<::StartCardBJRoomBr>(
        this, &BlackJackScene::Queue<TempStartCardBJRoomBr, ::StartCardBJRoomBr, "StartCardBJRoomBr">);
    game->AddPacketEvent<::SelectInsuranceBJRoomAck>(
        this, &BlackJackScene::Queue<TempSelectInsuranceBJRoomAck, ::SelectInsuranceBJRoomAck,
                                     "SelectInsuranceBJRoomAck">);
    game->AddPacketEvent<::SelectInsuranceBJRoomBr>(
        this, &BlackJackScene::Queue<TempSelectInsuranceBJRoomBr, ::SelectInsuranceBJRoomBr,
                                     "SelectInsuranceBJRoomBr">);
    game->AddPacketEvent<::ResultInsuranceBJBr>(
        this, &BlackJackScene::Queue<TempResultInsuranceBJBr, ::ResultInsuranceBJBr, "ResultInsuranceBJBr">);
    game->AddPacketEvent<::ChangeHoleCommanderBJRoomBr>(
        this, &BlackJackScene::Queue<TempChangeHoleCommanderBJRoomBr, ::ChangeHoleCommanderBJRoomBr,
                                     "ChangeHoleCommanderBJRoomBr">);
    game->AddPacketEvent<::PlaySelectBJRoomAck>(
        this, &BlackJackScene::Queue<TempPlaySelectBJRoomAck, ::PlaySelectBJRoomAck, "PlaySelectBJRoomAck">);
    game->AddPacketEvent<::PlaySelectBJRoomBr>(
        this, &BlackJackScene::Queue<TempPlaySelectBJRoomBr, ::PlaySelectBJRoomBr, "PlaySelectBJRoomBr">);
    game->AddPacketEvent<::SelectSplitBJRoomBr>(
        this, &BlackJackScene::Queue<TempSelectSplitBJRoomBr, ::SelectSplitBJRoomBr, "SelectSplitBJRoomBr">);
    game->AddPacketEvent<::SelectDoubleDownBJRoomBr>(
        this, &BlackJackScene::Queue<TempSelectDoubleDownBJRoomBr, ::SelectDoubleDownBJRoomBr,
                                     "SelectDoubleDownBJRoomBr">);
    game->AddPacketEvent<::AddCardBJRoomBr>(
        this, &BlackJackScene::Queue<TempAddCardBJRoomBr, ::AddCardBJRoomBr, "AddCardBJRoomBr">);
    game->AddPacketEvent<::ResultBJBr>(this,
                                       &BlackJackScene::Queue<TempResultBJBr, ::ResultBJBr, "ResultBJBr">);
    game->AddPacketEvent<::LookerSelectDoubleDownBJRoomAck>(
        this, &BlackJackScene::Queue<TempLookerSelectDoubleDownBJRoomAck, ::LookerSelectDoubleDownBJRoomAck,
                                     "LookerSelectDoubleDownBJRoomAck">);
    game->AddPacketEvent<::LookerSelectSplitBJRoomAck>(
        this, &BlackJackScene::Queue<TempLookerSelectSplitBJRoomAck, ::LookerSelectSplitBJRoomAck,
                                     "LookerSelectSplitBJRoomAck">);
    game->AddPacketEvent<::CLGSSeatInBJRoomAck>(
        this, &BlackJackScene::Queue<TempSeatInBJRoomAck, ::CLGSSeatInBJRoomAck>);
    game->AddPacketEvent<::CLGSSeatInBJRoomBr>(
        this, &BlackJackScene::Queue<TempSeatInBJRoomBr, ::CLGSSeatInBJRoomBr>);
    game->AddPacketEvent<::CLGSSeatOutBJRoomAck>(
        this, &BlackJackScene::Queue<TempSeatOutBJRoomAck, ::CLGSSeatOutBJRoomAck>);
    game->AddPacketEvent<::CLGSSeatOutBJRoomBr>(
        this, &BlackJackScene::Queue<TempSeatOutBJRoomBr, ::CLGSSeatOutBJRoomBr>);
    // The surrender reply is accepted and dropped; the table acts on the broadcast registered
    // next. The lambda captures nothing, so it needs no owner.
    game->AddPacketEvent<SelectSurrenderBJRoomAck>(NoOwner, [](Ref<SelectSurrenderBJRoomAck>) {});
    game->AddPacketEvent<::SelectSurrenderBJRoomBr>(
        this, &BlackJackScene::Queue<TempSelectSurrenderBJRoomBr, ::SelectSurrenderBJRoomBr,
                                     "SelectSurrenderBJRoomBr">);
    game->AddPacketEvent<::CLGSBJEvenMoneyBr>(
        this, &BlackJackScene::Queue<TempEvenMoneyBJBr, ::CLGSBJEvenMoneyBr, "CLGSBJEvenMoneyBr">);
    // A reply for a new room: what is left of the last one would be played on it.
    DB::Packet().enterBJRoomAck.onNotify.Add(this, &BlackJackScene::OnEnterReply);
}

// The hold that begins here lasts until OnSceneStart calls Release. A null value announces no room
// and leaves the queue as it is.
void BlackJackScene::OnEnterReply(Ref<EnterBJRoomAck> reply) {
    if (reply) packetQueue.BeginRoom();
}

Routine BlackJackScene::OnSceneLoadingAsync() {
    // While this stays true, the leave reply leads to the lobby or to a followed player.
    // LeaveBJRoomAck moves on to another room if it has been set to false during the visit.
    isKnockedDown = true;
    allTaskCount = kLoadingTasks;
    // Both counts are set before the first yield, so a reader sees 0 of 9 in that frame and not
    // the figures of an earlier visit.
    hasDoneTaskCount = 0;
    co_yield NextFrame;

    const auto game = GameServer::instance();
    game->AddPacketEvent<::CLGSServeDrinkBJRoomAck>(this, &BlackJackScene::CLGSServeDrinkBJRoomAck);
    game->AddPacketEvent<CLGSUserLevelUpNt>(this, &BlackJackScene::UserLevelUpBr);
    // No yield separates this from the registrations around it, so the coroutine does not pause
    // with the room open and half of its handlers in place. From here on a level-up notice goes
    // into the queue.
    isRoomOpen_ = true;
    game->AddPacketEvent<LeaveGameRoomAck>(this, &BlackJackScene::LeaveBJRoomAck);
    game->AddPacketEvent<LeaveGameRoomBr>(
        this, &BlackJackScene::Queue<TempLeaveBJRoomBr, LeaveGameRoomBr, "LeaveBJRoomBr">);
    // The gestures go through Forward, which needs a controller; one that arrives during the
    // loading is dropped, not kept for later.
    game->AddPacketEvent<::CLGSUpdateCharacterInfoBr>(
        this, &BlackJackScene::Forward<::CLGSUpdateCharacterInfoBr,
                                       &BlackJackGameController::CLGSUpdateCharacterInfoBr>);
    game->AddPacketEvent<::CLGSServeDrinkBJRoomBr>(
        this,
        &BlackJackScene::Forward<::CLGSServeDrinkBJRoomBr, &BlackJackGameController::CLGSServeDrinkBJRoomBr>);
    game->AddPacketEvent<::CLGSPushLikeBJRoomBr>(
        this,
        &BlackJackScene::Forward<::CLGSPushLikeBJRoomBr, &BlackJackGameController::CLGSPushLikeBJRoomBr>);
    game->AddPacketEvent<::CLGSEmoticonBr>(
        this, &BlackJackScene::Forward<::CLGSEmoticonBr, &BlackJackGameController::CLGSEmoticonBr>);
    DB::Packet().cllsOfferSpecialNt.onNotify.Add(this, &BlackJackScene::CLLSOfferSpecialNt);
    DB::Packet().clgsResetCardDeckBr.onNotify.Add(this, &BlackJackScene::ResetCardDeckBr);
    DB::Packet().clgsUpdateUserInfoNt.onNotify.Add(this, &BlackJackScene::OnTestChips);

    for (const std::vector<std::string_view>& task : LoadedPacks()) {
        // The packs load one after another, each awaited before the next is asked for. After the
        // six lists the count stands at 6.
        for (const std::string_view pack : task)
            co_yield ContentPackManager::LoadContentPackAsync(std::string(pack));
        ++hasDoneTaskCount;
    }
    // The clips are named by packs that the loop above has loaded, so the preloads have to follow
    // it.
    const auto sound = SoundController::instance();
    sound->PreLoadAudioClipPoolByScene2(
        "resources/sound/common", {"E_Casino_Com_Keyboard", "E_Casino_Com_Uibutton", "E_Casino_Com_Popup",
                                   "E_Casino_Com_leveluppopup", "E_Casino_Com_Emopopupbutton"});
    ++hasDoneTaskCount;
    sound->PreLoadAudioClipPoolByScene2("resources/sound/table/blackjack", kMusic);
    ++hasDoneTaskCount;

    // The table is a root named "BlackJack" or a descendant of one, and the first match ends the
    // search. Without a match the controller stays null, which is why its users test it.
    for (const Handle<Node>& root : Scenes::RootsOf(assetName)) {
        const Handle<Node> table = root->name == "BlackJack" ? root : root->FindDescendant("BlackJack");
        if (!table) continue;
        controller = table->AddComponent<BlackJackGameController>();
        controller->Init(this);
        break;
    }
    if (DB::Game().isTutorialEnter.value() && controller) {
        // Messages of a live room must not play on the tutorial's table, so the queue is emptied
        // before the tutorial sets itself up. Its component joins the controller's node and goes
        // when that node is destroyed.
        packetQueue.Clear();
        controller->node()->AddComponent<BlackJackTutorial2>()->InitBJTutorial();
    }
    DB::Account().balance.onNotify.Add(this, &BlackJackScene::OnChangedBalance);
    // The capture has to come before the renderer is switched off in the next step.
    CharacterRenderer::instance()->Capture();
    CharacterRenderer::instance()->SetEnabled(false);
    ++hasDoneTaskCount;
    co_yield NextFrame;
}

// Runs after the loading, so the controller exists if the scene has a table. The back key is
// connected here, and until then it does not reach this scene.
bool BlackJackScene::OnSceneStart() {
    MainScene::instance()->onEscape.Add(this, &BlackJackScene::OnEscape);
    if (controller) {
        const Ref<EnterBJRoomAck> reply = DB::Packet().enterBJRoomAck.value();
        controller->EnterBJRoomAck(reply);
        // Applied: a later visit must not apply it again.
        DB::Packet().enterBJRoomAck.Set(nullptr, false);
    }
    // The snapshots held since the entry reply describe changes to the state that the reply sets
    // up. Releasing them before EnterBJRoomAck would let them play on a table not yet filled.
    packetQueue.Release();
    SoundController::instance()->PlayJukeBox(1, kMusic);
    WINDOW_EditProfileImage::onEditProfileImage().Add(this, &BlackJackScene::OnEditProfileImage);
    return true;
}

// Only marks that a reply came. RequestProfile waits on the flag, then reads the reply from the
// model and checks whose it is.
void BlackJackScene::OnCLLSGetUserInfoAck(Ref<CLLSGetUserInfoAck>) {
    isUserInfoArrived = true;
}

// Putting a picture on and taking it off are handled alike: the table refreshes in both cases.
void BlackJackScene::OnEditProfileImage(bool /*wear*/) {
    if (controller) controller->OnEditProfileImage();
}

void BlackJackScene::OnSceneEnd() {
    WINDOW_EditProfileImage::onEditProfileImage().Remove(this, &BlackJackScene::OnEditProfileImage);
    MainScene::instance()->onEscape.Remove(this, &BlackJackScene::OnEscape);
    // Destroying the node takes the controller and a tutorial on it along. The handle is cleared
    // at once because some handlers are still registered for the next few lines, and they test it
    // before they touch the table.
    if (controller) controller->node()->Destroy();
    controller = nullptr;
    const auto game = GameServer::instance();
    // The level-up handler stays: a notice that comes once the room has ended is shown where the player is.
    isRoomOpen_ = false;
    game->RemovePacketEvent<::CLGSUpdateCharacterInfoBr>();
    game->RemovePacketEvent<::CLGSServeDrinkBJRoomAck>();
    game->RemovePacketEvent<::CLGSServeDrinkBJRoomBr>();
    game->RemovePacketEvent<::CLGSPushLikeBJRoomBr>();
    game->RemovePacketEvent<::CLGSEmoticonBr>();
    // Each model subscription made in the loading is undone here, so that the next visit does not
    // add a second one. The subscription to the entry reply belongs to the constructor and stays.
    DB::Account().balance.onNotify.Remove(this, &BlackJackScene::OnChangedBalance);
    DB::Packet().clgsResetCardDeckBr.onNotify.Remove(this, &BlackJackScene::ResetCardDeckBr);
    DB::Packet().clgsUpdateUserInfoNt.onNotify.Remove(this, &BlackJackScene::OnTestChips);
    DB::Packet().cllsOfferSpecialNt.onNotify.Remove(this, &BlackJackScene::CLLSOfferSpecialNt);
    // Unloading comes after the table's node has been given up, since the packs hold what the
    // table shows and plays.
    for (const std::string_view pack : kUnloaded) ContentPackManager::UnloadContentPack(std::string(pack));
    EndTableScene();
    CharacterRenderer::instance()->DestroyCTRInfoAll();
}

// The handler is a template argument, so each message type gets its own function with the target
// fixed at compile time. The body stands here because the call needs the full controller type,
// which the header only declares.
template <class Message, void (BlackJackGameController::*handler)(Ref<Message>)>
void BlackJackScene::Forward(Ref<Message> message) {
    if (controller && message) (controller.get()->*handler)(std::move(message));
}

void BlackJackScene::LeaveBJRoomAck(Ref<LeaveGameRoomAck> reply) {
    // This handler is not removed at the scene's end, and the message is not particular to
    // blackjack. The test keeps a reply for another game from clearing this queue and starting a
    // second move.
    if (DB::Game().connectGameType.value() != GameAccessControl::kBlackjack) return;
    // What is still queued belongs to the room being left, so it is discarded before the bets are
    // taken off the holes.
    packetQueue.Clear();
    if (controller) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) controller->ClearBet(hole);
    }
    // A failed result is logged and nothing more: the player is moved on in any case.
    if (reply && reply->m_Result != LeaveGameRoomAck::QZMMPacketResultType::SUCCESS)
        Debug::Log(EnumName(reply->m_Result));
    const Handle<GameAccessControl> access = GameAccessControl::instance();
    // The room change is tested first and so wins over a reserved follow; the lobby is what
    // remains when neither applies.
    if (!isKnockedDown) return access->MoveRoom();
    if (DB::Game().gameLeaveType.value() == GAME_LEAVE_TYPE::RESERVE_BY_FOLLOWING)
        return access->FollowPlayTogether(GAME_ENTER_TYPE::FOLLOW_PLAY_TOGETHER);
    access->GoToLobby();
}

void BlackJackScene::UserLevelUpBr(Ref<CLGSUserLevelUpNt> notice) {
    if (!notice) return;
    Debug::Log("UserLevelUpBr");
    // In an open room the notice waits its turn behind the table messages that came before it.
    // Once the room has closed nothing would take it from the queue, so it is shown directly.
    if (isRoomOpen_) return Queue<TempUserLevelUp>(std::move(notice));
    LevelUpAway::Show(*notice);
}

// This message comes through the model and not as a packet event, so it is wrapped here instead of
// in Queue. It still joins the same queue, and the reset plays after the messages that preceded
// it.
void BlackJackScene::ResetCardDeckBr(Ref<CLGSResetCardDeckBr> message) {
    if (message) packetQueue.Add(New<TempResetCardDeckBr>(*message));
}

void BlackJackScene::CLLSOfferSpecialNt(Ref<::CLLSOfferSpecialNt> notice) {
    if (!notice) return Debug::LogError("____ !!! Err CLLSOfferSpecialNt Null !!!!");
    // An offer that arrives before the controller exists is not kept.
    if (controller) controller->ShowSpecialOffer(New<Parameter>("SOfferInfo", New<SOfferInfo>(notice.get())));
}

void BlackJackScene::CLGSServeDrinkBJRoomAck(Ref<::CLGSServeDrinkBJRoomAck> reply) {
    // The result 0 is success. A missing reply and every other result end in the same message box,
    // and the table is told nothing.
    if (!reply || static_cast<int>(reply->m_Result) != 0) {
        MainScene::instance()->ShowMessageBox("You don’t have enough Chips.",
                                              Utils::GetTableText(Localize::BUTTON_OK));
        return;
    }
    if (controller) controller->CLGSServeDrinkBJRoomAck(std::move(reply));
}

void BlackJackScene::OnTestChips(Ref<CLGSUpdateUserInfoNt> notice) {
    if (notice) TestChips::Take(*notice);
}

// The new balance reaches the table at once, ahead of snapshots that are still queued.
void BlackJackScene::OnChangedBalance(BigInteger value) {
    if (controller) controller->UpdateBalance(value);
}

void BlackJackScene::OnEscape() {
    if (DB::Game().isTutorialEnter.value()) return;
    // The windows get the key first, and the handle tells whether one of them closed. An active
    // chat is given the key even then. The table's own exit is reached if no window closed and the
    // chat is not active.
    const Handle<WINDOWBase> closed = GUIController::instance()->CallEscape();
    const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow);
    if (chat && chat->IsChat()) return chat->OnEscape();
    if (!closed && controller) controller->OnExit();
}

void BlackJackScene::ShowProfile(int64_t usn) {
    // One request runs at a time: further taps are ignored until RequestProfile clears the flag.
    // It is set before the job starts, so a second tap cannot slip in between.
    if (isUserInfoReq) return;
    isUserInfoReq = true;
    MainScene::instance()->SetActiveLoadingCircle(true);
    Job::Make(RequestProfile(usn));
}

Routine BlackJackScene::RequestProfile(int64_t usn) {
    // The lobby connection keeps every user-info reply in the model; a silent one frees the touch after 30 s.
    isUserInfoArrived = false;
    // Subscribing comes before sending, so that the reply cannot arrive unnoticed.
    DB::Packet().cllsGetUserInfoAck.onNotify.Add(this, &BlackJackScene::OnCLLSGetUserInfoAck);
    LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn));
    const double giveUpAt = Clock::time() + kProfileSeconds;
    // The lambda refers to giveUpAt, which lives in the coroutine's frame and so survives the
    // wait. A request made at second 100 stops waiting at 130, reply or not.
    co_yield WaitUntil([&] { return isUserInfoArrived || Clock::time() >= giveUpAt; });
    DB::Packet().cllsGetUserInfoAck.onNotify.Remove(this, &BlackJackScene::OnCLLSGetUserInfoAck);
    // The flag and the loading circle are reset before the reply is judged, so each early return
    // below leaves the seats open to the next tap.
    isUserInfoReq = false;
    MainScene::instance()->SetActiveLoadingCircle(false);
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    // The model may still hold the reply to an earlier request, so a stored value counts only if
    // one arrived during this wait. The account is compared as well, because the notification does
    // not say which request it answers.
    if (!isUserInfoArrived || !reply || reply->m_Result != CLLSGetUserInfoAck::ResultType::SUCCESS ||
        reply->m_UserInfo.m_usn != usn)
        co_return;
    DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(reply->m_UserInfo));
    if (reply->m_UserInfo.m_usn == DB::Account().usn.value()) {
        // The player's own profile needs no seat at the table. For someone else, the seat is
        // looked up again because the player may have left during the wait, and nothing opens over
        // a profile window already shown.
        WINDOW_MyProfile::Show();
    } else if (controller && controller->GetPlayerIndex(usn) != -1 &&
               !GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::otherProfile)) {
        WINDOW_Interaction::Regist();
        GUIController::instance()->OpenWindow(WINDOW_KEY::interaction);
        const auto popup = GUIController::instance()->GetWindow<WINDOW_Interaction>(WINDOW_KEY::interaction);
        if (!popup) co_return;
        // The callback may run after this coroutine has finished, so it keeps its own handle to
        // the table and tests it instead of going through the scene.
        const Handle<BlackJackGameController> table = controller;
        popup->SetCallback({table.get(), [table] {
                                if (!WINDOW_Profile::s_Refresh_UI || !table || !table->gameUI) return;
                                // Lowering the flag here makes one refresh request light the
                                // seat's edge once.
                                WINDOW_Profile::s_Refresh_UI = false;
                                table->gameUI->SetActiveEdge(true, table->profileClickIndex);
                            }});
        // The popup is placed by the seat last tapped, and at() throws if that index has no entry
        // in playerInfos.
        if (controller->gameUI)
            popup->SetPosition(
                controller->gameUI->playerInfos.at(controller->profileClickIndex).interactionPos);
    }
}
