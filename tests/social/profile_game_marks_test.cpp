#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "platform/render/sprite.h"
#include "support/ui_tour.h"

namespace {

class ProfileGameMarksTest : public UiTour {
protected:
    ProfileGameMarksTest() { LoadPacks({"ui/windows/window_profile", "ui/windows/window_guild"}); }

    static Ref<Sprite> SpriteOf(std::string_view pack, std::string_view atlas, std::string_view name) {
        for (const Ref<Sprite>& sprite : ContentPackManager::LoadAllSpritesFromAtlas(pack, atlas)) {
            if (sprite->name == name) return sprite;
        }
        return nullptr;
    }

    // How far apart the two pictures are at worst, in a colour channel, over every texel.
    static float LargestDifference(const Sprite& a, const Sprite& b) {
        const auto texels = [](const Sprite& sprite) {
            const Texture& texture = *sprite.texture;
            return std::pair{static_cast<int>(sprite.uv.min.x * texture.width() + 0.5f),
                             static_cast<int>(sprite.uv.min.y * texture.height() + 0.5f)};
        };
        const auto [ax, ay] = texels(a);
        const auto [bx, by] = texels(b);
        const int width = static_cast<int>(a.uv.width() * a.texture->width() + 0.5f);
        const int height = static_cast<int>(a.uv.height() * a.texture->height() + 0.5f);
        float largest = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color p = a.texture->GetPixel(ax + x, ay + y);
                const Color q = b.texture->GetPixel(bx + x, by + y);
                largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                    std::abs(p.a - q.a)});
            }
        }
        return largest;
    }
};

// A card table's mark on the profile is the one that a clan mission shows for that game, the table's own hand
// as the lobby has it: for blackjack an ace and a king, not a joker.
TEST_F(ProfileGameMarksTest, TheCardTablesMarksAreTheClanMissionsHands) {
    for (const auto& [profile, clan] : {std::pair{"profile_game_Blackjack", "IcoBlackjack"},
                                        std::pair{"profile_game_Baccarat", "IcoBaccarat"}}) {
        SCOPED_TRACE(profile);
        const Ref<Sprite> mark = SpriteOf("ui/windows/window_profile", "Profile_UI", profile);
        const Ref<Sprite> mission = SpriteOf("ui/windows/window_guild", "Guild_UI", clan);
        ASSERT_TRUE(mark && mission);
        ASSERT_EQ(mark->size, mission->size);
        EXPECT_LT(LargestDifference(*mark, *mission), 0.02f);
    }
}

}  // namespace
