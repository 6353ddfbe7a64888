#include "model/db/lobby.h"
#include "net/lobby/inbox.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/render/screen.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"
#include "social/inbox/window_following_list.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/social/friend_graph.h"
#include "standin/social/mail.h"
#include "support/pooled_rows.h"
#include "support/slot_tour.h"

namespace {

constexpr std::string_view kInboxWriteWrite = "WINDOW_InboxWrite";
constexpr std::string_view kContents = "WINDOW_InboxWrite/Bg/Contents";
constexpr std::string_view kSend = "WINDOW_InboxWrite/Bg/BtnOK";
constexpr std::string_view kInboxWriteClose = "WINDOW_InboxWrite/Bg/BtnClose";
constexpr std::string_view kInboxWriteFriends = "WINDOW_FollowingList";

// The fifth bot is a friend.
class InboxWriteTour : public SlotTour {
protected:
    InboxWriteTour() {
        LoginAs(Veteran().Then([](standin::Account& account) {
            standin::Relate(account, *standin::Bots(account.casino).at(4), 3);
        }));
    }

    standin::Account& Bot() { return *standin::Bots(servers.casino()).at(4); }
    std::string BotName() { return Bot().State<standin::Profile>().nickname; }

    void OpenInbox() {
        Tap("WINDOW_Lobby/Bottom/InBox");
        WaitUntilShown("WINDOW_InboxList");
        Wait(0.5);
    }

    void CloseInbox() {
        Tap("WINDOW_InboxList/Bg/BtnClose");
        WaitUntilGone("WINDOW_InboxList");
    }

    void Write(std::string_view text) {
        Tap(kContents);
        Type(text);
        PressKey(Key::Escape);
        Wait(0.3);
    }

    void Ok() {
        Tap(kBoxRight);
        WaitUntilGone(kBox);
    }

    void PickTheFriend() {
        Tap("WINDOW_InboxWrite/Bg/BtnFollow");
        WaitUntilShown("WINDOW_FollowingList/Bg/Scroll View/Player_1/Label_ID");
        WaitFor("the list", [] { return !IsShown("LoadingCircle"); });
        Wait(0.5);
        Shot("inbox_following_list");
        EXPECT_EQ(TextOf("WINDOW_FollowingList/Bg/Scroll View/Player_1/Label_ID"), BotName());
        Tap("WINDOW_FollowingList/Bg/Scroll View/Player_1/Bg");
        Tap("WINDOW_FollowingList/Bg/BtnOK");
        WaitUntilGone(kInboxWriteFriends);
    }

