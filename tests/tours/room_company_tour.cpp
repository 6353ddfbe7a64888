#include <algorithm>

#include "chat/drinks/window_drink.h"
#include "chat/seats/character.h"
#include "flow/access/game_access_control.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "net/game/chat.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_widget.h"
#include "slot/room/window_slot_ui.h"
#include "standin/account/profile.h"
#include "standin/rooms/gestures.h"
#include "standin/rooms/lively_bots.h"
#include "support/pictures.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"
#include "ui/window_base.h"

namespace {

constexpr SLOT_GAME_ID kRoomCompanyZeus = SLOT_GAME_ID::TREASURE_OF_ZEUS;
constexpr std::string_view kEmoticonButton = "Slot_UI/BtnEmoticon";

// Three bots sit in the first three seats.
class RoomCompanyTour : public SlotTour {
protected:
    void Enter() {
        LoginAs(Veteran());
        EnterMachine(kRoomCompanyZeus);
    }

    // Looked up anew on each call, as the helper belongs to the slot window that is open at the
    // moment.
    static Ref<VorinHelper> Seats() {
        return GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui)->vorinHelper;
    }
    // Counts the active direct children whose name begins with the given text: "DrinkItem" takes
    // in drinks of all kinds, "DrinkItem4" those of one.
    static int CountShown(std::string_view name) {
        return std::ranges::count_if(FindShown("WINDOW_Dummy")->children(), [&](const Handle<Node>& item) {
            return item->activeSelf() && item->name.starts_with(name);
        });
    }
    standin::Room& ServerRoom() { return *servers.casino().State<standin::Rooms>().RoomOf(servers.player()); }
    // Goes from the client's seat to the server's account. The seat must be taken: an empty one
    // has the number 0, for which there is no neighbour to find.
    standin::Account& Neighbour(int seat) {
        return *servers.casino().accounts.Find(Seats()->GetCharacterUSN(seat));
    }

    // As a neighbour's profile does.
    void OpenDrinkMenu(int64_t usn) {
        const auto profile = New<USER_PROFILE_INFO>();
        profile->m_usn = usn;
        // The menu serves whoever's profile is stored here, so it is set before the window opens.
        DB::Server().userProfileInfo.set_value(profile);
        WINDOW_Drink::Regist();
        GUIController::instance()->OpenWindow(WINDOW_KEY::drink);
        Wait(0.6);
    }
};

TEST_F(RoomCompanyTour, SeatsFollowTheServersNews) {
    Enter();
    EXPECT_EQ(Seats()->GetCharacterIndex(servers.playerUsn), 4);
    EXPECT_EQ(TextOf("Character_02/.../Label_name"), Neighbour(1).State<standin::Profile>().nickname);

    LeaveGameRoomBr left;
    // Read before the push, as the seat gives 0 once its owner has left.
    left.m_usn = Neighbour(1).usn;
    // A drink stands at the seat when its owner leaves, and has to go with them.
    standin::ServeDrink(ServerRoom(), Neighbour(0), &Neighbour(1), 3);
    WaitUntilShown("DrinkItem3");
    servers.Push(left);
    WaitUntilGone("DrinkItem3", 1);
    EXPECT_EQ(Seats()->GetCharacterUSN(1), 0);

    EnterSlotRoomBr entered;
    entered.m_EnterMember.m_usn = 777;
    entered.m_EnterMember.m_szNickName = "Newcomer";
    // The newcomer must be seated before the next message, which finds them by the same number.
    // They get the seat that was just given up.
    servers.Push(entered);
    CLGSSlotSocialFreeSpinActiveBr spinning;
    spinning.usn = 777;
    spinning.isActive = true;
    servers.Push(spinning);
    WaitUntilShown("Character_02/SocialFree");
    EXPECT_EQ(TextOf("Character_02/.../Label_name"), "Newcomer");
}

// A neighbour's name plate lies over the foot of their seat and leaves a gap above whatever lies below it.
TEST_F(RoomCompanyTour, ANamePlateLeavesAGapAboveTheSeatBelowIt) {
    constexpr float kGap = 4 * UxRoot::kUnitsPerPixel;
    Enter();
    WaitFor("a name plate",
            [] { return FindShown("Character_01")->Get<UxWidget>("Character_profile")->alpha() == 1; });
    Shot("room_name_plate");
    // The seats form two columns. The last seat of each has no seat below it, so it is held
    // against the chat's button or the invitation.
    for (const auto& [seat, below] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"Vorin/Character_01", "Vorin/Character_02"},
             {"Vorin/Character_02", "Vorin/Character_03"},
             {"Vorin/Character_03", "Vorin/Character_04"},
             {"Vorin/Character_04", "WINDOW_Chat/Chat/Open/Face"},
             {"Vorin/Character_05", "Vorin/Character_06"},
             {"Vorin/Character_06", "Vorin/Character_07"},
             {"Vorin/Character_07", "Vorin/BtnInvite"}}) {
        Rect plate = AreaOf(Format("{0}/Character_profile", seat));
        // Heights grow upwards, so lowering the bottom edge adds the gap to the plate; touching
        // what lies below then counts as an overlap.
        plate.min.y -= kGap;
        EXPECT_TRUE(plate.Intersection(AreaOf(below)).isEmpty()) << seat << " over " << below;
    }
}

