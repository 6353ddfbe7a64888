/*
 * Sets up a blackjack table, runs its state machine and routes the server's messages. Init opens
 * the windows, adds the table's components, finds the camera and builds the states; before that
 * there is no state to enter or update. From then on OnFrame updates the current state, and
 * ChangedState moves to another one. Messages come in through Dispatch, which checks snapshots
 * before a handler sees them. The two result classes keep what a round's settlement plays back, so
 * their Init has to clear or replace what the last round left.
 */
#include "tables/blackjack/game_controller.h"

#include "chat/drinks/window_free_send_drink.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "chat/window_chat.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/render/screen.h"
#include "platform/scene/blueprint.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/chip_ladder.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kBlackjackTablePack = "resources/table/blackjack";
constexpr std::string_view kCommonTablePack = "resources/table/common";
constexpr float kOutCameraShift = 1.6f;

}  // namespace

REGISTER_COMPONENT(BlackJackGameController);

// `currGameCount` starts at 8, the last index of the nine insurance slots.
void ResultPair::Init() {
    isGame = {};
    for (BigInteger& stake : money) stake = 0;
    for (BigInteger& total : totalMoney) total = 0;
    currGameCount = 8;
    isPair = false;
    isBlackJack = 0;
}

// Codes 1 to 3 rule out `isWinPlayerAll`, code 4 rules out `isWinDealerAll`, and 0 is not counted
// as a player. Codes 4, 0, 1 therefore clear both flags and give a count of 2; with nothing but
// zeros both flags stay true and the count is 0, so the flags mean little without the count.
void ResultGame::Init(const TempResultBJBr& result, int64_t myUSN) {
    dealerCard = result.m_nDealerCard;
    playerCount = 0;
    isWinPlayerAll = true;
    isWinDealerAll = true;
    for (size_t i = 0; i < gameResult.size(); ++i) {
        // A list shorter than the twelve places is filled up with 0, which also overwrites the
        // last round's codes.
        const uint8_t code = i < result.m_GameResult.size() ? result.m_GameResult[i] : 0;
        gameResult[i] = code;
        if (code >= 1 && code <= 3) isWinPlayerAll = false;
        if (code == 4) isWinDealerAll = false;
        if (code != 0) ++playerCount;
    }
    currCardCount = 2;
    currGameCount = 11;
    usn.clear();
    addMoney.clear();
    // `usn` and `addMoney` are filled in step, so one index means the same user in both. An empty
    // sum becomes zero without being parsed.
    for (const GAME_RESULT_USER_INFO& entry : result.m_ResultUserInfo) {
        usn.push_back(entry.m_usn);
        addMoney.push_back(entry.m_iAddMoney.empty() ? BigInteger() : BigInteger::Parse(entry.m_iAddMoney));
    }
    // A round without the player's own entry earned the player nothing: the last round's gains are not
    // counted again.
    addComp = 0;
    addExp = 0;
    for (const GAME_RESULT_USER_INFO& entry : result.m_ResultUserInfo) {
        if (entry.m_usn != myUSN) continue;
        addComp = entry.m_iAddComp.empty() ? BigInteger() : BigInteger::Parse(entry.m_iAddComp);
        addExp = entry.m_iAddExp;
        break;
    }
    // Written even when it is zero, so that the last round's value does not stay in the model.
    DB::Blackjack().addExp.Set(addExp, false);
}

// Defined here, where state_base.h is included: the header only declares StateBase, and destroying
// the `unique_ptr`s in `states` needs the complete type.
BlackJackGameController::BlackJackGameController() = default;
BlackJackGameController::~BlackJackGameController() = default;

