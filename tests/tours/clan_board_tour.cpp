#include "clan/clan_common.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_talk.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "support/clan_tour.h"

namespace {

constexpr std::string_view kClanBoardList = "WINDOW_ClanBoardList";
constexpr std::string_view kReader = "WINDOW_ClanBoardRead";
constexpr std::string_view kWriter = "WINDOW_ClanBoardWrite";

class ClanBoardTour : public ClanTour {
protected:
    static std::string Row(int row) { return In(kClanBoardList, Format("Scroll View/{0}", row)); }

    // The text that a list row shows, whichever its kind.
    std::string RowText(int row) {
        const std::string group = IsShown(Row(row) + "/Notice") ? "/Notice" : "/List";
        return TextOf(Row(row) + group + "/Label_Contents");
    }

    void Write(std::string_view title, std::string_view contents) {
        Tap(In(kWriter, "Notice/To"));
        Type(title);
        Tap(In(kWriter, "Notice/Contents"));
        Type(contents);
    }
};

// The board's posts come under the View All that opened it: the second tap of a double tap there was meant
// for View All.
TEST_F(ClanBoardTour, ADoubleTapOnViewAllOpensNoPost) {
    LoginAs(HouseClanMember(standin::kClanCoMaster));
    OpenHome();
    const Vector2 viewAll = PointOf("WINDOW_Clan/ClanBoard/BtnViewAll");
    TapAt(viewAll);
    Wait(0.1);
    TapAt(viewAll);
    Wait(1);
    EXPECT_TRUE(IsShown(kClanBoardList));
    EXPECT_FALSE(IsShown(kReader));
}

TEST_F(ClanBoardTour, APostIsWrittenReadEditedAndDeleted) {
    LoginAs(HouseClanMember(standin::kClanCoMaster));
    OpenHome();
    // The head of the board, as its writers wrote it, as far as its line holds it.
    EXPECT_EQ(TextOf("WINDOW_Clan/ClanBoard/Scroll View/1/List_Notice/Title"), "Donate for the..");
    EXPECT_EQ(TextOf("WINDOW_Clan/ClanBoard/Scroll View/2/List/Title"), "Hello everyone");
    EXPECT_FALSE(IsShown("WINDOW_Clan/ClanBoard/Label_Empty"));

    Tap("WINDOW_Clan/ClanBoard/BtnViewAll");
    WaitUntilShown(kClanBoardList);
    EXPECT_EQ(RowText(1), "Every chip in the bank brings our next level bonus closer.");
    Tap(In(kClanBoardList, "BtnWrite"));
    WaitUntilShown(kWriter);
    Write("Hi", "Markup stays [b]as typed[/b]");
    Tap(In(kWriter, "BtnWrite"));
    ExpectBox("A title needs at least three characters.");
    Ok();
    EXPECT_EQ(servers.Count<CLLSGuildBoardWriteReq>(), 0);
    Tap(In(kWriter, "Notice/To"));
    Type("!!");
    Shot("clan_board_write");
    Tap(In(kWriter, "BtnWrite"));
    WaitUntilGone(kWriter);
    WaitFor("the post", [&] { return RowText(2) == "Markup stays [b]as typed[/b]"; });
    EXPECT_EQ(servers.Received<CLLSGuildBoardWriteReq>().back().m_writeType, 2);
    EXPECT_EQ(TextOf(Row(2) + "/List/Label_Name"), "Me");
    Shot("clan_board_list");

    Tap(Row(2));
    WaitUntilShown(kReader);
    EXPECT_EQ(TextOf(In(kReader, "Scroll View/Label_Title")), "Hi!!");
    EXPECT_TRUE(IsShown(In(kReader, "BtnModify")));
    EXPECT_TRUE(IsShown(In(kReader, "BtnDelete")));
    EXPECT_TRUE(IsShown(Row(2) + "/List/On"));
    Wait(0.6);
    Shot("clan_board_read");

    // Another member edits their own post meanwhile: the reader stays on this one.
    CLLSGuildBoardModifyNt elsewhere;
    elsewhere.m_boardIdx = 1;
    elsewhere.m_title = "Hello everyone";
    elsewhere.m_contents = "Edited by its writer";
    servers.Push(elsewhere);
    Wait(1);
    EXPECT_EQ(TextOf(In(kReader, "Scroll View/Label_Title")), "Hi!!");

    Tap(In(kReader, "BtnModify"));
    WaitFor("the editor", [&] { return IsShown(kWriter) && TextOf(In(kWriter, "Title")) == "Edit Post"; });
    EXPECT_EQ(FindShown(In(kWriter, "Notice/Contents"))->GetComponent<UxInput>()->value(),
              "Markup stays [b]as typed[/b]");
    Tap(In(kWriter, "Notice/Contents"));
    Type(" and edited");
    Tap(In(kWriter, "BtnWrite"));
    WaitFor("the edit", [&] {
        return TextOf(In(kReader, "Scroll View/Label_Title/Label_Contents")) ==
               "Markup stays [b]as typed[/b] and edited";
    });
    Tap(In(kReader, "BtnOK"));
    WaitUntilGone(kReader);
    EXPECT_FALSE(IsShown(Row(3) + "/List/On"));

    // Deleted by its writer, who is an officer.
    Tap(Row(1));
    WaitUntilShown(kReader);
    Tap(In(kReader, "BtnDelete"));
    ExpectBox("Delete it for good?");
    Ok();
    WaitUntilGone(kReader);
    WaitFor("the notice to go",
            [&] { return RowText(1) != "Every chip in the bank brings our next level bonus closer."; });
    EXPECT_EQ(servers.Received<CLLSGuildBoardDeleteReq>().size(), 1u);
    PressBack();
    WaitUntilGone(kClanBoardList);
    EXPECT_TRUE(IsShown(kHome));
}

// An officer deletes a post while its writer has it in the editor: the editor and the reader under it go,
// so the writer's edit is not sent to a post that is no longer there, nor a deleted post left on screen.
TEST_F(ClanBoardTour, APostDeletedByAnotherLeavesNeitherReaderNorEditorOnIt) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    Tap("WINDOW_Clan/ClanBoard/BtnViewAll");
    WaitUntilShown(kClanBoardList);
    Tap(In(kClanBoardList, "BtnWrite"));
    WaitUntilShown(kWriter);
    Write("Meet tonight", "At the reels at nine");
    Tap(In(kWriter, "BtnWrite"));
    WaitUntilGone(kWriter);
    WaitFor("the post", [&] { return TextOf(Row(2) + "/List/Label_Name") == "Me"; });
    const int64_t id = ClanCommon::m_ClanBoardList.at(1)->boardIdx;

