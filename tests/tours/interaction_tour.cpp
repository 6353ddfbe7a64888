#include "chat/seats/character.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/define/social_enums.h"
#include "net/game/chat.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/records/friend_records.h"
#include "slot/room/window_slot_ui.h"
#include "standin/account/bots.h"
#include "standin/social/friend_graph.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kInteractionPopup = "WINDOW_Interaction";
constexpr std::string_view kLike = "WINDOW_Interaction/Bg/Btn/BtnLuck";
constexpr std::string_view kInteractionFriend = "WINDOW_Interaction/Bg/Btn/Friend/BtnFriend";
constexpr std::string_view kInteractionRequestSent = "WINDOW_Interaction/Bg/Btn/Friend/RequestSent";

// Three bots sit in the first three seats.
class InteractionTour : public SlotTour {
protected:
    // Goes through the slot window, so it can be used only after EnterMachine.
    static Ref<VorinHelper> Seats() {
        return GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui)->vorinHelper;
    }
    // Turns a seat into the server's own account by way of the usn the client has for that seat.
    // The result of Find is dereferenced unchecked, so the seat must be taken.
    standin::Account& Neighbour(int seat) {
        return *servers.casino().accounts.Find(Seats()->GetCharacterUSN(seat));
    }
    // The client's view of the relation; standin::StatusOf gives the server's. A player with no
    // entry counts as NONE, and the key is checked before the entry is read.
    FRIEND_STATUS ShownStatus(int64_t usn) {
        const auto& friends = DB::Account().myfriendInfo;
        return friends.ContainsKey(usn) ? FRIEND_STATUS{friends[usn]->m_byStatus} : FRIEND_STATUS::NONE;
    }

    // Seats count from 0 but the scene's characters from 1: seat 1 taps Character_02.
    void OpenPopup(int seat) {
        Tap(Format("Character_0{0}", seat + 1));
        WaitUntilShown(kInteractionPopup);
        Wait(0.5);
    }

    // Taps the dim rather than a button, so it also works while the buttons are inert.
    void ClosePopup() {
        Tap("WINDOW_Interaction/Black1");
        WaitUntilGone(kInteractionPopup);
    }
};

TEST_F(InteractionTour, ALikeWaitsAnHourForTheSamePlayerOnly) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    OpenPopup(1);
    Shot("interaction_popup");
    EXPECT_EQ(TextOf("WINDOW_Interaction/Bg/Btn/BtnProfile/Label"), "Profile");
    Tap(kLike);
    WaitUntilGone(kInteractionPopup);
    ASSERT_EQ(servers.Count<CLGSPushLikeBJRoomReq>(), 1);
    EXPECT_EQ(servers.Received<CLGSPushLikeBJRoomReq>()[0].m_usn_receiver, Neighbour(1).usn);

    OpenPopup(1);
    EXPECT_EQ(TextOf("WINDOW_Interaction/Bg/Btn/BtnLuck/Label_CoolTime"), "1h");
    EXPECT_FALSE(CanTap(kLike));
    // Just over a minute takes the label from "1h" to "59m": with a little under 59 minutes left,
    // it rounds up.
    Wait(62);
    EXPECT_EQ(TextOf("WINDOW_Interaction/Bg/Btn/BtnLuck/Label_CoolTime"), "59m");
    ClosePopup();
    OpenPopup(2);
    EXPECT_TRUE(CanTap(kLike));

    // The profile from here: a player in the same room may be liked there too, once the hour is over.
    Tap("WINDOW_Interaction/Bg/Btn/BtnProfile");
    WaitUntilShown("WINDOW_Profile/Bg/Notice");
    Wait(0.5);
    EXPECT_TRUE(CanTap("WINDOW_Profile/Bg/Bottom/BtnLuxk"));
    EXPECT_TRUE(CanTap("WINDOW_Profile/Bg/Bottom/BtnDrink"));
    Shot("interaction_profile");
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");

    OpenPopup(0);
    Tap("WINDOW_Interaction/Bg/Btn/BtnDrink");
    WaitUntilShown("WINDOW_Drink");
    EXPECT_FALSE(IsShown(kInteractionPopup));
}

