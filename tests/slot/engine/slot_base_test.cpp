/*
 * Plays whole machines from their real tables and content packs and checks what a player would see
 * and hear. The fixture opens a machine step by step as a room would, puts BareMachine in place of
 * the machine's own class, and counts finished spins in `stops`. A spin is started, given its
 * screen half a second later and awaited; win animations are then started by hand, since the
 * fixture does not run them. What is on show is read back as lists of cells, and sounds come from
 * a record of all that were played. Opening needs the tables first, then the packs, then the
 * windows.
 */
#include "slot/engine/slot_base.h"

#include <sstream>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/tables/proc_table.h"
#include "net/game/slot.h"
#include "net/records/slot_codes.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/scheduler.h"
#include "platform/io/files.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "slot/room/window_slot_win.h"
#include "support/blueprints.h"
#include "support/incidents.h"
#include "support/pictures.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/system/system_ui_manager.h"

namespace {

using enum SLOT_GAME_ID;

// The name serves both to load the pack and to preload its clips, so the two must stay the same.
constexpr const char* kCommonSounds = "resources/sound/slot/common";

// Screens, by the names of their symbols.
constexpr const char* kLoss = "A K Q  J Ten Nine  A K Q  J Ten Nine  Bolt Eagle Laurel";
// Three names make a reel, from the top down; the double space is for the eye. Bolt runs through
// reels 0 to 3 and Eagle through 0 to 2, both by way of the Wild at 22.
constexpr const char* kTwoWays = "Bolt Eagle Q  Eagle Bolt Bolt  K Wild J  Bolt Ten Nine  A K Laurel";
constexpr const char* kTwoScatters = "Temple K Q  J Temple Nine  A K Q  J Ten Nine  Bolt Eagle Laurel";
// The top row is Kiss, Kiss, Wild. The bottom row wins with Bar, DoubleBar, Bar, which is not
// three of one symbol.
constexpr const char* kTwoLines = "Kiss Blank Bar  Kiss Blank DoubleBar  Wild Blank Bar";

// The base as it is, with its hooks for machines within the tests' reach.
class BareMachine final : public SlotBase {
public:
    using SlotBase::_backgroundFree, SlotBase::_changeSymbolNo, SlotBase::_selectFreeSpinCount,
        SlotBase::_slotFreeSpinCnt, SlotBase::_window_slot_freespin, SlotBase::PlayExpansionPayLineAnimation,
        SlotBase::PrepareFreeSpinSymbolChangeNotice, SlotBase::StartExpansionAnimation,
        SlotBase::TweenFreeSpinBackgroundAlpha;

    void InitAs(SLOT_GAME_ID game, const std::string& name) {
        InitInternal(game, name);
        _slotBackgroundAssetName = "WINDOW_Slot" + name + "_Background";
        _freeSpinSymbolChangeEffect = "freespin_symbol_change";
        slotBgm = {"B_Slot_" + name + "_Main", "B_Slot_" + name + "_Freespin", ""};
        tweenAlphaOnFreeSpinBg = tweenAlphaOnFreeSpinReelBg = true;
        scatter.tensionEffect = node()->FindDescendant("ScatterTension");
        // Effects are numbered from 0 without gaps, and the first number that is not found ends
        // the search.
        for (int reel = 0; const auto effect = node()->FindDescendant(Format("Expansion_{0}", reel)); ++reel)
            _wildExpansionEffects.push_back(effect);
    }

    // Changes the symbol table before the special keys are taken from it.
    std::function<void(SymbolInfos&)> editSymbols;
    std::vector<int> fillers;  // that each reel was told to pass

private:
    void SetupSymbols() override {
        // The base fills the table, the test edits it, and the special keys are then derived once
        // more. Without that last step the config would still describe the symbols as they were
        // before the edit.
        SlotBase::SetupSymbols();
        if (!editSymbols) return;
        editSymbols(symbolInfos);
        SlotTables::DeriveSpecialKeys(symbolInfos, *_symbolConfig);
    }

