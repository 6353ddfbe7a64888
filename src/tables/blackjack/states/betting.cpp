/*
 * Runs the betting phase at the table, from the clearing of the last round to the close of bets.
 * The first Start of a phase goes through OpenPhase, which resets the table, starts the camera's
 * move and lays the kept bets again through Rebet; a later Start in the same phase refreshes the
 * display. Update moves the camera, then turns a drag or a tap into a bet through BettingReq,
 * which applies the limit. The bets live in the controller, while flags here such as isInitBetting
 * and isBetting steer the next call; End arms isInitBetting again.
 */
#include <cmath>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/input.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/special_offer.h"
#include "ui/gui_controller.h"

namespace BlackJackStates {

namespace {

// The arrow's length at a z scale of 1; Update divides by it to stretch the arrow to the target.
constexpr float kArrowLength = 2.487289f;
// The full length of the seats' countdowns when betting is opened again within the phase.
constexpr float kRestartedCountdown = 20;
constexpr int kAnHour = 3600;
constexpr std::string_view kBeverageKey = "BEVERAGE_TIME";

int SpotNamed(std::string_view name) {
    if (name == "bet_frame01") return 0;
    if (name == "bet_frame02") return 1;
    if (name == "bet_frame03") return 2;
    return -1;
}

// Offers a round of free drinks to a player dealt a blackjack at a shared table, at most once an hour.
Routine CheckBeverageRecommendTime() {
    const GAME_LEAVE_TYPE leave = DB::Game().gameLeaveType.value();
    if (DB::Game().isTutorialEnter.value() || leave == GAME_LEAVE_TYPE::RESERVE_TO_LOBBY ||
        leave == GAME_LEAVE_TYPE::RESERVE_BY_INVITE || leave == GAME_LEAVE_TYPE::RESERVE_BY_FOLLOWING)
        co_return;
    const int now = UTCTimer::instance().serverTime();
    const std::string me = ToText(DB::Account().usn.value());
    // The record is the player's usn and the time of the last offer, joined by a comma. With none
    // stored, the time is set an hour back so that the first offer is due at once.
    const std::string stored = StoredSettings::HasKey(kBeverageKey) ? StoredSettings::GetString(kBeverageKey)
                                                                    : Format("{0},{1}", me, now - kAnHour);
    std::vector<std::string> fields = Split(stored, ',');
    fields.resize(2);
    // Stays an hour back when the record is another player's or unreadable, so both count as due.
    int64_t last = now - kAnHour;
    if (fields[0] != me) {
        Debug::Log("recentBeverageRecommendTime : another player's, forgotten");
        StoredSettings::DeleteKey(kBeverageKey);
    } else if (const std::optional<int64_t> tick = TryParseInt64(fields[1])) {
        last = *tick;
        Debug::Log(Format("Good ] recentBeverageRecommendTime_tick : {0}", last));
    } else {
        Debug::Log("recentBeverageRecommendTime : unreadable");
    }
    Debug::Log(Format("recentBeverageRecommendTime_str : {0}", stored));
    // With now at 10000, a last offer at 7000 stops here, since 7000 + 3600 = 10600; one at 6400
    // comes to exactly 10000 and goes on.
    if (now < last + kAnHour) co_return;
    Debug::Log("there is a gap more than 1 hour.");
    // Stored before the window opens, so the hour runs from the offer whether or not the player
    // takes it up.
    StoredSettings::SetString(kBeverageKey, Format("{0},{1}", me, now));
    GUIController::instance()->CloseWindowAll();
    MainScene::instance()->HideMessageBox();
    GUIController::instance()->OpenWindow(WINDOW_KEY::freedrinksend);
}

}  // namespace

// The drag callbacks hold this object by a bare pointer, so it has to outlive any drag that
// bet4Chips can still report.
BettingWaitState::BettingWaitState(Handle<BlackJackGameController> bc) : PacketProcess(bc) {
    isInitBetting = true;
    betIndex = -1;
    if (bc->bet4Chips) {
        bc->bet4Chips->onStartDrag = {bc.get(), [this](Handle<Node> chip) { OnStartDrag(chip, 0); }};
        bc->bet4Chips->onEndDrag = {bc.get(), [this] { OnEndDrag(); }};
    }
    arrow = bc->node()->Find("ArrowF");
}

void BettingWaitState::Start(float playTime) {
    // Read before the base class starts the state, so that OpenPhase can tell an entry from
    // another state from a restart of this one.
    const eBlackJackState before = bc->gameState();
    StateBase::Start(playTime);
    bc->isDealAwaited = false;
    const Handle<WINDOW_TopBar> bar = bc->topBar;
    // A waiting special bonus cancels a reserved exit and keeps the player at the table. Without
    // one, a reserved leave is carried out here, before chips are laid for a round the player will
    // not play.
    if (DB::Packet().clgSSpecialBonusNt.value()) {
        if (bar) bar->OnCancleExit();
    } else if (bar && bar->IsLeaveRoomReserve()) {
        bc->CloseLeaveQuestion();
        return GameAccessControl::instance()->GoToLobby();
    }
    progress = 0;
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (ui) {
        ui->MsgPlayingActive(false);
        ui->BetLimitBoardActive(true);
        if (ui->totalObj) ui->totalObj->SetActive(true);
    }
    const bool isShared = bc->GetPlayerCount() > 1;
    // Both are needed: a Start that repeats within the phase finds isInitBetting false, and
    // clearing the table then would take away bets already laid.
    if (isInitBetting && bc->isBetAck) {
        OpenPhase(playTime, before);
    } else if (ui) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            if (isShared) {
                ui->SetTimer(hole, bc->myPlayerIndex, playTime, kRestartedCountdown);
            } else {
                ui->CloseTimer(hole, bc->myPlayerIndex);
            }
            if (bc->betMoneys.at(hole) == bc->GetMaxBetting()) ui->BetMaxActive(hole, true);
        }
    }
    if (!DB::Blackjack().quickEnterSingleRoom.value() && ui) ui->AnotherActive(true);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        if (ui) ui->PlayerInfoActive(hole, true);
    }
    if (ui) ui->BettingChipsActive(bc->myPlayerIndex, true);
    // While the camera is still moving the buttons wait; Update shows them when it arrives.
    if (bc->IsBetReserve() && bc->isBetAck) {
        if (!isCameraMove) ShowBetButtons();
        if (ui) ui->OpenEmoticonBJ(false);
    } else if (isShared && ui) {
        ui->OpenEmoticonBJ(true);
    }
    if (bc->bet4Chips && bc->totalMoney < bc->bet4Chips->MinBetMoney())
        bc->tableMgr->BettingCancle(bc->myPlayerIndex, bc->myPlayerIndex);
    isInitBetting = false;
}

