#include <cmath>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "platform/scene/input.h"
#include "tables/baccarat/room_screen.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kMostOpenWindows = 9;
constexpr int kWarningSeconds = 10;
constexpr float kArrowWidth = 0.2333f;
constexpr float kArrowLength = 2.487289f;

std::optional<uint8_t> AreaNamed(std::string_view name) {
    if (name == "PlayerBet") return BaccaratGameController::Player;
    if (name == "BankerBet") return BaccaratGameController::Banker;
    if (name == "TieBet") return BaccaratGameController::Tie;
    if (name == "PlayerPairBet") return BaccaratGameController::PlayerPair;
    if (name == "BankerPairBet") return BaccaratGameController::BankerPair;
    return std::nullopt;
}

}  // namespace

void BettingState::Start(float playTime) {
    StateBase::Start(playTime);
    nextTime = UTCTimer::instance().serverTime() + static_cast<int>(playTime);
    isTimeSound = false;
    if (ct->isFocus) {
        RoomScreen::Hud("ChangeEmoticon");
        if (ct->betting5Chips) {
            ct->betting5Chips->node()->SetActive(true);
            ct->betting5Chips->ChagnedTotalMoney(DB::Account().balance.value(), false);
        }
        RoomScreen::Info("PlaceToBet");
        BindChipWindow();
        if (ct->isRebet && ct->GetRebetTotalMoney() > DB::Account().balance.value()) {
            ct->ClearRebetMoney();
        } else {
            RoomScreen::Hud("RebetActive");
        }
        RoomScreen::Info("BettingLimit");
    }
    RoomScreen::Hud("SetGameState");
    RoomScreen::Hud("SetGameTimer");
    ct->Sound("Placeyourbet");

    const auto& packets = DB::Packet();
    if (packets.clgSSpecialBonusNt.value() && packets.clgSSpecialBonusNtCheck.value()) {
        DB::Packet().clgSSpecialBonusNtCheck.set_value(false);
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SPECIALUSER_MONEY, nullptr);
    }
}

void BettingState::BindChipWindow() {
    if (!ct->betting5Chips) return;
    ct->betting5Chips->onStartDrag = {ct.get(),
                                      [this](Handle<Node> chip, int index) { OnStartDrag(chip, index); }};
    ct->betting5Chips->onEndDrag = {ct.get(), [this] { OnEndDrag(); }};
}

void BettingState::Update() {
    StateBase::Update();
    const Handle<MainScene> shell = MainScene::instance();
    if (!ct->isFocus || (shell && shell->msgBoxActive())) {
        isButtonDown = true;
        return;
    }
    const int open = GUIController::instance()->OpenWindowCount();
    if (open < kMostOpenWindows || isDrag) {
        if (isDrag && Picking(false)) {
            const std::optional<uint8_t> area = AreaNamed(hit->node->name);
            const Vector3 target = area ? ct->GetMyBetPoint(*area) : hit->point;
            betIndex = area ? *area : -1;
            if (dragChip) dragChip->set_position(target);
            if (const Handle<Node> arrow = ct->tableMgr->arrow) {
                const Vector3 from = arrow->position();
                const float distance = (target - from).length();
                arrow->set_localScale({kArrowWidth, kArrowWidth, distance / kArrowLength - 0.011665f});
                const float yaw = std::atan2(from.z - target.z, target.x - from.x) * 180 / 3.141592f + 90;
                arrow->set_localRotation(Quaternion::Euler({0, yaw, 0}));
            }
        } else if (isBetting) {
            isBetting = false;
        } else if (Picking(true)) {
            TapArea(hit->node->name, true);
        }
    }

    const int remaining = nextTime - UTCTimer::instance().serverTime();
    if (remaining >= 0 && remaining <= kWarningSeconds && !isTimeSound) {
        isTimeSound = true;
        ct->Sound("TimeWarning");
    }
    RoomScreen::Info("UpdateCountDown");
}