    void OnReelSpinStop(uint8_t index) override {
        // The list gets one entry for each reel whichever stops first, and each spin overwrites
        // the entries of the last.
        fillers.resize(reels.size());
        fillers[index] = reels[index]->countForSpinStop;
    }
};

class SlotEngineTour : public UiTour {
protected:
    SlotEngineTour() {
        GameConfig::instance().useReporter = true;
        FindShown("Backdrop")->SetActive(false);
        LoadRealTables();
        ProcTable::SaveTable(Files::ReadBytes(RealTableArchive()));
        // This reads the button records, so the real tables have to be loaded by now.
        ContentPackNames::Init(DB::Table().slotButtonInfos.items());
        LoadPacks({"tables", "slot/common/blueprints", kCommonSounds});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack(kCommonSounds);
    }

    // As a room does it.
    void Open(SLOT_GAME_ID game, const std::string& name,
              std::function<void(SymbolInfos&)> editSymbols = {}) {
        LoadPacks({ContentPackNames::Blueprint(game), ContentPackNames::Sound(game)});
        const auto entry = New<EnterSlotRoomAck>();
        entry->m_nGameNo = static_cast<int>(game);
        DB::Packet().enterSlotRoomAck.set_value(entry);

        // The window is made inactive, which leaves time to exchange its component and set the
        // machine up before it is shown.
        const Handle<Node> node =
            ContentPackManager::LoadAsset<Blueprint>(ContentPackNames::Window(game), "WINDOW_Slot" + name)
                ->InstantiateInactive();
        if (const auto own = node->GetComponent<SlotBase>()) own->Destroy();
        slot = node->AddComponent<BareMachine>();
        // Handed over before InitAs, so that it is there whenever the set-up comes to
        // SetupSymbols.
        slot->editSymbols = std::move(editSymbols);
        slot->InitAs(game, name);
        slot->SetOnSpinStopped({NoOwner, [this] { ++stops; }});
        slot->SetPayInfos(SlotTables::Pays(slot->gameNo()));
        slot->SetPayLineColors(SlotTables::PayLineColors());
        slot->PreLoadAudioClips();
        slot->InitSlotBackgroundWindow(slot->RegistSlotBackgroundWindow());
        slot->InitSlotGameWindow(gui->RegisterSlotGameWindow<WINDOW_Slot_Game>(node, "GAME"));
        gui->RegistWindow2<WINDOW_Slot_Win>(
            FixtureBlueprint(R"(<Window name="Celebrations"/>)")->InstantiateInactive(),
            WINDOW_KEY::slot_win);
        Finish(slot->InitAsync(node));
        // The speeds are copied, so a test can change the stop intervals without altering the
        // table for later ones.
        slot->SetReelSpeedInfo(New<ReelSpeedInfo>(*SlotTables::ReelSpeeds(slot->gameNo()).at(2)));
        Finish(slot->StartAsync(SLOT_STATE::eSLOT_STATE_WAIT));
    }
    void OpenWays() { Open(TREASURE_OF_ZEUS, "Zeus"); }
    void OpenLines() { Open(WILD_NALIA, "WildNalia"); }

    void Finish(Routine routine) {
        const Ref<Job> job = Job::Make(std::move(routine));
        WaitFor("a routine of the machine", [&] { return !job->isRunning(); });
    }

    SymbolKeys Keys(const std::string& screen) const {
        SymbolKeys keys;
        std::istringstream names(screen);
        for (std::string name; names >> name;) {
            // A name without a symbol keeps 200, a key that no machine here knows. The test of
            // damaged results gets its unknown keys this way, by writing "?".
            keys.push_back(200);
            for (const auto& [key, symbol] : slot->symbolInfos) {
                if (symbol->blueprintName == "Symbol_" + name) keys.back() = key;
            }
        }
        return keys;
    }

