/*
 * Plays the couple machine's matching from the lobby, then the inviting of a new partner into a
 * room that the first one has left. Bots stand for the friends, and their places in the bot list
 * decide how they answer. The tests set up the account, log in, script the next reply where one
 * should fail or come late, and only then tap. Results are read on both sides: the client's
 * windows and its DB copies, and the servers' own state and request counts. The second fixture
 * builds on the first and starts from inside the room.
 */
#include "chat/seats/vorin_helper.h"
#include "flow/access/game_access_control.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "net/game/rooms.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/lobby/matching.h"
#include "net/lobby/session.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/window_slot_ui.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/lobby/gem_rewards.h"
#include "standin/rooms/room.h"
#include "standin/social/comings.h"
#include "standin/social/friend_graph.h"
#include "standin/social/matching_profile.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kCoupleButton = "WINDOW_Lobby/.../Slot_Couple";
constexpr std::string_view kEntry = "WINDOW_CMatching";
constexpr std::string_view kSettings = "WINDOW_CSettings";
constexpr std::string_view kWaiting = "WINDOW_CWaiting";
constexpr std::string_view kCoupleMatchingFriends = "WINDOW_CFriends";
constexpr std::string_view kMy = "WINDOW_CSettings/Bg/MySettings";
constexpr std::string_view kMatch = "WINDOW_CSettings/Bg/MatchSetting";
// The relation given to standin::Relate: 3 makes a plain friend, 6 the star friend whom the list
// shows first.
constexpr int kCoupleMatchingFriend = 3;
constexpr int kCoupleMatchingStars = 6;

using Profile = SLOT_USER_MATCHING_INFO;

// The house's bots answer a couple invitation by their place in its list: yes, no, and silence by turns.
class CoupleMatchingTour : public SlotTour {
protected:
    // These are indexes into standin::Bots. The answer follows from the place, so a changed number
    // gives a bot that answers differently.
    enum Bot { kSaysYes = 3, kSaysNo = 4, kSaysNothing = 5 };

    // Friends of three bots, of whom the first is a star friend; the couple machine of the day is Nalia's
    // Wheel, which comes with the game.
    static Player WithFriends() {
        return Veteran().Then([](standin::Account& account) {
            const auto bots = standin::Bots(account.casino);
            standin::Relate(account, *bots.at(kSaysYes), kCoupleMatchingStars);
            standin::Relate(account, *bots.at(kSaysNo), kCoupleMatchingFriend);
            standin::Relate(account, *bots.at(kSaysNothing), kCoupleMatchingFriend);
            // Others' names show as they are.
            bots.at(kSaysNothing)->State<standin::Profile>().nickname = "[ff0000]Duke[-] [b]";
        });
    }

    void Login(const Player& player) {
        // Set before LoginAs, since it changes the login reply itself and would come too late
        // afterwards.
        servers.Edit<CLLSLoginAck>([](CLLSLoginAck& login) { login.m_bySlotMatchingIndex = 1; });
        LoginAs(player);
    }

    // Returns the servers' own account and no copy, so its state can be changed through it and its
    // address compared with those in a room's seats.
    standin::Account& BotAt(int place) { return *standin::Bots(servers.casino()).at(place); }
    std::string NameOf(int place) { return BotAt(place).State<standin::Profile>().nickname; }
    const standin::MatchingProfile& ServersProfile() {
        return servers.player().State<standin::MatchingProfile>();
    }
    // The client's copy of the profile, to be held against ServersProfile. It is a reference into
    // the DB, so a test that needs the earlier values has to copy them.
    static Profile& ShownProfile() { return *DB::Packet().matchingInfo.value(); }

    void OpenEntry() {
        Tap(kCoupleButton);
        WaitUntilShown(kEntry);
        Wait(0.6);
    }

    // Reads the processed text, because one bot's nickname holds markup: "[ff0000]Duke[-] [b]" has
    // to appear with its brackets, as others' names do.
    static std::string Shown(const std::string& label) {
        return FindShown(label)->GetComponent<UxLabel>()->processedText();
    }

    // Finds a friend by the name on show, so callers need not know the order of the list. Only
    // visible rows from 1 to 8 are searched, and the list must have loaded. With no match the test
    // is marked as failed, and the returned path names no row, so a tap on it cannot hit another
    // friend.
    std::string FriendRow(const std::string& name) {
        for (int row = 1; row <= 8; ++row) {
            const std::string path = Format("WINDOW_CFriends/Bg/Scroll View/Player{0}", row);
            if (IsShown(path) && Shown(path + "/Label") == name) return path;
        }
        ADD_FAILURE() << "No row shows " << name;
        return "WINDOW_CFriends/no such row";
    }