// The order matters: the windows come first because the table manager, the emoticons and the
// camera link use them, and the states come last, when the members they reach through the
// controller are set. A missing game window is tolerated here, and the steps that need it are
// skipped.
void BlackJackGameController::Init(Handle<BlackJackScene> owner) {
    scene = owner;
    chipMoneys = ChipLadder::Values();
    const auto gui = GUIController::instance();
    WINDOW_Chat::Regist();
    gui->OpenWindow(WINDOW_KEY::chat);
    gameUI = gui->RegistWindow<WINDOW_BlackJackGameUI>(kBlackjackTablePack, "WINDOW_GAMEUI",
                                                       WINDOW_KEY::blackjackui);
    gui->OpenWindow(WINDOW_KEY::blackjackui);
    if (gameUI) bet4Chips = gameUI->betting4Chips;
    topBar = WINDOW_TopBar::Open();
    if (topBar) {
        topBar->LobbyButton_Enable(true);
        topBar->onExit.Add(this, &BlackJackGameController::OnExit);
    }
    // The layer of the emoticons and of the hands' totals.
    const auto layer = WINDOWBase::RegistDummy();
    if (layer) {
        gui->OpenWindow(WINDOW_KEY::dummy);
        layer->isClose = false;
    }
    // The chat comes above the table: its button, and the panel that slides in over the seats and the table's
    // corner boxes.
    gui->OpenWindow(WINDOW_KEY::chat);
    gui->OpenWindow(WINDOW_KEY::chatwindow);
    CreateBubbleLike();
    WINDOW_FreeSendDrink::Regist();
    window_levelUp = WINDOW_LevelUp::Register();
    if (gameUI) gameUI->Notify(this);

    tableMgr = node()->AddComponent<BlackJackTableManager>();
    // Handed over before the manager's Init runs below.
    tableMgr->gameUI = gameUI;
    // The table takes its card sounds from the sound player as it starts.
    node()->AddComponent<BlackJackSoundPlayers>();
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Init();
    betArea = node()->AddComponent<BlackJackBettingArea>();
    node()->AddComponent<BlackJackParticleEmitter>();
    tableMgr->Init();
    betArea->Init();
    if (const auto effects = BlackJackParticleEmitter::instance) effects->Init();
    emoticonChatMgr = node()->AddComponent<EmoticonChatManager>();
    emoticonChatMgr->Init(layer);
    // AddPlayer is given no seat number, so the panels go in strictly by seat, InfoPlayer1 to
    // InfoPlayer3. The loop ends at the first missing panel instead of skipping a seat.
    for (int seat = 1; gameUI && seat <= kHoles; ++seat) {
        const Handle<Node> panel = gameUI->node()->Find(Format("InfoPlayer_P/InfoPlayer{0}", seat));
        if (!panel) break;
        const Handle<Node> plate = panel->Get("InfoBgPlayer");
        emoticonChatMgr->AddPlayer(plate, plate->Get("DrinkEnd"), plate, panel);
    }

    if (!DB::Blackjack().quickEnterSingleRoom.value()) {
        const Handle<Node> green = node()->Find("BG_Green"), red = node()->Find("BG_Red"),
                           blue = node()->Find("BG_Blue");
        const auto lock = DB::Game().enterGameLockTableInfo.value();
        const int grade = lock ? lock->grade : 0;
        // Grade 3 shows the red table, grades 1 and 2 the blue one. Without a lock the grade is 0,
        // and the backgrounds stay as the scene has them, as they do when one of the three is
        // missing.
        if (green && red && blue && grade >= 1 && grade <= 3) {
            green->SetActive(false);
            red->SetActive(grade == 3);
            blue->SetActive(grade != 3);
        }
    }

    const Handle<Node> cameraNode = node()->Get("Main Camera");
    mainCamera = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
    if (mainCamera) {
        mainCamera->set_enabled(true);
        // The node's position at this moment becomes the "in" place, and the "out" place lies 1.6
        // further along z. Init must therefore run before anything moves the camera.
        inCameraPosition = cameraNode->position();
        outCameraPosition = inCameraPosition + Vector3{0, 0, kOutCameraShift};
        const float aspect = Screen::kAspect;
        // The range takes in a 4:3 screen, whose aspect is about 1.333; floats are compared by
        // range because an exact match would be fragile.
        if (aspect > 1.3f && aspect < 1.4f) mainCamera->fieldOfView = 55;
        mainCamera->orthographicSize = 4.1f;
    }
    // Set this late because the camera has only now been looked up; it may be null.
    if (gameUI) gameUI->tableCamera = mainCamera;
    inCameraRotation = Quaternion::Euler({65, 0, 0});
    outCameraRotation = Quaternion::Euler({90, 0, 0});
    if (const auto arrow = ContentPackManager::LoadAsset<Blueprint>(kCommonTablePack, "ArrowF")) {
        const Handle<Node> made = arrow->Instantiate(node());
        made->name = "ArrowF";
        made->SetActive(false);
    }
    BuildStates();
    // Written directly and not through ChangedState, so neither an End nor the Ready state's Start
    // runs for this first state.
    currGameState = static_cast<uint8_t>(eBlackJackState::Ready);
}

