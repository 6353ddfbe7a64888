/*
 * Drives single reels through whole spins and checks where they land, what their cells show and
 * what they leave behind. A test adds a reel through the fixture, starts it, waits until it is
 * spinning, hands it a result with SpinStop and waits until it is ready again. Two views of the
 * same cells are compared: the keys of rows 1 to 3, and the paths of the nodes on show. Settings
 * are shared with the fixture's reels through config and speed, so a test that changes EMPTY does
 * so before it adds the reel.
 */
#include <set>

#include "model/game_config.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_panel.h"
#include "reel_fixture.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// The paths below the cell's view that are on show, such as "default" or "expanding_1/blur".
std::string Look(const SymbolBase& cell) {
    std::string look;
    const Handle<Node> view = cell.currentView()->node();
    view->Visit(Search::Active, [&](Node& node) {
        // A node with children is a mere holder, so the leaves alone are reported. That is how
        // "expanding_1/blur" comes out as one entry.
        if (node.childCount() > 0) return;
        look += (look.empty() ? "" : " ") + node.path().substr(view->path().size() + 1);
    });
    return look;
}

// Rows 1 to 3 are the visible ones. Row 0 waits above them, out of sight.
SymbolKeys Result(const ReelBase& reel) {
    return {reel.GetSymbol(1)->keyOfCurrentView(), reel.GetSymbol(2)->keyOfCurrentView(),
            reel.GetSymbol(3)->keyOfCurrentView()};
}

class ReelTest : public ReelFixture {
protected:
    Ref<ReelBase> AddReadyReel(const SymbolKeys& keys = {1, 2, 3, 4, 5, 6, kWild, kScatter},
                               uint8_t overlayKey = 0) {
        const auto reel = AddReel(keys, overlayKey);
        // The plain blueprint puts its four cells at 164, 0, -164 and -328. Moving the bottom one
        // to the top gives 328, 164, 0 and -164, the places that ExpectAtRest derives from (2 -
        // row) * spacing. The reel with blanks has five cells that start out at those places, from
        // 175 to -175.
        if (config->EMPTY == 0) reel->MoveBottomToTop(DEFAULT);
        return reel;
    }

    static void Start(ReelBase& reel) {
        ASSERT_TRUE(reel.SpinStart());
        // SpinStop is refused before the reel spins, and the jump at the start takes time, so this
        // waits for the state itself.
        ASSERT_TRUE(RunUntil([&] { return reel.fsm.currentState() == ReelBase::STATE::IN_SPINNING; }));
    }

    static void Land(ReelBase& reel) {
        ASSERT_TRUE(RunUntil([&] { return reel.isReadyForSpin(); }));
    }

    static void ExpectAtRest(const ReelBase& reel, const SymbolKeys& keys) {
        EXPECT_EQ(Result(reel), keys);
        for (int row = 0; row < reel.symbolCount(); ++row) {
            EXPECT_NEAR(reel.GetSymbol(row)->root->localPosition().y, (2 - row) * reel.symbolSpacing, 0.01f);
            EXPECT_TRUE(Look(*reel.GetSymbol(row)).ends_with("default")) << Look(*reel.GetSymbol(row));
        }
    }

    // From a crawl to several cells a frame, stopped at once or late, skipped or not.
    void SpinEveryWay(ReelBase& reel, const std::vector<SymbolKeys>& results, auto check) {
        // The counter varies the timing through 3 * 4 * 4 = 48 spins: 0, 11 or 22 frames before
        // the stop, 0 to 3 frames after it, and a skip on every fifth spin. The reel is not
        // rebuilt, so each spin starts from what the last one left.
        int spin = 0;
        for (const float startHeight : {0.f, 40.f, 200.f}) {
            for (const float reelSpeed : {-900.f, -3000.f, -9840.f, -40000.f}) {
                for (const int fillers : {0, 1, 2, 7}) {
                    SCOPED_TRACE(Format("jump {0}, speed {1}, fillers {2}", startHeight, reelSpeed, fillers));
                    speed->reelStartHeight = startHeight;
                    speed->reelSpeed = reelSpeed;
                    const SymbolKeys& keys = results[spin % results.size()];
                    Start(reel);
                    RunFrames(spin % 3 * 11);
                    ASSERT_TRUE(reel.SpinStop(fillers, keys, false));
                    RunFrames(spin % 4);
                    if (++spin % 5 == 0) reel.Skip();
                    Land(reel);
                    ExpectAtRest(reel, keys);
                    check(keys);
                }
            }
        }
    }
};

