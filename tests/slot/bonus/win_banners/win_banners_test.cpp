/*
 * Plays the banners that announce a bonus win, and the leprechaun's run, from start to completion
 * callback. Each test loads a machine's packs, registers its window, starts the window's Play
 * routine as a job and then samples the scene at chosen moments. The base fixture holds that job
 * and the number of completions, so a test has to wait for one play to end before it starts the
 * next. The count banners run as a parameterized test, since three window classes share one base
 * and differ in assets and highest count.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "platform/core/clock.h"
#include "platform/io/zip_archive.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/blueprint.h"
#include "slot/bonus/effects/window_green_hat_fairy_leprechaun.h"
#include "slot/bonus/win_banners/window_blazing_wild_win.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/system/system_ui_manager.h"

namespace {

// Far longer than any banner.
constexpr double kBannerLimit = 12;

class WinBannerTour : public UiTour {
protected:
    WinBannerTour() {
        MainScene::LoadLocalize(ZipArchive::Open(RealTableArchive()).ReadText("LocalizeTable.json"));
    }

    // The clips are preloaded from a pack that must be loaded already, so the order of the two
    // calls matters.
    void Load(std::string blueprints, std::string sounds) {
        LoadPacks({"ui/windows/window_slot_win", blueprints, sounds});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack(sounds);
    }

    // Runs the routine as its caller would, counting the calls of its onComplete.
    void Start(Routine play) { job_ = Job::Make(std::move(play)); }
    // The callback captures the fixture and has no owner to cancel it, so it must not be called
    // after the test has ended.
    Action<> Counting() {
        return Action<>(NoOwner, [this] { ++completions; });
    }
    // Passes at once when no job was started or the last one has already finished.
    void WaitForEnd() {
        WaitFor("the banner to end", [&] { return !job_ || !job_->isRunning(); }, kBannerLimit);
    }

    int completions = 0;

private:
    // Start replaces this handle, after which WaitForEnd can no longer see the earlier play.
    Ref<Job> job_;
};

struct BucksBanner {
    WINDOW_KEY key;
    std::string blueprints;
    std::string asset;
    std::string sounds;
    // The highest count that has a banner. The lowest is 5 for each of them, so 9 means the nodes
    // GoldBonus_5 to GoldBonus_9.
    int lastCount;
};

class BucksBannerTour : public WinBannerTour, public testing::WithParamInterface<BucksBanner> {
protected:
    // Only two keys are named. Any other key in the parameter list is registered as the nine
    // jackpot window, so a new window class needs its own case.
    Handle<BucksWinWindow> Register() {
        const BucksBanner& banner = GetParam();
        Load(banner.blueprints, banner.sounds);
        switch (banner.key) {
            case WINDOW_KEY::slot_goldbonus_win:
                return gui->RegistWindow<WINDOW_SlotGoldBonus_Win>(banner.blueprints, banner.asset,
                                                                   banner.key);
            case WINDOW_KEY::golden_vegas_win:
                return gui->RegistWindow<WINDOW_DoziveZazor_Win>(banner.blueprints, banner.asset, banner.key);
            default:
                return gui->RegistWindow<WINDOW_SlotNineJackpot_Win>(banner.blueprints, banner.asset,
                                                                     banner.key);
        }
    }
};

TEST_P(BucksBannerTour, ShowsTheBannerOfTheCountAndCountsTheWinUpToTheCent) {
    const Handle<BucksWinWindow> window = Register();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lastCount(), GetParam().lastCount);
    const std::string prefix = GetParam().asset + "/GoldBonus_";
    const BigInteger win = BigInteger::Parse("123456789");

    // Takes both ends of the range. With a last count of 10 it plays 5 and then 10, and each time
    // checks that the other five banners stay hidden.
    for (const int count : {5, GetParam().lastCount}) {
        Start(window->Play(count, win, false, Counting()));
        Wait(1);
        EXPECT_TRUE(IsShown(Format("{0}{1}", prefix, count))) << count;
        for (int other = 5; other <= GetParam().lastCount; ++other) {
            if (other != count) EXPECT_FALSE(IsShown(Format("{0}{1}", prefix, other))) << other;
        }
        if (count == 5) Shot(Format("win_banner_{0}", GetParam().asset));
        // Together with the second already waited, this goes past the counting time, so the text
        // must have reached the exact win.
        Wait(BucksWinWindow::WIN_DURATION_TIME);
        EXPECT_EQ(TextOf(Format("{0}{1}/Image/amount_back/Money", prefix, count)),
                  Utils::Get_LongMoneyString(win));
        WaitForEnd();
        EXPECT_FALSE(IsShown(Format("{0}{1}", prefix, count)));
    }
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(window->isActive()) << "it stays open, empty, until the room closes everything";

    // Beyond the last banner nothing shows, but the win is still credited; too few are not the banner's.
    Start(window->Play(GetParam().lastCount + 1, win, false, Counting()));
    RunFrames();
    EXPECT_EQ(completions, 3);
    // With a count of 4 the callback is not called at all, so completions stays at 3. A caller
    // that credits the win from onComplete gets nothing for fewer than 5.
    Start(window->Play(4, win, false, Counting()));
    RunFrames();
    EXPECT_EQ(completions, 3);
    for (int count = 5; count <= GetParam().lastCount; ++count)
        EXPECT_FALSE(IsShown(Format("{0}{1}", prefix, count)));

    gui->CloseWindowAll();
    RunFrames(30);
    EXPECT_FALSE(window->isActive());
}

INSTANTIATE_TEST_SUITE_P(
    , BucksBannerTour,
    testing::Values(BucksBanner{WINDOW_KEY::slot_goldbonus_win, "slot/goldbonus/blueprints",
                                "WINDOW_Slot_GoldBounspop", "resources/sound/slot/goldbonus", 10},
                    BucksBanner{WINDOW_KEY::golden_vegas_win, "slot/goldenvagas/blueprints",
                                "WINDOW_Slot_GoldenVagaspop", "resources/sound/slot/goldenvagas", 10},
                    BucksBanner{WINDOW_KEY::slot_ninejackpot_win, "slot/ninejackpot/blueprints",
                                "WINDOW_Slot_NineJackpotpop", "resources/sound/slot/ninejackpot", 9}),
    [](const testing::TestParamInfo<BucksBanner>& info) { return std::string(EnumName(info.param.key)); });

// Plays two banners in one window without closing it between them. The first play opens the window
// and sounds the fanfare, and the second finds it open and shows only its banner.
TEST_F(WinBannerTour, TheGoldBonusFanfareSoundsOnlyAsTheWindowOpens) {
    Load("slot/goldbonus/blueprints", "resources/sound/slot/goldbonus");
    const auto window = gui->RegistWindow<WINDOW_SlotGoldBonus_Win>(
        "slot/goldbonus/blueprints", "WINDOW_Slot_GoldBounspop", WINDOW_KEY::slot_goldbonus_win);
    const auto sounds = SoundController::instance();
    Start(window->Play(6, 1000, true, Counting()));
    RunFrames();
    EXPECT_TRUE(sounds->isSFXPlaying(WINDOW_SlotGoldBonus_Win::kOpenSound));
    WaitForEnd();
    // The fanfare may outlast the banner. Stopping it here means that a sound heard in the second
    // play could only have been started by that play.
    sounds->Stop(WINDOW_SlotGoldBonus_Win::kOpenSound);

    Start(window->Play(7, 1000, true, Counting()));
    RunFrames();
    EXPECT_FALSE(sounds->isSFXPlaying(WINDOW_SlotGoldBonus_Win::kOpenSound)) << "it is open already";
    EXPECT_TRUE(IsShown("WINDOW_Slot_GoldBounspop/GoldBonus_7"));
    WaitForEnd();
    EXPECT_EQ(completions, 2);
}

// The machine's part: its music.
class StubJackpotMachine final : public Component, public JackpotMusicStage {
public:
    // Counts the calls instead of setting a flag, so that giving the music back twice would fail
    // the test as well.
    void RevertBGM() override { ++reverts; }
    int reverts = 0;
};

TEST_F(WinBannerTour, TheJackpotBannerHoldsTouchesUntilItEndsAndGivesTheMusicBack) {
    Load("slot/blazingwild/blueprints", "resources/sound/slot/blazingwild");
    // The machine is only placed in the scene and never handed to the window. The single revert
    // checked at the end shows that the window reached it by itself.
    const auto machine =
        FixtureBlueprint(R"(<Node name="Machine"/>)")->Instantiate()->AddComponent<StubJackpotMachine>();
    const auto window = gui->RegistWindow<WINDOW_BlazingWild_Win>(
        "slot/blazingwild/blueprints", "WINDOW_Slot_BlazingWild_jackpot", WINDOW_KEY::blazing_wild_win);
    const auto block = SystemUIManager::instance();
    const BigInteger win = 25'000'000;

    Start(window->Play(win, Counting()));
    // The samples at 0.9 and 1.1 seconds bracket the start of the banner. Before it neither the
    // touch block nor the banner is there, and after it both are.
    Wait(0.9);
    EXPECT_FALSE(block->isActiveSelf);
    EXPECT_FALSE(IsShown("WINDOW_Slot_BlazingWild_jackpot/Jackpot"));
    Wait(0.2);
    EXPECT_TRUE(block->isActiveSelf);
    EXPECT_TRUE(IsShown("WINDOW_Slot_BlazingWild_jackpot/Jackpot"));
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(WINDOW_BlazingWild_Win::kMusic));
    Wait(WINDOW_BlazingWild_Win::WIN_DURATION_TIME);
    Shot("win_banner_blazing_wild");
    EXPECT_EQ(TextOf("WINDOW_Slot_BlazingWild_jackpot/Jackpot/Image/amount_back/Money"),
              Utils::Get_LongMoneyString(win));
    // The amount is complete by now, but the block must still hold and the callback must still be
    // waiting, because both belong to the end of the banner.
    EXPECT_TRUE(block->isActiveSelf);
    EXPECT_EQ(completions, 0);

    WaitForEnd();
    EXPECT_FALSE(block->isActiveSelf);
    EXPECT_FALSE(IsShown("WINDOW_Slot_BlazingWild_jackpot/Jackpot"));
    EXPECT_EQ(machine->reverts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(WinBannerTour, TheLeprechaunRunsAcrossOnceAndHidesItsWindow) {
    Load("slot/greenhatfairy/blueprints", "resources/sound/slot/greenhatfairy");
    const auto window = gui->RegistWindow<WINDOW_GreenHatFairy_Leprechaun>(
        "slot/greenhatfairy/blueprints", "WINDOW_GreenHatFairy_Leprechaunmove",
        WINDOW_KEY::slot_greenhatfairy_Leprechaun);
    const auto runner = window->node()->Get<SpriteRenderer>("Leprechaun");

    // The first run leaves the window's node inactive, so the second one proves that Play shows
    // the node again by itself and calls back once more.
    for (int run = 1; run <= 2; ++run) {
        Start(window->Play(Counting()));
        Wait(1);
        EXPECT_TRUE(IsShown("WINDOW_GreenHatFairy_Leprechaunmove/Leprechaun"));
        if (run == 1) Shot("leprechaun");
        WaitForEnd();
        EXPECT_FALSE(window->node()->activeSelf());
        EXPECT_EQ(completions, run);
    }

    // Each depth it is given adds to the orders as they stand.
    const int before = runner->sortingOrder;
    // Setting the same depth again is not harmless: 300 given twice raises the sprite by 600, so a
    // caller must not repeat the call to refresh it.
    window->SetDepth(300);
    EXPECT_EQ(runner->sortingOrder, before + 300);
    window->SetDepth(300);
    EXPECT_EQ(runner->sortingOrder, before + 600);
}

}  // namespace