void BettingWaitState::OpenPhase(float playTime, eBlackJackState before) {
    if (bc->isMyBlackJack && bc->GetPlayerCount() > 1) Job::Make(CheckBeverageRecommendTime());
    bc->isBetSuccess = false;
    bc->ClearAll();
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (ui) {
        ui->CardCountActive(false);
        ui->TitleTotalbetActive(true);
        ui->TitleWinMoneyActive(false);
    }
    if (bc->betArea) bc->betArea->SetActiveArea(true);
    bc->currTurnIndex = -1;
    bc->currCardSetIndex = -1;
    // The account's balance is the starting point again and the bet total drops to 0, so Rebet
    // below adds up from nothing.
    bc->totalMoney = DB::Account().balance.value();
    bc->totalBetMoney = 0;
    if (ui) ui->TotalBetorWinMoney(0);
    if (bc->topBar) bc->topBar->UpdateChip(DB::Account().balance.value());
    if (DB::Account().DailyMaxMoney.value() < DB::Account().balance.value())
        DB::Account().DailyMaxMoney.set_value(DB::Account().balance.value());
    // One of these at most opens: the bonus goes first, and a player short of the minimum gets the
    // special offer if the login flag is set, or else the all-in reward is requested and its
    // answer goes to OnAllInReward.
    if (DB::Packet().clgSSpecialBonusNt.value()) {
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SPECIALUSER_MONEY);
    } else if (TableSpecialOffer::IsShortOfTheMinimum()) {
        const auto login = DB::Packet().cllsLoginAck.value();
        if (login && (login->m_wGameFlag & Common::GF_ALL_IN_REWARD)) {
            bc->ShowSpecialOffer(nullptr);
        } else {
            GameAccessControl::instance()->AllInReward(
                {bc.get(), [this](uint8_t result) { OnAllInReward(result); }});
        }
    }
    if (bc->GetPlayerCount() > 1 && ui) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole)
            ui->SetTimer(hole, bc->myPlayerIndex, playTime, bc->waitTime);
    }
    // The pose the camera has now is saved as the start of the move; Update blends from it to the
    // out position. A restart from betting itself has nothing to move.
    if (before != eBlackJackState::BettingWait && bc->mainCamera) {
        isCameraMove = true;
        startCameraPosition = bc->mainCamera->node()->position();
        startCameraRotation = bc->mainCamera->node()->rotation();
        if (ui) ui->HistoryActive(true);
        if (ui) ui->BettingChipsActive(bc->myPlayerIndex, true);
    }
    bc->currGameState = static_cast<uint8_t>(eBlackJackState::BettingWait);
    Rebet();
}