TEST_F(RoomCompanyTour, APickedEmoticonShowsAtTheOwnSeatAndLocksThePickerMeanwhile) {
    Enter();
    Tap(kEmoticonButton);
    Wait(0.5);
    Tap("Tab_Bottom");
    Wait(0.3);
    Shot("emoticon_picker");
    Tap("COMMON/.../Emo_viva");
    const Handle<Node> puppet = WaitUntilShown("WINDOW_Dummy/.../Emo_viva");
    // The player has index 4 and so sits at Character_05.
    EXPECT_FLOAT_EQ(puppet->position().x, FindShown("Character_05")->position().x);
    EXPECT_EQ(puppet->FindDescendant("Body")->GetComponent<Ux2DSprite>()->sprite2D()->name, "Body_3");

    Tap(kEmoticonButton);
    Wait(0.4);
    Tap("COMMON/.../Emo_cool");
    WaitUntilGone("WINDOW_Dummy/.../Emo_viva");
    // The tap on the second emoticon came while the first was still showing and sent nothing, so
    // the one request is the first's. After that the same tap works.
    EXPECT_EQ(servers.Count<CLGSEmoticonReq>(), 1);
    Tap("COMMON/.../Emo_cool");
    WaitUntilShown("WINDOW_Dummy/.../Emo_cool");
}

TEST_F(RoomCompanyTour, TheColourSurvivesARestart) {
    EarlierRun([&] {
        Enter();
        Tap(kEmoticonButton);
        Wait(0.5);
        // No emoticon is sent in the earlier run: picking the tab alone must be enough for the
        // colour to be kept.
        Tap("Tab_Bottom");
    });
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(IsShown("BtnEmoticon/Pink"));
}

TEST_F(RoomCompanyTour, ALikeIsReturnedOnceAnHour) {
    Enter();
    standin::SendLike(ServerRoom(), Neighbour(2), servers.player());
    WaitUntilShown("BubbleLike");
    Wait(0.4);
    Shot("room_like_offer");
    Tap("BubbleLike/.../BtnYes");
    WaitUntilShown("LikeItem");
    EXPECT_EQ(servers.Received<CLGSPushLikeBJRoomReq>().at(0).m_usn_receiver, Neighbour(2).usn);

    // The same neighbour likes again seconds after the first like was returned, well within the
    // hour, so no new offer may appear.
    standin::SendLike(ServerRoom(), Neighbour(2), servers.player());
    Wait(6);
    EXPECT_FALSE(IsShown("BubbleLike"));
}

TEST_F(RoomCompanyTour, DrinksAreChargedOnceAndLandOnTheirSeats) {
    Enter();
    const BigInteger before = servers.Balance();
    // Nobody in the room has this number, so the drink has no seat to land on; the count below
    // finds just the one for the neighbour.
    OpenDrinkMenu(999'999);
    Shot("drink_menu");
    Tap("Scroll View/1/BtnOne");
    OpenDrinkMenu(Neighbour(0).usn);
    Tap("Scroll View/2/BtnOne");
    Wait(2);
    EXPECT_EQ(CountShown("DrinkItem"), 1);

    OpenDrinkMenu(Neighbour(0).usn);
    Tap("Scroll View/4/BtnRound");
    Wait(2);
    // A round serves four seats, the three bots and the player. As drinks of all kinds also number
    // four, the neighbour's earlier drink has been replaced and not joined by another.
    EXPECT_EQ(CountShown("DrinkItem4"), 4);
    EXPECT_EQ(CountShown("DrinkItem"), 4);
    EXPECT_EQ(servers.Balance(), before - 20'000 - 4 * 50'000);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    // These gestures have no checks of their own; they fill the last picture.
    standin::SendEmoticon(ServerRoom(), Neighbour(0), 1, 8);
    standin::SendLike(ServerRoom(), Neighbour(2), Neighbour(1));
    Wait(1);
    Shot("room_company");
}

TEST_F(RoomCompanyTour, ABigWinOffersARoundOnTheHouse) {
    Enter();
    servers.NextSpin(WinOf(6));
    Spin();
    WaitUntilShown("WINDOW_FreeSendDrink", 60);
    Wait(0.5);
    Shot("free_round");
    // Taken once the offer is up, so that neither the stake nor the win of the spin counts as a
    // change. The round is free if the shown balance ends on this value.
    const BigInteger before = servers.Balance();
    Tap("Buttons/BtnYes");
    Wait(2);
    EXPECT_EQ(CountShown("DrinkItem6"), 4);
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), before);
}

