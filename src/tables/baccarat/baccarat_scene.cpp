/*
 * Runs one visit to the baccarat room, from loading its packs and sounds to giving back held bets
 * and unloading. Table messages go through Queue into packetQueue, and the table manager takes
 * them from there by PacketFront; balance changes, offers, leave replies and the back key are
 * acted on directly. Handlers registered in the constructor stay on between visits, while the
 * model's handlers added during loading come off in OnSceneEnd. isRoomOpen_ and btMgr tell the
 * handlers whether there is a room to act on, so both are reset when the scene ends.
 */
#include "tables/baccarat/baccarat_scene.h"

#include <utility>

#include "avatar/character_renderer.h"
#include "chat/window_chat_window.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "platform/scene/scenes.h"
#include "shop/offer_info.h"
#include "social/profile/window_edit_profile_image.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/common/level_up_away.h"
#include "tables/common/scene_end.h"
#include "tables/common/test_chips.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace {

// Must equal the number of times OnSceneLoadingAsync raises hasDoneTaskCount: three groups of
// packs, the handlers with the common sounds, the music, and the last setup. A step added there
// needs this raised too, or the count passes the total.
constexpr int kLoadingTasks = 6;
constexpr std::string_view kRoomMusic = "B_Table_Bj_gameroom1";

// The packs of the room that go with it; the others stay for the next visit.
const std::vector<std::string>& RoomPacks() {
    // Built on the first call and kept, so callers may hold the reference. Each entry is also
    // loaded in OnSceneLoadingAsync; a new pack that should go with the room has to be named in
    // both places.
    static const std::vector<std::string> packs{
        "resources/table/common",       "patch/baccarat/baccarat", "patch/baccarat/window_baccarat",
        "resources/sound/table/common", "patch/baccarat/sound",    "patch/baccarat/soundgv",
        "patch/baccarat/soundbv",       "patch/baccarat/soundrv"};
    return packs;
}

}  // namespace

REGISTER_SCENE(BaccaratScene);

BaccaratScene::BaccaratScene()
    : BaseScene("patch/baccarat/baccaratscene", "BaccaratScene", SCENE_NAME::BaccaratScene) {
    // Registered here and not in loading, so that what the server sends while the packs still load
    // is already queued. Each pair names the snapshot to build and the message it is copied from.
    const auto game = GameServer::instance();
    game->AddPacketEvent<EnterBaccaratRoomBr>(
        this, &BaccaratScene::Queue<TempEnterBaccaratRoomBr, EnterBaccaratRoomBr>);
    game->AddPacketEvent<BaccaratTurnInfoRoomBr>(
        this, &BaccaratScene::Queue<TempBaccaratTurnInfoRoomBr, BaccaratTurnInfoRoomBr>);
    game->AddPacketEvent<BettingBaccaratRoomAck>(
        this, &BaccaratScene::Queue<TempBettingBaccaratRoomAck, BettingBaccaratRoomAck>);
    game->AddPacketEvent<BettingBaccaratRoomBr>(
        this, &BaccaratScene::Queue<TempBettingBaccaratRoomBr, BettingBaccaratRoomBr>);
    game->AddPacketEvent<BaccaratGameInfoBr>(
        this, &BaccaratScene::Queue<TempBaccaratGameInfoBr, BaccaratGameInfoBr>);
    game->AddPacketEvent<BaccaratGameResultBr>(
        this, &BaccaratScene::Queue<TempBaccaratGameResultBr, BaccaratGameResultBr>);
    game->AddPacketEvent<BaccaratBettingClearBr>(
        this, &BaccaratScene::Queue<TempBaccaratBettingClearBr, BaccaratBettingClearBr>);
    game->AddPacketEvent<BaccaratBaseTableSettingBr>(
        this, &BaccaratScene::Queue<TempBaccaratBaseTableSettingBr, BaccaratBaseTableSettingBr>);
    // A reply for a new room, which may come while this room's tables are still up, as when a friend is
    // followed from one baccarat room to another.
    DB::Packet().enterBaccaratRoomAck.onNotify.Add(this, &BaccaratScene::OnEnterReply);
}