TEST_F(ReelTest, LandsOnItsKeysAtEverySpeed) {
    SpinEveryWay(*AddReadyReel(), {{1, 2, 3}, {kWild, 4, 4}, {5, 5, 5}, {6, kScatter, 1}, {3, 2, 1}},
                 [](auto) {});
}

TEST_F(ReelTest, WithBlanksItLandsCentredAndAlternating) {
    // AddReel picks the blueprint with five narrow cells by this value, so it has to be set first.
    config->EMPTY = kBlank;
    const auto reel = AddReadyReel({1, 2, 3, 4, 5, kWild, kBlank});
    SpinEveryWay(*reel, {{1, kBlank, 2}, {kBlank, kWild, kBlank}, {3, kBlank, 3}}, [&](auto) {
        for (int row = 1; row < reel->symbolCount(); ++row) {
            // Each call looks at one row, so unequal counts mean that one of two neighbours is
            // blank and the other is not. This covers the hidden rows 0 and 4 as well.
            EXPECT_NE(reel->GetPayLineSymbolIndexCount(row, kBlank),
                      reel->GetPayLineSymbolIndexCount(row - 1, kBlank));
        }
    });
}

TEST_F(ReelTest, LongSymbolsStandWholeFromTheBottomUp) {
    const auto reel = AddReadyReel({1, 2, 3, 4, kLong});
    SpinEveryWay(*reel, {{kLong, kLong, kLong}, {1, 2, 3}, {kLong, kLong, 2}, {kLong, 1, 2}, {4, 4, 1}},
                 [&](const SymbolKeys& keys) {
                     // Parts are numbered from the lowest visible one. For {kLong, kLong, 2} row 2
                     // shows part 0 and row 1 part 1, with the rest of the symbol above the
                     // window.
                     for (int row = 3, part = 0; row >= 1; --row) {
                         if (keys[row - 1] != kLong) continue;
                         EXPECT_EQ(Look(*reel->GetSymbol(row)), Format("expanding_{0}/default", part++));
                     }
                 });
}

TEST_F(ReelTest, ShowsTheEntryResultWithItsLongSymbolsOrPadding) {
    const auto reel = AddReadyReel({1, 2, 3, kLong});
    // No keys means no entry result, which is reported as false, and the reel keeps a fill of its
    // own.
    EXPECT_FALSE(reel->InitSymbolKeys(SymbolKeys()));
    EXPECT_TRUE(reel->InitSymbolKeys({kLong, kLong, 2}));
    ExpectAtRest(*reel, {kLong, kLong, 2});
    EXPECT_EQ(Look(*reel->GetSymbol(1)), "expanding_1/default");

    config->EMPTY = kBlank;
    const auto withBlanks = AddReadyReel({1, 2, 3, kBlank});
    withBlanks->InitSymbolKeys({kBlank, 3, kBlank});
    ExpectAtRest(*withBlanks, {kBlank, 3, kBlank});
    // Rows 0 and 4 lie outside the three given keys. They border on blanks, so they are filled
    // with symbols to keep the alternation.
    EXPECT_EQ(withBlanks->GetSymbol(0)->keyOfCurrentView(), 1);
    EXPECT_EQ(withBlanks->GetSymbol(4)->keyOfCurrentView(), 2);
}

TEST_F(ReelTest, ANudgeStopsShortAndSlidesIntoPlace) {
    config->NUDGE_WILD = kNudgeWild;
    const auto reel = AddReadyReel({1, 2, 3, 4, kNudgeWild});
    const SymbolKeys wilds(3, kNudgeWild);
    for (const auto [nudge, skips] :
         {std::pair{1, false}, {2, false}, {-1, false}, {-2, false}, {-2, true}}) {
        SCOPED_TRACE(nudge);
        Start(*reel);
        RunFrames(20);
        // The first scripted draw is the distance in rows and the second the direction, 1 for
        // negative and 2 for positive. They are set just before the stop that uses them.
        Random::Script({std::abs(nudge) * 1.0, nudge < 0 ? 1.0 : 2.0});
        reel->SpinStop(6, wilds, true);
        if (skips) reel->Skip();
        Land(*reel);

        // A skip turns the direction round: -2 becomes 2. With 2 rows missing a single wild is in
        // view, in the top row for a positive count and in the bottom row for a negative one.
        const int rows = skips ? -nudge : nudge;
        EXPECT_EQ(reel->GetNudgeCount(), rows);
        EXPECT_EQ(reel->GetPayLineSymbolCount(1, kNudgeWild), 3 - std::abs(rows));
        EXPECT_EQ(Result(*reel)[rows > 0 ? 0 : 2], kNudgeWild);

        const Ref<Job> slide = Job::Make(reel->PlayNudgeWildEffect());
        ASSERT_TRUE(RunUntil([&] { return !slide->isRunning(); }));
        ExpectAtRest(*reel, wilds);
        EXPECT_FALSE(reel->NeedToPlayNudgeEffect());
    }
}

