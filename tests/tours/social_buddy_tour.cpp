#include <algorithm>

#include "framework/jobs/job.h"
#include "framework/utils/time_text.h"
#include "model/db/account.h"
#include "net/lobby/buddies.h"
#include "platform/core/calendar.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "social/buddy/window_social_buddy_list.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/social/buddies.h"
#include "support/game_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kEvent = "WINDOW_Buddy";
constexpr std::string_view kSocialBuddyList = "WINDOW_BuddyList";
constexpr std::string_view kBuddyButton = "WINDOW_Lobby/LeftMine/BtnSocialBuddy";
constexpr std::string_view kSocialBuddyGiftAll = "WINDOW_BuddyList/Bg/BBg/BtnGiftAll";
constexpr std::string_view kSocialBuddyLoading = "LoadingCircle";
// How many buddies the veteran's list is expected to hold. The texts "Buddies: 4" and the check
// that row 5 is absent spell the number out again, so they must change with it.
constexpr int kBuddies = 4;

// Inviting is open on the 13th and 14th of every month.
class SocialBuddyTour : public GameTour {
protected:
    // The second buddy's name looks like markup, and shows as it is.
    void LogInDuringTheEvent() {
        // Pinned before the login, so that the login already falls on an inviting day. Noon also
        // leaves twelve hours to midnight, which the countdown check relies on.
        Calendar::Pin(DateTime(2026, 4, 13, 12));
        LoginAs(Veteran().Then([](standin::Account& account) {
            standin::Bots(account.casino).at(7)->State<standin::Profile>().nickname = "[b]Kenji[-]";
        }));
        // Nothing is tapped here: the event window opens by itself after the login, so a test has
        // to close it before it can reach the lobby's button.
        WaitUntilShown(kEvent, 60);
        Wait(1);
    }

    // Call this from the lobby, with the event window closed. The window can be up before its rows
    // are, hence the second wait; with no buddies that wait would not end well, so a test of an
    // empty list taps the button itself.
    void OpenList() {
        Tap(kBuddyButton);
        WaitUntilShown(kSocialBuddyList);
        WaitFor("the buddies", [] { return IsShown("WINDOW_BuddyList/Bg/WBg/List/Object1"); });
        Wait(0.5);
    }

    // Takes the processed text, where a name such as "[b]Kenji[-]" would lose its brackets if it
    // were treated as markup. The label must be on screen already, as the found node is used at
    // once.
    static std::string Shown(std::string_view label) {
        return FindShown(label)->GetComponent<UxLabel>()->processedText();
    }
    std::string ShownBox() {
        WaitUntilShown(kBox);
        return Shown("Canvas/.../MessageBox/BG/Text");
    }

    static std::string Row(int row) { return Format("WINDOW_BuddyList/Bg/WBg/List/Object{0}", row); }

    // Row 1 is index 0 of the server's list, so this holds only while the window keeps the
    // server's order.
    const standin::Buddies::Buddy& ServersBuddy(int row) {
        return servers.player().State<standin::Buddies>().all.at(row - 1);
    }
    // A buddy's record is tied to its account by usn; the name comes from that account's profile.
    std::string NameOf(int row) {
        return servers.casino().accounts.Find(ServersBuddy(row).usn)->State<standin::Profile>().nickname;
    }

    // Checks both sides, the server's records and the client's own copies. It expects gift counts
    // of zero, so it suits only a test in which no gift has gone through since the login.
    void ExpectNothingChanged(const BigInteger& balance) {
        for (int row = 1; row <= kBuddies; ++row) EXPECT_EQ(ServersBuddy(row).giftCount, 0);
        for (const auto& buddy : *WINDOW_SocialBuddyList::m_socialFriendInviteList())
            EXPECT_EQ(buddy.socialGiftCount, 0);
        EXPECT_EQ(servers.Balance(), balance);
        EXPECT_EQ(DB::Account().balance.value(), balance);
    }
};

