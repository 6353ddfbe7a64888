#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/effects/window_div_adode_freespin.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/reel_div_adode.h"
#include "support/incidents.h"
#include "support/machine_tour.h"

namespace {

// Keys of Div Adode: 1 truck and 2 bus three cells tall, 3 limousine and 4 SUV two, 5 to 8 single, 9 the
// police car, a wild three cells tall, 10 the flag scatter.
constexpr uint8_t kTruck = 1;
constexpr uint8_t kBus = 2;
constexpr uint8_t kLimo = 3;
constexpr uint8_t kDivAdodeWild = 9;
constexpr std::string_view kSiren = "WINDOW_DivAdode_Freespin/Siren_box";
constexpr std::string_view kPayTableEx = "WINDOW_PayTable_ex";

class DivAdodeTour : public MachineTour {
protected:
    void Enter() { MachineTour::Enter(SLOT_GAME_ID::CAR_VROOM); }

    static ReelDivAdode& Reel(int reel) { return static_cast<ReelDivAdode&>(*Machine()->reels.at(reel)); }
    static Ref<SymbolBase> Cell(int reel, int row) { return Reel(reel).GetSymbol(row); }

    // From the top row down, the key of each cell and, for a vehicle, its part.
    static void ExpectParts(int reel, std::initializer_list<std::pair<uint8_t, int>> rows) {
        int row = 1;
        for (const auto [key, part] : rows) {
            EXPECT_EQ(Cell(reel, row)->keyOfCurrentView(), key) << "reel " << reel << " row " << row;
            if (Reel(reel).IsLongSymbol(key))
                EXPECT_EQ(Cell(reel, row)->expandingIndex, part) << "reel " << reel << " row " << row;
            ++row;
        }
    }

    static std::string WildBoxState(int reel) {
        for (int row = 0; row < Reel(reel).symbolCount(); ++row) {
            const Ref<SymbolBase> cell = Cell(reel, row);
            const Handle<SymbolView> view = cell->currentView();
            if (cell->keyOfCurrentView() != kDivAdodeWild || cell->expandingIndex != 0 || !view) continue;
            const Handle<Node> box = view->node()->FindDescendant("cv_wild_box");
            if (box && box->activeInHierarchy())
                return std::string(box->GetComponent<Animator>()->stateName());
        }
        return {};
    }

    // The light of a cell's current symbol, wherever its frames keep it.
    static bool IsLit(int reel, int row) {
        const Handle<SymbolView> view = Cell(reel, row)->currentView();
        const Handle<Node> light = view ? view->node()->FindDescendant("freelight") : nullptr;
        return light && light->activeSelf();
    }

