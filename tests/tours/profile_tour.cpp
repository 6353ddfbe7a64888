#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/server.h"
#include "model/define/social_enums.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/friends.h"
#include "net/records/friend_records.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "standin/social/friend_graph.h"
#include "support/slot_tour.h"

namespace {

constexpr std::string_view kCard = "WINDOW_Profile";
constexpr std::string_view kProfileNotice = "WINDOW_Profile/Bg/Notice";
constexpr std::string_view kNoticeHint = "WINDOW_Profile/Bg/Notice/Hint";
constexpr std::string_view kNoneSaid = "WINDOW_Profile/Bg/Notice/None";
constexpr std::string_view kProfileClose = "WINDOW_Profile/Bg/BtnClose";
constexpr std::string_view kFriendButton = "WINDOW_Profile/Bg/Bottom/Friend/BtnFriend";
constexpr std::string_view kProfileRequestSent = "WINDOW_Profile/Bg/Bottom/Friend/RequestSent";
constexpr std::string_view kEditor = "WINDOW_EditProfileImage";
// Named without a window, because the tests wait on it for the card as well as for the friends
// list.
constexpr std::string_view kProfileLoading = "LoadingCircle";
// The plain friend relation as a number, used both for the server's Relate and StatusOf and for
// m_byStatus in a pushed change.
constexpr int kProfileFriend = 3;

class ProfileTour : public SlotTour {
protected:
    // Places count from zero, so Bot(4) is the fifth bot. The result refers to the server's own
    // account, not to a copy.
    standin::Account& Bot(int place) { return *standin::Bots(servers.casino()).at(place); }
    standin::Profile& BotProfile(int place) { return Bot(place).State<standin::Profile>(); }

    // The status the client holds. A player without an entry counts as NONE, so the tests need not
    // tell a removed entry from one that never was.
    FRIEND_STATUS ShownStatus(int64_t usn) {
        const auto& friends = DB::Account().myfriendInfo;
        return friends.ContainsKey(usn) ? FRIEND_STATUS{friends[usn]->m_byStatus} : FRIEND_STATUS::NONE;
    }

    // What the label shows, markup and all.
    static std::string Shown(std::string_view path) {
        return FindShown(path)->GetComponentInChildren<UxLabel>()->processedText();
    }

    void OpenOwnCard() {
        Tap("WINDOW_Lobby/LeftMine/BtnProfile");
        WaitUntilShown(kProfileNotice);
        Wait(0.5);
    }

    void CloseCard() {
        Tap(kProfileClose);
        WaitUntilGone(kCard);
    }

    // The end key decides: Return hands the text in, Escape drops it. The typed text counts as the
    // whole notice and is not added to the old one.
    void EditNotice(std::string_view text, Key end) {
        Tap(kProfileNotice);
        Type(text);
        PressKey(end);
        Wait(0.5);
    }

