#include <algorithm>
#include <cmath>

#include "clan/clan_common.h"
#include "clan/guild_network_control.h"
#include "clan/mission/clan_mission_item.h"
#include "net/lobby/clan_rewards.h"
#include "platform/io/stored_settings.h"
#include "platform/render/sprite.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "support/clan_tour.h"

namespace {

constexpr int kAnySlot = 1;
// Of its 200M, a thousand short of the second star.
constexpr std::string_view kNearlySecondStar = "89999000";

class ClanMissionTour : public ClanTour {
protected:
    // The first mission of the house's clan, to bet on any machine, at that progress.
    std::vector<standin::ClanMissionRun>& Missions() {
        return standin::MissionsOf(servers.casino(), kHouseClan);
    }

    void SetProgress(std::string_view done, int star) {
        standin::ClanMissionRun& run = Missions().at(0);
        ASSERT_EQ(run.id, kAnySlot);
        run.done = std::string(done);
        run.star = star;
    }

    static std::string Row(int row, std::string_view path) {
        return Format("WINDOW_Mission/Bg/mission/Items/{0}/{1}", row, path);
    }

    static float StarAlpha(std::string_view path) {
        return FindShown(path)->Get<Ux2DSprite>("Star")->alpha();
    }

    // Each star reached on the prizes' bar shows whole, inside the panel that clips the prizes.
    static void ExpectTheBarsStarsWhole() {
        const auto panel = FindShown("WINDOW_Mission/Bg/Info/Prizes")->GetComponent<UxPanel>();
        for (int star = 1; star <= 3; ++star) {
            const Handle<Node> shown =
                FindShown(Format("WINDOW_Mission/Bg/Info/Prizes/Graph/Star_On/{0}", star));
            if (!shown) continue;
            for (const Vector3& corner : shown->GetComponent<UxWidget>()->worldCorners())
                EXPECT_TRUE(panel->IsVisible(corner)) << "star " << star << " is cut off";
        }
    }
};

// The mission leads to the slot machines; play there counts, and back at the clan its new star comes in,
// once. The leaders show who played.
TEST_F(ClanMissionTour, AMissionLeadsToItsGameAndItsNewStarShowsOnce) {
    LoginAs(HouseClanMember(standin::kClanMember));
    SetProgress(kNearlySecondStar, 0);
    OpenHome(true);
    WaitUntilShown(Row(1, "Star_On/Left"));
    EXPECT_FALSE(IsShown(Row(1, "Star_On/Center")));
    EXPECT_EQ(TextOf(Row(1, "Label")), "Bet 200.0M on any slot machine");
    EXPECT_TRUE(IsShown(Row(1, "IMG2")));
    const std::string left = TextOf(Row(1, "Time/Label_Time"));
    EXPECT_TRUE(left.starts_with("23:5") || left == "24:00:00") << left;
    EXPECT_EQ(StoredSettings::GetString(ClanMissionItem::StoreKey(0)), "1/0/89999000");
    Wait(1);
    Shot("clan_missions");

    Tap(Row(1, "IMG2"));
    WaitUntilGone(kHome);
    WaitUntilShown("WINDOW_SLOTS/Scroll View");
    EnterMachine(SLOT_GAME_ID::BLAK_KNIGHT);
    Spin();
    SlotTour::WaitUntilIdle();
    EXPECT_EQ(Missions().at(0).star, 1);
    LeaveMachine();
    if (IsShown("WINDOW_SLOTS")) {
        PressBack();
        WaitUntilGone("WINDOW_SLOTS");
    }

    // The new star plays in as the window comes; the one before is simply there.
    Tap(kClanButton);
    WaitUntilShown(Row(1, "Star_On/Center"));
    EXPECT_LT(StarAlpha(Row(1, "Star_On/Center")), 1.f);
    EXPECT_EQ(StarAlpha(Row(1, "Star_On/Left")), 1.f);
    EXPECT_TRUE(StoredSettings::GetString(ClanMissionItem::StoreKey(0)).starts_with("1/1/"));
    Wait(1);
    EXPECT_EQ(StarAlpha(Row(1, "Star_On/Center")), 1.f);

    // Its details: the prizes, then who played for it.
    Tap(Row(1, "BtnInfo"));
    WaitUntilShown("WINDOW_Mission/Bg/Info/Prizes/Prize_1/Label/Label_Progress");
    EXPECT_EQ(TextOf("WINDOW_Mission/Bg/Info/Prizes/Prize_1/Label/Label_Progress"), "Done");
    EXPECT_EQ(TextOf("WINDOW_Mission/Bg/Info/Prizes/Prize_1/Member/Chips"), "500,000");
    // The page's own row offers no way to the page it is on.
    EXPECT_FALSE(IsShown("WINDOW_Mission/Bg/Info/Slot/BtnInfo"));
    Wait(2);
    const float ratio = ClanCommon::GetMissionProgressRatio("200000000", Missions().at(0).done);
    EXPECT_EQ(TextOf("WINDOW_Mission/Bg/Info/Prizes/Graph/BgGraph/Arrow/Label"),
              Format("{0}%", static_cast<int>(std::nearbyint(ratio * 100.f))));
    EXPECT_TRUE(IsShown("WINDOW_Mission/Bg/Info/Prizes/Graph/Star_On/2"));
    ExpectTheBarsStarsWhole();
    Shot("clan_mission_prizes");
    Tap("WINDOW_Mission/Bg/Info/Tab/Leaders/Off");
    WaitUntilShown("WINDOW_Mission/Bg/Info/Leaders/1/Label_Name");
    EXPECT_EQ(TextOf("WINDOW_Mission/Bg/Info/Leaders/1/Label_Name"), "Me");
    EXPECT_TRUE(IsShown("WINDOW_Mission/Bg/Info/Leaders/1/Ico"));
    EXPECT_FALSE(IsShown("WINDOW_Mission/Bg/Info/Leaders/2/Ico"));
    Shot("clan_mission_leaders");

    // Back to the list, and out: shown again, nothing plays any more.
    PressBack();
    WaitUntilShown(Row(1, "Star_On/Center"));
    Wait(0.1);
    EXPECT_EQ(StarAlpha(Row(1, "Star_On/Center")), 1.f);
    PressBack();
    WaitUntilGone(kMissions);
    EXPECT_FALSE(static_cast<bool>(GuildNetworkControl::instance()->OnCLLSGuildMissionInfoAck_CallBack));
}

// Pixels of a sprite, clear enough to see, that are neither white, grey, the dark of spades and clubs nor the
// red of hearts and diamonds: the yellows, greens and blues of a picture that is not a hand of playing cards.
int CountOfColoursNotOfCards(const Sprite& sprite) {
    Texture& texture = *sprite.texture;
    int count = 0;
    for (int y = static_cast<int>(sprite.uv.min.y * texture.height()); y < sprite.uv.max.y * texture.height();
         ++y) {
        for (int x = static_cast<int>(sprite.uv.min.x * texture.width());
             x < sprite.uv.max.x * texture.width(); ++x) {
            const Color c = texture.GetPixel(x, y);
            const float high = std::max({c.r, c.g, c.b});
            const float chroma = high - std::min({c.r, c.g, c.b});
            if (c.a < 0.9f || chroma < 0.25f) continue;
            const float hue = high == c.r   ? std::fmod(60 * (c.g - c.b) / chroma + 360, 360.f)
                              : high == c.g ? 60 * (c.b - c.r) / chroma + 120
                                            : 60 * (c.r - c.g) / chroma + 240;
            if (hue > 30 && hue < 220) ++count;
        }
    }
    return count;
}

// Each table game's mission shows that game's cards: an ace and a king for blackjack, as the lobby's table
// shows, and the hand of the baccarat tables.
TEST_F(ClanMissionTour, TheTableGamesMissionsShowTheirOwnCards) {
    LoginAs(HouseClanMember(standin::kClanMember));
    Missions().at(1).id = 4;
    OpenHome(true);
    WaitUntilShown(Row(3, "IMG2"));
    Wait(1);
    Shot("clan_mission_tables");
    for (const auto& [row, text, icon] : {std::tuple{2, "Bet 50.00M at baccarat", "IcoBaccarat"},
                                          std::tuple{3, "Bet 50.00M at blackjack", "IcoBlackjack"}}) {
        EXPECT_EQ(TextOf(Row(row, "Label")), text);
        EXPECT_FALSE(IsShown(Row(row, "IMG")));
        const Ref<Sprite> shown = FindShown(Row(row, "IMG2"))->GetComponent<Ux2DSprite>()->sprite2D();
        EXPECT_EQ(shown->name, icon);
        EXPECT_EQ(CountOfColoursNotOfCards(*shown), 0) << icon;
    }
}

// A grade kept for another mission at that place counts as none; the prizes' graph starts from nothing.
TEST_F(ClanMissionTour, AnotherMissionsStoredGradeCountsAsNone) {
    LoginAs(HouseClanMember(standin::kClanMember));
    SetProgress("30000000", 0);
    StoredSettings::SetString(ClanMissionItem::StoreKey(0), "99/2/999999999");
    OpenHome(true);
    WaitUntilShown(Row(1, "Star_On/Left"));
    EXPECT_EQ(StoredSettings::GetString(ClanMissionItem::StoreKey(0)), "1/0/30000000");
    StoredSettings::SetString(ClanMissionItem::StoreKey(0), "99/2/999999999");
    PressBack();
    WaitUntilGone(kMissions);
    Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
    Tap("WINDOW_ClanBonus/Bottom/BtnClanMission");
    WaitUntilShown(Row(1, "BtnInfo"));
    StoredSettings::SetString(ClanMissionItem::StoreKey(0), "99/2/999999999");
    Tap(Row(1, "BtnInfo"));
    WaitUntilShown("WINDOW_Mission/Bg/Info/Prizes/Graph/BgGraph/Arrow/Label");
    EXPECT_FALSE(IsShown("WINDOW_Mission/Bg/Info/Prizes/Graph/Star_On/3"));
    Wait(2);
    EXPECT_EQ(TextOf("WINDOW_Mission/Bg/Info/Prizes/Graph/BgGraph/Arrow/Label"), "15%");
    EXPECT_TRUE(IsShown("WINDOW_Mission/Bg/Info/Prizes/Graph/Star_On/1"));
    ExpectTheBarsStarsWhole();
}

// With no mission the window asks again, but no more than once a second; a refusal keeps what it shows.
TEST_F(ClanMissionTour, NoMissionAsksAgainOnceASecondAndARefusalKeepsTheRows) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    servers.Every<CLLSGuildMissionInfoReq>().Answer(CLLSGuildMissionInfoAck{});
    const int before = servers.Count<CLLSGuildMissionInfoReq>();
    Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
    Tap("WINDOW_ClanBonus/Bottom/BtnClanMission");
    WaitUntilShown(kMissions);
    Wait(5);
    const int asked = servers.Count<CLLSGuildMissionInfoReq>() - before;
    EXPECT_GE(asked, 3);
    EXPECT_LE(asked, 6);
    servers.BehaveAgain();
    servers.Next<CLLSGuildMissionInfoReq>().Refuse<CLLSGuildMissionInfoAck>(1);
    Wait(2);
    EXPECT_TRUE(IsShown(Row(1, "Label")));
    PressBack();
    WaitUntilGone(kMissions);
}

}  // namespace