void BettingWaitState::Rebet() {
    if (!bc->IsBetReserve()) return;
    // The three bets stand or fall together: 100, 200 and 0 against a balance of 250 make 300, so
    // all are set to 0 and no chip is laid.
    const BigInteger sum = bc->betMoneys[0] + bc->betMoneys[1] + bc->betMoneys[2];
    if (sum > DB::Account().balance.value()) {
        for (BigInteger& bet : bc->betMoneys) bet = 0;
        return;
    }
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        const BigInteger bet = bc->betMoneys[hole];
        if (bet.isZero()) continue;
        // Only the hole's first chip is heard.
        Ref<AudioClip> sound = bc->ChipSound(bet);
        for (int i = BlackJackGameController::kChipKinds - 1; i >= 0; --i) {
            for (int n = 0; n < bc->betChipCount.at(hole).at(i); ++n) {
                bc->tableMgr->AddChip(hole, bc->chipMoneys.at(i), bc->myPlayerIndex, bc->myPlayerIndex, 0,
                                      false, false, false, false, 0.2f, sound);
                sound = nullptr;
            }
        }
        if (bet == bc->GetMaxBetting() && bc->gameUI) bc->gameUI->BetMaxActive(hole, true);
        // A new total is passed, not the hole's bet: a bet of 50 on top of a total of 100 passes
        // 150.
        bc->BettingMoney(bet + bc->totalBetMoney, true);
    }
}

void BettingWaitState::OnAllInReward(uint8_t result) {
    if (result != 0) {
        if (TableSpecialOffer::IsShortOfTheMinimum()) bc->ShowSpecialOffer(nullptr);
        return;
    }
    // The popup's callback may run after this state is gone, so it holds a handle to the
    // controller and tests it, rather than using this.
    const Handle<BlackJackGameController> table = bc;
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALL_IN_POPUP1,
                                                {table.get(), [table](bool) {
                                                     if (table && table->bet4Chips)
                                                         table->bet4Chips->ApplyBtns();
                                                 }});
}

void BettingWaitState::ShowBetButtons() {
    bc->RefreshBetButtons();
    if (!bc->gameUI) return;
    bc->gameUI->DealActive(true);
    bc->gameUI->ClearBetActive(true);
    const Handle<UxTweenAlpha> glow = bc->gameUI->warningGlow;
    if (glow && glow->node()->activeSelf()) bc->gameUI->WarningButGlowActive(true);
}

