#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// A machine whose free spins begin with a pick in a list, the option picked being the symbol into which the
// others of its range turn.
struct Chooser {
    SLOT_GAME_ID game;
    std::string_view picker;
    std::vector<std::string_view> options;
    double startDelay;
    uint8_t lastKey;  // of the range that turns, from key 1
    int pick;         // the option that the tour taps, from 1
};

class FreeSpinChoiceTour : public MachineTour, public testing::WithParamInterface<Chooser> {
protected:
    // The scatters are key 12; the range's keys stand on every reel.
    static standin::Keys Trigger() { return {1, 2, 12, 3, 4, 5, 12, 6, 7, 1, 2, 3, 12, 8, 9}; }

    static std::string Option(int pick) {
        return Format("{0}/idle/{1}", GetParam().picker, GetParam().options.at(pick - 1));
    }
    static int CountOf(int pick) {
        const Ref<SlotFreeSpinCnt> row = Machine()->GetSlotFreeSpinCountList();
        return std::array{row->freespinCnt1, row->freespinCnt2, row->freespinCnt3, row->freespinCnt4,
                          row->freespinCnt5}
            .at(pick - 1);
    }
    // Whether the reels show no key of the range but the pick.
    static bool OnlyThePickIsLeft(int pick) {
        return std::ranges::none_of(ShownKeys(), [pick](uint8_t key) {
            return key >= 1 && key <= GetParam().lastKey && key != pick;
        });
    }
    void PickByTap(int pick) {
        WaitUntilShown(GetParam().picker, 30);
        Wait(GetParam().startDelay - 0.3);
        EXPECT_FALSE(CanTap(Option(pick))) << "not before the start delay";
        Wait(0.5);
        for (int option = 1; option <= std::ssize(GetParam().options); ++option)
            EXPECT_FALSE(IsShown(Option(option) + "/Back_black")) << "every option on offer: " << option;
        Tap(Option(pick));
        EXPECT_FALSE(CanTap(Option(pick == 1 ? 2 : 1))) << "one pick only";
        // The universe's rocket flies first.
        Wait(GetParam().game == THE_UNIVERSE ? 1.1 : 0.4);
        for (int option = 1; option <= std::ssize(GetParam().options); ++option)
            EXPECT_EQ(IsShown(Option(option) + "/Back_black"), option != pick) << option;
    }

    // What each machine shows of the pick while its free spins last.
    static void ExpectTheLookOf(int pick, bool isOn) {
        switch (GetParam().game) {
            case THREE_LITTLE_PIGS:
                // The first pick's house is the last node.
                for (int house = 1; house <= 3; ++house)
                    EXPECT_EQ(IsShown(Format("{0}/Anchor/Root/GuidePanel_{1}", "WINDOW_SlotThreeLittlePigs",
                                             house)),
                              isOn && house == 4 - pick)
                        << house;
                break;
            case THE_UNIVERSE: {
                constexpr std::string_view kWorlds[] = {"sun", "earth", "jupiter", "saturn"};
                for (int world = 1; world <= 4; ++world)
                    EXPECT_EQ(IsShown(Format("universe_default/galaxy_01/{0}", kWorlds[world - 1])),
                              isOn && world == pick)
                        << world;
                const Color frame = FindShown("WINDOW_SlotTheuniverse/.../GuidePanel/guide_001")
                                        ->GetComponent<Ux2DSprite>()
                                        ->color();
                EXPECT_EQ(frame == Color::Bytes(2, 245, 255), !isOn) << "lit in the pick's colour";
                break;
            }
            default: {
                const Handle<Node> layer = FindShown("WINDOW_SlotOz_Background/Background_Free");
                EXPECT_EQ(layer && layer->GetComponent<UxWidget>()->alpha() > 0.5f, isOn);
            }
        }
    }
};