    void StartAndHandOver(const std::string& screen) {
        ASSERT_TRUE(slot->SpinStart());
        Wait(0.5);
        ASSERT_TRUE(slot->SpinStop(Keys(screen)));
    }
    void WaitForTheStop() {
        // The count is taken on entry, so this has to be called before the spin ends. Called
        // later, it would wait for a stop that does not come and run into its limit of 20.
        const int before = stops;
        WaitFor("the reels to stop", [&] { return stops > before; }, 20);
    }
    void Spin(const std::string& screen) {
        StartAndHandOver(screen);
        WaitForTheStop();
    }

    SymbolKeys ShownKeys() const {
        SymbolKeys keys;
        for (const Ref<ReelBase>& reel : slot->reels) {
            for (int row = 1; row <= 3; ++row) keys.push_back(reel->GetSymbol(row)->keyOfCurrentView());
        }
        return keys;
    }

    // The reel and row of each, as "01 12".
    std::string CellsWhere(const std::function<bool(int reel, int row)>& holds) const {
        std::string cells;
        for (int reel = 0; reel < std::ssize(slot->reels); ++reel) {
            for (int row = 1; row <= 3; ++row) {
                if (holds(reel, row)) cells += Format(cells.empty() ? "{0}{1}" : " {0}{1}", reel, row);
            }
        }
        return cells;
    }
    Handle<Node> ViewAt(int reel, int row) const {
        return slot->reels[reel]->GetSymbol(row)->currentView()->node();
    }
    std::string Lifted() const {
        // A winning view is moved under the pay line panel while its match is shown, and goes back
        // to its cell afterwards.
        return CellsWhere([&](int x, int y) { return ViewAt(x, y)->parent() == slot->paylinePanel->node(); });
    }
    std::string Winning() const {
        return CellsWhere([&](int x, int y) { return ViewAt(x, y)->Get("paybox")->activeSelf(); });
    }
    std::string Boxed() const {
        // A box that was never made counts as not shown, the same as a hidden one.
        return CellsWhere([&](int x, int y) { return IsShown(Format("RectView {0} {1}", x, y - 1)); });
    }

    static std::string Music() {
        std::string last;
        for (const PlayedSound& sound : PlayedSounds::All()) {
            // Music clips start with "B_" and effects with "E_", so the last such entry is the
            // music that was started most recently.
            if (sound.clipName.starts_with("B_")) last = sound.clipName;
        }
        return last;
    }