// A state is found by its enum value as an index, so the order of these lines must be that of
// `eBlackJackState`: a new value needs its line at the same place, or every later state answers
// for its neighbour.
void BlackJackGameController::BuildStates() {
    using namespace BlackJackStates;
    const Handle<BlackJackGameController> self = this;
    states.clear();
    states.push_back(std::make_unique<WaitState>(self));
    states.push_back(std::make_unique<BettingWaitState>(self));
    states.push_back(std::make_unique<InsuranceOrEvenWaitState>(self));
    states.push_back(std::make_unique<InsuranceOrEvenResultWaitState>(self));
    // Indices 4 to 6, `SurrenderWait`, `LookerSplitWait` and `LookerDoubleWait`, have no behaviour
    // of their own and share the plain waiting state's class. Each still needs its own entry to
    // keep PlayWaitState at 7.
    for (int i = 0; i < 3; ++i) states.push_back(std::make_unique<WaitState>(self));
    states.push_back(std::make_unique<PlayWaitState>(self));
    states.push_back(std::make_unique<ResultState>(self));
    states.push_back(std::make_unique<EvenMoney>(self));
    states.push_back(std::make_unique<CameraOutState>(self));
    states.push_back(std::make_unique<CameraInState>(self));
    states.push_back(std::make_unique<BurnCardState>(self));
    states.push_back(std::make_unique<PlayOnState>(self));
    states.push_back(std::make_unique<DealState>(self));
    states.push_back(std::make_unique<CardFocusWaitState>(self));
    states.push_back(std::make_unique<CardFocusState>(self));
    states.push_back(std::make_unique<StandState>(self));
    states.push_back(std::make_unique<FocusCardCloseWaitState>(self));
    states.push_back(std::make_unique<FocusCardOpenWaitState>(self));
    states.push_back(std::make_unique<PlaySelectWaitState>(self));
    states.push_back(std::make_unique<AddCardState>(self));
    states.push_back(std::make_unique<SplitWaitState>(self));
    states.push_back(std::make_unique<SplitState>(self));
    states.push_back(std::make_unique<DealerCardOpenState>(self));
    states.push_back(std::make_unique<DealerAddCardState>(self));
    states.push_back(std::make_unique<DealerAddCardSoundState>(self));
    states.push_back(std::make_unique<CalculateState>(self));
    states.push_back(std::make_unique<Calculate_ChipState>(self));
    states.push_back(std::make_unique<Calculate_CardState>(self));
    states.push_back(std::make_unique<DealerCardPickState>(self));
    states.push_back(std::make_unique<LevelUpState>(self));
    states.push_back(std::make_unique<LastCardState>(self));
    states.push_back(std::make_unique<ShuffleState>(self));
    states.push_back(std::make_unique<ClearState>(self));
    states.push_back(std::make_unique<BlackJackReadyState>(self));
    states.push_back(std::make_unique<SurrenderState>(self));
}

// The state stands still until the scene reports `isKnockedDown` and while a room reply is
// pending. The check for empty `states` covers frames before Init, when `at` would throw.
void BlackJackGameController::OnFrame() {
    if (!scene || !scene->isKnockedDown || scene->isRoomReplyPending() || states.empty()) return;
    states.at(currGameState)->Update();
}

void BlackJackGameController::OnTeardown() {
    CloseLeaveQuestion();
}

// The old state's End learns where the table is going, then the new state's Start runs, and only
// then does `currGameState` change. Inside both calls gameState() still gives the old state. Start
// must not call ChangedState itself: on return the outer call would write its own state over the
// inner one.
void BlackJackGameController::ChangedState(eBlackJackState newState, float seconds) {
    states.at(currGameState)->End(newState);
    states.at(static_cast<size_t>(newState))->Start(seconds);
    currGameState = static_cast<uint8_t>(newState);
}

