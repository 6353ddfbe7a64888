/*
 * Sends rewards flying to the top bar and checks what the bar shows, which callbacks run and what
 * remains on the screen. The fixture loads tables and packs, opens the bar and then initialises
 * the effects; a second fixture leaves out the effects pack to see what happens without it.
 * Flights and count-ups run over time, so the tests step through them with Wait and read the
 * labels in between. Note gathers the callbacks in one list, which shows both their number and
 * their order.
 */
#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "platform/audio/played_sounds.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/effects/effect_manager.h"

namespace {

using testing::ElementsAre;

class RewardEffectsTour : public UiTour {
protected:
    RewardEffectsTour() {
        LoadRealTables();
        LoadPacks({"uieffect", "resources/sound/common", "ui/windows/window_ui"});
        bar = WINDOW_TopBar::Open();
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/common");
        // Initialisation comes after the packs are loaded and the bar is open, and gets a moment
        // to finish before a test starts its first flight.
        Job::Make(effects->Initialize());
        Wait(0.2);
    }

    Handle<Node> Gift(Vector3 at) {
        const auto gift = FixtureBlueprint(R"(<Sprite name="Gift" sprite="gift" size="110 110"/>)")
                              ->Instantiate(gui->node());
        gift->set_localPosition(at);
        return gift;
    }

    Action<> Note(std::string what) {
        // The action keeps its own copy of the text but writes to the fixture's list, so it must
        // run while the fixture lives.
        return {NoOwner, [this, what] { notes.push_back(what); }};
    }

    Handle<EffectManager> effects = EffectManager::instance();
    Handle<WINDOW_TopBar> bar;
    std::vector<std::string> notes;
};

TEST_F(RewardEffectsTour, RewardsFlyToTheTopBarWhichCountsThem) {
    // The two numbers are the gain and the total after it. The total less the gain, 1,000,000, is
    // where the count-up begins, whatever the label showed before.
    Job::Make(effects->AddChipEffect(Gift({-200, -140}), nullptr, "", 250'000, 1'250'000, nullptr,
                                     {.startCallback = Note("set off"), .endCallback = Note("landed")}));
    Job::Make(effects->AddGemEffect(Gift({140, -140}), nullptr, "UI", 20, 120, nullptr));
    Job::Make(effects->AddExpEffect(Gift({460, -140}), nullptr, Note("experience"), 0.9f));
    Wait(0.6);
    Shot("reward_flights");
    // The chips are still in the air: the start has been reported, but the bar has not begun to
    // count.
    EXPECT_THAT(notes, ElementsAre("set off"));
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), "0");
    EXPECT_EQ(PlayedSounds::Count("E_Casino_Com_Coins"), 1);

    Wait(0.9);
    Shot("reward_count_up");
    EXPECT_THAT(notes, ElementsAre("set off", "experience", "landed"));
    EXPECT_EQ(TextOf("Chip/.../GainLabelEffect"), "+250,000");
    // Caught in the middle of the count from 1,000,000 to 1,250,000: the label must read
    // 1,1xx,xxx, so the waits above decide whether this holds.
    EXPECT_THAT(TextOf("WINDOW_UI/Chip/Label"), testing::StartsWith("1,1"));
    EXPECT_GT(bar->node()->Get<UxWidget>("Gem/EffectIncrease/Bg")->alpha(), 0);

    Wait(1.2);
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), "1,250,000");
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "120");
    for (const char* effect : {"Par_ChipsMove", "Par_GemMove", "Par_FeverExp", "GainLabelEffect"})
        EXPECT_FALSE(IsShown(effect)) << effect;
}

