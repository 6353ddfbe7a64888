#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/io/stored_settings.h"
#include "slot/engine/slot_base.h"
#include "slot/room/machine_registry.h"
#include "standin/account/bots.h"
#include "standin/slot/shared_free_spins.h"
#include "support/slot_tour.h"

namespace {

using enum SLOT_GAME_ID;

class MachineTour : public SlotTour {
protected:
    void Enter(SLOT_GAME_ID game) {
        LoginAs(Veteran());
        EnterMachine(game);
    }

    static Handle<SlotBase> Machine() { return Room()->_slot; }
    const standin::Machine& Rules(SLOT_GAME_ID game) {
        return standin::Machine::Of(servers.casino(), int(game));
    }
    void ShotOf(std::string_view scene) { Shot(Format("slot_{0:00}_{1}", int(Room()->slotGameId()), scene)); }

    // The cells that the machine points at earn, by the servers' reckoning, all that the screen does.
    void ExpectMatchesArePaid() {
        const standin::Machine& rules = Rules(Room()->slotGameId());
        const standin::Keys keys = Room()->_resultSlotReel->m_SymbolList;
        const int64_t pay = rules.Judge(keys).runPay;
        ASSERT_EQ(Machine()->hasAnyMatch(), pay > 0) << testing::PrintToString(keys);
        if (pay == 0) return;
        standin::Keys matched(keys.size());
        for (const auto [reel, row] : Machine()->matchedSymbolPositions) {
            const int cell = reel * Machine()->PaylineSymbolCount + row - 1;
            matched.at(cell) = keys.at(cell);
        }
        EXPECT_EQ(rules.Judge(matched).runPay, pay) << testing::PrintToString(keys);
    }

    // For the reels to have stopped on the reply to that spin, and its win to be on show.
    void WaitForWinOfSpin(int count) {
        WaitForSpins(count);
        WaitFor(
            "the reels to stop",
            [] { return Machine()->isReadyForSpin() && Machine()->reelStopInfos.empty(); }, 30);
        Wait(0.3);
    }
};

class EveryMachineTour : public MachineTour, public testing::WithParamInterface<SLOT_GAME_ID> {};
class FreeSpinsTour : public EveryMachineTour {};

TEST_P(EveryMachineTour, ShowsAndPaysWhatTheServersDrew) {
    Enter(GetParam());
    ShotOf("entered");
    const int lines = Machine()->payLineInfosCount();
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/PayTable/Label"),
              lines == 0 ? "243 WAYS" : Format("{0} LINES", lines));
    for (const standin::SpinWish& wish :
         {Loss(), WinOf(0.5), WinOf(3), NoFeature(), NoFeature(), WinOf(6), Loss()}) {
        const int spin = SpinCount() + 1;
        servers.NextSpin(wish);
        Spin();
        if (wish.times == 3) {
            WaitForWinOfSpin(spin);
            ShotOf("win");
        }
        WaitUntilIdle();
        ExpectSettled();
        ExpectMatchesArePaid();
    }
    LeaveMachine();
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

TEST_P(FreeSpinsTour, AreLeftInTheMiddleAndPlayedOutOnReturn) {
    const int count = Rules(GetParam()).freeSpinCount;
    EarlierRun([&] {
        Enter(GetParam());
        servers.NextSpin(FreeSpins());
        QueueSpins(3, WinOf(1));
        Spin();
        for (const int spin : {2, 3}) {
            WaitForWinOfSpin(spin);
            EXPECT_TRUE(Machine()->isFreeSpin());
            ExpectMatchesArePaid();
        }
        WaitForSpins(4);
    });

    servers.NextSpin(WinOf(1));
    QueueSpins(count - 4, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitForWinOfSpin(1);
    ShotOf("free_spin");
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), count - 3);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();

    Play(WinOf(1));
    ShotOf("after_free_spins");
    ExpectSettled();
    ExpectMatchesArePaid();
}

std::string NameOf(const testing::TestParamInfo<SLOT_GAME_ID>& info) {
    return std::string(EnumName(info.param));
}

constexpr SLOT_GAME_ID kWithFreeSpins[] = {TROJAN_WAR, KITTY_IN_THE_BASKET, DANCING_LADYBUG, TREASURE_OF_ZEUS,
                                           WILD_NALIA, GOLDEN_SECRET,       LIFE_OF_AFRICA1};

INSTANTIATE_TEST_SUITE_P(, EveryMachineTour, testing::ValuesIn(MachineRegistry::Games()), NameOf);
INSTANTIATE_TEST_SUITE_P(, FreeSpinsTour, testing::ValuesIn(kWithFreeSpins), NameOf);

