#include "platform/render/texture_uploads.h"
#include "support/pictures.h"
#include "support/slot_tour.h"

namespace {

// What a machine puts on the device goes when the player leaves it, so that the lobby holds as much after
// any number of machines as before the first.
TEST_F(SlotTour, LeavingAMachineFreesItsTextures) {
    LoginAs(Veteran());
    TakePicture();
    const UploadedTotals lobby = Uploaded();
    for (const SLOT_GAME_ID game : {SLOT_GAME_ID::TREASURE_OF_ZEUS, SLOT_GAME_ID::KITTY_IN_THE_BASKET}) {
        EnterMachine(game);
        TakePicture();
        EXPECT_GT(Uploaded().bytes, lobby.bytes);
        LeaveMachine();
        TakePicture();
        fmt::print("DBG lobby {} {} now {} {}\n", lobby.count, lobby.bytes, Uploaded().count,
                   Uploaded().bytes);
        EXPECT_EQ(Uploaded().bytes, lobby.bytes);
        EXPECT_EQ(Uploaded().count, lobby.count);
    }
}

}  // namespace