// Unanswered, the offer says no by itself; the reels then wait for a tap of their own, which may fall where
// the offer's yes button was.
TEST_F(RoomCompanyTour, AnUnansweredRoundLeavesTheNextSpinToThePlayer) {
    Enter();
    servers.NextSpin(WinOf(6));
    Spin();
    WaitUntilShown("WINDOW_FreeSendDrink", 60);
    const auto spots = TappableSpots();
    // The place of the button is noted while the offer is up, since it cannot be looked up once
    // the window has gone.
    const auto yes = std::ranges::find(spots, "BtnYes", [](const Spot& spot) { return spot.node->name; });
    ASSERT_NE(yes, spots.end());
    const Vector2 where = yes->point;
    const int spins = SpinCount();
    WaitUntilGone("WINDOW_FreeSendDrink", 6);
    // Long enough for a spin to start by itself, which must not happen.
    Wait(5);
    EXPECT_EQ(SpinCount(), spins);
    EXPECT_EQ(servers.Count<CLGSServeDrinkBJRoomReq>(), 0);
    EXPECT_TRUE(IsIdle());

    TapAt(where);
    WaitForSpins(spins + 1);
}

// The tap that comes as the offer says no by itself, while it fades, is for nobody: neither its yes button
// nor the reels below.
TEST_F(RoomCompanyTour, ALateTapOnTheRoundThatSaidNoBuysAndSpinsNothing) {
    Enter();
    servers.NextSpin(WinOf(6));
    Spin();
    const auto offer = WaitUntilShown("WINDOW_FreeSendDrink", 60)->GetComponent<WINDOWBase>();
    const Vector2 yes = PointOf("Buttons/BtnYes");
    const int spins = SpinCount();
    const BigInteger balance = servers.Balance();
    // The window counts as closed before it disappears. The tap has to fall into that gap.
    WaitFor("the round to say no by itself", [&] { return !offer->CheckOpen(); }, 6);
    // Had the window gone already, the tap would land on the reels alone and the test would prove
    // nothing about the fade.
    ASSERT_TRUE(offer->isActive());
    TapAt(yes);
    WaitUntilGone("WINDOW_FreeSendDrink");
    Wait(3);
    EXPECT_EQ(SpinCount(), spins);
    EXPECT_EQ(servers.Count<CLGSServeDrinkBJRoomReq>(), 0);
    EXPECT_EQ(servers.Balance(), balance);
    EXPECT_EQ(ShownBalance(), balance);
}

TEST_F(RoomCompanyTour, LivelyBotsPlayAndGestureAndCostThePlayerNothing) {
    // The bots are woken before the player enters, so that they are already lively in the room.
    standin::WakeBots(servers.casino());
    Enter();
    const BigInteger before = servers.Balance();
    WaitUntilShown("WINDOW_Dummy/.../Emo_hi");
    WaitUntilShown("Vorin/.../Badge", 300);
    for (int seat = 0; seat < 3; ++seat) {
        // The label is held against the server's balance of the bot in that seat, which its own
        // spins keep changing.
        EXPECT_EQ(TextOf(Format("Character_0{0}/.../Label_value", seat + 1)),
                  Utils::GetMoneyString(Neighbour(seat).Balance(), "", "", false, false, false));
    }
    EXPECT_EQ(ShownBalance(), before);

    // Gestures are still in the air as the room goes.
    standin::ServeDrink(ServerRoom(), Neighbour(0), nullptr, 1);
    standin::SendLike(ServerRoom(), Neighbour(0), servers.player());
    LeaveMachine();
    // No check follows: the wait lets gestures that were under way run out after their room has
    // gone, where they must do no harm.
    Wait(12);
}

TEST_F(RoomCompanyTour, ACoupleHasTwoSeatsAndEmoticonsOfItsOwn) {
    LoginAs(Veteran());
    GameAccessControl::instance()->Start_CoupleMatching();
    WaitForMachine();
    // A room for two gives the player the first seat, not the fifth as in the other rooms.
    EXPECT_EQ(Seats()->GetCharacterIndex(servers.playerUsn), 0);
    WaitUntilShown("MeetingRoom/BtnInteraction");
    Tap("MeetingRoom/Character_02/ClickBox");

    Tap(kEmoticonButton);
    Wait(0.5);
    Tap("MEETING/.../Emo_wink");
    WaitUntilShown("WINDOW_Dummy/.../Emo_wink");
    Wait(0.6);
    Shot("couple_gestures");

    LeaveGameRoomBr left;
    // The partner's number is read while they still have the seat; afterwards the seat gives 0 and
    // offers an invitation.
    left.m_usn = Seats()->GetCharacterUSN(1);
    servers.Push(left);
    WaitUntilShown("MeetingRoom/BtnInvite");
    EXPECT_EQ(Seats()->GetCharacterUSN(1), 0);
}

}  // namespace