// Starts holding snapshots for the new room: PacketFront then gives none until the manager calls
// TakeHeldPackets, so the tables still on screen do not play the next room's messages. An empty
// reply leaves the queue as it is.
void BaccaratScene::OnEnterReply(Ref<EnterBaccaratRoomAck> reply) {
    if (reply) packetQueue.BeginRoom();
}

Routine BaccaratScene::OnSceneLoadingAsync() {
    // Both counts are set before the first yield, so that progress read during loading starts at 0
    // of 6 and not at the last visit's 6 of 6.
    allTaskCount = kLoadingTasks;
    hasDoneTaskCount = 0;
    co_yield NextFrame;

    const auto game = GameServer::instance();
    game->AddPacketEvent<LeaveGameRoomBr>(this, &BaccaratScene::Queue<TempLeaveBJRoomBr, LeaveGameRoomBr>);
    // The packs load one after another, each awaited before the next begins, and the count goes up
    // once for the whole group.
    for (const std::string_view pack : {"resources/common", "resources/table/common",
                                        "patch/baccarat/baccarat", "patch/baccarat/window_baccarat",
                                        "ui/windows/window_emoticon", "ui/emoticon", "ui/windows/bubblelike"})
        co_yield ContentPackManager::LoadContentPackAsync(std::string(pack));
    ++hasDoneTaskCount;
    for (const std::string_view pack :
         {"ui/windows/window_profile", "ui/windows/window_levelup", "ui/windows/window_chat"})
        co_yield ContentPackManager::LoadContentPackAsync(std::string(pack));
    ++hasDoneTaskCount;
    for (const std::string_view pack :
         {"resources/sound/table/common", "patch/baccarat/sound", "patch/baccarat/soundgv",
          "patch/baccarat/soundbv", "patch/baccarat/soundrv", "ui/windows/window_interaction",
          "resources/sound/emoticon", "ui/windows/window_invitelist"})
        co_yield ContentPackManager::LoadContentPackAsync(std::string(pack));
    ++hasDoneTaskCount;

    game->AddPacketEvent<LeaveGameRoomAck>(this, &BaccaratScene::LeaveBaccaratAck);
    game->AddPacketEvent<CLGSUserLevelUpNt>(this, &BaccaratScene::UserLevelUpBr);
    // Set with no yield since the level-up handler was added, so no message can come between the
    // two. From here UserLevelUpBr queues level-ups for the tables instead of showing them itself.
    isRoomOpen_ = true;
    DB::Packet().cllsOfferSpecialNt.onNotify.Add(this, &BaccaratScene::OnOfferSpecialNt);
    DB::Account().balance.onNotify.Add(this, &BaccaratScene::OnChangedBalance);
    DB::Packet().clgsResetCardDeckBr.onNotify.Add(this, &BaccaratScene::ResetCardDeckBr);
    DB::Packet().clgsUpdateUserInfoNt.onNotify.Add(this, &BaccaratScene::OnTestChips);
    SoundController::instance()->PreLoadAudioClipPoolByScene2(
        "resources/sound/common", {"E_Casino_Com_Keyboard", "E_Casino_Com_Uibutton", "E_Casino_Com_Popup",
                                   "E_Casino_Com_leveluppopup"});
    ++hasDoneTaskCount;
    SoundController::instance()->PreLoadAudioClipPoolByScene2("patch/baccarat/sound",
                                                              {std::string(kRoomMusic)});
    ++hasDoneTaskCount;
    SoundController::instance()->PreLoadAudioClipPoolByScene2("resources/sound/lobby",
                                                              {"E_Casino_Com_Coins"});
    CharacterRenderer::instance()->Capture();
    CharacterRenderer::instance()->SetEnabled(false);
    // Clears what an earlier leave set. A leftover RESERVE_BY_FOLLOWING would make
    // LeaveBaccaratAck follow another player where a plain exit was meant.
    DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::LEAVE_TO_LOBBY);
    ++hasDoneTaskCount;
    // Gives one more frame with the count at 6 of 6 before loading ends.
    co_yield NextFrame;
}