    Handle<BareMachine> slot;
    int stops = 0;
    LogCapture log;
};

TEST_F(SlotEngineTour, ReelsStopOnTheGivenKeys) {
    OpenWays();
    // The entry screen holds two wins, yet it is no spin: the machine is ready at once and no stop
    // is reported.
    EXPECT_TRUE(slot->InitSymbolKeys(Keys(kTwoWays)));
    Wait(0.5);
    EXPECT_TRUE(slot->isReadyForSpin());
    EXPECT_EQ(stops, 0);

    ASSERT_TRUE(slot->SpinStart());
    Wait(3);
    EXPECT_FALSE(slot->SpinStart());
    // There is nothing to skip to until a result is there. An empty result is refused without
    // ending the spin, and once one is accepted a second is refused.
    EXPECT_FALSE(slot->SpinSkip());
    EXPECT_FALSE(slot->SpinStop(SymbolKeys()));
    EXPECT_TRUE(slot->SpinStop(Keys(kLoss)));
    EXPECT_FALSE(slot->SpinStop(Keys(kTwoWays)));
    WaitForTheStop();

    EXPECT_EQ(ShownKeys(), Keys(kLoss));
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Reelstop"), 5);
    // -1 stands for no match, since 0 would be the first reel.
    EXPECT_EQ(slot->GetMaxColumnOfMatchedPayLine(), -1);
    EXPECT_FALSE(slot->ShowAllMatchedPayRect());
    slot->AnimateSymbolsMatchByMatch();
    Wait(1);
    // With no match to show, the panel that darkens the reels must stay clear.
    EXPECT_EQ(slot->paylineBlack->alpha(), 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(SlotEngineTour, TwoScattersHoldTheLaterReelsUnderTension) {
    OpenWays();
    // These two numbers make the distances below easy to tell apart.
    slot->reelSpeedInfo()->reelStopIntervalCount = 5;
    slot->reelSpeedInfo()->tensionCount = 10;
    StartAndHandOver(kTwoScatters);
    const Handle<Node> effect = slot->scatter.tensionEffect;
    for (const int reel : {2, 3, 4}) {
        WaitFor("tension", [&] {
            // There is one effect for all reels, so it has to move from reel to reel. Its place is
            // compared as well as its being active.
            return effect->activeSelf() &&
                   effect->localPosition() == slot->reels[reel]->root->localPosition();
        });
        if (reel == 3) Shot("slot_engine_tension");
    }
    WaitForTheStop();

    // The first reel passes 2 fillers and the next 5 more. From reel 2 on, tension adds 10 to the
    // usual 5, so the steps are 15: 7, 22, 37, 52.
    EXPECT_EQ(slot->fillers, (std::vector{2, 7, 22, 37, 52}));
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scatterhit1"), 1);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scatterhit2"), 1);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scattertension"), 3);
    // The sound must not go on after the last reel has stopped.
    EXPECT_FALSE(SoundController::instance()->isSFXPlaying("E_Slot_Com_Scattertension"));

    slot->PlayScatterAnimation();
    EXPECT_EQ(Winning(), "01 12");
}

TEST_F(SlotEngineTour, ASkipDropsTheTensionUnlessATeaserPlays) {
    OpenWays();
    StartAndHandOver(kTwoScatters);
    EXPECT_TRUE(slot->SpinSkip());
    // The limit of 1 is the point here: a stop with tension takes longer. `stops` is compared
    // directly, as the skip may already have brought it about.
    WaitFor("a quick stop", [&] { return stops == 1; }, 1);
    EXPECT_EQ(ShownKeys(), Keys(kTwoScatters));
    // The reels stop together, so the hits are not sounded one after the other. The sound for the
    // final count, two, is the one that plays.
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scatterhit1"), 0);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scatterhit2"), 1);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scattertension"), 0);

    slot->preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::TENSION;
    StartAndHandOver(kTwoScatters);
    // While a teaser plays the skip is refused and the spin runs its full course. The setting
    // holds for one spin and is back at NONE afterwards.
    EXPECT_FALSE(slot->SpinSkip());
    EXPECT_EQ(slot->reels[0]->preAnimationSymbolKey, slot->SCATTER());
    WaitForTheStop();
    EXPECT_EQ(slot->preAnimationSpinning, PRE_EFFECT_ANIMATION_TYPE::NONE);
}

TEST_F(SlotEngineTour, WaysAreBoxedTogetherAndThenInTurn) {
    // The wild at 22 belongs to both matches and is listed once in `all`.
    const std::string all = "01 02 11 12 13 22 31", bolts = "01 12 13 22 31", eagles = "02 11 22";
    OpenWays();
    Spin(kTwoWays);
    slot->StartAnimationForAllMatchedSymbols();
    EXPECT_EQ(Winning(), all);
    EXPECT_EQ(slot->GetMaxColumnOfMatchedPayLine(), 3);
    EXPECT_TRUE(slot->ShowAllMatchedPayRect());
    EXPECT_EQ(Boxed(), all);
    Wait(slot->PayBoxTime() + 0.1);
    slot->HideAllMatchedPayRect();
    // The three lists are joined, so one check shows that no box, lifted view or win frame is
    // left.
    EXPECT_EQ(Boxed() + Lifted() + Winning(), "");

    slot->AnimateSymbolsMatchByMatch();
    Wait(0.5);
    Shot("slot_engine_ways");
    // Two matches take turns, and the third look finds the first again. Each wait is a little
    // longer than one turn, so the looks fall inside successive turns.
    for (const std::string& cells : {bolts, eagles, bolts}) {
        EXPECT_EQ(Boxed(), cells);
        EXPECT_EQ(Lifted(), cells);
        EXPECT_EQ(Winning(), cells);
        Wait(slot->PayBoxTime() + 0.3);
    }
    EXPECT_FLOAT_EQ(slot->paylineBlack->alpha(), 0.3f);
    // The first match has come round again, but the sound has played just once for each of the
    // two.
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Onepayline"), 2);

    slot->StopAnimateSymbolsMatchByMatch();
    EXPECT_EQ(slot->paylineBlack->alpha(), 0);
    EXPECT_EQ(Boxed() + Lifted() + Winning(), "");
    // The wait would bring out a turn that was still pending when the showing was stopped.
    Wait(3);
    EXPECT_EQ(Boxed() + Lifted() + Winning(), "");
}