    std::vector<standin::Mail> BotsMails() { return Bot().State<standin::Mailbox>().mails; }
};

TEST_F(InboxWriteTour, AFriendIsWrittenToAndTheirAnswerAnswered) {
    const size_t before = BotsMails().size();
    OpenInbox();
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    EXPECT_EQ(TextOf("WINDOW_InboxWrite/Bg/To/Label"), "To: ");
    PickTheFriend();
    EXPECT_EQ(TextOf("WINDOW_InboxWrite/Bg/To/Label"), "To: " + BotName());

    Write("Hi!");
    Tap(kSend);
    EXPECT_EQ(BoxText(), "Please write at least 4 characters.");
    Ok();
    Write(" Lucky night?");
    Shot("inbox_write");
    Tap(kSend);
    EXPECT_EQ(BoxText(), "Your mail is on its way!");
    Ok();
    WaitUntilGone(kInboxWriteWrite);
    ASSERT_EQ(BotsMails().size(), before + 1);
    EXPECT_EQ(BotsMails().back().text, "Hi! Lucky night?");
    EXPECT_EQ(BotsMails().back().sender, servers.playerUsn);
    EXPECT_FALSE(DB::Lobby().inboxMailReceiver.value());
    CloseInbox();

    // The bot writes back; the answer goes to the mail's sender.
    Wait(standin::FriendGraph::kBotThinking + 1);
    OpenInbox();
    const int answer = DB::Lobby().InboxMessage.count();
    ASSERT_EQ(DB::Lobby().InboxMessage[answer - 1]->m_szSenderNickName, BotName());
    Tap(Format("WINDOW_InboxList/Bg/Scroll View/Object{0}", answer));
    WaitUntilShown("WINDOW_InboxMail/Bg/BtnReply");
    Wait(0.5);
    Tap("WINDOW_InboxMail/Bg/BtnReply");
    WaitUntilShown(kContents);
    Wait(0.5);
    EXPECT_FALSE(IsShown("WINDOW_InboxWrite/Bg/BtnFollow"));
    EXPECT_EQ(TextOf("WINDOW_InboxWrite/Bg/To/Label"), "To: " + BotName());
    Write("See you there");
    Tap(kSend);
    EXPECT_EQ(BoxText(), "Your mail is on its way!");
    Ok();
    WaitUntilGone(kInboxWriteWrite);
    ASSERT_EQ(servers.Count<CLLSSendInboxReq>(), 2);
    EXPECT_EQ(servers.Received<CLLSSendInboxReq>()[1].m_usn_receiver, Bot().usn);
    EXPECT_EQ(BotsMails().size(), before + 2);
    EXPECT_EQ(BotsMails().back().text, "See you there");
}

// While the mail is typed, close and send wait. A tap on either, beside the field, or the back key only ends
// the typing; the window stays and its buttons work again.
TEST_F(InboxWriteTour, TheButtonsWaitWhileTheMailIsTyped) {
    OpenInbox();
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    PickTheFriend();
    const Vector2 fieldAtRest = PointOf(kContents);
    const Vector2 sendAtRest = PointOf(kSend);

    Tap(kContents);
    Type("Good luck tonight");
    Wait(0.3);
    Shot("inbox_write_typing");
    EXPECT_FALSE(CanTap(kSend));
    EXPECT_FALSE(CanTap(kInboxWriteClose));
    // Where the send button now is, the window having made room for a keyboard.
    TapAt(sendAtRest + (PointOf(kContents) - fieldAtRest));
    Wait(0.3);
    EXPECT_FALSE(Input::isEnteringText());
    EXPECT_EQ(servers.Count<CLLSSendInboxReq>(), 0);
    EXPECT_EQ(PointOf(kContents), fieldAtRest);
    Tap(kSend);
    EXPECT_EQ(BoxText(), "Your mail is on its way!");
    Ok();
    WaitUntilGone(kInboxWriteWrite);
    EXPECT_EQ(BotsMails().back().text, "Good luck tonight");

    // The next mail starts where the last began, not raised by the field emptied as that one went.
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    EXPECT_EQ(PointOf(kContents), fieldAtRest);
    Tap(kContents);
    Type("Never mind");
    PressBack();
    Wait(0.3);
    EXPECT_FALSE(Input::isEnteringText());
    EXPECT_TRUE(IsShown(kInboxWriteWrite));
    Tap(kInboxWriteClose);
    WaitUntilGone(kInboxWriteWrite);
    EXPECT_EQ(servers.Count<CLLSSendInboxReq>(), 1);
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    EXPECT_EQ(PointOf(kContents), fieldAtRest);
    Tap(kInboxWriteClose);
    WaitUntilGone(kInboxWriteWrite);
    CloseInbox();
}

TEST_F(InboxWriteTour, NoReceiverTooLongAndSilenceAreRefused) {
    OpenInbox();
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    Write("Anyone there?");
    Tap(kSend);
    EXPECT_EQ(BoxText(), "Choose a friend to send the mail to.");
    Ok();
    PickTheFriend();
    // The field stops at 300, and says so.
    Write(std::string(290, 'x'));
    EXPECT_EQ(BoxText(), "A mail holds fewer than 300 characters.");
    Ok();
    Tap(kSend);
    EXPECT_EQ(BoxText(), "A mail holds fewer than 300 characters.");
    Ok();
    EXPECT_EQ(servers.Count<CLLSSendInboxReq>(), 0);

    // A mail of 299 goes out whole, and one that goes unanswered is not taken for sent.
    Tap(kContents);
    PressKey(Key::Backspace);
    PressKey(Key::Escape);
    servers.Next<CLLSSendInboxReq>().Ignore();
    Tap(kSend);
    WaitFor("the time-out", [] { return IsShown(kBox); }, 40);
    EXPECT_EQ(BoxText(), "That could not be sent. Please try again.");
    Ok();
    WaitUntilGone(kInboxWriteWrite);
    ASSERT_EQ(servers.Count<CLLSSendInboxReq>(), 1);
    EXPECT_EQ(servers.Received<CLLSSendInboxReq>()[0].m_szContent.size(), 299);
    CloseInbox();
}

// Once the typing ends the field shows the mail from its start, each of six lines whole.
TEST_F(InboxWriteTour, SixLinesOfAMailStayWholeOnceTyped) {
    OpenInbox();
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    Tap(kContents);
    for (const std::string_view line : {"Line one", "Line two", "Line three", "Line four", "Line five"}) {
        Type(line);
        PressKey(Key::Return);
    }
    Type("Line six");
    PressKey(Key::Escape);
    Wait(0.3);
    Shot("inbox_write_six_lines");
    const Handle<UxLabel> body = FindShown(kContents)->Get<UxLabel>("Label");
    EXPECT_EQ(body->lineCount(), 6);
    EXPECT_LE(body->printedSize().y, body->size().y);
    Tap(kInboxWriteClose);
    WaitUntilGone(kInboxWriteWrite);
    CloseInbox();
}

// The window rises with each line typed, as for a keyboard below it, but a long mail keeps the field's top,
// and the last line typed, on the screen.
TEST_F(InboxWriteTour, ALongMailKeepsItsFieldOnTheScreen) {
    OpenInbox();
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    Wait(0.5);
    const float fieldHeight = FindShown(kContents)->GetComponent<BoxCollider>()->size().y;
    const auto fieldTop = [&] { return PointOf(kContents).y + fieldHeight / 2; };
    Tap(kContents);
    Type("Line 1");
    Wait(0.3);
    const float firstLine = fieldTop();
    for (int line = 2; line <= 3; ++line) {
        PressKey(Key::Return);
        Type(Format("Line {0}", line));
    }
    Wait(0.3);
    EXPECT_FLOAT_EQ(fieldTop(), firstLine + 40);
    for (int line = 4; line <= 16; ++line) {
        PressKey(Key::Return);
        Type(Format("Line {0} gyp", line));
    }
    Wait(0.3);
    Shot("inbox_write_long_mail");
    EXPECT_LE(fieldTop(), Screen::kHeight);
    EXPECT_GE(fieldTop(), Screen::kHeight - 20);
    const Handle<UxLabel> body = FindShown(kContents)->Get<UxLabel>("Label");
    EXPECT_EQ(body->lineCount(), 16);
    PressKey(Key::Escape);
    Wait(0.3);
    Tap(kInboxWriteClose);
    WaitUntilGone(kInboxWriteWrite);
    CloseInbox();
}

// With more friends than the grid has cells, the list of friends to write to opens at its first friend, the
// first time and after it was scrolled to its end, with no cell showing another friend's place.
class FollowingListTour : public SlotTour {
protected:
    FollowingListTour() {
        LoginAs(Veteran().Then([](standin::Account& account) {
            for (standin::Account* other : standin::Crowd(account.casino))
                standin::Relate(account, *other, 3);
        }));
    }

