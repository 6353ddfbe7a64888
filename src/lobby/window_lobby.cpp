/*
 * Builds the lobby's main window and keeps its badges, gem and game buttons current. Init does the
 * lasting work: it registers the windows opened from here, attaches buttons and creates the views.
 * OpenWindow subscribes to the top bar and the server, draws the first state and starts the
 * routines, and CloseWindow takes the subscriptions back. In between, RefreshUI redraws on
 * request, while OnFrame picks up static flags that other code can raise without holding the
 * window.
 */
#include "lobby/window_lobby.h"

#include "avatar/character_renderer.h"
#include "clan/clan_common.h"
#include "flow/content/content_pack_manager.h"
#include "flow/lobby/lobby_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/updates.h"
#include "hud/missions/achievement_manager.h"
#include "hud/missions/quest_manager.h"
#include "hud/window_top_bar.h"
#include "lobby/buttons/download_button_base.h"
#include "lobby/buttons/download_view.h"
#include "lobby/lobby_jackpot_ticker.h"
#include "lobby/slot_play_counter.h"
#include "lobby/tournament_countdown.h"
#include "lobby/window_channel.h"
#include "lobby/window_slots.h"
#include "model/app/main_controller.h"
#include "model/db/account.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/inbox.h"
#include "platform/core/incidents.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "shop/vip/window_vip_benefit.h"
#include "social/friends/window_friends.h"
#include "social/inbox/window_inbox_list.h"
#include "social/profile/window_my_profile.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Define::StructValue::DownloadButtonBase;
using Define::StructValue::DownloadView;

namespace {

constexpr std::string_view kLobbyPack = "ui/windows/window_lobby";
constexpr int kSecondsPerDay = 86'400;
constexpr int kGemDepth = 160;
constexpr int kGemSortingOrder = 170;

// The places before this one are the top bar's.
constexpr int DEFALT_START_INDEX = static_cast<int>(WINDOW_GEM::window_slot_lobby);
// Indexed by the gem's place less the start index, so the order must follow WINDOW_GEM. Two
// neighbouring places share the quest button.
constexpr std::array kGemPlaces{
    "Games/Slot/BtnSlot",
    "Games/Slot/Slot_New",
    "Games/Slot/Slot_Couple",
    "LeftMine/Character",
    "Games/TableGame/BlackJack",
    "Games/TableGame/Baccarat",
    "LeftMine/BtnProfile",
    "LeftMine/BtnFriends",
    "Bottom/InBox",
    "Bottom/Ranking",
    "Bottom/Quest",
    "Bottom/Quest",
};

// By the state of the clan's button.
constexpr std::array kClanNotices{"IcoBenefit", "IcoBonus", "IcoMission", "IcoDonate"};

bool IsGemAtQuests() {
    const auto place = static_cast<WINDOW_GEM>(DB::Account().dailyGemRewardIndex.value());
    return place == WINDOW_GEM::window_todoList || place == WINDOW_GEM::window_achievemens;
}

// A day at a time.
void AdvanceCoupleMachine() {
    AccountSection& account = DB::Account();
    // At the exact due time nothing changes yet; the server's clock has to be past it.
    if (account.nextSlotMatchingTime.value() >= UTCTimer::instance().serverTime()) return;
    // Counted from the old due time and not from now, so the hour of change does not drift. With
    // 100,000 due and the clock at 300,000, this call gives 186,400, and later calls catch up on
    // the rest, moving the index by one each time.
    account.nextSlotMatchingTime.set_value(account.nextSlotMatchingTime.value() + kSecondsPerDay);
    account.SlotMatchingIndex.set_value(account.SlotMatchingIndex.value() + 1);
}

void ShowMachine(const Ref<DownloadView>& view, const Ref<SlotButtonInfo>& machine) {
    // Without a machine the view is not switched on, but Show still runs and receives the null.
    if (machine) view->setActive(true);
    view->Show(machine);
}

}  // namespace

Handle<WINDOW_LOBBY> WINDOW_LOBBY::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_LOBBY>(kLobbyPack, "WINDOW_Lobby",
                                                                 WINDOW_KEY::lobby);
}

Handle<WINDOW_LOBBY> WINDOW_LOBBY::Find() {
    return GUIController::instance()->GetWindow<WINDOW_LOBBY>(WINDOW_KEY::lobby);
}

Handle<WINDOWBase> WINDOW_LOBBY::OpenThen(WINDOW_KEY key, Action<> onClose) {
    const Handle<WINDOWBase> window = GUIController::instance()->OpenWindow(key);
    // An unregistered key gives an empty handle. The callback is then dropped, so onClose never
    // runs.
    if (window) window->RegisterCloseCallback(std::move(onClose));
    return window;
}