TEST_F(ReelTest, AnExpandingWildLandsAlone) {
    config->EXWILD = kWild;
    const auto reel = AddReadyReel();
    Start(*reel);
    reel->SpinStop(0, {1, kWild, kWild}, true);
    Land(*reel);
    // The result asked for two wilds, yet one lands, in the middle row. The expansion needs a reel
    // with no second wild in view.
    EXPECT_EQ(Result(*reel)[1], kWild);
    EXPECT_EQ(reel->GetPayLineSymbolCount(1, kWild), 1);
}

TEST_F(ReelTest, ReportsEachPhaseAndRefusesWhatComesOutOfTurn) {
    const auto reel = AddReadyReel();
    // The fixture destroys the reel after this body has ended, so the handlers share ownership of
    // the text and do not refer to a local.
    const auto events = New<std::string>();
    reel->onSpinStart.Add(NoOwner, [events] { *events += "start "; });
    reel->onSpinStop.Add(NoOwner, [events] { *events += "stop "; });
    reel->onSpinCrash.Add(NoOwner, [events] { *events += "crash "; });
    reel->onSpinStopped.Add(NoOwner, [events] { *events += "stopped"; });

    EXPECT_FALSE(reel->SpinStop(0, {1, 2, 3}, false));
    Start(*reel);
    RunFrames(30);
    EXPECT_EQ(Look(*reel->GetSymbol(2)), "blur");
    EXPECT_FALSE(reel->SpinStart());
    EXPECT_FALSE(reel->SpinStop(0, {}, false));

    GameConfig::instance().useReporter = true;
    const LogCapture log;
    // A key without a view is logged once and must not keep the reel from landing.
    EXPECT_TRUE(reel->SpinStop(3, {1, 99, 3}, false));
    Land(*reel);
    EXPECT_EQ(log.Count("No view of the key 99"), 1);
    // The refused calls above have raised no event, or the list would hold more than one of each.
    EXPECT_EQ(*events, "start stop crash stopped");
}

TEST_F(ReelTest, DestroyingItAtAnyMomentOfASpinLeavesNothingRunning) {
    AddReel()->DestroySceneNode();
    RunFrames();
    // One reel has come and gone before the count, so whatever a first reel leaves for good is
    // part of the baseline. The fixture's destructor calls DestroySceneNode on these reels once
    // more, which therefore has to be harmless.
    const int nodes = Node::liveCount();
    for (int frames = 0; frames < 45; frames += 2) {
        const auto reel = AddReadyReel();
        Start(*reel);
        reel->SpinStop(3, {1, 2, 3}, false);
        RunFrames(frames);
        reel->DestroySceneNode();
    }
    RunFrames(3);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_TRUE(Job::jobPoolUsing().empty());
}

TEST_F(ReelTest, TheOverlaySymbolRidesOnlyOnTheJump) {
    const auto reel = AddReadyReel({1, 2, 3}, 2);
    reel->SetReelByKey(2);
    const Vector3 rest = reel->overlayRoot->localPosition();
    Start(*reel);
    RunFrames(3);
    EXPECT_TRUE(reel->overlayRoot->Child(0)->activeInHierarchy());
    EXPECT_GT(reel->overlayRoot->localPosition().y, rest.y);
    RunFrames(10);
    EXPECT_FALSE(reel->overlayRoot->activeSelf());
    EXPECT_EQ(reel->overlayRoot->localPosition(), rest);
}

