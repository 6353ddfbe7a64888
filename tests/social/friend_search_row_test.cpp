/*
 * Feeds one reused friend search cell from a list of active players and checks what it draws. The
 * fixture builds the cell's node tree from a blueprint, and the test puts its users into the lobby
 * model, where the row looks them up by index. Walking one cell through the indexes shows that
 * each update replaces what the previous player left on it.
 */
#include "lobby/components/lobby_active_user_info.h"
#include "model/db/lobby.h"
#include "platform/render/sprite.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/search/scroll_friend_search.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"

namespace {

class FriendSearchRowTest : public UiTour {
protected:
    // Stores the new node in cell and binds the row component to it, so it has to run before
    // DrinkShown or a lookup through cell.
    Handle<Scroll_FriendSearch> MakeCell() {
        cell = FixtureBlueprint(R"(
            <Widget name="Player_1" size="176 150">
              <Hotspot name="Bg" size="176 150"/>
              <Widget name="BgIMG" size="86 86">
                <Widget name="Blank" size="60 60"/>
                <Texture name="IMG" size="80 80" active="false"/>
                <Sprite name="Friend" size="96 96"/>
              </Widget>
              <Node name="IcoTier"/>
              <Widget name="IcoFollow" size="32 32" active="false"/>
              <Sprite name="Drink" size="40 40" active="false"/>
              <Panel name="Panel" size="164 30"><Label name="Label" size="164 30"/></Panel>
            </Widget>)")
                   ->Instantiate(gui->node());
        const Handle<Scroll_FriendSearch> row = cell->AddComponent<Scroll_FriendSearch>();
        row->Init(0);
        return row;
    }

    bool DrinkShown() const { return cell->Get("Drink")->activeSelf(); }

    Handle<Node> cell;
};

TEST_F(FriendSearchRowTest, ACellShowsTheDrinkOfEachPlayerItIsGiven) {
    // The pack has to be loaded before a row picks a picture, since the sprites checked below come
    // from it.
    LoadPacks({"ui/windows/window_drink"});
    const auto users = New<std::vector<Ref<LobbyActiveUserInfo>>>();
    // Drinks 0 and -1 both mean nothing to show; 3 and 1 are real. Alternating them makes the icon
    // go off, on, off, on as the index rises.
    for (const int16_t drink : {0, 3, -1, 1}) {
        USER_PROFILE_LIST_INFO user;
        // The size is read before the push, so the users get 100, 101, 102 and 103.
        user.m_usn = 100 + static_cast<int64_t>(users->size());
        user.m_szNickName = "[b]Ann[-]";
        user.m_sDrinkNo = drink;
        users->push_back(New<LobbyActiveUserInfo>(user));
    }
    DB::Lobby().lobbyActiveUser.set_list(users);
    const Handle<Scroll_FriendSearch> row = MakeCell();

    ASSERT_TRUE(row->SetIndexAndUpdateData(0));
    EXPECT_FALSE(DrinkShown()) << "no drink";
    // The nickname looks like label markup, yet has to come out letter for letter: a player's name
    // may not style the label.
    EXPECT_EQ(cell->Get<UxLabel>("Panel/Label")->processedText(), "[b]Ann[-]");
    // A cell that has shown nobody's drink shows the next player's.
    ASSERT_TRUE(row->SetIndexAndUpdateData(1));
    EXPECT_TRUE(DrinkShown());
    // Asserted rather than expected, because the next line dereferences the sprite.
    ASSERT_TRUE(cell->Get<Ux2DSprite>("Drink")->sprite2D()) << "the atlas names its drinks in lower case";
    EXPECT_EQ(cell->Get<Ux2DSprite>("Drink")->sprite2D()->name, "drink_3");
    ASSERT_TRUE(row->SetIndexAndUpdateData(2));
    EXPECT_FALSE(DrinkShown());
    ASSERT_TRUE(row->SetIndexAndUpdateData(3));
    EXPECT_TRUE(DrinkShown()) << "drink 1 is a drink";
    EXPECT_EQ(cell->Get<Ux2DSprite>("Drink")->sprite2D()->name, "drink_1");
    // Four users fill indexes 0 to 3, so 4 is past the end and the row refuses it.
    EXPECT_FALSE(row->SetIndexAndUpdateData(4));
}

}  // namespace