    void OpenFriends() {
        Tap("WINDOW_CMatching/Bg/BtnFriends");
        WaitUntilShown(kCoupleMatchingFriends);
        // The window appears before its rows do. Waiting for the first row makes this helper unfit
        // for an empty list or a delayed one; those tests tap the button themselves.
        WaitFor("the friends", [] { return IsShown("WINDOW_CFriends/Bg/Scroll View/Player1"); });
        Wait(0.5);
    }

    void Invite(int place) {
        Tap(FriendRow(NameOf(place)) + "/BtnInvite");
        WaitUntilShown(kWaiting);
    }
};

TEST_F(CoupleMatchingTour, AFirstEntryAsksWhoThePlayerIsAndSavesOnlyWhatChanged) {
    // An emptied profile is what makes the couple button bring up the settings over the entry
    // window.
    Login(Veteran().With<standin::MatchingProfile>([](auto& profile) { profile = {}; }));
    Tap(kCoupleButton);
    WaitUntilShown(kSettings);
    Wait(0.6);
    Shot("couple_settings_first");
    EXPECT_TRUE(IsShown(kEntry));
    EXPECT_EQ(TextOf(std::string(kMy) + "/Birth/Bg/Label"), "1980");
    EXPECT_EQ(TextOf(std::string(kMatch) + "/Age/Min/Thumb/Label"), "12-");
    EXPECT_EQ(TextOf(std::string(kMatch) + "/Age/Max/Thumb/Label"), "70+");

    Tap(std::string(kMy) + "/Gender/Female");
    Tap(std::string(kMy) + "/Birth/Bg");
    WaitUntilShown(std::string(kMy) + "/Birth/SelectYear");
    EXPECT_EQ(TextOf(std::string(kMy) + "/Birth/SelectYear/Label_1"), "1979");
    // The picker opens around the current year: Label_1 is 1979, so Label_3 is two years on, 1981.
    Tap(std::string(kMy) + "/Birth/SelectYear/Label_3");
    EXPECT_EQ(TextOf(std::string(kMy) + "/Birth/Bg/Label"), "1981");
    Tap(std::string(kMatch) + "/Show/Men/Bg");
    Drag(std::string(kMatch) + "/Age/Max/Thumb", {-150, 0});
    Wait(0.3);
    Shot("couple_settings_edited");
    // Where the drag ends is not worked out here; the label is read and later compared with the
    // age the servers saved. A thumb that had not moved would still read "70+", which no plain
    // number matches.
    const std::string oldest = TextOf(std::string(kMatch) + "/Age/Max/Thumb/Label");
    Tap("WINDOW_CSettings/Bg/BtnOK");
    WaitUntilGone(kSettings);

    // Both halves of the settings were edited, so each of the two requests goes out once. The same
    // counts at the end prove that neither later visit sent anything.
    EXPECT_EQ(servers.Count<CLLSUpdateSlotMatchingProfileInfoReq>(), 1);
    EXPECT_EQ(servers.Count<CLLSUpdateSlotMatchingInfoReq>(), 1);
    EXPECT_EQ(ServersProfile().gender, 2);
    EXPECT_EQ(ServersProfile().yearOfBirth, 1981);
    EXPECT_EQ(ServersProfile().targetGender, 3);
    EXPECT_EQ(ServersProfile().targetMinAge, 12);
    EXPECT_EQ(std::to_string(ServersProfile().targetMaxAge), oldest);
    EXPECT_EQ(ShownProfile().m_sYearofBirth, 1981);
    EXPECT_EQ(ShownProfile().m_byTargetGender, 3);

    // Nothing changed, nothing sent; the close button forgets the edits.
    Tap("WINDOW_CMatching/Bg/BtnSettings");
    WaitUntilShown(kSettings);
    Wait(0.5);
    Tap("WINDOW_CSettings/Bg/BtnOK");
    WaitUntilGone(kSettings);
    Tap("WINDOW_CMatching/Bg/BtnSettings");
    WaitUntilShown(kSettings);
    Wait(0.5);
    Tap(std::string(kMy) + "/Gender/Male");
    Tap("WINDOW_CSettings/Bg/BtnClose");
    WaitUntilGone(kSettings);
    EXPECT_EQ(servers.Count<CLLSUpdateSlotMatchingProfileInfoReq>(), 1);
    EXPECT_EQ(servers.Count<CLLSUpdateSlotMatchingInfoReq>(), 1);
    // Still the 2 saved in the first visit: the tap on Male was dropped with the close button.
    EXPECT_EQ(ShownProfile().m_byGender, 2);
}