    // One who has played before, so that the mascot has nothing to show.
    void SignInWithFacebook(const Player& player) {
        // The account is made under the user ID that the desktop's Facebook reports, so the tap on
        // the Facebook button below signs in to this prepared account. It has to be complete and
        // saved before Launch.
        standin::Account& account = servers.casino().accounts.FindOrCreate(
            {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
        player.ApplyTo(account);
        account.State<standin::Profile>().platformType =
            static_cast<int>(standin::Credential::Kind::Facebook);
        account.State<standin::Profile>().platformId = DesktopFacebook::Instance().userId;
        servers.casino().accounts.Save();
        Launch();
        WaitForLoginButtons();
        Tap("Canvas/.../Facebook");
        WaitForLobby();
    }

    void OpenPictureEditor() {
        // Closing the editor leaves the settings open behind it. A second call in the same test
        // therefore goes straight to the button instead of through the menu.
        if (!IsShown("WINDOW_Setting2")) {
            Tap("WINDOW_UI/Btn_Menu");
            Wait(0.4);
        }
        Tap("WINDOW_Setting2/Bg/BtnEditImage");
        WaitUntilShown(kEditor);
        WaitFor("the pictures", [] { return !IsShown("WINDOW_EditProfileImage/Bg/LoadingCircle2"); });
        Wait(0.5);
    }

    // The drawn character is a RenderTexture, while a social picture is a texture of another kind.
    // A seat with no texture yet counts as not showing one, so this can be polled while the
    // picture loads.
    static bool SeatShowsSocialPicture() {
        const Ref<Texture> shown = FindShown("Character_05")->Get<UxTexture>("Character")->mainTexture();
        return shown && !shown.As<RenderTexture>();
    }
};

TEST_F(ProfileTour, TheOwnCardKeepsANoticeCutToWhatTheServerStores) {
    LoginAs(Veteran().With<standin::Profile>(
        [](standin::Profile& profile) { profile.notice = "Feeling lucky"; }));
    OpenOwnCard();
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Panel/Label_name"), DB::Account().nickname.value());
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Notice/Label"), "Feeling lucky");
    EXPECT_FALSE(IsShown(kNoticeHint));
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Mine/Gem/Label"), "2,000");
    EXPECT_FALSE(IsShown("WINDOW_Profile/Bg/Other"));
    // Nobody to like, toast or play with on the own card, and each of the three looks so.
    for (const std::string_view button : {"BtnLuxk", "BtnDrink", "BtnPlay"}) {
        const std::string path = fmt::format("WINDOW_Profile/Bg/Bottom/{}", button);
        EXPECT_TRUE(IsShown(path + "/DS")) << button;
        EXPECT_FALSE(CanTap(path)) << button;
    }
    Shot("profile_own");

    // Cancelling the keyboard changes nothing.
    EditNotice("Gone fishing", Key::Escape);
    // Label, client and server are checked apart: a text dropped on the screen could still have
    // been stored or sent.
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Notice/Label"), "Feeling lucky");
    EXPECT_EQ(DB::Account().notice.value(), "Feeling lucky");
    EXPECT_EQ(servers.Count<CLLSUpdateNoticeReq>(), 0);

    // Thirty units at most, and a character of two units that would cross the line is left out whole.
    const std::string kept(29, 'a');
    // 29 units and a character of two make 31, one more than the limit. The cut falls before the
    // character, and the words after it go too, which leaves the 29 letters.
    EditNotice(kept + "\xF0\x9F\x8D\x80 and more", Key::Return);
    EXPECT_EQ(DB::Account().notice.value(), kept);
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Notice/Label"), kept);
    ASSERT_EQ(servers.Count<CLLSUpdateNoticeReq>(), 1);
    EXPECT_EQ(servers.Received<CLLSUpdateNoticeReq>()[0].m_szNotice, kept);
    EXPECT_EQ(servers.player().State<standin::Profile>().notice, kept);

    // The same text again sends nothing; an empty one clears the notice.
    EditNotice(kept, Key::Return);
    // The count stays at the 1 of the edit before, as the text equals the stored notice.
    EXPECT_EQ(servers.Count<CLLSUpdateNoticeReq>(), 1);
    EditNotice("", Key::Return);
    EXPECT_EQ(servers.player().State<standin::Profile>().notice, "");
    // An empty notice says what it is for.
    EXPECT_TRUE(IsShown(kNoticeHint));
    EXPECT_EQ(TextOf(kNoticeHint), Utils::GetTableText("PROFILE_NOTICE_HINT"));
    CloseCard();
}

TEST_F(ProfileTour, AGuestWhoTapsTheOwnPictureIsAskedToGoBackToTheStartNotToLeaveFacebook) {
    LoginAs(Veteran());
    // Type 0 is what a player has here who did not sign in with Facebook. The rest of the test
    // means nothing for another type, hence the ASSERT.
    ASSERT_EQ(DB::Login().platformType.value(), 0);
    OpenOwnCard();
    // The same box asks a player signed in with Facebook before logging out, so it fits both.
    Tap("WINDOW_Profile/Bg/BgIMG");
    WaitUntilShown(kBox);
    EXPECT_EQ(BoxText(), "Sign out and go back to the start?\nThe game will start again.");
    // Left declines: the box goes and the card stays open under it. The same tap on the picture
    // must then bring the box again, and right leads back to the login buttons.
    Tap(kBoxLeft);
    WaitUntilGone(kBox);
    EXPECT_TRUE(IsShown(kCard));
    Tap("WINDOW_Profile/Bg/BgIMG");
    WaitUntilShown(kBox);
    Tap(kBoxRight);
    WaitForLoginButtons();
}

TEST_F(ProfileTour, AnotherPlayersWordsShowAsWrittenAndARequestIsSentFromTheCard) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        // All bots get the same words, so it does not matter which of them the search puts first.
        for (standin::Account* bot : standin::Bots(account.casino)) {
            bot->State<standin::Profile>().notice = "[b]Bold[/b] and [ff0000]red";
            bot->State<standin::Profile>().area = "Paris,[i]France";
        }
    }));
    Tap("WINDOW_Lobby/LeftMine/BtnSearch");
    WaitUntilShown("WINDOW_Search/Bg/Scroll View/Player_1/BgIMG");
    Wait(1);
    Tap("WINDOW_Search/Bg/Scroll View/Player_1/Bg");
    WaitUntilShown(kFriendButton);
    WaitFor("the card", [] { return !IsShown(kProfileLoading); });
    Wait(0.5);
    Shot("profile_other");
    const auto& profile = DB::Server().userProfileInfo.value();
    // Kept by value, since the checks go on long after this card has closed.
    const int64_t usn = profile->m_usn;
    // Shown reads the processed text. A tag that the label obeyed would be missing from it, so
    // finding the brackets proves that the words of other players are not taken for markup.
    EXPECT_EQ(Shown("WINDOW_Profile/Bg/Notice/Label"), "[b]Bold[/b] and [ff0000]red");
    EXPECT_FALSE(IsShown(kNoneSaid));
    // The label shows what follows the comma: of "Paris,[i]France" that is "[i]France", again with
    // its tag unread.
    EXPECT_EQ(Shown("WINDOW_Profile/Bg/Panel/Label_addressLv"), "[i]France");
    EXPECT_EQ(Shown("WINDOW_Profile/Bg/Panel/Label_name"), profile->m_szNickName);
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/Other/BtnBlock") && !IsShown("WINDOW_Profile/Bg/Mine"));
    EXPECT_FALSE(CanTap("WINDOW_Profile/Bg/Bottom/BtnLuxk"));

    // A refusal says so and closes the card; the relation stays as it was.
    servers.Next<CLLSApplyFriendReq>().Refuse<CLLSApplyFriendAck>(1);
    Tap(kFriendButton);
    EXPECT_EQ(BoxText(), "The request could not be sent.\nPlease try again later.");
    Tap(kBoxRight);
    WaitUntilGone(kCard);
    // Client and server must both be without a relation, or the button would not be offered again
    // on the next card.
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::NONE);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 0);

    Tap("WINDOW_Search/Bg/Scroll View/Player_1/Bg");
    WaitUntilShown(kFriendButton);
    Wait(0.5);
    Tap(kFriendButton);
    WaitUntilShown(kProfileRequestSent);
    EXPECT_EQ(TextOf(kProfileRequestSent), "REQUEST SENT");
    // SENT_FRIEND on the client goes with 1 on the server; 0 there means no relation.
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::SENT_FRIEND);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 1);
    CloseCard();
    Tap("WINDOW_Search/Bg/BtnClose");
    WaitUntilGone("WINDOW_Search");

    // The friends list shows it under Sent.
    Tap("WINDOW_Lobby/LeftMine/BtnFriends");
    WaitUntilShown("WINDOW_Friends");
    Tap("WINDOW_Friends/Bg/Left/BtnSent");
    Wait(1);
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/Left/BtnSent/Label_Num"), "1");
    // Taken back before the player has answered, it stays taken back.
    Tap("WINDOW_Friends/Bg/Requests/ScrollView/Player1/BtnCancel");
    WaitFor("the cancel", [&] { return ShownStatus(usn) == FRIEND_STATUS::NONE; });
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 0);
    // Leaves the bot time to answer a request that no longer stands. A late yes would change one
    // of the two statuses checked next.
    Wait(12);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 0);
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::NONE);
}