TEST_F(SlotEngineTour, LinesAreDrawnTogetherAndThenInTurn) {
    OpenLines();
    Spin(kTwoLines);
    EXPECT_EQ(ShownKeys(), Keys(kTwoLines));
    EXPECT_TRUE(slot->ShowAllMatchedPayRect());
    Wait(0.1);
    Shot("slot_engine_all_lines");
    // All nine lines are checked, so a line drawn without a win fails the test as surely as a
    // missing one.
    for (int line = 1; line <= 9; ++line)
        EXPECT_EQ(IsShown(Format("OriginView {0}", line)), line == 2 || line == 3) << line;
    slot->HideAllMatchedPayRect();
    EXPECT_FALSE(IsShown("OriginView 2"));

    slot->AnimateSymbolsMatchByMatch();
    Wait(0.5);
    Shot("slot_engine_line");
    // The win in the top row comes first, then the one in the bottom row, then the first again.
    for (const char* cells : {"01 11 21", "03 13 23", "01 11 21"}) {
        EXPECT_EQ(Boxed(), cells);
        EXPECT_EQ(Winning(), cells);
        Wait(1.8);
    }
    slot->StopAnimateSymbolsMatchByMatch();
    EXPECT_EQ(Boxed() + Lifted() + Winning(), "");
}

TEST_F(SlotEngineTour, BucksComeFirstAndNeverHoldTheFrame) {
    Open(TREASURE_OF_ZEUS, "Zeus",
         [](SymbolInfos& symbols) { symbols.at(6)->type = SYMBOL_VIEW_TYPE::SCATTER_BUCKS; });
    Spin("A K Q  J Ten A  A K Q  J Ten Nine  Bolt Eagle Laurel");
    slot->StartAnimationForAllMatchedSymbols();
    EXPECT_EQ(slot->GetMatchedScatterBucksCount(), 3);
    slot->AnimateSymbolsMatchByMatch();
    Wait(0.5);
    EXPECT_EQ(Boxed(), "01 13 21");
    slot->StopAnimateSymbolsMatchByMatch();
    EXPECT_EQ(Boxed() + Lifted() + Winning(), "");

    // This machine's bucks take no time to show.
    slot->GAME_ID = BLAZING_WILD;
    slot->AnimateSymbolsMatchByMatch();
    // With no time to wait, a showing that ran on without giving the frame back would never let
    // this wait end.
    Wait(1);
    EXPECT_EQ(Boxed(), "");
}

TEST_F(SlotEngineTour, ADamagedResultIsLoggedAndTheReelsStop) {
    for (const bool onLines : {false, true}) {
        onLines ? OpenLines() : OpenWays();
        // The first text is far too short. The second has 18 unknown keys, more than the 15 or 9
        // cells of either machine. Both must stop the reels without a match.
        for (const char* screen : {"Wild Wild", "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?"}) {
            Spin(screen);
            slot->StartAnimationForAllMatchedSymbols();
            EXPECT_FALSE(slot->hasAnyMatch());
            EXPECT_FALSE(slot->ShowAllMatchedPayRect());
        }
        const char* sound = onLines ? kTwoLines : kTwoWays;
        // A whole result after the damaged ones shows that the machine still works.
        Spin(sound);
        EXPECT_EQ(ShownKeys(), Keys(sound));
        // The windows are registered again when the next machine opens, so the old ones are
        // destroyed first, and two frames let that take effect.
        gui->ForceDestroyAll();
        RunFrames(2);
    }
    EXPECT_EQ(log.Count("has 2 keys for 15 cells"), 1);
    EXPECT_EQ(log.Count("has 2 keys for 9 cells"), 1);
    EXPECT_GT(log.Count("unknown key 200"), 0);
}