TEST_F(ReelTest, StickyCellsStayInPlaceUntilHidden) {
    const auto reel = AddReadyReel();
    const Handle<Node> overlay = Node::Create("Overlay");
    reel->MakeOverlaySymbolsView(gameId, overlay->AddComponent<UxPanel>(), kWild, plainSymbol, 3);
    reel->ShowOverlaySymbol(2, kWild, DEFAULT);
    Start(*reel);
    RunFrames(20);
    // The name holds the reel's index and the row from 0, so 0-2 is the bottom row, at -164. It
    // must stay there while the cells behind it move.
    const Handle<Node> wild = overlay->Get("OverlaySymbol0-2")->Child(0);
    EXPECT_TRUE(wild->activeInHierarchy());
    EXPECT_EQ(wild->position().y, -kCell);
    EXPECT_FALSE(overlay->Get("OverlaySymbol0-1")->Child(0)->activeInHierarchy());
    reel->HideOverlaySymbols();
    EXPECT_FALSE(wild->activeInHierarchy());

    reel->ForcedSpinStop(2 * kCell);
    Land(*reel);
    // No result was given, so the keys are compared with themselves. The check is that the cells
    // sit in place with their default look.
    ExpectAtRest(*reel, Result(*reel));
}

TEST_F(ReelTest, FillersAvoidTheResultTheWildAndTheIgnoredKeys) {
    const auto reel = AddReadyReel();
    const auto drawn = [&] {
        std::set<int> keys;
        // Two hundred draws make it all but certain that each possible key turns up, even one with
        // a chance of 1/6.
        for (int i = 0; i < 200; ++i) keys.insert(reel->GenerateRandomSymbolKeyWhileSpinning());
        return keys;
    };
    reel->symbolKeysForSkipAndStop = {1, 2, 2};
    reel->ignoreSymbolsWhenNormalSpin = {3};
    reel->ignoreSymbolsWhenFreeSpin = {4, 5, kScatter};
    // Of 1 to 8, the result takes out 1 and 2, the list for normal spins 3, and the wild 7.
    EXPECT_EQ(drawn(), (std::set<int>{4, 5, 6, kScatter}));
    reel->isFreeSpin = true;
    EXPECT_EQ(drawn(), (std::set<int>{3, 6}));
    // With 3 and 6 excluded as well nothing is left, and 0 says so.
    EXPECT_EQ(reel->GenerateRandomSymbolKey(0, 0, {3, 6, kWild}), 0);

    reel->set_symbolKeyToReplaceWhenFreeSpin(1);
    EXPECT_FLOAT_EQ(reel->symbolReplacingProbability, (5 - 4) / (5 + 1.f));
    // The replacement key appears although the result contains it.
    EXPECT_EQ(drawn(), (std::set<int>{1, 3, 6}));
}

TEST_F(ReelTest, TheFirstFillHasAtMostOneSpecialSymbolAndNoHiddenOne) {
    const auto reel = AddReel({1, 2, kWild, kScatter, kLong});
    for (int i = 0; i < 50; ++i) {
        reel->InitSymbolKeys(HiddenKeys({2}));
        // At least three of the four cells must hold 1, the one plain key that is not hidden,
        // which leaves room for a single wild or scatter.
        EXPECT_GE(reel->GetSymbolPositions(0, 1).size(), 3u);
        EXPECT_TRUE(reel->GetSymbolPositions(0, 2).empty() && reel->GetSymbolPositions(0, kLong).empty());
    }
}

TEST_F(ReelTest, ACellPlaysItsFrames) {
    SymbolBase& cell = *AddReel()->GetSymbol(0);
    const auto play = [&](std::string_view type, bool defaultOn = false) {
        cell.StartAnimation(type, defaultOn);
        RunFrames(2);
        return Look(cell);
    };
    EXPECT_EQ(play(PAYLINE), "paybox");
    cell.StopAllAnimation();
    // Started again right after a stop, with no frame between, the win does not show its box.
    EXPECT_EQ(play(PAYLINE), "default");
    EXPECT_EQ(play(EFFECT), "default effect");
    // TAKE leaves the look as EFFECT made it.
    EXPECT_EQ(play(TAKE), "default effect");
    EXPECT_EQ(play(PAYLINE, true), "default paybox");
    EXPECT_EQ(play(APPEAR), "default appear");
    RunSeconds(3);
    EXPECT_EQ(Look(cell), "default");

    cell.StartAnimation(PAYLINE);
    cell.StopAllAnimation();
    RunFrames(2);
    EXPECT_EQ(Look(cell), "default") << "a win that is stopped in its first frame";
}

}  // namespace
