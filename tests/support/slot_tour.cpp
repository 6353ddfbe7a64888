#include "support/slot_tour.h"

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_ui.h"
#include "ui/top_bar_base.h"

namespace {

constexpr double kCountingSeconds = 1.5;

// Plays Zeus's window with the engine's own behaviour, for as long as that machine has no class.
class PlainZeus final : public SlotBase {
    void Init() override {
        InitInternal(SLOT_GAME_ID::TREASURE_OF_ZEUS, "PlainZeus");
        _slotBackgroundAssetName = "WINDOW_SlotZeus_Background";
        slotBgm = {._main = "B_Slot_Zeus_Main", ._freeSpin = "B_Slot_Zeus_Freespin", ._bonusGame = {}};
    }
};

}  // namespace

void SlotTour::EnterMachine(SLOT_GAME_ID game, int channel) {
    GameAccessControl::instance()->QuickEnter(GameAccessControl::kSlot, static_cast<int>(game), channel,
                                              SLOT_ENTER_TYPE::BANNER);
    WaitForMachine();
}

void SlotTour::WaitForMachine() {
    if (!MachineRegistry::HasMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS))
        RegisterMachine<PlainZeus>(SLOT_GAME_ID::TREASURE_OF_ZEUS, "WINDOW_SlotZeus");
    WaitFor("the machine", [] { return Room() && Room()->_slot && !MainScene::instance()->IsLoading(); }, kLoadingLimit);
    const EnterSlotRoomAck& entry = *DB::Packet().enterSlotRoomAck.value();
    if (entry.m_byState == 0 && entry.m_ResultSlotReel.m_sFreeSpinCount == 0) WaitFor("the room's first wait", IsIdle);
}

void SlotTour::AskToLeave() {
    Room()->OnClickLobby();
}

void SlotTour::LeaveMachine() {
    AskToLeave();
    WaitForLobby(kCycleLimit);
}

void SlotTour::Spin() {
    WaitFor("the room to wait for input", IsIdle);
    Tap(kSpinButton);
    WaitFor("the spin to start", [] { return !IsIdle(); });
}

void SlotTour::Play(standin::SpinWish wish) {
    servers.NextSpin(std::move(wish));
    Spin();
    WaitUntilIdle();
}

bool SlotTour::IsIdle() {
    return Room() && Room()->isWaitInput();
}

void SlotTour::WaitUntilIdle(double limit) {
    WaitFor("the room to wait for input", IsIdle, limit);
    Wait(kCountingSeconds);
}

BigInteger SlotTour::ShownBalance() {
    const BigInteger balance = DB::Account().balance.value();
    if (const Handle<TopBarBase> bar = TopBarBase::Find()) {
        EXPECT_EQ(bar->money->text(), Utils::GetMoneyStringWithColor(bar->money, balance, INCREASETYPE::CHIP_TOPBAR));
    }
    return balance;
}

std::vector<uint8_t> SlotTour::ShownKeys() {
    const Handle<SlotBase> machine = Room()->_slot;
    std::vector<uint8_t> keys;
    for (const Ref<ReelBase>& reel : machine->reels) {
        for (int row = 1; row <= machine->PaylineSymbolCount; ++row)
            keys.push_back(reel->GetSymbol(row)->keyOfCurrentView());
    }
    return keys;
}

void SlotTour::ExpectSettled() {
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(ShownKeys(), Room()->_resultSlotReel->m_SymbolList);
}
