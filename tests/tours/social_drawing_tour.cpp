#include <chrono>

#include <gmock/gmock.h>

#include "clan/board/window_clan_board_write.h"
#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "net/lobby/clan_talk.h"
#include "net/records/clan_records.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/bots.h"
#include "standin/clan/clans.h"
#include "standin/social/friend_graph.h"
#include "support/clan_tour.h"
#include "support/pictures.h"
#include "ui/gui_controller.h"

// What the friends, mail and clan windows show is drawn where the player can see and read it.
namespace {

constexpr std::string_view kDrawingCreate = "WINDOW_CreateClan";

class SocialDrawingTour : public ClanTour {
protected:
    // How many pixels of the picture the shown node and what it holds make: none when what is drawn in front
    // of them hides them.
    int PixelsDrawnBy(std::string_view path) {
        const Handle<Node> node = WaitUntilShown(path);
        StartRenderer();
        const Image with = TakePicture();
        node->SetActive(false);
        const Image without = TakePicture();
        node->SetActive(true);
        int changed = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) changed += with.GetPixel(x, y) != without.GetPixel(x, y);
        }
        return changed;
    }

    void ExpectFullSize(std::string_view path) {
        const auto label = WaitUntilShown(path)->GetComponent<UxLabel>();
        EXPECT_EQ(label->printedFontSize(), static_cast<float>(label->fontSize())) << path << " is squeezed";
    }
};

TEST_F(SocialDrawingTour, TheStarSlotHelpAndAPickedFriendsMarkShowInFrontOfTheirBoxes) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        standin::Relate(account, *standin::Bots(account.casino).at(4), 3);
    }));
    Tap("WINDOW_Lobby/LeftMine/BtnFriends");
    WaitUntilShown("WINDOW_Friends");
    WaitFor("the friends' list", [] { return !IsShown(kLoading); });
    Wait(0.5);
    Tap("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info/Ico");
    Wait(0.5);
    Shot("friends_star_slot_help");
    EXPECT_GT(PixelsDrawnBy("WINDOW_Friends/Bg/Bubble/Bubble_0/Label"), 200);
    // Its tail hangs from the bubble toward the help mark, not loose below the mark.
    const Rect bubble = AreaOf("WINDOW_Friends/Bg/Bubble/Bubble_0");
    const Rect tail = AreaOf("WINDOW_Friends/Bg/Bubble/Bubble_0/Tail");
    EXPECT_GE(tail.max.y, bubble.min.y);
    EXPECT_LT(tail.min.y, bubble.min.y);
    EXPECT_GT(tail.min.y, AreaOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info/Ico").max.y);
    Tap("WINDOW_Friends/Bg/Bubble/BG");
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitUntilGone("WINDOW_Friends");

    Tap("WINDOW_Lobby/Bottom/InBox");
    WaitUntilShown("WINDOW_InboxList");
    Wait(0.5);
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown("WINDOW_InboxWrite");
    Tap("WINDOW_InboxWrite/Bg/BtnFollow");
    WaitUntilShown("WINDOW_FollowingList/Bg/Scroll View/Player_1/Label_ID");
    WaitFor("the list", [] { return !IsShown(kLoading); });
    Wait(0.5);
    Tap("WINDOW_FollowingList/Bg/Scroll View/Player_1/Bg");
    Wait(0.3);
    Shot("inbox_following_picked");
    EXPECT_GT(PixelsDrawnBy("WINDOW_FollowingList/Bg/Scroll View/Player_1/Toggle/Checkmark"), 100);
}

TEST_F(SocialDrawingTour, TheFoundingPriceKeepsClearOfTheCaptionWhileTheGemsAreShort) {
    LoginAs(Veteran().Named("Me").Then(
        [](standin::Account& account) { account.SetBalance(standin::Currency::Gems, 10, "test"); }));
    Tap(kClanButton);
    WaitUntilShown("WINDOW_JoinClan");
    WaitUntilIdle();
    Tap("WINDOW_JoinClan/Top/BtnCreateNew");
    WaitUntilShown(kDrawingCreate);
    Wait(0.5);
    Shot("clan_create_short_of_gems");
    const Rect shown = AreaOf(In(kDrawingCreate, "BgBtn/BtnCreate/DS/Label"));
    const Rect usual = AreaOf(In(kDrawingCreate, "BgBtn/BtnCreate/Label"));
    EXPECT_EQ(shown.min, usual.min);
    EXPECT_EQ(shown.max, usual.max);
}