    static bool AnyLit() {
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 1; row <= 3; ++row) {
                const Ref<SymbolBase> cell = Cell(reel, row);
                // A vehicle keeps its light on its lowest part.
                if (Reel(reel).IsLongSymbol(cell->keyOfCurrentView()) && cell->expandingIndex != 0) continue;
                if (IsLit(reel, row)) return true;
            }
        }
        return false;
    }

    static bool Plays(std::string_view sound) { return SoundController::instance()->isSFXPlaying(sound); }

    // Spins, and logs in again by Facebook as the spin's reply comes in `replyDelay` seconds.
    void LeaveByAFacebookLogin(double replyDelay) {
        standin::Account& facebook = servers.casino().accounts.FindOrCreate(
            {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
        Veteran().ApplyTo(facebook);
        servers.casino().accounts.Save();
        Enter();
        servers.Next<SpinReelReq>().Delay(replyDelay);
        Spin();
        Wait(1);
        ASSERT_FALSE(Machine()->isReadyForSpin());
        SignInWithFacebookFromTheSettings();
        Wait(25);
        EXPECT_EQ(ShownBalance(), facebook.Balance());
    }
};

TEST_F(DivAdodeTour, APoliceReelSlidesDownThreeRowsAndVehiclesStandWholeFromTheirLowestPart) {
    Enter();
    // The police reel, a limousine under a single, a whole truck and a bus whose top the edge cuts.
    servers.NextSpin(GivenKeys({5, 6, 7, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, 8, kLimo, kLimo, kTruck,
                                kTruck, kTruck, kBus, kBus, 6}));
    Spin();
    WaitFor("the police reel to land above the window", [] { return Reel(1).GetNudgeCount() == 3; }, 30);
    WaitFor("the reels to stop", [] { return Machine()->isReadyForSpin(); }, 10);
    for (int row = 1; row <= 3; ++row) {
        const uint8_t key = Cell(1, row)->keyOfCurrentView();
        EXPECT_TRUE(key >= 5 && key <= 8) << "fillers without vehicles, row " << row << ": " << int(key);
    }
    EXPECT_FALSE(IsShown(kSiren)) << "no siren outside free spins";

    // The box flashes from the first wrap of the slide, which takes a second and a quarter.
    WaitFor("the slide", [] { return WildBoxState(1) == "cv_wild_nudge_ani"; }, 2);
    const double slideAt = Clock::time();
    Shot("slot_29_police_slide");
    WaitFor("the column in place", [] { return WildBoxState(1) == "cv_wild_ani"; }, 3);
    const double inPlaceAt = Clock::time();
    EXPECT_LT(inPlaceAt - slideAt, 1.25);
    EXPECT_GT(inPlaceAt - slideAt, 0.9);
    WaitFor("the end of the slide", [] { return Reel(1).GetNudgeCount() == 0; }, 3);
    EXPECT_NEAR(Clock::time() - inPlaceAt, 1.75, 2 * Clock::kFrameSeconds);
    EXPECT_EQ(Reel(1).oldTopIndex(), -1);

    ExpectParts(1, {{kDivAdodeWild, 2}, {kDivAdodeWild, 1}, {kDivAdodeWild, 0}});
    ExpectParts(2, {{8, 0}, {kLimo, 1}, {kLimo, 0}});
    ExpectParts(3, {{kTruck, 2}, {kTruck, 1}, {kTruck, 0}});
    ExpectParts(4, {{kBus, 1}, {kBus, 0}, {6, 0}});
    Shot("slot_29_vehicles");
    WaitUntilIdle();
    ExpectReelsShowTheResult();
    ExpectSettled();
    ExpectMatchesArePaid();

    // Police cars on only some cells of a reel stand as a column that the top edge cuts, and nothing slides.
    servers.NextSpin(GivenKeys({5, 6, 7, kDivAdodeWild, kDivAdodeWild, 8, 8, 7, 6, 5, 6, 7, 8, 5, 6}));
    Spin();
    WaitFor(
        "the reels to stop", [] { return Machine()->isReadyForSpin() && Machine()->reelStopInfos.empty(); },
        30);
    EXPECT_EQ(Reel(1).GetNudgeCount(), 0);
    ExpectParts(1, {{kDivAdodeWild, 1}, {kDivAdodeWild, 0}, {8, 0}});
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(DivAdodeTour, InFreeSpinsTheSirenWailsOverTurningReelsBeforeFullPoliceReelsAndEverySymbolIsLit) {
    Enter();
    const Handle<Node> freeGuide = Machine()->node()->FindDescendant("GuidePanel_Free");
    EXPECT_FALSE(freeGuide->activeSelf());
    servers.NextSpin(FreeSpins());
    // Two full police reels wail slowly, three fast.
    servers.NextSpin(GivenKeys({5, 6, 7, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, 8, 7, 6, kDivAdodeWild,
                                kDivAdodeWild, kDivAdodeWild, 5, 6, 7}));
    servers.NextSpin(
        GivenKeys({5, 6, 7, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild,
                   kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, kDivAdodeWild, 5, 6, 7}));
    QueueSpins(6, NoFeature());
    Spin();

    WaitUntilShown(kSiren, 40);
    const double wailAt = Clock::time();
    EXPECT_TRUE(Plays("E_Slot_Xtraffic_Siren1x2x"));
    EXPECT_EQ(FindShown(kSiren)->GetComponent<Animator>()->stateName(), "cv_siren_ani");
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels are still turning";
    EXPECT_TRUE(freeGuide->activeSelf());
    EXPECT_EQ(Machine()->guidePanel->alpha(), 0);
    // As it swings and flashes it keeps clear of the room's jackpot strip and of the top bar.
    for (double waited = 0; waited < 0.8; waited += Clock::kFrameSeconds) {
        for (const std::string_view part : {"", "/Flash"})
            for (const std::string_view above : {"Slot_UI/JackPot/Plate", "WINDOW_UI/Strip"})
                ASSERT_TRUE(AreaOf(Format("{0}{1}", kSiren, part)).Intersection(AreaOf(above)).isEmpty())
                    << part << " " << above << " at " << waited;
        Wait(Clock::kFrameSeconds);
    }
    Shot("slot_29_siren");
    WaitUntilGone(kSiren, 4);
    EXPECT_NEAR(Clock::time() - wailAt, 3.5 - 0.08, 0.1) << "it shows a moment after the wail starts";
    WaitForWinOfSpin(2);
    EXPECT_TRUE(AnyLit());
    EXPECT_TRUE(IsLit(0, 1));
    Shot("slot_29_free_spins");
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();

    WaitUntilShown(kSiren, 40);
    EXPECT_EQ(FindShown(kSiren)->GetComponent<Animator>()->stateName(), "cv_siren_fastani");
    EXPECT_TRUE(Plays("E_Slot_Xtraffic_Siren3x"));
    WaitForWinOfSpin(3);
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();

    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(freeGuide->activeSelf());
    EXPECT_EQ(Machine()->guidePanel->alpha(), 1) << "the paid spins' guide comes back";
    EXPECT_FALSE(AnyLit());
    ExpectSettled();

    Play(WinOf(1));
    EXPECT_FALSE(AnyLit());
    ExpectSettled();
}

// A key for developers, who alone have the reporter on.
TEST_F(DivAdodeTour, TheLobbyOffersItAndKeyAOpensTheFullPayTableOnlyForDevelopers) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::CAR_VROOM);
    Wait(1);
    Shot("lobby_div_adode");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(SLOT_GAME_ID::CAR_VROOM);
    PressKey(Key::A);
    Wait(0.5);
    EXPECT_FALSE(IsShown(kPayTableEx));

    GameConfig::instance().useReporter = true;
    PressKey(Key::A);
    WaitUntilShown(kPayTableEx);
    Wait(0.5);
    Shot("slot_29_pay_table_for_developers");
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone(kPayTableEx);
    GameConfig::instance().useReporter = false;
    Play(WinOf(1));
    ExpectSettled();
}