    Tap(Row(2));
    WaitUntilShown(kReader);
    Tap(In(kReader, "BtnModify"));
    WaitFor("the editor", [&] { return IsShown(kWriter) && TextOf(In(kWriter, "Title")) == "Edit Post"; });
    Tap(In(kWriter, "Notice/Contents"));
    Type(" sharp");

    CLLSGuildBoardDeleteNt deleted;
    deleted.m_boardIdx = id;
    servers.Push(deleted);
    WaitUntilGone(kWriter);
    WaitUntilGone(kReader);
    EXPECT_TRUE(IsShown(kClanBoardList));
    EXPECT_NE(RowText(2), "At the reels at nine");
    EXPECT_EQ(servers.Count<CLLSGuildBoardModifyReq>(), 0);
}

// A plain member writes no notice, sees no delete button, and edits only their own posts.
TEST_F(ClanBoardTour, APlainMemberWritesPostsOnlyAndOlderPostsComeByPages) {
    LoginAs(HouseClanMember(standin::kClanMember));
    for (int i = 0; i < 25; ++i)
        standin::BotPosts(servers.casino(), kHouseClan, 2, "Filler", Format("Filler number {0}", i));
    OpenHome();
    // The first page: the notice and the twenty newest posts.
    EXPECT_EQ(ClanCommon::m_ClanBoardList.size(), 21u);
    Tap("WINDOW_Clan/ClanBoard/Scroll View/1");
    WaitUntilShown(kReader);
    EXPECT_TRUE(IsShown(In(kReader, "Notice")));
    EXPECT_EQ(TextOf(In(kReader, "Member/Label")), "");
    EXPECT_FALSE(IsShown(In(kReader, "BtnModify")));
    EXPECT_FALSE(IsShown(In(kReader, "BtnDelete")));
    PressBack();
    WaitUntilGone(kReader);

    Tap("WINDOW_Clan/ClanBoard/BtnViewAll");
    WaitUntilShown(kClanBoardList);
    // Older posts come as the list is scrolled to its end and every 10 s while it is open, one page at a
    // time, each kind below the oldest it holds.
    servers.Next<CLLSGuildBoardSelectReq>().Delay(12);
    Drag(Row(3), {0, 1600}, 0.3);
    Wait(1.5);
    EXPECT_EQ(servers.Count<CLLSGuildBoardSelectReq>(), 2);
    // The 10-second poll falls while that page is on its way, and asks for nothing more.
    Wait(10);
    WaitFor("the older posts", [] { return !IsShown(kLoading); });
    EXPECT_EQ(ClanCommon::m_ClanBoardList.size(), 27u);
    const auto pages = servers.Received<CLLSGuildBoardSelectReq>();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].m_writeType, 1);
    EXPECT_EQ(pages[1].m_startBoardIdx, 2);
    EXPECT_EQ(pages[2].m_writeType, 2);
    EXPECT_EQ(ClanCommon::m_ClanBoardList.back()->title, "Hello everyone");

    Tap(In(kClanBoardList, "BtnWrite"));
    WaitUntilShown(kWriter);
    Tap(In(kWriter, "Notice/Tab/Notice/Off"));
    EXPECT_TRUE(IsShown(In(kWriter, "Notice/Tab/Board/On")));
    Write("Hello there", "Four");
    Tap(In(kWriter, "BtnWrite"));
    ExpectBox("A post needs at least five characters.");
    Ok();
    Tap(In(kWriter, "Notice/Contents"));
    Type("!");
    Tap(In(kWriter, "BtnWrite"));
    WaitUntilGone(kWriter);
    WaitFor("the post", [&] { return servers.Count<CLLSGuildBoardWriteReq>() == 1; });
    EXPECT_EQ(servers.Received<CLLSGuildBoardWriteReq>()[0].m_writeType, 2);

    // A notice forced through anyway is refused by the server, and nothing is added.
    const size_t posts = ClanCommon::m_ClanBoardList.size();
    LobbyServer::instance()->Send(New<CLLSGuildBoardWriteReq>(1, "Listen all", "Only officers may"));
    Wait(1);
    EXPECT_EQ(ClanCommon::m_ClanBoardList.size(), posts);
    EXPECT_TRUE(CanTap(In(kClanBoardList, "BtnClose")));
}