TEST_F(ProfileTour, ARequestThatGoesUnansweredLeavesTheFriendAsBefore) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        // Related before login, so that the friends list has this bot from the start. The test
        // relies on it being Player1 there.
        standin::Relate(account, *standin::Bots(account.casino).at(4), kProfileFriend);
    }));
    const int64_t usn = Bot(4).usn;
    Tap("WINDOW_Lobby/LeftMine/BtnFriends");
    WaitUntilShown("WINDOW_Friends");
    WaitFor("the list", [] { return !IsShown(kProfileLoading); });
    Wait(0.5);
    Tap("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
    WaitUntilShown(kFriendButton);
    Wait(0.5);
    EXPECT_EQ(TextOf(kFriendButton), "\xE2\x98\x85 CONNECT");
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Friends/Friends/Value"), "1");
    // A player who has written no notice is not shown an empty bubble.
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Notice/Label"), "");
    EXPECT_TRUE(IsShown(kNoneSaid));
    EXPECT_EQ(TextOf(kNoneSaid), Utils::GetTableText("PROFILE_NOTICE_NONE"));
    Shot("profile_other_without_notice");

    // A friend is asked as any other player is; the server takes it for a star request.
    servers.Next<CLLSApplyFriendReq>().Ignore();
    Tap(kFriendButton);
    // The client marks the request as sent with the tap, before any answer. It therefore has to
    // remember what stood there before, for the case that no answer comes.
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::SENT_FRIEND);
    WaitFor("the time-out", [&] { return IsShown(kBox); }, 40);
    // Back to FRIEND and not to NONE: undoing the mark must not cost the player the friend. The
    // server, which ignored the request, still has the old relation as well.
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::FRIEND);
    Tap(kBoxRight);
    WaitUntilGone(kCard);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), kProfileFriend);
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitUntilGone("WINDOW_Friends");
}