// The couple window's Bring a friend comes under the lower edge of the lobby's couple button: the second tap
// of a double tap there was meant for the button.
TEST_F(CoupleMatchingTour, ADoubleTapOnTheCoupleButtonBringsNoFriend) {
    Login(WithFriends());
    OpenEntry();
    // Measured while the entry window is open, since its friends button has to be on show. A point
    // in the overlap lies on both buttons, whichever window is in front.
    const Rect both = AreaOf("WINDOW_CMatching/Bg/BtnFriends").Intersection(AreaOf(kCoupleButton));
    ASSERT_FALSE(both.isEmpty());
    // The areas are in the interface's world coordinates, while TapAt takes a point on the screen.
    const Vector3 world =
        GUIController::instance()->camera->WorldToScreenPoint({both.center().x, both.center().y, 0});
    const Vector2 point{world.x, world.y};
    Tap("WINDOW_CMatching/Bg/BtnClose");
    WaitUntilGone(kEntry);
    TapAt(point);
    Wait(0.1);
    // The first tap opens the couple window; this one follows 0.1 seconds later at the same point,
    // where the friends button is appearing.
    TapAt(point);
    Wait(1);
    EXPECT_TRUE(IsShown(kEntry));
    EXPECT_FALSE(IsShown(kCoupleMatchingFriends));
}

TEST_F(CoupleMatchingTour, ARefusedOrUnansweredSaveChangesNothing) {
    Login(Veteran());
    // A copy, because ShownProfile returns the live record and comparing that with itself would
    // prove nothing.
    const Profile before = ShownProfile();
    OpenEntry();
    for (const bool isRefused : {true, false}) {
        if (isRefused) {
            servers.Next<CLLSUpdateSlotMatchingProfileInfoReq>().Refuse<CLLSUpdateSlotMatchingProfileInfoAck>(
                1);
        } else {
            servers.Next<CLLSUpdateSlotMatchingProfileInfoReq>().Ignore();
        }
        Tap("WINDOW_CMatching/Bg/BtnSettings");
        WaitUntilShown(kSettings);
        Wait(0.5);
        Tap(std::string(kMy) + "/Gender/Female");
        Tap("WINDOW_CSettings/Bg/BtnOK");
        // The unanswered save closes the window only once the client stops waiting, hence the
        // limit of 40 seconds.
        WaitUntilGone(kSettings, 40);
        EXPECT_EQ(ShownProfile().m_byGender, before.m_byGender);
        EXPECT_EQ(ServersProfile().gender, 1);
    }
    Tap("WINDOW_CMatching/Bg/BtnClose");
    WaitUntilGone(kEntry);
}

TEST_F(CoupleMatchingTour, ARandomPartnerIsAwaitedUntilTheMatchOrTheCancel) {
    Login(Veteran());
    OpenEntry();
    Shot("couple_entry");

    // Without an answer to the start request no match can come, so the wait stays open for the
    // cancel to be tried.
    servers.Next<CLLSStartSlotMatchingReq>().Ignore();
    Tap("WINDOW_CMatching/Bg/BtnCouple");
    WaitUntilShown(kWaiting);
    Wait(12);
    Shot("couple_waiting");
    EXPECT_TRUE(IsShown(kWaiting)) << "with its cancel button, the wait lasts";
    Tap("WINDOW_CWaiting/Bg/BgBtn/BtnRed");
    WaitUntilGone(kWaiting);
    EXPECT_EQ(servers.Count<CLLSSlotMatchingCancelReq>(), 1);

    Tap("WINDOW_CMatching/Bg/BtnCouple");
    WaitForMachine();
    EXPECT_TRUE(DB::Game().matchingSlot.value());
    // Still the one cancel from the first attempt: a wait that ends in a match sends none.
    EXPECT_EQ(servers.Count<CLLSSlotMatchingCancelReq>(), 1);
}