TEST_F(SocialBuddyTour, TheEventShowsTheStepsReachedAndTheListGiftsABuddyAndThenAll) {
    LogInDuringTheEvent();
    Shot("buddy_event");
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(IsShown(Format("WINDOW_Buddy/Bg/Events/1/List{0}/Complete", step)), step <= 2)
            << "four buddies reach the steps of one and three";
    }
    // A level step counts the buddies who reached it, and shows its mark before it is full.
    const auto reached = [&](int level) {
        // Counted from the bots' levels instead of written as a number, so the expected label
        // follows them. With three buddies at level 10 or more it would be "3/50", and the mark is
        // shown although 3 is far below 50.
        int count = 0;
        for (int row = 1; row <= kBuddies; ++row) {
            auto* buddy = servers.casino().accounts.Find(ServersBuddy(row).usn);
            if (buddy->State<standin::Profile>().level >= level) ++count;
        }
        return count;
    };
    const int firstStep = reached(10);
    ASSERT_GT(firstStep, 0);
    EXPECT_TRUE(IsShown("WINDOW_Buddy/Bg/Events/2/List1/Complete"));
    EXPECT_EQ(Shown("WINDOW_Buddy/Bg/Events/2/List1/Label_Buddies"), Format("{0}/50", firstStep));
    EXPECT_TRUE(CanTap("WINDOW_Buddy/Bg/BtnInvite"));
    Tap("WINDOW_Buddy/Bg/BtnClose");
    WaitUntilGone(kEvent);
    Wait(2);

    // Taken before the first gift, to show later that giving is free.
    const BigInteger balance = servers.Balance();
    Shot("buddy_lobby_button");
    OpenList();
    Shot("buddy_list");
    EXPECT_EQ(TextOf("WINDOW_BuddyList/Bg/WBg/Label_Number"), "Buddies: 4");
    EXPECT_EQ(TextOf(Row(1) + "/Label_No"), "1");
    EXPECT_EQ(TextOf(Row(1) + "/Label_Name"), NameOf(1));
    EXPECT_EQ(TextOf(Row(1) + "/Label_Join"),
              Utils::Int64ToDateTime(ServersBuddy(1).joined).ToString("MM-dd-yyyy"));
    EXPECT_FALSE(IsShown(Row(5)));

    EXPECT_EQ(Shown(Row(2) + "/Label_Name"), "[b]Kenji[-]");
    Tap(Row(2) + "/BtnGift");
    EXPECT_EQ(ShownBox(), "Your gift is on its way to [b]Kenji[-].");
    Tap(kBoxRight);
    WaitUntilShown(Row(2) + "/Cooltime", 2);
    EXPECT_FALSE(IsShown(Row(2) + "/BtnGift"));
    // Noon to midnight is twelve hours, and a little time has passed since the login, so the
    // countdown has dropped to eleven hours and some minutes.
    EXPECT_EQ(TextOf(Row(2) + "/Cooltime/Label").substr(0, 3), "11:") << "until midnight";
    EXPECT_EQ(ServersBuddy(2).giftCount, 1);

    // Row 2 already stands at 1 and must stay there, while rows 1, 3 and 4 go from 0 to 1. A
    // second gift to row 2 would show as 2 below.
    Tap(kSocialBuddyGiftAll);
    EXPECT_EQ(BoxText(), "Your gifts are on their way to your buddies.");
    Tap(kBoxRight);
    Wait(1.5);
    Shot("buddy_list_gifted");
    for (int row = 1; row <= kBuddies; ++row) {
        EXPECT_TRUE(IsShown(Row(row) + "/Cooltime")) << row;
        EXPECT_EQ(ServersBuddy(row).giftCount, 1) << "the one given to already is left out";
    }
    EXPECT_TRUE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS")) << "nobody can have one now";
    EXPECT_EQ(servers.Balance(), balance) << "gifts cost the player nothing";
    EXPECT_EQ(DB::Account().balance.value(), balance);

    // At midnight the gifts can be given again, while the list is open.
    Calendar::Pin(DateTime(2026, 4, 14, 0, 0, 5));
    Wait(1.5);
    for (int row = 1; row <= kBuddies; ++row) EXPECT_TRUE(CanTap(Row(row) + "/BtnGift")) << row;
    EXPECT_FALSE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS"));

    Tap("WINDOW_BuddyList/Bg/Wbg/BtnDetails");
    WaitUntilShown(kEvent);
    // The event was opened from the list and lies over it, so the first press closes the event and
    // the second the list.
    PressBack();
    WaitUntilGone(kEvent);
    PressBack();
    WaitUntilGone(kSocialBuddyList);
}

TEST_F(SocialBuddyTour, ABuddyOfThirtyGiftsIsDoneAndOneOfTwentyNineCanHaveOneMore) {
    Calendar::Pin(DateTime(2026, 4, 13, 12));
    LoginAs(Veteran().Then([](standin::Account& account) {
        const auto bots = standin::Bots(account.casino);
        auto& buddies = account.State<standin::Buddies>();
        buddies.isSeeded = true;
        // One buddy on each side of the limit of thirty: 30 is done from the start, while 29 takes
        // one more gift and then is done too.
        buddies.all = {{.usn = bots.at(6)->usn, .joined = account.casino.now(), .giftCount = 30},
                       {.usn = bots.at(7)->usn, .joined = account.casino.now(), .giftCount = 29}};
    }));
    WaitUntilShown(kEvent, 60);
    Wait(1);
    Tap("WINDOW_Buddy/Bg/BtnClose");
    WaitUntilGone(kEvent);
    OpenList();
    EXPECT_TRUE(IsShown(Row(1) + "/Complete"));
    EXPECT_FALSE(IsShown(Row(1) + "/BtnGift"));
    EXPECT_FALSE(IsShown(Row(1) + "/Cooltime"));
    EXPECT_FALSE(IsShown(Row(2) + "/Complete"));
    Tap(Row(2) + "/BtnGift");
    WaitUntilShown(kBox);
    Tap(kBoxRight);
    Wait(1.5);
    EXPECT_TRUE(IsShown(Row(2) + "/Complete")) << "the thirtieth";
    // The last gift leaves the finished mark, not a countdown, although it was given today.
    EXPECT_FALSE(IsShown(Row(2) + "/Cooltime"));
    EXPECT_TRUE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS"));
    // Midnight brings back gifts held up by the countdown, but not those of a buddy who has
    // reached thirty.
    Calendar::Pin(DateTime(2026, 4, 14, 0, 0, 5));
    Wait(1.5);
    EXPECT_TRUE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS")) << "nobody can have one any more";
}