bool BaccaratScene::OnSceneStart() {
    // The manager's node may be a root of the scene or lie anywhere below one; the first match
    // ends the search. If there is none, btMgr stays empty, which is why its users here test it.
    for (const Handle<Node>& root : Scenes::RootsOf(assetName)) {
        const Handle<Node> found =
            root->name == "BaccaratTableManager" ? root : root->FindDescendant("BaccaratTableManager");
        if (!found) continue;
        btMgr = found->GetComponent<BaccaratTableManager>();
        break;
    }
    if (btMgr) btMgr->EnterBaccaratRoomAck(this);
    DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::LEAVE_TO_LOBBY);
    MainScene::instance()->onEscape.Add(this, &BaccaratScene::OnEscape);
    const std::string music(kRoomMusic);
    // The same clip fills all three entries, so the music stays the same whichever of them plays.
    SoundController::instance()->PlayJukeBox(1, {music, music, music});
    // True only while the lesson stands at SectionTap, the step that leads into the room. The
    // manager must be handed over before NextStep, since the steps in the room reach the tables
    // through it. The flag is kept in the scene because the lesson's own state has moved on by the
    // time OnSceneEnd needs it.
    if (const Handle<BaccaratTutorial> tutorial = BaccaratTutorial::instance(); tutorial->IsEnteringRoom()) {
        isLessonRoom_ = true;
        tutorial->SetBaccaratTableManager(btMgr);
        tutorial->NextStep();
    }
    WINDOW_EditProfileImage::onEditProfileImage().Add(this, &BaccaratScene::OnEditProfileImage);
    return true;
}

void BaccaratScene::OnEditProfileImage(bool) {
    if (btMgr) btMgr->OnEditProfileImage();
}

void BaccaratScene::OnSceneEnd() {
    // Chips laid in the lesson were never taken from the balance, so none are given back to it, though the
    // lesson has ended by now.
    const bool wasLessonRoom = std::exchange(isLessonRoom_, false);
    // Done first, while btMgr and the balance handler are still in place and the room's packs are
    // loaded.
    if (btMgr && !wasLessonRoom) btMgr->GiveBackHeldBets();
    WINDOW_EditProfileImage::onEditProfileImage().Remove(this, &BaccaratScene::OnEditProfileImage);
    for (const std::string& pack : RoomPacks()) ContentPackManager::UnloadContentPack(pack);
    EndTableScene();
    CharacterRenderer::instance()->DestroyCTRInfoAll();
    // Loading adds these four again on each visit, so they come off here; the constructor's
    // handlers are added once and stay.
    DB::Account().balance.onNotify.Remove(this, &BaccaratScene::OnChangedBalance);
    DB::Packet().clgsResetCardDeckBr.onNotify.Remove(this, &BaccaratScene::ResetCardDeckBr);
    DB::Packet().clgsUpdateUserInfoNt.onNotify.Remove(this, &BaccaratScene::OnTestChips);
    DB::Packet().cllsOfferSpecialNt.onNotify.Remove(this, &BaccaratScene::OnOfferSpecialNt);
    MainScene::instance()->onEscape.Remove(this, &BaccaratScene::OnEscape);
    // What is left of this room would be played on the next one; what a reply for the next has held is the
    // next one's.
    if (!packetQueue.isHeld()) packetQueue.Clear();
    // From now on a level-up goes to LevelUpAway, and with btMgr empty the balance, picture and
    // offer handlers do nothing.
    isRoomOpen_ = false;
    btMgr = nullptr;
}