TEST_F(CoupleMatchingTour, NobodyUnderAgeIsPaired) {
    // The start request is answered normally here, unlike in the test before, so the year of birth
    // is what keeps a partner away.
    Login(Veteran().With<standin::MatchingProfile>([](auto& profile) { profile.yearOfBirth = 2015; }));
    OpenEntry();
    Tap("WINDOW_CMatching/Bg/BtnCouple");
    WaitUntilShown(kWaiting);
    Wait(8);
    EXPECT_FALSE(DB::Game().matchingSlot.value());
    Tap("WINDOW_CWaiting/Bg/BgBtn/BtnRed");
    WaitUntilGone(kWaiting);
    EXPECT_TRUE(IsInLobby());
}

TEST_F(CoupleMatchingTour, AFriendRefusesStaysSilentAndThenPlaysTogether) {
    Login(WithFriends());
    OpenEntry();
    OpenFriends();
    Shot("couple_friends");
    EXPECT_EQ(TextOf("WINDOW_CFriends/Bg/Label"), "FRIENDS ONLINE (3/3)");
    EXPECT_EQ(FriendRow(NameOf(kSaysYes)), "WINDOW_CFriends/Bg/Scroll View/Player1")
        << "the star friend first";

    Invite(kSaysNo);
    // An invitation to a friend has no cancel button, unlike the wait for a random partner.
    EXPECT_FALSE(IsShown("WINDOW_CWaiting/Bg/BgBtn"));
    EXPECT_EQ(BoxText(), "Your friend said no this time.");
    WaitUntilGone(kWaiting);
    Tap(kBoxRight);
    Wait(0.5);

    Invite(kSaysNothing);
    PressBack();
    Wait(9);
    EXPECT_TRUE(IsShown(kWaiting)) << "no way out but to wait";
    // The wait was still there after 9 seconds and must go within 2 more, so an unanswered
    // invitation gives up by itself at about 10 seconds.
    WaitUntilGone(kWaiting, 2);
    // Counted over the whole test: giving up sends the one cancel, and the friend's refusal before
    // it sent none.
    EXPECT_EQ(servers.Count<CLLSSlotMatchingCancelReq>(), 1);
    EXPECT_TRUE(IsShown(kCoupleMatchingFriends));

    const BigInteger before = servers.Balance();
    Invite(kSaysYes);
    WaitForMachine();
    standin::Room* room = servers.casino().State<standin::Rooms>().RoomOf(servers.player());
    ASSERT_TRUE(room);
    // Seats are compared by address, which works because BotAt returns the very account that the
    // servers seat.
    EXPECT_EQ(std::ranges::count(room->seats, &BotAt(kSaysYes)), 1);
    // Taking a seat with a friend costs nothing. This has to be checked before the spin, which
    // changes the balance.
    EXPECT_EQ(servers.Balance(), before);
    WaitUntilShown("MeetingRoom/BtnInteraction");
    Spin();
    WaitUntilIdle();
    Shot("couple_playing");
    ExpectSettled();
}

TEST_F(CoupleMatchingTour, ARowsPictureOpensTheFriendsProfileAndARefusalLeavesNoneToOpenLater) {
    Login(WithFriends());
    OpenEntry();
    OpenFriends();
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(1);
    Tap(FriendRow(NameOf(kSaysNo)) + "/BgIMG");
    WaitFor("the refusal", [] { return !IsShown("LoadingCircle"); });
    Wait(1);
    EXPECT_FALSE(GUIController::instance()->GetWindow(WINDOW_KEY::otherProfile));

    // The refused request's row opens nothing when the player's own profile comes.
    Tap("WINDOW_CFriends/Bg/BtnClose");
    WaitUntilGone(kCoupleMatchingFriends);
    Tap("WINDOW_CMatching/Bg/BtnClose");
    WaitUntilGone(kEntry);
    Tap("WINDOW_Lobby/LeftMine/BtnProfile");
    WaitUntilShown("WINDOW_Profile");
    Wait(1);
    // Both kinds of profile appear under the name WINDOW_Profile, so only the window key tells the
    // player's own from a friend's.
    EXPECT_TRUE(GUIController::instance()->GetWindow(WINDOW_KEY::myprofile));
    EXPECT_FALSE(GUIController::instance()->GetWindow(WINDOW_KEY::otherProfile));
    PressBack();
    WaitUntilGone("WINDOW_Profile");

    OpenEntry();
    OpenFriends();
    Tap(FriendRow(NameOf(kSaysYes)) + "/BgIMG");
    WaitUntilShown("WINDOW_Profile");
    Wait(1);
    EXPECT_TRUE(GUIController::instance()->GetWindow(WINDOW_KEY::otherProfile));
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_usn, BotAt(kSaysYes).usn);
}