TEST_F(SlotEngineTour, FreeSpinsChangeTheLookAndRestoreIt) {
    OpenWays();
    EXPECT_EQ(Music(), "B_Slot_Zeus_Main");
    // The notice shows this symbol, so the key is set before the notice is prepared.
    slot->_changeSymbolNo = 3;
    slot->PrepareFreeSpinSymbolChangeNotice();
    gui->OpenWindow(WINDOW_KEY::slot_win);
    slot->_window_slot_freespin->SetActive(true);
    Wait(1.8);
    Shot("slot_engine_symbol_change");
    EXPECT_EQ(slot->_window_slot_freespin->Get<Ux2DSprite>("root/default/high_default")->sprite2D(),
              slot->GetSymbolDefaultUx2DSprite(3)->sprite2D());
    slot->_window_slot_freespin->SetActive(false);

    slot->TweenFreeSpinBackgroundAlpha(false);
    Finish(slot->FreeSpinStartAsync(false, 1));
    // The fade is caught about halfway, which tells a gradual change from a jump. By the end of
    // the next spin it is complete.
    RunFrames(49);
    EXPECT_NEAR(slot->_backgroundFree->alpha(), 0.5, 0.02);
    Spin(kTwoScatters);
    EXPECT_EQ(slot->_backgroundFree->alpha(), 1);
    EXPECT_EQ(slot->reels[4]->symbolKeyToReplaceWhenFreeSpin(), 3);
    // Two scatters cause no tension during free spins. The same screen causes three after they
    // end, which is checked below.
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scattertension"), 0);
    slot->OnBigWinStart(WIN_ANIMATION_TYPE::BIGWIN);
    // After a big win the music has to return to that of the free spins, not to the main one.
    slot->OnBigWinEnd();
    EXPECT_EQ(Music(), "B_Slot_Zeus_Freespin");

    Finish(slot->FreeSpinEndAsync());
    Spin(kTwoScatters);
    EXPECT_EQ(Music(), "B_Slot_Zeus_Main");
    EXPECT_EQ(slot->_backgroundFree->alpha(), 0);
    EXPECT_EQ(slot->reels[4]->symbolKeyToReplaceWhenFreeSpin(), 0);
    EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Scattertension"), 3);

    slot->_slotFreeSpinCnt = New<SlotFreeSpinCnt>(SlotFreeSpinCnt{.freespinCnt3 = 12});
    slot->OnSelectFreeSpinResult(3);
    slot->OnSelectFreeSpinResult(6);
    // The first choice, 3, set the count from freespinCnt3. The second, 6, becomes the symbol and
    // leaves the count at 12.
    EXPECT_EQ(slot->_selectFreeSpinCount, 12);
    EXPECT_EQ(slot->_changeSymbolNo, 6);
}

TEST_F(SlotEngineTour, AnAllWinHoldsTheSpinUnderItsBanner) {
    constexpr const char* kAllEagles =
        "Eagle Eagle Eagle  Eagle Wild Eagle  Eagle Eagle Eagle  Wild Eagle Eagle  Eagle Eagle Eagle";
    OpenWays();
    slot->set_isFreeSpin(true);
    // The all-win is announced before the spin. Here the reels have to stop on one normal symbol
    // and wilds for the banner to appear.
    slot->OnAllWinMaybe(true);
    StartAndHandOver(kAllEagles);
    WaitUntilShown("freespin_allwin_symbol");
    Wait(2);
    Shot("slot_engine_all_win");
    // The system's window is active while the banner shows, and the spin is not reported as
    // stopped until the banner is gone.
    EXPECT_TRUE(SystemUIManager::instance()->isActiveSelf);
    EXPECT_EQ(stops, 0);
    WaitForTheStop();
    EXPECT_FALSE(IsShown("freespin_allwin_symbol"));
    EXPECT_FALSE(SystemUIManager::instance()->isActiveSelf);

    StartAndHandOver(kAllEagles);
    WaitUntilShown("freespin_allwin_symbol");
    // Ended under the banner, the machine must still release the system's window. The spin is then
    // never reported, so `stops` stays at 1 after a wait longer than the banner.
    slot->Terminate();
    Wait(6);
    EXPECT_FALSE(SystemUIManager::instance()->isActiveSelf);
    EXPECT_EQ(stops, 1);
}