// A star request shows as sent, on this card and the next, until the friend answers it.
TEST_F(ProfileTour, AStarRequestShowsAsSentUntilItIsAnswered) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        standin::Relate(account, *standin::Bots(account.casino).at(4), kProfileFriend);
    }));
    const int64_t usn = Bot(4).usn;
    Tap("WINDOW_Lobby/LeftMine/BtnFriends");
    WaitUntilShown("WINDOW_Friends");
    WaitFor("the list", [] { return !IsShown(kProfileLoading); });
    // Waits for the notice and not for the friend button, because the button is gone once a
    // request has been sent, and this opens the card in that state too.
    const auto openCard = [&] {
        Wait(0.5);
        Tap("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
        WaitUntilShown(kProfileNotice);
        WaitFor("the card", [] { return !IsShown(kProfileLoading); });
        Wait(0.5);
    };
    openCard();
    Tap(kFriendButton);
    WaitUntilShown(kProfileRequestSent);
    EXPECT_EQ(TextOf(kProfileRequestSent), "\xE2\x98\x85\nREQUEST SENT");
    // The tap alone gives SENT_FRIEND; it is the server's answer that makes it SENT_STARFRIEND for
    // somebody who is a friend already.
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::SENT_STARFRIEND);
    CloseCard();
    // A new card builds its state from the stored status, so this shows that the sent mark does
    // not live in the first card alone.
    openCard();
    EXPECT_FALSE(IsShown(kFriendButton));
    EXPECT_EQ(TextOf(kProfileRequestSent), "\xE2\x98\x85\nREQUEST SENT");
    CloseCard();

    // The bot says yes.
    WaitFor("the answer", [&] { return ShownStatus(usn) == FRIEND_STATUS::STARFRIEND; }, 20);
    openCard();
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Bottom/Friend/StarFriend"), "\xE2\x98\x85\nFRIENDS");
    CloseCard();
}