TEST_F(CoupleMatchingTour, TodaysGemWaitsInTheCoupleWindowWhenItIsItsPlace) {
    Login(Veteran().With<standin::DailyGem>([](auto& gem) {
        // The place decides which window holds the day's gem; here it is the couple window.
        gem = {.claimedDay = 0, .place = static_cast<int>(WINDOW_GEM::window_slot_couple)};
    }));
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    OpenEntry();
    Wait(1);
    Shot("couple_entry_gem");
    Tap("WINDOW_CMatching/Bg/Gem/.../PopGem/Gem/Ico");
    WaitFor("the gem", [&] { return servers.Balance(standin::Currency::Gems) > gems; });
    Tap("WINDOW_CMatching/Bg/BtnClose");
    WaitUntilGone(kEntry);
}

TEST_F(CoupleMatchingTour, FriendsOfNoTierOrOutAreCountedButCannotBeAsked) {
    Login(Veteran().Then([](standin::Account& account) {
        standin::Account& bot = *standin::Bots(account.casino).at(kSaysYes);
        standin::Relate(account, bot, kCoupleMatchingFriend);
        bot.State<standin::Profile>().tier = 0;
        standin::Account& out = *standin::Bots(account.casino).at(kSaysNo);
        standin::Relate(account, out, kCoupleMatchingFriend);
        // Went out a minute ago by the casino's clock, so this friend counts in the total but not
        // as online.
        standin::GoOut(out, account.casino.now() - 60);
    }));
    OpenEntry();
    // Tapped directly, as OpenFriends would wait for a first row that never comes.
    Tap("WINDOW_CMatching/Bg/BtnFriends");
    WaitUntilShown("WINDOW_CFriends/Bg/EmptyMessage");
    Wait(0.5);
    Shot("couple_friends_none");
    // Neither the bot of tier 0 nor the one who is out counts as online, yet both belong to the
    // total of 2.
    EXPECT_EQ(TextOf("WINDOW_CFriends/Bg/Label"), "FRIENDS ONLINE (0/2)");
    EXPECT_FALSE(IsShown("WINDOW_CFriends/Bg/Scroll View/Player1"));
    PressBack();
    WaitUntilGone(kCoupleMatchingFriends);
}

// Put away before its friends have come, the list still brings them to the rest of the game.
TEST_F(CoupleMatchingTour, FriendsPutAwayBeforeTheyHaveComeAreStillKnown) {
    Login(WithFriends());
    OpenEntry();
    servers.Next<CLLSGetFollowListReq>().Delay(1);
    Tap("WINDOW_CMatching/Bg/BtnFriends");
    WaitUntilShown(kCoupleMatchingFriends);
    PressBack();
    WaitUntilGone(kCoupleMatchingFriends);
    // Outlasts the reply's delay of one second, so the friends arrive with their window already
    // gone.
    Wait(2);
    for (const int place : {kSaysYes, kSaysNo, kSaysNothing})
        EXPECT_TRUE(DB::Account().myfriendInfo.ContainsKey(BotAt(place).usn)) << NameOf(place);
}

}  // namespace

namespace {

// In a couple's room whose partner has left.
class CoupleInviteTour : public CoupleMatchingTour {
protected:
    // Looks the window up anew at each call and needs the machine to be open, for the seats belong
    // to its window.
    static Ref<VorinHelper> Seats() {
        return GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui)->vorinHelper;
    }

    void EnterAlone() {
        Login(WithFriends());
        GameAccessControl::instance()->Start_CoupleMatching();
        WaitForMachine();
        WaitUntilShown("MeetingRoom/BtnInteraction");
        LeaveGameRoomBr left;
        // Seat 1 is the partner's. The pushed notice names whoever sits there, so it fits any
        // partner the matching chose.
        left.m_usn = Seats()->GetCharacterUSN(1);
        servers.Push(left);
        EXPECT_NE(BoxText().find("has left the room"), std::string::npos);
        // Its OK offers to invite someone else.
        Tap(kBoxRight);
        WaitUntilShown("WINDOW_CInvite");
        Wait(0.5);
        Tap("WINDOW_CInvite/Bg/BtnClose");
        WaitUntilGone("WINDOW_CInvite");
    }

    void OpenInvite() {
        Tap("MeetingRoom/BtnInvite");
        WaitUntilShown("WINDOW_CInvite");
        WaitFor("the matched players",
                [] { return IsShown("WINDOW_CInvite/Bg/OtherPlayers/Scroll View/Player1"); });
        Wait(0.5);
    }
};