TEST_F(MachineTour, TheLuckySymbolIsAnnouncedAndOthersTurnIntoIt) {
    Enter(KITTY_IN_THE_BASKET);
    servers.NextSpin(GivenKeys({1, 2, 12, 3, 12, 6, 12, 7, 8, 4, 5, 9, 10, 1, 2}));
    Spin();
    WaitUntilShown("freespin_symbol_change", 30);
    Wait(1);
    ShotOf("lucky_symbol");
    EXPECT_FALSE(CanTap(kSpinButton));

    const uint8_t lucky = Room()->_resultSlotReel->m_byFreeSpinIndex;
    WaitFor("the last change", [&] { return ShownKeys().back() == lucky && ShownKeys().at(13) == lucky; });
    ShotOf("symbols_changed");
    EXPECT_EQ(ShownKeys(),
              (SymbolKeys{lucky, lucky, 12, lucky, 12, 6, 12, 7, 8, lucky, lucky, 9, 10, lucky, lucky}));
}

TEST_F(MachineTour, LightningStrikesBeforeZeusPaysAHundredBets) {
    Enter(TREASURE_OF_ZEUS);
    servers.NextSpin(GivenKeys(standin::Keys(15, 10)));
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        EXPECT_GE(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney), Bet() * 100);
    });
    Spin();
    WaitUntilShown("fx_freespin_zeus");
    Wait(0.6);
    ShotOf("lightning");
    EXPECT_TRUE(Machine()->reelStopInfos.empty());
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_TRUE(CanTap(kSpinButton));
}

TEST_F(MachineTour, EachSpinOfAWheelMachineHasTheNextTune) {
    Enter(NALIAS_WHEEL);
    for (const int tune : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const std::string name = Format("B_Slot_Nalia_spinbgm{0}", tune);
        servers.NextSpin(Loss());
        Spin();
        Wait(0.5);
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying(name));
        WaitFor("the end of the spin", IsIdle);
        EXPECT_FALSE(SoundController::instance()->isSFXPlaying(name));
    }
}

class SocialRoomTour : public MachineTour {
protected:
    static constexpr int kGift = 2;

    void GiveFreeSpins() {
        standin::Room& room = *servers.casino().State<standin::Rooms>().RoomOf(servers.player());
        standin::ShareFreeSpins(room, *standin::Bots(servers.casino()).front(), kGift);
    }
};

TEST_F(SocialRoomTour, GiftsArePlayedInTurnEvenBeforeTheFirstSpin) {
    Enter(GOLDEN_SECRET);
    const BigInteger before = ShownBalance();
    // The orb on the second reel joins three aces; the one on the fifth is beyond them.
    servers.NextSpin(GivenKeys({6, 7, 8, 11, 13, 11, 6, 9, 10, 1, 2, 3, 11, 13, 11}));
    QueueSpins(2 * kGift - 1, WinOf(1));
    GiveFreeSpins();
    GiveFreeSpins();
    WaitUntilShown("WINDOW_SocialFree");
    Wait(1);
    ShotOf("gift");

    WaitForWinOfSpin(1);
    ShotOf("expanded");
    EXPECT_TRUE(IsShown("Expansion_1"));
    EXPECT_FALSE(IsShown("Expansion_4"));

    Room()->IsMegaSpin = true;
    WaitForSpins(2 * kGift);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 2 * kGift);
    EXPECT_FALSE(Room()->IsMegaSpin);
    EXPECT_GT(ShownBalance(), before);
    ExpectSettled();
}

TEST_F(SocialRoomTour, APressSpinsUntilTheNextAndAGiftWaitsForThePaidSpin) {
    Enter(GOLDEN_SECRET);
    QueueSpins(20, Loss());
    Tap(kSpinButton);
    WaitForSpins(2);
    GiveFreeSpins();
    WaitForSpins(2 + kGift + 1);
    Tap(kSpinButton);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 2 + kGift + 1);
    EXPECT_EQ(servers.Count<CLGSAutoSpinOffReq>(), 1);
    ExpectSettled();
}

TEST_F(SocialRoomTour, AnIdlePlayerLosesTheSeat) {
    Enter(GOLDEN_SECRET);
    EXPECT_EQ(StoredSettings::GetInt(SlotController::SLOT_SPEED_LEVEL, 0), 3) << "a shared room spins fast";
    Wait(25);
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(BoxText(), testing::HasSubstr("your seat has gone"));
    Tap(kBoxRight);
    WaitForLobby();
}

}  // namespace
