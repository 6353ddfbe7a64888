/*
 * Checks when the game starts one of its guided steps, such as a tutorial or the choice of an
 * avatar, and what two of the tutorials do. The steps depend on shared state: the login reply, the
 * account, the kind of room the player is in and the stored settings. The tests write that state
 * directly and then ask NaliaConditionCheck, which answers whether a step starts and also sets it
 * going. The fixture logs in first, as the login reply they edit exists only after that.
 */
#include "flow/info/game_info_control.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "net/lobby/session.h"
#include "platform/io/stored_settings.h"
#include "support/room_tour.h"

namespace {

using Popup = NALIA_POPUP_TYPE;

class GuidedStepsTour : public RoomTour {
protected:
    GuidedStepsTour() { LoginAs(Veteran()); }

    // Returns the stored reply itself, not a copy, so a stage written through it is what the next
    // check reads.
    static CLLSLoginAck& Login() { return *DB::Packet().cllsLoginAck.value(); }
    // NONE asks for whatever is due; any other value asks for that one step.
    static bool Check(Popup type = Popup::NONE) {
        return GameInfoControl::instance()->NaliaConditionCheck(type);
    }
};

TEST_F(GuidedStepsTour, AStepStartsOnlyWhenItIsDue) {
    struct Case {
        std::string name;
        Popup asked;
        bool starts;
        // Does nothing by default, so that a case without changes can still be called; an empty
        // std::function would throw.
        std::function<void()> arrange = [] {};
    };
    const auto level = [](int level) { DB::Account().level.set_value(level); };
    const auto inRoomWithoutAvatar = [] {
        DB::Game().connectGameType.set_value(GameAccessControl::kSlot);
        DB::Account().gender.set_value(0);
    };
    // Each case states only how it differs from the state set in the loop below. Neighbours mark
    // the limits: the silver step is refused at level 26 and starts at 27, and the avatar step in
    // a room starts at the usual 25 but not at 5. Blackjack and baccarat start only when asked for
    // by name.
    const Case cases[] = {
        {"nothing due", Popup::NONE, false},
        {"slots", Popup::NONE, true, [] { Login().m_bySlotTutorialCompletedStage = 0; }},
        {"slots, in a room", Popup::NONE, false,
         [] {
             Login().m_bySlotTutorialCompletedStage = 0;
             DB::Game().connectGameType.set_value(GameAccessControl::kSlot);
         }},
        {"blackjack, unasked", Popup::NONE, false, [] { Login().m_byBlackjackTutorialCompletedStage = 0; }},
        {"blackjack", Popup::BLACKJACK_TUTORIAL_START, true,
         [] { Login().m_byBlackjackTutorialCompletedStage = 0; }},
        {"blackjack, done", Popup::BLACKJACK_TUTORIAL_START, false},
        {"baccarat, unasked", Popup::NONE, false, [] { Login().m_byBaccaratTutorialCompletedStage = 0; }},
        {"baccarat", Popup::BACCARAT_TUTO_START, true,
         [] { Login().m_byBaccaratTutorialCompletedStage = 0; }},
        {"baccarat, begun", Popup::BACCARAT_TUTO_START, false,
         [] { Login().m_byBaccaratTutorialCompletedStage = 1; }},
        {"avatar", Popup::NONE, true, [] { DB::Account().gender.set_value(0); }},
        {"avatar, in a room", Popup::NONE, true, inRoomWithoutAvatar},
        {"avatar, in a room, too early", Popup::NONE, false,
         [&] {
             inRoomWithoutAvatar();
             level(5);
         }},
        {"avatar, in a room, other request", Popup::BACCARAT_TUTO_START, false, inRoomWithoutAvatar},
        {"silver, too early", Popup::NONE, false,
         [&] {
             Login().m_bySilverTierTutorialCompletedStage = 0;
             level(26);
         }},
        {"silver", Popup::NONE, true,
         [&] {
             Login().m_bySilverTierTutorialCompletedStage = 0;
             level(27);
         }},
        {"an unfinished item tutorial bars the rest", Popup::FACEBOOK_INDUCE, false,
         [&] {
             Login().m_bySilverTierTutorialCompletedStage = Login().m_byLevelItemTutorialCompletedStage = 0;
             level(8);
         }},
        {"social", Popup::NONE, true, [&] { level(35); }},
        {"social, linked", Popup::FACEBOOK_INDUCE, false,
         [] { DB::Login().platformType.set_value(LoginSection::kApple); }},
        {"social, seen", Popup::FACEBOOK_INDUCE, false,
         [&] { StoredSettings::SetInt(Format("NALIA_POPUP_FACEBOOK_INDUCE{0}", servers.playerUsn), 0); }},
    };

    // A copy, taken before any case has run, because the cases write to the reply in place.
    const CLLSLoginAck veteran = Login();
    for (const Case& each : cases) {
        // Everything a case may touch is put back before it is arranged. Otherwise the slot stage
        // of 0 from an early case would still be due in the later ones and start in their place.
        Login() = veteran;
        level(25);
        DB::Account().gender.set_value(1);
        DB::Game().connectGameType.set_value(GameAccessControl::kNoGame);
        DB::Login().platformType.set_value(LoginSection::kGuest);
        StoredSettings::DeleteAll();
        each.arrange();
        EXPECT_EQ(Check(each.asked), each.starts) << each.name;
    }
}

// Stage 4 stands for a tutorial begun but not finished. The check alone takes the player to the
// machine, without a tap, and once in the room the same question is answered with no.
TEST_F(GuidedStepsTour, AnInterruptedSlotTutorialGoesStraightBackToItsMachine) {
    Login().m_bySlotTutorialCompletedStage = 4;
    EXPECT_TRUE(Check());
    WaitForMachine();
    EXPECT_EQ(RoomOfPlayer()->kind.machine, kMachine);
    EXPECT_FALSE(Check());
}

TEST_F(GuidedStepsTour, TheBlackjackTutorialAddsItsChipsUnseenAndAsksNoServer) {
    const BigInteger before = DB::Account().balance.value();
    int notices = 0;
    // The listener is added before the chips are, so that a notice sent during the call would be
    // counted.
    DB::Account().balance.onNotify.Add(NoOwner, [&] { ++notices; });
    Access()->MoveBlackJackTutorial(500);
    EXPECT_EQ(DB::Account().balance.value(), before + 500);
    EXPECT_EQ(notices, 0);
    // Gives a request time to reach the servers; a count taken at once could be 0 merely because
    // it was early.
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSQuickEnterGameServerReq>(), 0);
}

}  // namespace