TEST_F(SlotEngineTour, StickyWildsStayForTheirOwnSeriesOnly) {
    Open(TREASURE_OF_ZEUS, "Zeus", [](SymbolInfos& symbols) {
        // Key 12 is this machine's Wild. The edit comes before the special keys are derived, so
        // the machine treats its wild as sticky.
        symbols.at(12)->value1 = static_cast<int>(SYMBOL_WILD_VALUE::STIKY_WILD);
    });
    const auto stickyWhileSpinning = [&](const char* screen) {
        StartAndHandOver(screen);
        // The cells are read after the result is handed over but before the reels stop, which is
        // when a sticky wild has to cover its place.
        const std::string cells = CellsWhere(
            [](int x, int y) { return IsShown(Format("OverlaySymbol{0}-{1}/Symbol_Wild", x, y - 1)); });
        WaitForTheStop();
        return cells;
    };
    slot->set_isFreeSpin(true);
    // The wild at 22 lands at the end of the first spin, so it is there to see from the second one
    // on.
    EXPECT_EQ(stickyWhileSpinning(kTwoWays), "");
    EXPECT_EQ(stickyWhileSpinning(kTwoWays), "22");
    // Once the reels have stopped, the cell of the reel shows the wild and the overlay is hidden.
    EXPECT_FALSE(IsShown("OverlaySymbol2-1"));

    slot->set_isFreeSpin(false);
    // A normal spin ends the series. The next free spins must not begin with the wilds of the last
    // ones.
    Spin(kLoss);
    slot->set_isFreeSpin(true);
    EXPECT_EQ(stickyWhileSpinning(kLoss), "");
}

TEST_F(SlotEngineTour, ANudgeEndsBeforeTheSpinDoes) {
    constexpr const char* kFullReel = "A K Q  Wild Wild Wild  A K Q  J Ten Nine  Bolt Eagle Laurel";
    Open(TREASURE_OF_ZEUS, "Zeus", [](SymbolInfos& symbols) {
        symbols.at(12)->value1 = static_cast<int>(SYMBOL_WILD_VALUE::NUDGE_WILD);
    });
    Spin(kFullReel);
    EXPECT_TRUE(slot->IsNudgeWild());
    // Spin returns as soon as the stop is reported. Finding all three wilds in place at that
    // moment means that the slide was over before the report.
    EXPECT_EQ(ShownKeys(), Keys(kFullReel));
    Spin(kLoss);
    EXPECT_FALSE(slot->IsNudgeWild());
}

TEST_F(SlotEngineTour, ExpansionsAreFramedWhereTheyMatchAndLeaveWithTheNextSpin) {
    OpenLines();
    Spin(kTwoLines);
    slot->StartExpansionAnimation(0);
    slot->StartExpansionAnimation(2);
    // Reel 0 matches, so its expansion gives way to the framed one. Reel 2 has not been framed and
    // keeps the plain expansion.
    Finish(slot->PlayExpansionPayLineAnimation(0, 1));
    EXPECT_TRUE(IsShown("Expansion_0/expansion_paybox"));
    EXPECT_FALSE(IsShown("Expansion_0/expansion"));
    EXPECT_TRUE(IsShown("Expansion_2/expansion"));
    EXPECT_EQ(slot->expansionCount, 2);
    slot->StartAnimationForAllMatchedSymbols();
    // The wild at 21, on the reel whose expansion is still plain, shows no frame of its own. The
    // other five winning cells do.
    EXPECT_EQ(Winning(), "01 03 11 13 23");
    slot->HideAllMatchedPayRect();

    Spin(kTwoLines);
    EXPECT_FALSE(IsShown("Expansion_0") || IsShown("Expansion_2") || slot->isExpansion);
    EXPECT_EQ(slot->expansionCount, 0);
}