// A snapshot that gives a reason in Invalid() is logged and dropped whole, before a handler could
// apply part of it. Packets that are not snapshots go straight to the switch.
void BlackJackGameController::Dispatch(Ref<TempPacket> packet) {
    if (const auto snapshot = packet.As<BlackJackSnapshot>()) {
        if (const std::string reason = snapshot->Invalid(); !reason.empty()) {
            Debug::LogError(
                Format("Blackjack: a message of type {0} is dropped: {1}", packet->GetPacketType(), reason));
            return;
        }
    }
    // The cast is chosen by the packet's type number and its result is dereferenced unchecked, so
    // each case must name the class that really carries that number. The `type_identity` argument
    // lets the call deduce the class.
    const auto as = [&packet]<class T>(std::type_identity<T>) -> const T& { return *packet.As<T>(); };
    switch (packet->GetPacketType()) {
        // The leading `::` is needed where a handler has the message's own name: inside the class
        // that name means the method.
        case ::EnterBJRoomBr::kPacketType: return EnterBJRoomBr(as(std::type_identity<TempEnterBJRoomBr>()));
        case ::TurnInfoBJRoomBr::kPacketType:
            return TurnInfoBJRoomBr(as(std::type_identity<TempTurnInfoBJRoomBr>()));
        // The start cards and the added card are passed on as a `Ref`, so their handlers can hold
        // on to the packet after this call returns.
        case ::StartCardBJRoomBr::kPacketType: return StartCardBJRoomBr(packet.As<TempStartCardBJRoomBr>());
        case ::AddCardBJRoomBr::kPacketType: return AddCardBJRoomBr(packet.As<TempAddCardBJRoomBr>());
        case ::ResultBJBr::kPacketType: return ResultBJBr(as(std::type_identity<TempResultBJBr>()));
        case ::BettingBJRoomAck::kPacketType:
            return BettingBJRoomAck(as(std::type_identity<TempBettingBJRoomAck>()));
        case ::BettingBJRoomBr::kPacketType:
            return BettingBJRoomBr(as(std::type_identity<TempBettingBJRoomBr>()));
        case ::SelectInsuranceBJRoomAck::kPacketType:
            return SelectInsuranceBJRoomAck(as(std::type_identity<TempSelectInsuranceBJRoomAck>()));
        case ::SelectInsuranceBJRoomBr::kPacketType:
            return SelectInsuranceBJRoomBr(as(std::type_identity<TempSelectInsuranceBJRoomBr>()));
        case ::ResultInsuranceBJBr::kPacketType:
            return ResultInsuranceBJBr(as(std::type_identity<TempResultInsuranceBJBr>()));
        case ::SelectSurrenderBJRoomBr::kPacketType:
            return SelectSurrenderBJRoomBr(as(std::type_identity<TempSelectSurrenderBJRoomBr>()));
        case ::PlaySelectBJRoomAck::kPacketType:
            return PlaySelectBJRoomAck(as(std::type_identity<TempPlaySelectBJRoomAck>()));
        case ::PlaySelectBJRoomBr::kPacketType:
            return PlaySelectBJRoomBr(as(std::type_identity<TempPlaySelectBJRoomBr>()));
        case ::SelectSplitBJRoomBr::kPacketType:
            return SelectSplitBJRoomBr(as(std::type_identity<TempSelectSplitBJRoomBr>()));
        case ::SelectDoubleDownBJRoomBr::kPacketType:
            return SelectDoubleDownBJRoomBr(as(std::type_identity<TempSelectDoubleDownBJRoomBr>()));
        case ::ChangeHoleCommanderBJRoomBr::kPacketType:
            return ChangeHoleCommanderBJRoomBr(as(std::type_identity<TempChangeHoleCommanderBJRoomBr>()));
        case CLGSUserLevelUpNt::kPacketType: return UserLevelUp(as(std::type_identity<TempUserLevelUp>()));
        case CLGSResetCardDeckBr::kPacketType:
            return ResetCardDeckBr(as(std::type_identity<TempResetCardDeckBr>()));
        // The seat acknowledgements have empty handlers; their cases keep them from being logged
        // as unknown below. The seats themselves are handled by the matching `Br` messages.
        case ::CLGSSeatInBJRoomAck::kPacketType:
            return CLGSSeatInBJRoomAck(as(std::type_identity<TempSeatInBJRoomAck>()));
        case ::CLGSSeatInBJRoomBr::kPacketType:
            return CLGSSeatInBJRoomBr(as(std::type_identity<TempSeatInBJRoomBr>()));
        case ::CLGSSeatOutBJRoomAck::kPacketType:
            return CLGSSeatOutBJRoomAck(as(std::type_identity<TempSeatOutBJRoomAck>()));
        case ::CLGSSeatOutBJRoomBr::kPacketType:
            return CLGSSeatOutBJRoomBr(as(std::type_identity<TempSeatOutBJRoomBr>()));
        case LeaveGameRoomBr::kPacketType: return LeaveBJRoomBr(as(std::type_identity<TempLeaveBJRoomBr>()));
        case CLGSBJEvenMoneyBr::kPacketType:
            return EvenMoneyBJRoomBr(as(std::type_identity<TempEvenMoneyBJBr>()));
        // An unknown type is logged and otherwise ignored, and the table's state stays as it was.
        default:
            Debug::LogError(Format("____ !!!! Err Wrong QZMMPacketType = {0}",
                                   EnumName(static_cast<QZMMPacketType>(packet->GetPacketType()))));
    }
}