TEST_F(CoupleInviteTour, AFriendOrAMatchedPlayerIsInvitedIntoTheRoom) {
    EnterAlone();
    OpenInvite();
    Shot("couple_invite");
    EXPECT_EQ(TextOf("WINDOW_CInvite/Bg/Friends/Label"), "FRIENDS ONLINE (3/3)");
    EXPECT_EQ(TextOf("WINDOW_CInvite/Bg/Friends/Scroll View/Player1/Label"), NameOf(kSaysYes));
    EXPECT_EQ(Shown("WINDOW_CInvite/Bg/Friends/Scroll View/Player3/Label"), NameOf(kSaysNothing));
    // Only friends among those whom the server matched.
    for (int row = 1; row <= 5; ++row) {
        // How many players were matched is not fixed, so hidden rows are skipped. OpenInvite has
        // already made sure that the first one shows.
        const std::string path = Format("WINDOW_CInvite/Bg/OtherPlayers/Scroll View/Player{0}", row);
        if (!IsShown(path)) continue;
        const std::string name = Shown(path + "/Label");
        EXPECT_TRUE(name == NameOf(kSaysYes) || name == NameOf(kSaysNo) || name == NameOf(kSaysNothing))
            << name;
    }

    Tap("WINDOW_CInvite/Bg/Friends/Scroll View/Player2/BtnInvite");
    EXPECT_EQ(BoxText(), "Your invitation is on its way to " + NameOf(kSaysNo) + ".");
    WaitUntilGone("WINDOW_CInvite");
    Tap(kBoxRight);
    // An ASSERT, since the next line reads the first request. That request must carry a single
    // friend, the one who was tapped.
    ASSERT_EQ(servers.Count<CLGSUserInviteReq>(), 1);
    EXPECT_EQ(servers.Received<CLGSUserInviteReq>()[0].m_UserList, std::vector<int64_t>{BotAt(kSaysNo).usn});
    Wait(8);
    EXPECT_EQ(Seats()->GetCharacterUSN(1), 0) << "a no keeps the seat free";

    // After an invitation the button stays blocked for a while, so the next one has to wait for
    // it, up to a minute.
    WaitFor(
        "the invite button",
        [] { return CanTap("MeetingRoom/BtnInvite") && !IsShown("MeetingRoom/BtnInvite/DS"); }, 60);
    OpenInvite();
    Tap("WINDOW_CInvite/Bg/Friends/Scroll View/Player1/BtnInvite");
    EXPECT_EQ(BoxText(), "Your invitation is on its way to " + NameOf(kSaysYes) + ".");
    Tap(kBoxRight);
    WaitUntilShown("MeetingRoom/BtnInteraction", 10);
    EXPECT_EQ(Seats()->GetCharacterUSN(1), BotAt(kSaysYes).usn);
}

TEST_F(CoupleInviteTour, AnUnansweredListOfMatchesLeavesBothItsListAndItsNoticeAway) {
    EnterAlone();
    servers.Next<CLLSGetSlotMatchingUserListReq>().Ignore();
    // Not through OpenInvite, which would wait for a row of matched players that this unanswered
    // request never brings.
    Tap("MeetingRoom/BtnInvite");
    WaitUntilShown("WINDOW_CInvite");
    Wait(32);
    EXPECT_FALSE(IsShown("WINDOW_CInvite/Bg/OtherPlayers/Scroll View"));
    EXPECT_FALSE(IsShown("WINDOW_CInvite/Bg/OtherPlayers/Match_Empty"));
    EXPECT_EQ(DB::Account().matchingUsers.count(), 0);

    // The settings reload the list as they close, changed or not.
    Tap("WINDOW_CInvite/Bg/OtherPlayers/BtnSettings");
    WaitUntilShown(kSettings);
    Wait(0.5);
    // Leaves without a change. The ignored reply was only the next one, so the reload that follows
    // is answered and fills the list.
    PressBack();
    WaitUntilGone(kSettings);
    WaitUntilShown("WINDOW_CInvite/Bg/OtherPlayers/Scroll View/Player1");
    Tap("WINDOW_CInvite/Bg/BtnClose");
    WaitUntilGone("WINDOW_CInvite");
    EXPECT_EQ(servers.Count<CLGSUserInviteReq>(), 0);
}

}  // namespace