TEST_F(SocialBuddyTour, ARefusedOrUnansweredGiftChangesNothing) {
    LogInDuringTheEvent();
    Tap("WINDOW_Buddy/Bg/BtnClose");
    WaitUntilGone(kEvent);
    Wait(2);
    const BigInteger balance = servers.Balance();
    OpenList();

    // Set before the tap, so that the refusal meets the request which the tap sends.
    servers.Next<CLLSStarFriendGiftReq>().Refuse<CLLSStarFriendGiftAck>(3);
    Tap(Row(1) + "/BtnGift");
    WaitFor("the refusal", [] { return !IsShown(kSocialBuddyLoading); });
    Wait(1.5);
    // A refusal passes without a message, and the row keeps its gift button instead of starting a
    // countdown.
    EXPECT_FALSE(IsShown(std::string(kBox)));
    EXPECT_TRUE(IsShown(Row(1) + "/BtnGift"));

    // Giving to all sends the same type of request as giving to one, so the same hook catches it.
    // With no answer the loading circle is still up after five seconds, and goes once the client
    // gives up.
    servers.Next<CLLSStarFriendGiftReq>().Ignore();
    Tap(kSocialBuddyGiftAll);
    Wait(5);
    EXPECT_TRUE(IsShown(kSocialBuddyLoading));
    WaitFor("the end of the wait", [] { return !IsShown(kSocialBuddyLoading); }, 40);
    Wait(1.5);
    EXPECT_FALSE(IsShown(std::string(kBox)));
    EXPECT_TRUE(CanTap(kSocialBuddyGiftAll));
    ExpectNothingChanged(balance);
    Tap("WINDOW_BuddyList/Bg/BtnClose");
    WaitUntilGone(kSocialBuddyList);
}

TEST_F(SocialBuddyTour, TheListCanAskForItselfAndShowsNoneWithoutAnAnswer) {
    LogInDuringTheEvent();
    Tap("WINDOW_Buddy/Bg/BtnClose");
    WaitUntilGone(kEvent);
    // Set after the event window is closed and before the button is tapped, so the list's own
    // request is the one left unanswered. The window still opens, but late, hence the limit of 40.
    servers.Next<CLLSSocialFriendInviteListReq>().Ignore();
    Tap(kBuddyButton);
    WaitUntilShown(kSocialBuddyList, 40);
    Wait(1.5);
    EXPECT_EQ(TextOf("WINDOW_BuddyList/Bg/WBg/Label_Number"), "Buddies: 0");
    EXPECT_FALSE(IsShown(Row(1)));
    EXPECT_TRUE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS"));

    const auto list =
        GUIController::instance()->GetWindow<WINDOW_SocialBuddyList>(WINDOW_KEY::Social_buddy_list);
    // Runs the window's opening routine again while the window is open. Only the earlier request
    // was to be ignored, so this one is answered and the four buddies fill the empty list.
    const Ref<Job> asking = Job::Make(list->OpenWindow_Routine());
    WaitFor("the list", [&] { return !asking->isRunning(); });
    Wait(1.5);
    EXPECT_EQ(TextOf("WINDOW_BuddyList/Bg/WBg/Label_Number"), "Buddies: 4");
    EXPECT_TRUE(CanTap(Row(4) + "/BtnGift"));
    EXPECT_FALSE(IsShown(std::string(kSocialBuddyGiftAll) + "/DS"));
}

TEST_F(SocialBuddyTour, OnceInvitingEndsBothInviteButtonsTurnOff) {
    LogInDuringTheEvent();
    Tap("WINDOW_Buddy/Bg/BtnClose");
    WaitUntilGone(kEvent);
    OpenList();
    EXPECT_TRUE(CanTap("WINDOW_BuddyList/Bg/Btn_Invite"));
    // Five seconds into the first day after inviting. The open list has to turn its button off by
    // itself, while the event window is opened afterwards and has to come up with its button off.
    Calendar::Pin(DateTime(2026, 4, 15, 0, 0, 5));
    Wait(1.5);
    EXPECT_TRUE(IsShown("WINDOW_BuddyList/Bg/Btn_Invite/DS"));
    Tap("WINDOW_BuddyList/Bg/Wbg/BtnDetails");
    WaitUntilShown(kEvent);
    Wait(1.5);
    EXPECT_TRUE(IsShown("WINDOW_Buddy/Bg/BtnInvite/DS"));
    EXPECT_TRUE(IsShown(kBuddyButton)) << "the event itself lasts the day";
}

}  // namespace