// A post too long for its row in the list shows what fits at the row's own size and ends in "..", rather than
// squeezed unreadably small; the reader shows it whole.
TEST_F(ClanBoardTour, ALongPostIsCutInTheListAndWholeInTheReader) {
    const std::string words =
        "Let us all donate a little every day so the bank reaches the next level before Sunday, and then "
        "collect the bonus together. Post here when you have donated. The bank needs about two million more "
        "chips, which is not much if everybody gives a share of the daily bonus and the wheel. Those who "
        "play "
        "the tables can give a little more after a good streak, but nobody has to give more than they like. "
        "On Saturday evening we meet in the lobby chat and spin the new machine together; the one who lands "
        "the biggest win picks next week's mission. Remember to open your clan bonus box each morning, as it "
        "grows with the level and goes to waste when it is left closed. New members are welcome to ask "
        "anything here or in the chat, and the masters will answer as soon as they can. Thanks to "
        "everyone who helped us climb last week: we are only a few places from the next tier now. See you "
        "all at the reels tonight!";
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    Tap("WINDOW_Clan/ClanBoard/BtnViewAll");
    WaitUntilShown(kClanBoardList);
    Tap(In(kClanBoardList, "BtnWrite"));
    WaitUntilShown(kWriter);
    const std::string title = "Weekend plan for everybody who wants the next level's bonus before Sunday";
    Write(title, words);
    Tap(In(kWriter, "BtnWrite"));
    WaitUntilGone(kWriter);
    WaitFor("the post", [&] { return TextOf(Row(2) + "/List/Label_Name") == "Me"; });
    Shot("clan_board_long_post");

    const auto label = FindShown(Row(2) + "/List/Label_Contents")->GetComponent<UxLabel>();
    EXPECT_EQ(label->printedFontSize(), static_cast<float>(label->fontSize()));
    const std::string shown = label->text();
    ASSERT_TRUE(shown.ends_with("..")) << shown;
    EXPECT_GT(shown.size(), 20u);
    EXPECT_TRUE(words.starts_with(shown.substr(0, shown.size() - 2))) << shown;
    // A short post is shown whole.
    EXPECT_TRUE(RowText(3).ends_with("Good luck at the reels!")) << RowText(3);

    Tap(Row(2));
    WaitUntilShown(kReader);
    EXPECT_EQ(TextOf(In(kReader, "Scroll View/Label_Title/Label_Contents")), words);
    // A title of two lines stands above the post, not over its first line.
    EXPECT_EQ(FindShown(In(kReader, "Scroll View/Label_Title"))->GetComponent<UxLabel>()->lineCount(), 2);
    const Rect titleArea = AreaOf(In(kReader, "Scroll View/Label_Title"));
    EXPECT_LT(AreaOf(In(kReader, "Scroll View/Label_Title/Label_Contents")).max.y, titleArea.min.y);

    // The post runs past the foot of its frame; dragging it up brings its last line into view.
    const auto frame = [&] { return AreaOf(In(kReader, "Well")); };
    const auto post = [&] { return AreaOf(In(kReader, "Scroll View/Label_Title/Label_Contents")); };
    ASSERT_LT(post().min.y, frame().min.y);
    Drag(In(kReader, "Scroll View"), {0, 700}, 0.4);
    Wait(1.5);
    Shot("clan_board_long_post_end");
    EXPECT_GT(post().min.y, frame().min.y);
    EXPECT_GT(AreaOf(In(kReader, "Scroll View/Label_Title")).max.y, frame().max.y);
}

}  // namespace