TEST_F(SocialDrawingTour, ALongNameInTheMemberListAndTheBoardPreviewStayReadable) {
    LoginAs(HouseClanMember(standin::kClanMember).Named("WWWWWWWWWWWWWWWW"));
    OpenHome();
    Shot("clan_home_long_name");
    int rows = 0;
    for (int row = 1; row <= 8; ++row) {
        const std::string path = Format("WINDOW_ClanMembers/Bg/Scroll View/{0}", row);
        if (!IsShown(path)) continue;
        ++rows;
        EXPECT_LT(AreaOf(path + "/Label_Name").max.x, AreaOf(path + "/Bank/Ico").min.x) << path;
    }
    EXPECT_GE(rows, 4);
    // The bonus button's picture of what is waiting stands beside its caption.
    for (const std::string_view icon : {"IcoBenefit", "IcoBonus", "IcoMission", "IcoDonate"}) {
        const std::string path = Format("WINDOW_Clan/BgBtn/BtnClanBonus/Group_Ico/{0}", icon);
        if (IsShown(path))
            EXPECT_LT(AreaOf(path).max.x, AreaOf("WINDOW_Clan/BgBtn/BtnClanBonus/Label").min.x);
    }
    // The house's clan has a notice and a post on its board.
    for (int row = 1; row <= 2; ++row) {
        const std::string path = Format("WINDOW_Clan/ClanBoard/Scroll View/{0}/", row);
        const std::string group = path + (IsShown(path + "List_Notice") ? "List_Notice" : "List");
        ExpectFullSize(group + "/Title");
        ExpectFullSize(group + "/Content");
    }
}

// A board preview line shows all it holds: words that do not fit their line are cut and the line ends in
// "..", rather than dropped so that what is left reads as the whole post.
TEST_F(SocialDrawingTour, ABoardPreviewLineThatCannotHoldItAllEndsInDots) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    const auto letters = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    std::vector<std::string> shown;
    for (int row = 1; row <= 2; ++row) {
        const std::string path = Format("WINDOW_Clan/ClanBoard/Scroll View/{0}/", row);
        const std::string group = path + (IsShown(path + "List_Notice") ? "List_Notice" : "List");
        for (const std::string_view part : {"/Title", "/Content"}) {
            const auto label = WaitUntilShown(group + std::string(part))->GetComponent<UxLabel>();
            EXPECT_EQ(letters(label->processedText()), letters(label->text())) << group << part;
            shown.push_back(label->text());
        }
    }
    // The notice's title and words and the post's words are longer than their lines; the post's title fits.
    EXPECT_THAT(shown, testing::UnorderedElementsAre(testing::MatchesRegex("Donate for the.*\\.\\."),
                                                     testing::MatchesRegex("Every chip in the bank.*\\.\\."),
                                                     "Hello everyone",
                                                     testing::MatchesRegex("Glad to be part of .*\\.\\.")));
}

// A post may be a thousand letters long: the home finds what of four such posts fits their lines at once, as
// it does at every post a member writes.
TEST_F(SocialDrawingTour, LongPostsArePreviewedWithoutAStall) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    std::string words;
    while (Utf16Length(words) < WINDOW_Clan_BoardWrite::kContentLimit)
        words += "Every chip in the bank counts ";
    words = Utf16Cut(words, WINDOW_Clan_BoardWrite::kContentLimit);
    const auto post = [&](int id) {
        return GUILD_BOARD_DATA{
            .boardIdx = 900 + id, .writeType = 2, .title = "A long one", .contents = words};
    };
    for (int id = 1; id <= 3; ++id) ClanCommon::m_ClanBoardList.push_back(New<GUILD_BOARD_DATA>(post(id)));
    const auto written = New<CLLSGuildBoardWriteNt>();
    written->writeData = post(4);
    const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main);
    const auto start = std::chrono::steady_clock::now();
    home->OnCLLSGuildBoardWriteNt(written);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent.count(), 0.05) << "seconds without a frame";
    // Under the clan's notice.
    for (const int row : {2, 3}) {
        const std::string path = Format("WINDOW_Clan/ClanBoard/Scroll View/{0}/List/Content", row);
        EXPECT_THAT(WaitUntilShown(path)->GetComponent<UxLabel>()->text(),
                    testing::MatchesRegex("Every chip in the bank counts .*[^ ]\\.\\."));
    }
}

// A name too long for its row is cut and ends in "..", at the row's own size; the others are whole.
TEST_F(SocialDrawingTour, ALongMemberNameIsCutRatherThanSqueezed) {
    LoginAs(HouseClanMember(standin::kClanMember).Named("WWWWWWWWWWWWWWWW"));
    OpenHome();
    int rows = 0;
    for (int row = 1; row <= 8; ++row) {
        const std::string path = Format("WINDOW_ClanMembers/Bg/Scroll View/{0}", row);
        if (!IsShown(path)) continue;
        ++rows;
        const std::string name = TextOf(path + "/Label_Name");
        const auto label = FindShown(path + "/Label_Name")->GetComponent<UxLabel>();
        EXPECT_EQ(label->printedFontSize(), static_cast<float>(label->fontSize())) << name;
        if (IsShown(path + "/BgMine")) {
            EXPECT_THAT(name, testing::MatchesRegex("W{4,15}\\.\\.")) << name;
        } else {
            EXPECT_FALSE(name.ends_with("..")) << name;
        }
    }
    EXPECT_GE(rows, 4);
}

}  // namespace