TEST_F(SlotEngineTour, NothingOutlivesAMachineWheneverItEnds) {
    const auto alive = [] {
        return std::array{Node::liveCount(), Object::liveCount(), CallbackBody::liveCount(),
                          Scheduler::runningCount(), static_cast<int>(Job::jobPoolUsing().size())};
    };
    // The machine is left with a win just shown and a fade under way, either in the middle of the
    // next spin or while its matches take turns. These are the moments when jobs and callbacks are
    // pending.
    const auto playAndLeave = [&](bool onLines, bool midSpin, bool terminates) {
        onLines ? OpenLines() : OpenWays();
        Spin(onLines ? kTwoLines : kTwoWays);
        slot->StartAnimationForAllMatchedSymbols();
        slot->TweenFreeSpinBackgroundAlpha(false);
        if (midSpin) {
            slot->HideAllMatchedPayRect();
            StartAndHandOver(onLines ? kTwoLines : kTwoScatters);
        } else {
            slot->AnimateSymbolsMatchByMatch();
        }
        Wait(0.4);

        // A weak pointer watches the memory without keeping it alive. It expires only when
        // nothing, a forgotten callback included, still holds the machine.
        const std::weak_ptr<const Object> memory = slot->Pin();
        bool isTermed = false;
        slot->onTermed.Add(NoOwner, [&] { isTermed = true; });
        if (terminates) slot->Terminate();
        // The event must come from Terminate itself, so it is checked before the windows are
        // destroyed. The flag is a local, which outlives the machine because the wait below comes
        // first.
        EXPECT_EQ(isTermed, terminates);
        gui->ForceDestroyAll();
        Wait(4);
        EXPECT_TRUE(memory.expired());
    };
    const auto everyWay = [&] {
        // The three bits of `way` choose lines or ways, mid-spin or not, and terminated or not:
        // eight endings in all.
        for (int way = 0; way < 8; ++way) playAndLeave(way & 1, way & 2, way & 4);
    };

    // The first round fills pools and caches that stay for good. The second must bring each of the
    // counts back to the same value.
    everyWay();
    const auto before = alive();
    everyWay();
    EXPECT_EQ(alive(), before);
}

// A machine may set up from the pack's copy of its symbol rows: it is the archive's, row for row.
TEST_F(SlotEngineTour, ThePackOfTablesHoldsEachMachinesSymbolRowsAsTheArchive) {
    int machines = 0;
    for (const Ref<SlotButtonInfo>& button : DB::Table().slotButtonInfos.items()) {
        const uint8_t game = static_cast<uint8_t>(button->slotNumber);
        const SymbolInfos archived = SlotTables::Symbols(game), packed = SlotTables::PackedSymbols(game);
        // The keys are compared first, because the loop looks each of them up in both tables. The
        // numbers are cast to int so that a failure prints them as numbers and not as characters.
        ASSERT_EQ(packed.Keys(), archived.Keys()) << int(game);
        for (const uint8_t key : archived.Keys()) {
            const SymbolInfo &a = *archived.at(key), &p = *packed.at(key);
            EXPECT_EQ(std::tie(p.name, p.group, p.type, p.value1, p.value2, p.logType, p.checkPayTable,
                               p.blueprintName),
                      std::tie(a.name, a.group, a.type, a.value1, a.value2, a.logType, a.checkPayTable,
                               a.blueprintName))
                << int(game) << " key " << int(key);
        }
        ++machines;
    }
    // An empty list of buttons would pass the loop without checking anything, so a least number is
    // required.
    EXPECT_GE(machines, 16);
    // A game without rows in the pack is an error and does not yield an empty table.
    EXPECT_THROW(SlotTables::PackedSymbols(250), Fault);
}

}  // namespace