TEST_F(ProfileTour, ThePictureChosenForOthersRedrawsTheSeatOnceSaved) {
    SignInWithFacebook(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    WaitFor("the seat", [] { return IsShown("Character_05/Character"); });
    // Signing in with Facebook does not by itself change the seat: the photo choice is still 0,
    // the drawn character.
    EXPECT_FALSE(SeatShowsSocialPicture());
    OpenPictureEditor();
    Shot("profile_picture_editor");
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck1/Check"));
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgIMGFacebook/IMG"));

    // Silence is no save: the window stays, and can be closed once the wait is over.
    servers.Next<CLLSCharacterEquipItemReq>().Ignore();
    Tap("WINDOW_EditProfileImage/Bg/BgCheck2");
    Tap("WINDOW_EditProfileImage/Bg/SAVE");
    Tap("WINDOW_EditProfileImage/Bg/CANCLE");
    PressBack();
    Wait(1);
    EXPECT_TRUE(IsShown(kEditor));
    // With the second before it this makes 32 seconds, enough for the wait to end. The new tick is
    // still there then, but neither client nor server has taken the choice over.
    Wait(31);
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck2/Check"));
    EXPECT_EQ(DB::Account().characterInfos.value()->m_byPhoto, 0);
    EXPECT_EQ(servers.player().State<standin::Avatar>().photo, 0);
    Tap("WINDOW_EditProfileImage/Bg/CANCLE");
    WaitUntilGone(kEditor);

    OpenPictureEditor();
    // The editor starts from the stored choice, so the tick that was never saved is forgotten.
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck1/Check"));
    // The box under a picture, and the name under that, choose it as the picture does.
    TapAt(MiddleOf("WINDOW_EditProfileImage/Bg/Label_FaceBook"));
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck2/Check"));
    EXPECT_FALSE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck1/Check"));
    Wait(0.5);
    // TapAt presses a point of the screen and leaves it to the window what lies there. That is how
    // a touch beside the picture is tried out.
    TapAt(MiddleOf("WINDOW_EditProfileImage/Bg/BgCheck1/Box"));
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck1/Check"));
    Wait(0.5);
    TapAt(MiddleOf("WINDOW_EditProfileImage/Bg/BgCheck2/Box"));
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck2/Check"));
    Tap("WINDOW_EditProfileImage/Bg/SAVE");
    EXPECT_EQ(BoxText(), "Your profile picture is saved.");
    Tap(kBoxRight);
    WaitUntilGone(kEditor);
    // Numbers count from zero: the second box is photo 1.
    EXPECT_EQ(DB::Account().characterInfos.value()->m_byPhoto, 1);
    EXPECT_EQ(servers.player().State<standin::Avatar>().photo, 1);
    WaitFor("the seat's new picture", &SeatShowsSocialPicture);

    // Saving the same choice again sends nothing.
    OpenPictureEditor();
    EXPECT_TRUE(IsShown("WINDOW_EditProfileImage/Bg/BgCheck2/Check"));
    Tap("WINDOW_EditProfileImage/Bg/SAVE");
    EXPECT_EQ(BoxText(), "Your profile picture is saved.");
    Tap(kBoxRight);
    WaitUntilGone(kEditor);
    // The two are the ignored save, which counts as received, and the one that went through. The
    // third save matched the stored choice.
    EXPECT_EQ(servers.Count<CLLSCharacterEquipItemReq>(), 2);
    Tap("WINDOW_Setting2/Bg/BtnClose");
    WaitUntilGone("WINDOW_Setting2");
    Shot("profile_seat_social_picture");
}

}  // namespace