void WINDOW_LOBBY::PlayClick() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_LOBBY::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    node()->Get("Bg_tile")->SetActive(true);
    friendsAlarm_ = node()->Get("LeftMine/BtnFriends/IcoNew");
    ticker_ = node()->Get<LobbyJackpotTicker>("Games/Jackpot");

    RegisterSubWindows();
    AttachButtons();
    BindGames();
    MakeEventBanner();
    MakeGemBlueprint();
    CharacterRenderer::instance()->SetEnabled(true);
    CharacterRenderer::instance()->SetCharacterBG(DB::Account().gender.value());
}

// OpenThen gets nothing for a key that is not registered, so this has to come before any button
// can be used. The tournament picker is absent because OpenForTournament registers it itself.
void WINDOW_LOBBY::RegisterSubWindows() {
    WINDOW_MyProfile::Regist();
    WINDOW_FRIENDS::Regist();
    GUIController::instance()->RegistWindow<WINDOW_InboxList>("ui/windows/window_inbox", "WINDOW_InboxList",
                                                              WINDOW_KEY::inboxList);
    WINDOW_OtherProfile::Regist();
    WINDOW_Channel::Register();
    GUIController::instance()->RegistWindow<WINDOW_Slots>("ui/windows/window_slots", "WINDOW_SLOTS",
                                                          WINDOW_KEY::lobby_slot_ui);
    WINDOW_VIPBenefit::Register();
}

void WINDOW_LOBBY::BindGames() {
    recommendedView_ = New<DownloadView>(node()->Get("Games/Slot/Slot_New"));
    coupleView_ = New<DownloadView>(node()->Get("Games/Slot/Slot_Couple"));
    tournamentView_ = New<DownloadView>(node()->Get("Games/Slot/Slot_Tournament"));
    baccaratView_ = New<DownloadButtonBase>(node()->Get("Games/TableGame/Baccarat"), 1);
    baccaratInfo_ = Utils::makeBaccaratInfo();

    // Added once, from Init. The views outlast a closing, so adding these at each opening would
    // make one tap run its handler several times.
    recommendedView_->onClick.Add(this, &WINDOW_LOBBY::OnButtonDown_EnterSlotNew);
    coupleView_->onClick.Add(this, &WINDOW_LOBBY::OnButtonDown_EnterSlotCouple);
    tournamentView_->onClick.Add(this, &WINDOW_LOBBY::OnButtonDown_EnterTournament);
    baccaratView_->onClick.Add(this, &WINDOW_LOBBY::OnButtonDown_EnterBaccarat);
}

void WINDOW_LOBBY::MakeGemBlueprint() {
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>("uieffect", "NoticeGem");
    // Without the blueprint noticeGem_ stays empty, and CheckDailyGem then does nothing.
    if (!blueprint) return;
    noticeGem_ = blueprint->Instantiate(node());
    noticeGem_->name = "NoticeGem";
    noticeGem_->SetActive(false);
}

void WINDOW_LOBBY::OpenWindow() {
    WINDOWBase::OpenWindow();
    WINDOW_TopBar::onRefreshUILobby().Add(this, &WINDOW_LOBBY::RefreshUI);
    // Assigned, where the line above adds: there is one handler, and it points straight at the
    // view. CloseWindow clears it.
    WINDOW_TopBar::onClickTournament() = {tournamentView_.get(), &DownloadView::OnClickButton};
    // Has to stand before GetInBoxListReq below, so that the reply finds a listener.
    LobbyServer::instance()->AddPacketEvent<CLLSGetInboxAck>(this, &WINDOW_LOBBY::GetInBoxListAck);

    UpdateBotton_VIP();
    CheckDailyGem();
    ShowMachine(tournamentView_, SlotPlayCounter::instance().GetTournamentSlot());
    StartRoutine(CountDownTournament(node()->Get<UxLabel>("Games/Slot/Slot_Tournament/Time/Label"),
                                     {this, &WINDOW_LOBBY::DownloadButtonUpdate}));
    StartRoutine(CheckSocialFriendInviteButton_Routine());
    CheckQuestComplate();
    CheckClanNotice();
    GetInBoxListReq(false);
    // Hung under the character renderer and not under this window, so it would not go away with
    // the window. CloseWindow destroys it.
    tree_bg = ContentPackManager::LoadAsset<Blueprint>(kLobbyPack, "tree_bg")
                  ->Instantiate(CharacterRenderer::instance()->node());
    MakeEventButtons();
}

void WINDOW_LOBBY::CloseWindow() {
    // Each removal answers a subscription in OpenWindow. The window is opened again later, and
    // anything left here would then be registered twice.
    WINDOW_TopBar::onRefreshUILobby().Remove(this, &WINDOW_LOBBY::RefreshUI);
    WINDOW_TopBar::onClickTournament() = nullptr;
    LobbyServer::instance()->RemovePacketEvent<CLLSGetInboxAck>();
    isMusicDue_ = true;
    SoundController::instance()->StopSFX(kAmbience);
    CharacterRenderer::instance()->ClearThumbnail();
    if (tree_bg) tree_bg->Destroy();
    WINDOWBase::CloseWindow();
}