void BettingWaitState::Update() {
    PacketProcess::Update();
    if (bc->gameState() != eBlackJackState::BettingWait || !bc->mainCamera) return;
    if (isCameraMove) {
        // Progress grows by 2 a second, so the move takes half a second: a frame of 0.1 s adds
        // 0.2.
        progress += 2 * Clock::deltaTime();
        if (progress >= 1) {
            progress = 1;
            isCameraMove = false;
            if (bc->IsBetReserve() && bc->isBetAck) {
                ShowBetButtons();
                if (bc->gameUI) bc->gameUI->OpenEmoticonBJ(false);
            }
        }
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const Handle<Node> camera = bc->mainCamera->node();
        camera->set_position(startCameraPosition + (bc->outCameraPosition - startCameraPosition) * t);
        camera->set_rotation(Quaternion::Slerp(startCameraRotation, bc->outCameraRotation, t));
        if (bc->gameUI) {
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole)
                bc->gameUI->Update3DUI(hole, bc->tableMgr->GetChipPath(hole)->position());
        }
    }
    if (isDrag) {
        // A miss leaves the chip, the arrow and betIndex as the last hit set them.
        if (!Picking(false)) return;
        const int spot = SpotNamed(hit->node->name);
        const Vector3 target = spot >= 0 ? bc->tableMgr->GetChipPoint(spot, bc->myPlayerIndex) : hit->point;
        betIndex = spot;
        if (arrow) {
            const Vector3 from = arrow->position();
            const float d = (target - from).length();
            // At twice kArrowLength the scale is 2 - 0.05 = 1.95, which keeps the tip a little
            // short of the target.
            arrow->set_localScale({1, 1, d / kArrowLength - 0.05f});
            // A target straight along +z gives -90 + 90 = 0 degrees, and one along +x gives 0 + 90
            // = 90.
            const float yaw = std::atan2(from.z - target.z, target.x - from.x) * 180 / 3.141592f + 90;
            arrow->set_localRotation(Quaternion::Euler({0, yaw, 0}));
        }
        if (dragChip) dragChip->set_position(target);
        return;
    }
    // After a bet one pass is spent clearing isBetting, so the press or release that made the bet
    // is not read again as a tap.
    if (isBetting || !Picking(true)) {
        isBetting = false;
        return;
    }
    const int spot = SpotNamed(hit->node->name);
    if (spot >= 0) Betting(spot);
}

// Callers make sure of mainCamera first, because the ray is built from it untested. The old hit is
// dropped at the start, so a false return leaves none behind; isTouch also demands a fresh press
// and no window under the pointer.
bool BettingWaitState::Picking(bool isTouch) {
    hit.reset();
    if (DB::Game().isTutorialEnter.value()) return false;
    // The loading screen covers the table while the room is being left: a touch on it is not for the table,
    // and a chip laid then would leave with the room unsent and never be given back.
    if (const auto main = MainScene::instance(); main && main->IsLoading()) return false;
    // Nor is one made once the player has asked to leave: the betting that opens lets the leave go ahead in
    // the same frame, before the loading screen is up.
    if (bc->topBar && bc->topBar->IsLeaveRoomReserve()) return false;
    // The mouse stands for the first finger.
    if (isTouch && !Input::GetMouseButtonDown(MouseButton::Left)) return false;
    // A tap on a window over the table, such as a seated player's pop-up, is the window's, not a spot's.
    if (isTouch && GUIController::instance()->IsOverWindow(Input::mousePosition())) return false;
    hit = Physics::Raycast(bc->mainCamera->ScreenPointToRay(Input::mousePosition()));
    return hit.has_value();
}

void BettingWaitState::OnStartDrag(Handle<Node> chip, int /*index*/) {
    if (dragChip) dragChip->SetActive(false);
    dragChip = chip;
    isDrag = true;
    if (!bc->mainCamera || !Picking(false)) return;
    if (dragChip) {
        dragChip->SetActive(true);
        dragChip->set_position(hit->point);
    }
    if (arrow) {
        arrow->SetActive(true);
        arrow->set_position(hit->point);
        arrow->set_localScale({1, 1, 0});
    }
}

