#include "model/game_config.h"
#include "net/records/slot_records.h"
#include "slot/engine/reel_base.h"
#include "support/incidents.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Golden Agent: 1 the agent, 2 to 10 plain symbols, 11 the wild, 12 the dossier of free spins and 13
// the badge, which in a winning free spin turns its reel wild up to the last reel of the win.
TEST_F(MachineTour, TheBadgeTurnsItsReelWildOnlyWithinAWinningFreeSpinsReach) {
    Enter(GOLDEN_AGENT);
    const int count = Rules(GOLDEN_AGENT).freeSpinCount;
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    servers.NextSpin(FreeSpins());
    // Agents through all five reels, with badges on reels 1 and 2.
    servers.NextSpin(GivenKeys({1, 2, 3, 13, 4, 5, 6, 13, 7, 1, 8, 9, 1, 10, 2}));
    // Agents on the first three reels only, and a badge on the last reel beyond them.
    const standin::Keys beyond = {1, 2, 3, 4, 1, 5, 6, 7, 1, 2, 8, 9, 13, 10, 3};
    servers.NextSpin(GivenKeys(beyond));
    // The first reel has no badge to show.
    servers.NextSpin(GivenKeys({13, 2, 3, 4, 5, 6, 7, 8, 9, 2, 10, 3, 1, 4, 5}));
    QueueSpins(count - 3, Loss());
    Spin();
    WaitForSpins(2);
    WaitUntilShown("Expansion_1", 30);
    EXPECT_TRUE(IsShown("Expansion_2")) << "both reels expand together";
    WaitForWinOfSpin(2);
    const SymbolKeys shown = ShownKeys();
    EXPECT_EQ(SymbolKeys(shown.begin() + 3, shown.begin() + 9), SymbolKeys(6, 11));
    ShotOf("badges_expanded");
    ExpectMatchesArePaid();

    WaitForWinOfSpin(3);
    EXPECT_FALSE(IsShown("Expansion_4")) << "beyond the win";
    EXPECT_EQ(ShownKeys().at(12), beyond.at(12)) << "the badge stands where it landed";
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    EXPECT_EQ(log.Count("cannot show the key"), 0);

    WaitForWinOfSpin(4);
    EXPECT_EQ(log.Count("Reel 0 cannot show the key 13"), 1);
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