void WINDOW_LOBBY::OnEscape() {
    LobbyScene::AskToQuit();
}

void WINDOW_LOBBY::OnFrame() {
    WINDOWBase::OnFrame();
    // The flag is cleared as it is read, so one raise leads to one rebuild and not one in every
    // frame.
    if (std::exchange(is_refresh_event, false)) MakeEventButtons();
    // Starts with the first sale, once the web events are over.
    if (std::exchange(is_package, false)) CheckEnabletoPackageProduct(0);
    ProcPurchase();
    // Read every frame, so the badge follows the flag without needing an event.
    friendsAlarm_->SetActive(MainController::bFriendsAlarm);
}

void WINDOW_LOBBY::RefreshUI() {
    UpdateBotton_VIP();
    ShowNewMail();
    CheckQuestComplate();
    CheckClanNotice();
    ticker_->RestartNotices();
    DownloadButtonUpdate();
}

void WINDOW_LOBBY::CheckQuestComplate() {
    const bool hasGems = AchievementManager::instance()->IsThereRewardOne();
    const bool hasChips = QuestManager::instance()->GetCompleteQuestCount() > 0;
    const Handle<Node> notice = node()->Get("Bottom/Quest/IcoNew");
    // The badge gives way when the daily gem's place is on this same button.
    notice->SetActive(!IsGemAtQuests() && (hasGems || hasChips));
    notice->Get("Ico/Gem")->SetActive(hasGems);
    // Gems take precedence when both kinds of reward wait. With neither, the chip is set active
    // too, but the notice around it is hidden.
    notice->Get("Ico/Chip")->SetActive(!hasGems);
}

void WINDOW_LOBBY::CheckClanNotice() {
    const int state = ClanCommon::GetStateClanButton(true);
    const Handle<Node> notices = node()->Get("Bottom/Guild/Group_Ico");
    // At most one icon shows: state 2 gives "IcoMission", and a state outside 0 to 3 hides all
    // four.
    for (int index = 0; index < std::ssize(kClanNotices); ++index)
        notices->Get(kClanNotices[index])->SetActive(index == state);
}

void WINDOW_LOBBY::CheckDailyGem() {
    if (!noticeGem_) return;
    // Places that belong to the top bar come out negative and are not shown here. An index five
    // past the start gives place 5, the baccarat button.
    const int place = DB::Account().dailyGemRewardIndex.value() - DEFALT_START_INDEX;
    const bool isHere =
        DB::Account().isDailyGemReward.value() && place >= 0 && place < std::ssize(kGemPlaces);
    noticeGem_->SetActive(isHere);
    if (!isHere) return;

    // One gem is moved about instead of one being kept per button, so each listed node needs a
    // child called "Gem" to receive it.
    Utils::SetChild(node()->Get(kGemPlaces[place])->Get("Gem"), noticeGem_);
    const auto panel = noticeGem_->GetComponent<UxPanel>();
    panel->set_depth(kGemDepth);
    panel->set_sortingOrder(kGemSortingOrder);
}

Ref<SlotButtonInfo> WINDOW_LOBBY::RecommendedSlot() {
    const Ref<SlotButtonInfo> daily = SlotPlayCounter::instance().GetRecommendedSlot();
    const Ref<SlotButtonInfo> named = SlotPlayCounter::GetServerRecommendedSlot();
    // The machine named by the server wins; the daily one stands in when there is none.
    return named ? named : daily;
}

void WINDOW_LOBBY::DownloadButtonUpdate() {
    // Comes first, so that a change of day is stored before the couple's machine is looked up.
    AdvanceCoupleMachine();
    const int tournamentMachine = SlotPlayCounter::instance().GetCurrentTournamentSlotInfo()->nGameNo;
    ShowMachine(recommendedView_, RecommendedSlot());
    ShowMachine(coupleView_, Utils::GetSlotButtonInfo(Utils::getCoupleSlotGameNo()));
    ShowMachine(tournamentView_, Utils::GetSlotButtonInfo(tournamentMachine));

    // This view is a plain DownloadButtonBase and not a DownloadView, so its parts are updated one
    // by one from the info made in BindGames.
    baccaratView_->UpdateImage(baccaratInfo_);
    baccaratView_->UpdateSticker(baccaratInfo_);
    baccaratView_->UpdateDownload(baccaratInfo_);
    baccaratView_->UpdateButton(baccaratInfo_);
}

void WINDOW_LOBBY::ShowSlotUI() {
    // The lobby's game buttons are redrawn when the slot window closes, so they catch up with what
    // changed while it was open.
    OpenThen(WINDOW_KEY::lobby_slot_ui, {this, &WINDOW_LOBBY::DownloadButtonUpdate});
}

void WINDOW_LOBBY::CloseSlotUI() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::lobby_slot_ui);
}