    void OpenTheList() {
        Tap("WINDOW_InboxWrite/Bg/BtnFollow");
        WaitUntilShown("WINDOW_FollowingList/Bg/Scroll View/Player_1/Label_ID");
        WaitFor("the list", [] { return !IsShown("LoadingCircle"); });
        Wait(1);
    }

    // The cells in view show the first friends in reading order, each under its own name.
    void ExpectTheListFromItsStart() {
        const Handle<UI::Scroll> list = FindShown(kList)->GetComponent<UI::Scroll>();
        const std::vector<int> shown = EntriesInView(list);
        EXPECT_GE(shown.size(), 10u);
        EXPECT_EQ(shown, FirstEntries(shown.size()));
        for (const Handle<UI::ScrollItem>& cell : list->ActiveItems()) {
            if (!cell->node()->activeSelf()) continue;
            EXPECT_EQ(cell->node()->Get<UxLabel>("Label_ID")->text(),
                      WINDOW_FollowingList::friendList().at(cell->indexOfData())->m_szNickName);
        }
    }

    static constexpr std::string_view kList = "WINDOW_FollowingList/Bg/Scroll View";
};

TEST_F(FollowingListTour, TheFriendsToWriteToStartAtTheFirst) {
    Tap("WINDOW_Lobby/Bottom/InBox");
    WaitUntilShown("WINDOW_InboxList");
    Tap("WINDOW_InboxList/Bg/BtnSend");
    WaitUntilShown(kContents);
    OpenTheList();
    ExpectTheListFromItsStart();
    for (int drag = 0; drag < 3; ++drag) Drag(Format("{0}/Player_8", kList), {0, 900}, 0.2);
    Wait(2);
    // Dragged on its cells, the list moves on.
    EXPECT_GT(EntriesInView(FindShown(kList)->GetComponent<UI::Scroll>()).front(), 10);
    Tap("WINDOW_FollowingList/Bg/BtnCancel");
    WaitUntilGone(kInboxWriteFriends);
    OpenTheList();
    ExpectTheListFromItsStart();
    Tap("WINDOW_FollowingList/Bg/BtnCancel");
    WaitUntilGone(kInboxWriteFriends);
}

}  // namespace