namespace {

// At the baccarat tables the player's own picture follows the choice too.
TEST_F(ProfileTour, ThePictureChosenAtTheBaccaratTablesRedrawsTheOwnPicture) {
    SignInWithFacebook(Veteran());
    EnterBaccaratRoom();
    constexpr std::string_view kOwn = "WINDOW_BaccaratUI/.../MyInfoPlayer/InfoBgPlayer/IMG";
    // Returns false as long as the picture's node cannot be found, so WaitFor can go on asking
    // while the window is rebuilt.
    const auto showsSocialPicture = [kOwn] {
        const Handle<Node> own = FindShown(kOwn);
        const Ref<Texture> shown = own ? own->GetComponent<UxTexture>()->mainTexture() : nullptr;
        return shown && !shown.As<RenderTexture>();
    };
    // Without this wait the check after it would also pass when no picture is there at all.
    WaitFor("the own picture", [kOwn] { return IsShown(kOwn); });
    EXPECT_FALSE(showsSocialPicture());
    OpenPictureEditor();
    Tap("WINDOW_EditProfileImage/Bg/BgCheck2");
    Tap("WINDOW_EditProfileImage/Bg/SAVE");
    Tap(kBoxRight);
    WaitUntilGone(kEditor);
    WaitFor("the own new picture", showsSocialPicture);
}

// The friends list is still on its way out when a change comes: the reload that the change starts ends with
// the window, and takes its loading circle along instead of leaving it over the card.
TEST_F(ProfileTour, AFriendChangeAsTheFriendsListClosesLeavesTheOwnCardTouchable) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        standin::Relate(account, *standin::Bots(account.casino).at(4), kProfileFriend);
    }));
    EnterMachine(SLOT_GAME_ID::WILD_NALIA);
    WaitFor("the seat", [] { return IsShown("Character_05/Character"); });
    Tap("Vorin/Character_05");
    WaitUntilShown(kProfileNotice);
    WaitFor("the card", [] { return !IsShown(kProfileLoading); });
    Wait(0.5);
    // On the own card this button opens the friends list instead of sending a request.
    Tap(kFriendButton);
    WaitUntilShown("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
    WaitFor("the list", [] { return !IsShown(kProfileLoading); });
    Wait(0.5);

    // The card asks for its counts again, and has them before the list has gone.
    servers.Next<CLLSGetFollowListReq>().Delay(1);
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitFor("the card's counts", [] { return !IsShown(kProfileLoading); });
    // The case needs the list still on its way out. Had it gone already, the change below would
    // start no reload in it and the test would prove nothing.
    ASSERT_TRUE(IsShown("WINDOW_Friends"));
    CLLSFriendInfoUpdateAck change;
    change.m_FriendInfo.m_usn = Bot(4).usn;
    // The same relation as before: the push alone is enough to start the reload, and the friend
    // stays a friend.
    change.m_FriendInfo.m_byStatus = kProfileFriend;
    change.m_FriendInfo.m_szNickName = BotProfile(4).nickname;
    servers.Push(change);
    WaitUntilGone("WINDOW_Friends");
    // Time for a loading circle or a block left behind to show itself. CloseCard then has to get
    // its tap through to the card.
    Wait(2);
    EXPECT_FALSE(IsShown(kProfileLoading));
    EXPECT_FALSE(IsShown("Window_Block"));
    CloseCard();
}

TEST_F(ProfileTour, ARefusedOwnProfileLeavesTheNextProfileToItsOwnCard) {
    LoginAs(Veteran());
    // Refuses the own profile once; the search below asks for another player's and is answered as
    // usual.
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(1);
    Tap("WINDOW_Lobby/LeftMine/BtnProfile");
    WaitFor("the refusal", [] { return !IsShown(kProfileLoading); });
    Wait(0.5);
    EXPECT_FALSE(IsShown(kCard));

    Tap("WINDOW_Lobby/LeftMine/BtnSearch");
    WaitUntilShown("WINDOW_Search/Bg/Scroll View/Player_1/BgIMG");
    Wait(1);
    Tap("WINDOW_Search/Bg/Scroll View/Player_1/Bg");
    WaitUntilShown(kFriendButton);
    Wait(0.5);
    // The card picks its half by whose profile it shows. A mark left from the refused request
    // would bring up Mine, or the own name, for a stranger.
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/Other") && !IsShown("WINDOW_Profile/Bg/Mine"));
    EXPECT_NE(TextOf("WINDOW_Profile/Bg/Panel/Label_name"), DB::Account().nickname.value());
    CloseCard();
}

}  // namespace
