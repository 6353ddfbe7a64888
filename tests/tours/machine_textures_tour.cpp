#include "platform/render/texture_uploads.h"
#include "support/pictures.h"
#include "support/slot_tour.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

// What a machine puts on the device goes when the player leaves it, so that the lobby holds as much after
// any number of machines as after the first. Portraits of the players met there may stay.
TEST_F(SlotTour, LeavingAMachineFreesItsTextures) {
    LoginAs(Veteran());
    TakePicture();
    const size_t lobby = Uploaded().bytes;
    std::optional<size_t> afterFirst;
    for (const SLOT_GAME_ID game : {SLOT_GAME_ID::TREASURE_OF_ZEUS, SLOT_GAME_ID::KITTY_IN_THE_BASKET}) {
        EnterMachine(game);
        TakePicture();
        const size_t inMachine = Uploaded().bytes;
        ASSERT_GT(inMachine, lobby + 4 * kMegabyte);
        LeaveMachine();
        TakePicture();
        const size_t after = Uploaded().bytes;
        EXPECT_LT(after - lobby, (inMachine - lobby) / 2);
        if (!afterFirst) afterFirst = after;
        EXPECT_LE(after, *afterFirst + kMegabyte);
    }
}

}  // namespace
