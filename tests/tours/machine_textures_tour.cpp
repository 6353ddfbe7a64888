#include "platform/render/texture_uploads.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/pictures.h"
#include "support/slot_tour.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

// What a machine puts on the device goes when the player leaves it, so that the lobby holds no more after
// several machines than after the first. Portraits of the players met there may stay. Each machine's own
// pictures are larger than that.
TEST_F(SlotTour, LeavingAMachineFreesItsTextures) {
    LoginAs(Veteran());
    std::optional<size_t> afterFirst;
    for (const SLOT_GAME_ID game :
         {SLOT_GAME_ID::TREASURE_OF_ZEUS, SLOT_GAME_ID::KITTY_IN_THE_BASKET, SLOT_GAME_ID::DANCING_LADYBUG}) {
        EnterMachine(game);
        TakePicture();
        LeaveMachine();
        TakePicture();
        const size_t after = Uploaded().bytes;
        if (!afterFirst) afterFirst = after;
        EXPECT_LE(after, *afterFirst + kMegabyte);
    }
}

// The lobby keeps its packs while the player is in a room, but not the pictures of its machine list on the
// device: the room's first frame lets them go, and the lobby makes them again when it is shown again.
TEST_F(SlotTour, TheLobbysPicturesLeaveTheDeviceWhileThePlayerIsInARoom) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::KITTY_IN_THE_BASKET);
    TakePicture();
    std::vector<Ref<Texture>> pictures;
    for (const Handle<Ux2DSprite>& sprite : FindShown(cell)->GetComponentsInChildren<Ux2DSprite>()) {
        const Ref<Sprite> shown = sprite->sprite2D();
        if (shown && shown->texture->canBeDecodedAgain()) pictures.push_back(shown->texture);
    }
    ASSERT_FALSE(pictures.empty());
    const auto onTheDevice = [&] {
        return std::ranges::count_if(pictures, [](const Ref<Texture>& each) { return bool(each->uploaded); });
    };
    EXPECT_EQ(onTheDevice(), std::ssize(pictures));

    EnterMachine(SLOT_GAME_ID::KITTY_IN_THE_BASKET);
    TakePicture();
    EXPECT_EQ(onTheDevice(), 0);
    LeaveMachine();
    ScrollToMachine(SLOT_GAME_ID::KITTY_IN_THE_BASKET);
    TakePicture();
    EXPECT_EQ(onTheDevice(), std::ssize(pictures));
}

// Of the avatars' parts, only those that are shown reach the device: the lobby, with the player's own avatar,
// keeps within this budget, which all the parts together would exceed on their own.
TEST_F(SlotTour, TheLobbyKeepsWithinItsTextureBudget) {
    constexpr size_t kLobbyBudget = 40 * kMegabyte;
    LoginAs(Veteran());
    TakePicture();
    EXPECT_LT(Uploaded().bytes, kLobbyBudget);
}

}  // namespace