// The pop-up and the profile are each one window, opened for one player after another: the count-down of a
// player liked a minute ago must not go on ticking over the next player's like button.
TEST_F(InteractionTour, TheCountDownOfOnePlayerStopsWhenTheNextIsShown) {
    constexpr std::string_view kPopupCoolTime = "WINDOW_Interaction/Bg/Btn/BtnLuck/Label_CoolTime";
    constexpr std::string_view kProfileCoolTime = "WINDOW_Profile/Bg/Bottom/BtnLuxk/Img/Label_CoolTime";
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    OpenPopup(1);
    Tap(kLike);
    WaitUntilGone(kInteractionPopup);

    OpenPopup(1);
    EXPECT_EQ(TextOf(kPopupCoolTime), "1h");
    ClosePopup();
    OpenPopup(2);
    // Gives a count-down left over from seat 1 time to write into the label, which must stay
    // empty.
    Wait(2);
    EXPECT_EQ(TextOf(kPopupCoolTime), "");
    EXPECT_TRUE(IsShown("WINDOW_Interaction/Bg/Btn/BtnLuck/Label"));
    ClosePopup();

    // The liked player comes first, so that seat 2 opens in a profile window that has just shown a
    // count-down.
    for (const int seat : {1, 2}) {
        OpenPopup(seat);
        Tap("WINDOW_Interaction/Bg/Btn/BtnProfile");
        WaitUntilShown("WINDOW_Profile/Bg/Notice");
        Wait(2);
        EXPECT_EQ(TextOf(kProfileCoolTime), seat == 1 ? "1h" : "") << seat;
        EXPECT_EQ(CanTap("WINDOW_Profile/Bg/Bottom/BtnLuxk"), seat == 2) << seat;
        Tap("WINDOW_Profile/Bg/BtnClose");
        WaitUntilGone("WINDOW_Profile");
    }
}

TEST_F(InteractionTour, RefusedAndUnansweredRequestsChangeNothing) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    const int64_t usn = Neighbour(1).usn;
    OpenPopup(1);
    // Applies to the next such request only, so it has to be set before the tap.
    servers.Next<CLLSApplyFriendReq>().Refuse<CLLSApplyFriendAck>(1);
    Tap(kInteractionFriend);
    Wait(1);
    EXPECT_TRUE(IsShown(kInteractionFriend));
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::NONE);

    servers.Next<CLLSApplyFriendReq>().Ignore();
    Tap(kInteractionFriend);
    // Outlasts the wait for an answer, after which the button takes a tap again.
    Wait(31);
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::NONE);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 0);

    // Usable again: this time the server takes it.
    Tap(kInteractionFriend);
    WaitUntilShown(kInteractionRequestSent);
    EXPECT_EQ(TextOf(kInteractionRequestSent), "REQUEST SENT");
    EXPECT_EQ(ShownStatus(usn), FRIEND_STATUS::SENT_FRIEND);
    EXPECT_EQ(standin::StatusOf(servers.player(), usn), 1);
    ClosePopup();
}

// The veteran's tier has one star-friend slot, and a star friend fills it.
TEST_F(InteractionTour, AStarRequestWithTheSlotsFullIsRefusedOnTheSpot) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        const auto bots = standin::Bots(account.casino);
        // The first bot takes the one star slot; the others get the status at which the button
        // offers a star request.
        standin::Relate(account, *bots.at(0), 6);
        for (size_t place = 1; place < bots.size(); ++place) standin::Relate(account, *bots.at(place), 5);
    }));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    // Picks a seat that does not hold the star friend: if the first bot sits in seat 0, seat 1 is
    // used, otherwise seat 0.
    const int seat = Seats()->GetCharacterUSN(0) == standin::Bots(servers.casino()).at(0)->usn ? 1 : 0;
    OpenPopup(seat);
    EXPECT_EQ(TextOf(kInteractionFriend), "\xE2\x98\x85 CONNECT");
    Tap(kInteractionFriend);
    EXPECT_TRUE(BoxText().starts_with("You have no star-friend slots left"));
    Tap(kBoxRight);
    WaitUntilGone(kBox);
    // The client refused by itself; nothing reached the server.
    EXPECT_EQ(servers.Count<CLLSApplyFriendReq>(), 0);
    // Its buttons are inert until it opens again; the dim still closes it.
    Tap("WINDOW_Interaction/Bg/Btn/BtnProfile");
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_Profile"));
    ClosePopup();
}

}  // namespace