void BaccaratScene::LeaveBaccaratAck(Ref<LeaveGameRoomAck> reply) {
    // This handler is not taken off at the scene's end, so a reply that comes while another game
    // is connected is dropped here.
    if (DB::Game().connectGameType.value() != GameAccessControl::kBaccarat) return;
    using Result = LeaveGameRoomAck::QZMMPacketResultType;
    const auto box = [](std::string_view text, Action<> confirm) {
        MainScene::instance()->ShowMessageBox(text, Utils::GetTableText(Localize::BUTTON_OK),
                                              std::move(confirm));
    };
    if (reply->m_Result == Result::RET_LEAVER_ROOM_ACK_ERR_ALREADY_LEAVE) {
        // The seat is gone already: the way leads back to the baccarat lobby, not to another try.
        return box(EnumName(reply->m_Result),
                   {NoOwner, [] { GameAccessControl::instance()->GoToBaccaratGameLobbyScene(); }});
    }
    // Any other refusal leaves the player seated: the scene does not change, and the manager is
    // told that the leave failed.
    if (reply->m_Result != Result::SUCCESS) {
        if (btMgr) btMgr->OnLeaveTurnedDown();
        return;
    }
    // The reply does not decide where to go; gameLeaveType, set before it came, does. With
    // LEAVE_TO_LOBBY or RESERVE_TO_LOBBY the player lands in the baccarat lobby, with
    // RESERVE_BY_FOLLOWING in the followed player's game.
    switch (const GAME_LEAVE_TYPE type = DB::Game().gameLeaveType.value()) {
        case GAME_LEAVE_TYPE::LEAVE_TO_LOBBY:
        case GAME_LEAVE_TYPE::RESERVE_TO_LOBBY:
            return GameAccessControl::instance()->GoToBaccaratGameLobbyScene();
        case GAME_LEAVE_TYPE::RESERVE_BY_FOLLOWING:
            return GameAccessControl::instance()->FollowPlayTogether(GAME_ENTER_TYPE::FOLLOW_PLAY_TOGETHER);
        // A type with no route shows its name in a box whose button has no action, and the scene
        // stays.
        default: box(EnumName(type), nullptr);
    }
}

void BaccaratScene::UserLevelUpBr(Ref<CLGSUserLevelUpNt> notice) {
    if (isRoomOpen_) return Queue<TempUserLevelUp>(std::move(notice));
    // The handler stays on the connection after the room: a round settled once the player had left brings
    // its level-up here, with rewards that the server has paid.
    LevelUpAway::Show(*notice);
}

void BaccaratScene::ResetCardDeckBr(Ref<CLGSResetCardDeckBr> br) {
    // Comes through the model's notifier, not straight from the connection, but joins the same
    // queue, so a new deck keeps its place among the table messages.
    if (br) packetQueue.Add(New<TempCLGSResetCardDeckBr>(*br));
}

void BaccaratScene::OnOfferSpecialNt(Ref<CLLSOfferSpecialNt> notice) {
    if (!notice) return Debug::LogError("Baccarat: an empty special offer");
    if (btMgr) btMgr->ShowSpecialOffer(New<Parameter>("SOfferInfo", New<SOfferInfo>(notice.get())));
}

void BaccaratScene::OnChangedBalance(BigInteger balance) {
    // The handler is added in loading, before OnSceneStart has found the manager; a change in
    // between is skipped here.
    if (btMgr) btMgr->UpdateBalance(balance);
}

void BaccaratScene::OnTestChips(Ref<CLGSUpdateUserInfoNt> notice) {
    if (notice) TestChips::Take(*notice);
}

void BaccaratScene::OnEscape() {
    // The lesson leads the player step by step, so the back key does nothing until it ends.
    if (DB::Game().isTutorialEnter.value()) return;
    const auto gui = GUIController::instance();
    // An enlarged board takes the key for itself: returning before CallEscape means one press
    // leaves the zoom and no window gets the key as well.
    if (const auto hud = gui->GetWindow<WINDOW_BaccaratUI>(WINDOW_KEY::baccaratui);
        hud && hud->bTableZoomIn())
        return hud->OnButtonDown_MainTableZoomOut();
    const Handle<WINDOWBase> top = gui->CallEscape();
    // Asked after CallEscape, so an open chat gets the key next and the press never reaches the
    // exit below.
    if (const auto chat = gui->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow); chat && chat->IsChat())
        return chat->OnEscape();
    // With nothing over the table, the back key is the exit, or takes back a leave already asked for.
    if (!top || top->key() != WINDOW_KEY::baccaratgameinfo) return;
    const Handle<WINDOW_TopBar> bar = gui->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar);
    if (!bar) return;
    if (bar->IsLeaveRoomReserve()) {
        bar->OnCancleExit();
    } else {
        bar->OnExit();
    }
}