// A gift counted on the bar while chips fly is not lost from it when they land, whichever lands last, and
// what a flight's own callbacks credit is counted once.
TEST_F(RewardEffectsTour, TheBarEndsOnTheBalanceThoughMoreReachedItDuringTheFlight) {
    auto& balance = DB::Account().balance;
    balance.set_value(1'000'000);
    bar->UpdateChip(balance.value());
    // The action adds to the live balance when it runs, not to the value at the time it was made,
    // so that credits in any order add up.
    const auto credit = [&balance](int chips) {
        return Action<>{NoOwner, [&balance, chips] { balance.set_value(balance.value() + chips); }};
    };
    // This flight credits its chips at the start and the next one at its end. The totals they are
    // given, 1,040,000 and 1,043,000, know nothing of the 500,000 that arrive in between.
    Job::Make(effects->AddChipEffect(Gift({-200, -140}), nullptr, "", 40'000, 1'040'000, nullptr,
                                     {.startCallback = credit(40'000)}));
    Job::Make(effects->AddChipEffect(Gift({200, -140}), nullptr, "", 3'000, 1'043'000, nullptr,
                                     {.endCallback = credit(3'000)}));
    Wait(0.3);
    balance.set_value(balance.value() + 500'000);
    effects->StartIncreaseEffect(500'000, balance.value(), INCREASETYPE::CHIP_TOPBAR);
    Wait(3);
    // 1,000,000 + 40,000 + 500,000 + 3,000 = 1,543,000. A bar that ended on a flight's own total
    // would lack the gift.
    EXPECT_EQ(balance.value(), 1'543'000);
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), "1,543,000");
}

TEST_F(RewardEffectsTour, ChipsThatCannotFlyStillCallBackAndGemsOnlyIfThereAreAny) {
    const RewardOptions noting{.startCallback = Note("start"), .endCallback = Note("end")};
    Job::Make(effects->AddChipEffect(Gift({}), nullptr, "UI", 0, 5, nullptr, noting));
    Job::Make(effects->AddChipEffect(nullptr, nullptr, "UI", 5, 5, nullptr, noting));
    Job::Make(effects->AddGemEffect(Gift({}), nullptr, "UI", 0, 5, nullptr, noting));
    // Two chip effects, one of no chips and one without a source, give two pairs of notes; the gem
    // effect of no gems adds none. No Wait comes before this, so the callbacks must have run by
    // now.
    EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end"));

    // Gems without a source cannot fly either, but there are some: they add the fifth and sixth
    // note and reach the label.
    Job::Make(effects->AddGemEffect(nullptr, nullptr, "UI", 5, 5, nullptr, noting));
    Wait(2);
    EXPECT_EQ(notes.size(), 6u);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "5");
}

// Before the effects pack has loaded no flight can be made; the gems are credited by the callbacks all the
// same.
class RewardEffectsBeforeTheirPackTour : public UiTour {
protected:
    RewardEffectsBeforeTheirPackTour() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui"});
        WINDOW_TopBar::Open();
    }
};

TEST_F(RewardEffectsBeforeTheirPackTour, GemsThatCannotFlyAreStillCalledBackAndCounted) {
    // The callbacks write to this local list, so the test must wait for them before it ends.
    std::vector<std::string> notes;
    const auto source = FixtureBlueprint(R"(<Node name="Gift"/>)")->Instantiate(gui->node());
    Job::Make(EffectManager::instance()->AddGemEffect(
        source, nullptr, "UI", 7, 7, nullptr,
        {.startCallback = {NoOwner, [&] { notes.push_back("start"); }},
         .endCallback = {NoOwner, [&] { notes.push_back("end"); }}}));
    Wait(2);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "7");
}

TEST_F(RewardEffectsTour, ABurstLeavesNothingBehindThoughItsSourceIsDestroyed) {
    // Counted before the gift is made, so the gift has to be gone at the end as well as the
    // effects.
    const int nodeCount = Node::liveCount();
    const auto gift = Gift({});
    for (int i = 0; i < 5; ++i) {
        Job::Make(effects->AddChipEffect(gift, nullptr, "UI", 10, 10 * (i + 1), nullptr));
        Job::Make(effects->AddTournamentRankingEffect(gift, bar->level_trans, Note("ranked"), 0));
    }
    Job::Make(effects->AddDrinkEffect(gift, bar->level_trans, 1));
    Job::Make(effects->AddCompEffect(gift, bar->level_trans, "UI", 300, 4500, nullptr));
    // The source goes while its effects are under way; they must finish without it, down to the
    // last total of 50 and the five ranking callbacks.
    gift->Destroy();
    Wait(3);
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), "50");
    EXPECT_EQ(notes.size(), 5u);
    EXPECT_LE(Node::liveCount(), nodeCount);
}

TEST_F(RewardEffectsTour, ACountUpReplacesThatOfItsKindAndAReusedLabelIsShownInFull) {
    effects->StartIncreaseEffect(600, 600, INCREASETYPE::GEM_SHORT);
    effects->StartIncreaseEffect(4000, 4500, INCREASETYPE::VORINS_SHORT);
    Job::Make(effects->AddGainLabelEffect(bar->chips_trans, 1, "UI"));
    Wait(0.2);
    // This replaces the gem count begun 0.2 seconds earlier, so the label ends on 12 and not on
    // 600. The vorins are of another kind and count on to 4,500.
    effects->StartIncreaseEffect(2, 12, INCREASETYPE::GEM_SHORT);
    Wait(1.25);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "12");
    EXPECT_THAT(TextOf("WINDOW_UI/Vorins/Label"), testing::MatchesRegex("4\\.50?K"));

    // The first gain label began about 1.45 seconds ago. The second must still be up after a
    // second, so nothing left over from the first may end it early.
    Job::Make(effects->AddGainLabelEffect(bar->chips_trans, 2, "UI"));
    Wait(1);
    EXPECT_EQ(TextOf("GainLabelEffect"), "+2");
}

TEST_F(RewardEffectsTour, TheTrialPlaysOneCopyAtATime) {
    const auto trial =
        ContentPackManager::LoadAsset<Blueprint>("uieffect", "EffectTrial")->Instantiate(gui->node());
    const int childCount = trial->childCount();
    Tap("ChipEffect");
    Tap("ChipEffect");
    // Two taps add one child, not two, and it is gone again once the effect has played.
    EXPECT_EQ(trial->childCount(), childCount + 1);
    Wait(1.3);
    EXPECT_EQ(trial->childCount(), childCount);
}

}  // namespace