void BettingState::TapArea(std::string_view name, bool isThrow) {
    const BigInteger selected = ct->betting5Chips ? ct->betting5Chips->SelectedMoney : BigInteger();
    if (selected.isZero()) return;
    using C = BaccaratGameController;
    if (const std::optional<uint8_t> area = AreaNamed(name)) {
        const uint8_t other = *area == C::Player ? C::Banker : *area == C::Banker ? C::Player : *area;
        if (other != *area && !ct->GetBettingSum(other, 0).isZero()) return RoomScreen::Info("NoBetMsg");
        ct->MyBetting(*area, selected, isThrow);
    } else if (name == "nice nalia") {
        RoomScreen::Info("FlipNiceNaliaRule");
    }
}

Vector2 BettingState::PointerPosition() const {
    return Input::mousePosition();
}

bool BettingState::Picking(bool isTouch) {
    hit.reset();
    if (!ct->mainCamera || (UIPicking() && !isDrag)) return false;
    // The mouse, which also stands for the first finger.
    if (isTouch) {
        if (!Input::GetMouseButtonDown(MouseButton::Left)) {
            if (!Input::GetMouseButton(MouseButton::Left)) isButtonDown = false;
            return false;
        }
        if (isButtonDown) return false;
    }
    hit = Physics::Raycast(ct->mainCamera->ScreenPointToRay(PointerPosition()));
    return hit.has_value();
}

bool BettingState::UIPicking() const {
    const Handle<Camera> camera = GUIController::instance()->camera;
    if (!camera) return false;
    return !Physics::RaycastAll(camera->ScreenPointToRay(PointerPosition()),
                                ~Layers::MaskOf(Layers::kDefault))
                .empty();
}

void BettingState::OnStartDrag(Handle<Node> chip, int index) {
    if (dragChip) dragChip->SetActive(false);
    dragChip = chip;
    isDrag = true;
    ct->Sound(Format("TapChip{0}", index + 1));
    if (Picking(false)) {
        if (dragChip) {
            dragChip->SetActive(true);
            dragChip->set_position(hit->point);
        }
        if (const Handle<Node> arrow = ct->tableMgr->arrow) {
            arrow->SetActive(true);
            arrow->set_position(hit->point);
            arrow->set_localScale({kArrowWidth, kArrowWidth, 0});
        }
    }
}

void BettingState::OnEndDrag() {
    if (isDrag && betIndex >= 0) {
        constexpr std::array kNames{"PlayerBet", "BankerBet", "TieBet", "PlayerPairBet", "BankerPairBet"};
        TapArea(kNames.at(static_cast<size_t>(betIndex)), false);
        isBetting = true;
    }
    CancelDrag();
}

void BettingState::CancelDrag() {
    isDrag = false;
    betIndex = -1;
    if (dragChip) dragChip->SetActive(false);
    dragChip = nullptr;
    if (const Handle<Node> arrow = ct->tableMgr ? ct->tableMgr->arrow : nullptr) arrow->SetActive(false);
}

void BettingState::End() {
    if (!ct->isFocus) return;
    RoomScreen::Hud("ChangeEmoticon");
    if (ct->betting5Chips) ct->betting5Chips->node()->SetActive(false);
    RoomScreen::Info("PlaceToBet");
    CancelDrag();
    RoomScreen::Hud("ClearActive");
    RoomScreen::Info("CountDown");
    for (uint8_t area = 0; area < BaccaratGameController::kAreas; ++area) RoomScreen::Info("MaxMessage");
}

void BettingState::Focus(bool isFocus) {
    if (!isFocus) {
        if (ct->betting5Chips) ct->betting5Chips->node()->SetActive(false);
        RoomScreen::Info("PlaceToBet");
        CancelDrag();
        return;
    }
    RoomScreen::Info("totalMoney");
    if (ct->betting5Chips) ct->betting5Chips->ChagnedTotalMoney(DB::Account().balance.value(), false);
    BindChipWindow();
}