TEST_P(FreeSpinChoiceTour, ThePickTurnsTheOthersIntoItAndTheRequestCarriesIt) {
    const int pick = GetParam().pick;
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(GetParam().game);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    Shot(Format("lobby_slot_{0:00}", int(GetParam().game)));
    EnterMachine(GetParam().game);
    ASSERT_TRUE(Machine()->GetSlotFreeSpinCountList());
    servers.NextSpin(GivenKeys(Trigger()));
    QueueSpins(CountOf(pick), Loss());
    Spin();
    PickByTap(pick);
    ShotOf("picked");
    WaitUntilGone(GetParam().picker, 10);

    WaitFor("the others to turn into the pick", [&] { return OnlyThePickIsLeft(pick); }, 10);
    EXPECT_EQ(SpinCount(), 1) << "they turn before the first free spin";
    EXPECT_FALSE(CanTap(kSpinButton));
    ShotOf("symbols_changed");
    WaitForSpins(2);
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, pick);
    WaitForWinOfSpin(2);
    EXPECT_EQ(Room()->_resultSlotReel->m_byFreeSpinIndex, pick);
    EXPECT_TRUE(Machine()->isFreeSpin());
    ExpectTheLookOf(pick, true);
    ShotOf("free_spin");
    ExpectMatchesArePaid();

    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1 + CountOf(pick));
    EXPECT_FALSE(Machine()->isFreeSpin());
    Wait(2);  // the layers fade out by the frame
    ExpectTheLookOf(pick, false);
    ExpectSettled();
}

// On return in the middle of the series the machine shows the server's pick without asking again. A
// retrigger adds spins to that pick: the room sends no index and the server plays the pick on, so no window
// offers another whose look the reels would not play. A bought series leaves the spin button working.
TEST_P(FreeSpinChoiceTour, AReturnAndARetriggerPlayThePickOn) {
    const int pick = GetParam().pick;
    const int count = Rules(GetParam().game).choiceCounts.at(pick - 1);
    EarlierRun([&] {
        Enter(GetParam().game);
        servers.NextSpin(FreeSpins());
        QueueSpins(2, WinOf(1));
        Spin();
        PickByTap(pick);
        for (const int spin : {2, 3}) {
            WaitForWinOfSpin(spin);
            ExpectMatchesArePaid();
        }
        WaitForSpins(4);
    });

    servers.NextSpin(FreeSpins());
    QueueSpins(count - 4 + count, WinOf(1));
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(GetParam().picker));
    Room()->IsMegaSpin = true;
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    const bool showsThePick = GetParam().game != THE_UNIVERSE;
    ExpectTheLookOf(pick, showsThePick);
    ShotOf("free_spin_on_return");

    WaitFor("the spins the retrigger added", [&] { return SpinCount() >= 2; }, 20);
    EXPECT_FALSE(IsShown(GetParam().picker)) << "no pick is offered again";
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, 0);
    WaitForWinOfSpin(2);
    EXPECT_EQ(Room()->_resultSlotReel->m_byFreeSpinIndex, pick) << "the server plays the first pick on";
    ExpectTheLookOf(pick, showsThePick);
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    ShotOf("free_spin_after_retrigger");
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), count - 3 + count);
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(Room()->IsMegaSpin);
    ExpectSettled();

    Play(WinOf(1));
    EXPECT_EQ(SpinCount(), count - 3 + count + 1);
    ExpectSettled();
    ExpectMatchesArePaid();
}

INSTANTIATE_TEST_SUITE_P(
    , FreeSpinChoiceTour,
    testing::Values(
        Chooser{ROAD_TO_MYSTIC_OZ,
                "WINDOW_SlotOz_Freespin",
                {"Dorothy", "Scarecrow", "Woodcutter", "Lion"},
                3,
                4,
                4},
        Chooser{THE_UNIVERSE, "WINDOW_Theuniverse_Freespin", {"Sun", "Earth", "Jupiter", "Saturn"}, 3, 4, 2},
        Chooser{THREE_LITTLE_PIGS,
                "WINDOW_ThreeLittlePigs_Freespin",
                {"ThirdPig", "SecondPIg", "FirstPig"},
                2.5,
                3,
                1}),
    [](const testing::TestParamInfo<Chooser>& info) { return std::string(EnumName(info.param.game)); });

}  // namespace
