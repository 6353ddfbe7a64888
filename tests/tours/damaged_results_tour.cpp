#include <functional>

#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

using Damage = std::function<void(std::vector<uint8_t>&)>;

// Too few keys, too many, none, and keys that the machine does not have.
const Damage kDamages[] = {
    [](auto& keys) { keys.resize(4); },
    [](auto& keys) { keys.resize(40, 1); },
    [](auto& keys) { keys.clear(); },
    [](auto& keys) { std::ranges::fill(keys, 200); },
};

// Machines whose free spins read the keys with code of their own, before or after the reels stop.
class DamagedFreeSpinTour : public MachineTour, public testing::WithParamInterface<SLOT_GAME_ID> {};

TEST_P(DamagedFreeSpinTour, ArePaidAllTheSameAndTheRoomCanBeLeft) {
    Enter(GetParam());
    servers.NextSpin(FreeSpins());
    QueueSpins(Rules(GetParam()).freeSpinCount, WinOf(1));
    Spin();
    WaitForSpins(1);
    for (const Damage& damage : kDamages)
        servers.Edit<SpinReelAck>(
            [damage](SpinReelAck& reply) { damage(reply.m_ResultSlotReel.m_SymbolList); });
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownBalance(), servers.Balance());
    Play(WinOf(1));
    ExpectSettled();
    LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

std::string DamagedResultName(const testing::TestParamInfo<SLOT_GAME_ID>& info) {
    return std::string(EnumName(info.param));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFreeSpinTour,
                         testing::Values(KILLER_WHALE, EGYPTIAN_BEAUTY, TREASURE_OF_ZEUS, WILD_NALIA,
                                         DRAGON_QUEEN, CHILD_OF_HAPPINESS, CHRISTMAS_GIFTS, LIFE_OF_AFRICA1,
                                         GOD_OF_THUNDER),
                         DamagedResultName);

// Keys of Diamond Spin: 3 a bar, 6 the diamond, 8 the blank. A diamond in the middle of the second reel wins
// the respin, whose keys are damaged here.
TEST_F(MachineTour, ADamagedRespinOfDiamondSpinIsPaidAllTheSame) {
    Enter(DIMOND_SPIN);
    for (const Damage& damage : kDamages) {
        servers.NextSpin(GivenKeys({8, 3, 8, 8, 6, 8, 8, 3, 8}));
        servers.Edit<CLGSRespinStartAck>(
            [damage](CLGSRespinStartAck& reply) { damage(reply.m_ResultRespin.m_SymbolList); });
        Spin();
        WaitUntilIdle();
        EXPECT_FALSE(Machine()->isRespin);
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
    EXPECT_EQ(servers.Count<CLGSRespinEndReq>(), std::ssize(kDamages));
    Play(WinOf(1));
    ExpectSettled();
    LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

}  // namespace