// No reply reaches a reel without keys, so the reel is asked directly: it refuses under its own name and
// lands on the next proper stop.
TEST_F(DivAdodeTour, AReelRefusesAStopWithoutKeysUnderItsOwnName) {
    Enter();
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    EXPECT_FALSE(Reel(0).SpinStop(0, {}, false));
    EXPECT_EQ(log.Count("ReelDivAdode symbolKeysForSkipAndStop.Count is 0!!"), 1);
    GameConfig::instance().useReporter = false;
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(DivAdodeTour, ADamagedResultIsPaidAllTheSameAndTheRoomCanBeLeft) {
    Enter();
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList.resize(4); },
        [](auto& result) { result.m_SymbolList.resize(21, kDivAdodeWild); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
        [](auto& result) { result.m_SymbolList.assign(15, kDivAdodeWild); },
    };
    PlayDamagedSpins(damages);
}

// A player who logs in again by the settings' Facebook button while the reels turn, or while they stop,
// leaves the machine with them: they end with it, and touch none of its cells after the scene is gone.
TEST_F(DivAdodeTour, LeavingByAFacebookLoginWhileTheReelsTurnStopsThem) {
    LeaveByAFacebookLogin(20);
}

TEST_F(DivAdodeTour, LeavingByAFacebookLoginWhileTheReelsStopEndsThem) {
    LeaveByAFacebookLogin(1);
}

}  // namespace