void BettingWaitState::OnEndDrag() {
    if (isDrag && betIndex >= 0 && bc->bet4Chips) {
        // Has to come before the reset below, since BettingReq takes the chip's place and turn
        // from dragChip. A betIndex of -1, off the spots, lays no bet.
        BettingReq(betIndex, false, bc->bet4Chips->SelectedMoney);
        isBetting = true;
    }
    isDrag = false;
    betIndex = -1;
    if (dragChip) dragChip->SetActive(false);
    dragChip = nullptr;
    if (arrow) arrow->SetActive(false);
}

void BettingWaitState::Betting(int index) {
    if (index == 1 && MainScene::instance()->isMsgBoxShown()) return;
    const BigInteger selected = bc->bet4Chips ? bc->bet4Chips->SelectedMoney : BigInteger();
    if (DB::Account().balance.value() < selected) return Debug::LogError("_____ !!!!! 내 돈 부족");
    BettingReq(index, true, selected);
    isBetting = true;
}

void BettingWaitState::BettingReq(int index, bool isThrow, BigInteger money) {
    if (money.isZero()) return;
    const BigInteger max = bc->GetMaxBetting();
    // A reference into the controller's betMoneys, so the += below changes the bet the table
    // keeps.
    BigInteger& bet = bc->betMoneys.at(index);
    if (bet == max) {
        if (bc->gameUI) bc->gameUI->BetLimitActive(index, true);
        return;
    }
    bool isCut = false;
    // With a limit of 1000 and 900 laid, a chip of 300 is cut to 100 and the bet ends at 1000.
    if (bet + money > max) {
        money = max - bet;
        isCut = true;
    }
    bet += money;
    if (bet == max && bc->gameUI) bc->gameUI->BetMaxActive(index, true);
    // A cut amount may match no chip, so the hole's whole bet is passed to Betting instead of one
    // more chip being added.
    if (isCut) {
        bc->Betting(index, 0, bc->myPlayerIndex, bet, false, false, false, 0, false, false);
    } else if (isThrow) {
        bc->tableMgr->AddChip(index, money, bc->myPlayerIndex, bc->myPlayerIndex, 0, false, false, false,
                              false, 0, bc->ChipSound(money));
    } else if (dragChip) {
        bc->tableMgr->DragAddChip(index, money, bc->myPlayerIndex, dragChip->position(), dragChip->rotation(),
                                  bc->ChipSound(money));
    }
    bc->BettingMoney(money + bc->totalBetMoney, true);
    ShowBetButtons();
    if (bc->gameUI) bc->gameUI->OpenEmoticonBJ(false);
}

void BettingWaitState::End(eBlackJackState newState) {
    StateBase::End(newState);
    // A different next state means the phase is over: the chip controls go away and isInitBetting
    // is armed for the next OpenPhase. Ending into the same state skips this, so the restart keeps
    // the bets.
    if (newState != bc->gameState()) {
        if (bc->gameUI) bc->gameUI->HistoryActive(false);
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->SFXNotice();
        if (bc->gameUI) bc->gameUI->BettingChipsActive(bc->myPlayerIndex, false);
        isInitBetting = true;
        if (bc->bet4Chips) bc->bet4Chips->SetActive(false);
        if (isDrag) OnEndDrag();
    }
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (!ui) return;
    // One player can hold several holes, so the countdowns are closed by owner, not just at the
    // player's own seat.
    const int64_t mine = ui->playerInfos.at(bc->myPlayerIndex).USN;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        ui->PlayerInfoActive(hole, false);
        if (ui->playerInfos[hole].USN == mine) ui->CloseTimer(hole, bc->myPlayerIndex);
    }
    ui->BetLimitBoardActive(false);
}

}  // namespace BlackJackStates
