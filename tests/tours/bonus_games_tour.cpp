#include <algorithm>
#include <cmath>
#include <numbers>

#include "flow/info/game_info_control.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/lobby/quests.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/nalias_wheel/window_slot_nalias_wheel_popup.h"
#include "slot/engine/slot_base.h"
#include "standin/account/tutorials.h"
#include "standin/slot/tournament_schedule.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

constexpr std::string_view kBonusGamesLeft = "naliasWheel_bonus01";
constexpr std::string_view kBonusGamesRight = "naliasWheel_bonus02";
constexpr std::string_view kBonusGamesResultOk = "WINDOW_BonusResult/.../BtnOK";
constexpr std::string_view kBonusGamesCountDown = "WINDOW_CountDown/Event";
constexpr std::string_view kAutoSelecting = "MessageBonus/AutoSelecting";
constexpr double kOpeningLimit = 40;

class BonusTour : public SlotTour {
protected:
    void Enter(SLOT_GAME_ID game) {
        LoginAs(Veteran());
        EnterMachine(game);
    }

    // Until the first wheel has come to the front.
    void WinBonus(std::vector<int> faces = {}) {
        servers.NextSpin(Bonus(std::move(faces)));
        Spin();
        WaitUntilShown(kBonusGamesLeft, kOpeningLimit);
        Wait(3);
    }

    static Vector2 OnScreen(Handle<Node> node) {
        const Vector3 point = GUIController::instance()->camera->WorldToScreenPoint(node->position());
        return {point.x, point.y};
    }

    static Vector2 PointOn(std::string_view wheel, float degrees, float radius = 300) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        return OnScreen(FindShown(wheel)) + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }

    static bool IsStopped(std::string_view wheel) {
        return FindShown(wheel)->Get("Base_result")->activeSelf();
    }

    static float TurnOf(std::string_view wheel) {
        return std::remainder(FindShown(wheel)->Get("Base_result")->localEulerAngles().z, 360.f);
    }

    void StopBothWheels() {
        for (const std::string_view wheel : {kBonusGamesLeft, kBonusGamesRight}) {
            WaitUntilShown(Format("{0}/Prize_btn", wheel), kOpeningLimit);
            Wait(1);
            TapAt(PointOn(wheel, 90));
        }
    }

    void ExpectBackAtTheMachine() {
        WaitUntilIdle();
        ExpectSettled();
        EXPECT_FALSE(IsShown(kBonusGamesLeft));
        EXPECT_FALSE(IsShown(kBonusGamesCountDown));
        EXPECT_EQ(Room()->_slot->node()->GetComponent<UxPanel>()->alpha(), 1);
        EXPECT_TRUE(CanTap(kSpinButton));
        EXPECT_TRUE(CanTap("WINDOW_ChatWindow/Btn/Close")) << "the chat panel's handle";
    }
};

TEST_F(BonusTour, TwoWheelsStopWithTheirValuesUnderTheFinger) {
    Enter(NALIAS_WHEEL);
    const BigInteger before = ShownBalance();
    WinBonus({7, 20});
    Shot("bonus_two_turning");
    TapAt(PointOn(kBonusGamesLeft, -15));
    TapAt(PointOn(kBonusGamesLeft, 150, 800));
    EXPECT_FALSE(IsStopped(kBonusGamesLeft));

    TapAt(PointOn(kBonusGamesLeft, 120));
    Wait(2.3);
    Shot("bonus_two_first_stop");
    EXPECT_NEAR(TurnOf(kBonusGamesLeft), 120 - 72, 0.1);
    // Each multiplier's sign stands before its number, never alone under it, where a turned face showed it
    // as a plus.
    EXPECT_EQ(PaleGoldOnWheel(FindShown(kBonusGamesLeft)->Get("Base_result"),
                              OnEachSegment(10, 54, -36, 570 * 0.24f), 5),
              0);
    EXPECT_FALSE(IsStopped(kBonusGamesRight));

    WaitUntilShown(Format("{0}/Prize_btn", kBonusGamesRight));
    Wait(1);
    TapAt(PointOn(kBonusGamesRight, 60));
    Wait(2.3);
    Shot("bonus_two_second_stop");
    EXPECT_NEAR(TurnOf(kBonusGamesRight), 60 - 144, 0.1);

    EXPECT_EQ(TextOf("Bonus3_Sum/Txt_Bonus1"), "( 7");
    EXPECT_EQ(TextOf("Bonus3_Sum/Txt_Bonus2"), "20 )");
    Shot("bonus_two_totals");
    WaitUntilShown("VorinBonus");
    WaitUntilShown(kBonusGamesResultOk, 15);
    Wait(2);
    Shot("bonus_two_result");
    Tap(kBonusGamesResultOk);
    ExpectBackAtTheMachine();
    EXPECT_EQ(ShownBalance(), before + Bet() * (7 * 20 - 1));

    // This time the result is left to close by itself.
    WinBonus({0, 5});
    EXPECT_FALSE(IsShown("Bonus3_Sum"));
    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    ExpectBackAtTheMachine();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 2);
}

// The wheels' window comes over the top bar: a notice of the bar that arrives meanwhile waits until it has
// gone, rather than show under it.
TEST_F(BonusTour, ABarNoticeWaitsForTheWheels) {
    constexpr std::string_view kNotice = "WINDOW_UI/PopOpen/TopCenterAnchor";
    constexpr std::string_view kWheels = "WINDOW_BONUSGAME_Naliaswheel";
    Enter(NALIAS_WHEEL);
    WinBonus({2, 5});
    CLLSDailyQuestAlarmNt quest;
    quest.m_DailyQuest.m_nQeustNo = 1;
    quest.m_iAddRewardMoney = "1000";
    servers.Push(quest);
    // Its chips are counted at once, and their gain label sinks from the top bar clear of the mascot's
    // bubble.
    const std::string gain = "Chip/.../GainLabelEffect/Label_ChipAmount";
    const Rect bubble = AreaOf(Format("{0}/MessageBonus/MessageBonus", kWheels));
    int covered = 0, seen = 0;
    for (double waited = 0; waited < 1.5; waited += Clock::kFrameSeconds) {
        if (IsShown(gain)) {
            ++seen;
            covered += !bubble.Intersection(AreaOf(gain)).isEmpty();
        }
        Wait(Clock::kFrameSeconds);
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(covered, 0);
    EXPECT_FALSE(IsShown(kNotice));
    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk, 15);
    EXPECT_TRUE(IsShown(kWheels));
    EXPECT_FALSE(IsShown(kNotice));
    Tap(kBonusGamesResultOk);
    WaitUntilShown(kNotice, 5);
    EXPECT_FALSE(IsShown(kWheels));
    Wait(0.5);
    Shot("bonus_two_notice_after");
}

// Nalia's word after the lesson's bonus dims the top bar too: a notice that comes while she speaks waits for
// her.
TEST_F(BonusTour, ABarNoticeWaitsForNaliasWord) {
    constexpr std::string_view kNotice = "WINDOW_UI/PopOpen/TopCenterAnchor";
    Enter(NALIAS_WHEEL);
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SLOT_INDUCE, nullptr);
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue");
    CLLSDailyQuestAlarmNt quest;
    quest.m_DailyQuest.m_nQeustNo = 1;
    quest.m_iAddRewardMoney = "1000";
    servers.Push(quest);
    Wait(2);
    EXPECT_FALSE(IsShown(kNotice));
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitUntilShown(kNotice, 5);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
}

// In play the next bonus opens later than the result's time runs out, so it is opened here by hand.
TEST_F(BonusTour, AResultClosedByItsButtonLeavesTheNextBonusOpen) {
    Enter(NALIAS_WHEEL);
    WinBonus({2, 5});
    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk, 15);
    const double opened = Clock::time();
    Tap(kBonusGamesResultOk);
    WaitUntilIdle();

    const auto gui = GUIController::instance();
    gui->OpenWindow(WINDOW_KEY::slot_bonusgame);
    const auto isBonusOpen = [&] {
        const Handle<WINDOWBase> bonus = gui->GetWindow<WINDOWBase>(WINDOW_KEY::slot_bonusgame);
        return bonus && bonus->isActive();
    };
    ASSERT_TRUE(isBonusOpen());
    Wait(std::max(1.0, opened + 11 - Clock::time()));
    EXPECT_TRUE(isBonusOpen());
    gui->CloseWindow(WINDOW_KEY::slot_bonusgame);
    ExpectBackAtTheMachine();
}

// A leave asked for during the bonus waits for its end, and the top bar says so; so does one asked by the
// back key.
TEST_F(BonusTour, ALeaveAskedDuringTheBonusFollowsItsEnd) {
    constexpr std::string_view kLeaving = "WINDOW_UI/Btn_Waiting";
    Enter(NALIAS_WHEEL);
    WinBonus({2, 5});
    Tap("WINDOW_UI/Btn_Lobby");
    WaitUntilShown(kLeaving);
    EXPECT_FALSE(IsShown("WINDOW_UI/Btn_Lobby"));
    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk, 15);
    Tap(kBonusGamesResultOk);
    WaitForLobby(kCycleLimit);

    EnterMachine(NALIAS_WHEEL);
    WinBonus({2, 5});
    PressBack();
    EXPECT_EQ(BoxText(), Utils::GetTableText("MOVE_LOBBY"));
    Tap(kBoxRight);
    WaitUntilShown(kLeaving);
    // Left alone, the wheels choose for themselves.
    WaitForLobby(kCycleLimit);
}

TEST_F(BonusTour, TheGreatWheelStopsWithItsPrizeUnderTheFinger) {
    Enter(NALIAS_WHEEL_ONE);
    for (const auto& [value, degrees] : {std::pair{75, 70.f}, {250, 135.f}}) {
        WinBonus({value});
        Shot("bonus_one_turning");
        // The message stays clear of the room's jackpot strip and of the line of other jackpots under it.
        const Rect message = AreaOf("WINDOW_BONUSGAME_Naliaswheel_one/MessageBonus/MessageBonus");
        for (const std::string_view strip : {"Slot_UI/JackPot/Plate", "Slot_UI/JackPot/Notice/Panel_JackPot"})
            EXPECT_TRUE(message.Intersection(AreaOf(strip)).isEmpty()) << strip;
        // The mascot's bubble, tail and all, keeps clear of the name under the second seat on the left.
        const Rect plate = AreaOf("Slot_UI/Vorin/Character_02/Character_profile");
        const float gap = 10 * 2.f / Screen::kSize.y;
        const Rect margin = Rect::Around(plate.center(), plate.size() + Vector2{2 * gap, 2 * gap});
        for (const std::string_view part : {"Bubble", "Bubble/Tail"})
            EXPECT_TRUE(
                margin.Intersection(AreaOf(Format("WINDOW_BONUSGAME_Naliaswheel_one/nalia_talk/{0}", part)))
                    .isEmpty())
                << part;
        TapAt(PointOn(kBonusGamesLeft, 90, 40));
        EXPECT_FALSE(IsStopped(kBonusGamesLeft));

        const Vector2 finger = PointOn(kBonusGamesLeft, degrees, 350);
        TapAt(finger);
        Wait(2.3);
        Shot("bonus_one_stopped");
        const auto prizes = FindShown("Base_result/Prize_Black")->GetComponentsInChildren<UxLabel>();
        const auto nearest = std::ranges::min(prizes, {}, [&](const Handle<UxLabel>& label) {
            return (OnScreen(label->node()) - finger).length();
        });
        EXPECT_EQ(nearest->processedText(), Utils::GetMoneyCommaString(Bet() * value));
        ExpectBackAtTheMachine();
    }
}

// From her entrance until she leaves, the mascot and her bubble stand between the seats on the left and the
// wheel as it grows, and keep off the message above it.
TEST_F(BonusTour, TheGreatWheelsMascotLeavesTheSeatsAndTheWheelInSight) {
    constexpr std::string_view kTalk = "WINDOW_BONUSGAME_Naliaswheel_one/nalia_talk";
    Enter(NALIAS_WHEEL_ONE);
    servers.NextSpin(Bonus({75}));
    Spin();
    WaitUntilShown(kTalk, kOpeningLimit);
    std::vector<Rect> kept = {AreaOf("WINDOW_BONUSGAME_Naliaswheel_one/MessageBonus/MessageBonus")};
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string path = Format("Slot_UI/Vorin/Character_0{0}", seat);
        kept.push_back(AreaOf(path));
        kept.push_back(AreaOf(path + "/Character_profile"));
    }
    const auto overWheel = [](const Rect& part) {
        // The face turns: its bounds are those of a turned square.
        const std::string path = Format("{0}/Base_spin", kBonusGamesLeft);
        const Rect face = AreaOf(path);
        const float turn = FindShown(path)->localEulerAngles().z * std::numbers::pi_v<float> / 180;
        const float radius = face.width() / 2 / (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
        const Vector2 middle = face.center();
        const Vector2 nearest{std::clamp(middle.x, part.min.x, part.max.x),
                              std::clamp(middle.y, part.min.y, part.max.y)};
        return (nearest - middle).length() < radius;
    };
    int frames = 0;
    for (; IsShown(kTalk) && frames < 20 * Clock::kFramesPerSecond; ++frames) {
        for (const std::string_view name : {"Nalia", "Bubble", "Bubble/Tail"}) {
            const Rect part = AreaOf(Format("{0}/{1}", kTalk, name));
            for (const Rect& other : kept)
                ASSERT_TRUE(part.Intersection(other).isEmpty()) << name << " " << frames;
            ASSERT_FALSE(overWheel(part)) << name << " " << frames;
        }
        if (frames == 3 * Clock::kFramesPerSecond) Shot("bonus_one_mascot");
        RunFrames();
    }
    EXPECT_GT(frames, 5 * Clock::kFramesPerSecond);
}

TEST_F(BonusTour, AutomaticSpinsHalveTheTimeForTheFirstWheelOnly) {
    Enter(NALIAS_WHEEL);
    servers.NextSpin(Bonus({2, 5}));
    Spin();
    DB::Game().isSlotAutoSpin.set_value(true);

    for (const auto& [wheel, seconds] : {std::pair{kBonusGamesLeft, 30}, {kBonusGamesRight, 60}}) {
        WaitUntilShown(Format("{0}/Prize_btn", wheel), kOpeningLimit);
        Wait(seconds - 10.5);
        EXPECT_FALSE(IsShown(kBonusGamesCountDown));
        Wait(4);
        EXPECT_TRUE(IsShown(kBonusGamesCountDown));
        Shot("bonus_count_down");
        Wait(7);
        EXPECT_TRUE(IsShown(kAutoSelecting));
        EXPECT_FALSE(IsShown(kBonusGamesCountDown));
        Wait(1);
        EXPECT_TRUE(IsStopped(wheel));
    }
    ExpectBackAtTheMachine();
}

TEST_F(BonusTour, AStopJustBeforeTheWarningRaisesNone) {
    Enter(NALIAS_WHEEL);
    WinBonus({2, 5});
    Wait(47);
    ASSERT_FALSE(IsShown(kBonusGamesCountDown));
    TapAt(PointOn(kBonusGamesLeft, 90));
    Wait(2);
    EXPECT_FALSE(IsShown(kBonusGamesCountDown));
}

TEST_F(BonusTour, TheUnusedPopUpShowsAWinAndItsProduct) {
    Enter(NALIAS_WHEEL_ONE);
    const auto gui = GUIController::instance();
    const auto popup = gui->RegistWindow<WINDOW_SlotNaliasWheel_Popup>(
        "slot/naliaswheelone/blueprints", "WINDOW_SlotNaliasWheel_Popup", WINDOW_KEY::slot_bonusResult);
    gui->OpenWindow(WINDOW_KEY::slot_bonusResult);
    popup->onClickBack.Add(popup.get(), &WINDOW_SlotNaliasWheel_Popup::BonusGameResultPopupHide);
    popup->BonusGameResultPopupShow(5000, 905, 50);
    EXPECT_EQ(TextOf("PopUpBack/Label_Value"), "5000");
    EXPECT_EQ(TextOf("PopUpBack/Label_Coin2"), "50 X 100");
    Wait(0.5);
    Shot("bonus_popup");
    Tap("Btn_BackToGame");
    WaitUntilGone("PopUpBack");
}

// A bonus that is taken up on entry reads its triggering spin from the entry, not from the last machine's
// spin.
TEST_F(BonusTour, ARoomForgetsTheSpinsOfTheLastMachine) {
    Enter(TREASURE_OF_ZEUS);
    Play(Loss());
    ASSERT_TRUE(DB::Packet().spin_reel_ack.value());
    LeaveMachine();
    EnterMachine(NALIAS_WHEEL);
    EXPECT_FALSE(DB::Packet().spin_reel_ack.value());
    Play(Loss());
    EXPECT_TRUE(DB::Packet().spin_reel_ack.value());
}

class EveryBonusTour : public BonusTour, public testing::WithParamInterface<SLOT_GAME_ID> {};

TEST_P(EveryBonusTour, IsLeftInTheMiddleAndPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(GetParam());
        WinBonus();
    });

    const BigInteger before = servers.Balance();
    Launch();
    ReturnToMachine();
    WaitUntilShown(kAutoSelecting);
    Wait(2.5);
    Shot(Format("bonus_{0:00}_resumed", int(GetParam())));
    EXPECT_TRUE(IsStopped(kBonusGamesLeft));
    ExpectBackAtTheMachine();
    EXPECT_GT(ShownBalance(), before);
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);

    Play(WinOf(1));
    ExpectSettled();
}

TEST_P(EveryBonusTour, ADamagedResultStillEndsAndPays) {
    Enter(GetParam());
    GameConfig::instance().useReporter = true;
    LogCapture log;
    servers.Edit<SlotBonusGameStartAck>(
        [](auto& reply) { reply.m_ResultSlotBonus.m_BonusResultList.clear(); });
    Play(Bonus({1}));
    ExpectBackAtTheMachine();
    EXPECT_EQ(log.Count("m_BonusResultList.Count is 0"), 1);

    // 1 is on no face.
    std::vector<int> values(GetParam() == NALIAS_WHEEL ? 2 : 1, 1);
    Play(Bonus(values));
    ExpectBackAtTheMachine();
    EXPECT_GT(log.Count("KeyNotFoundException"), 0);

    values.push_back(2);
    Play(Bonus(values));
    ExpectBackAtTheMachine();
    EXPECT_EQ(log.Count(Format("Count is {0}, not {1}", values.size(), values.size() - 1)), 1);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 3);
}

TEST_P(EveryBonusTour, ALostConnectionEndsItForGood) {
    Enter(GetParam());
    WinBonus();
    servers.CutConnections(standin::Server::Game);
    Tap(kBoxRight);
    WaitFor("the room to end", [] { return !Room(); }, kLoadingLimit);
    Wait(1.5);
    EXPECT_TRUE(std::ranges::all_of(
        Job::jobPoolUsing(), [](const Ref<Job>& job) { return job->tag() != "NaliasWheelBonusGame"; }));
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryBonusTour, testing::Values(NALIAS_WHEEL, NALIAS_WHEEL_ONE),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

class SlotTutorialTour : public BonusTour {
protected:
    static constexpr std::string_view kPrompted = "WINDOW_ToolTip/.../1_CopyBtn";
    static constexpr std::string_view kVorinBonusAmount =
        "WINDOW_Slot_Win_n/VorinBonus/Image/amount_back/Money";

    void Begin(int stage) {
        Enrol(NewPlayer().With<standin::Tutorials>([stage](auto& tutorials) { tutorials.slot = stage; }));
        Launch();
        Tap(kGuestButton);
        WaitFor("the lobby or the machine", [] { return Room() || IsInLobby(); }, kLoadingLimit);
        if (!Room()) GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE);
    }

    void FollowPrompt(std::string_view shot = {}) {
        WaitUntilShown(kPrompted, kLoadingLimit);
        Wait(0.5);
        if (!shot.empty()) Shot(std::string(shot));
        Tap(kPrompted);
    }

    void ExpectStage(int stage) {
        EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage, stage);
        EXPECT_EQ(servers.player().State<standin::Tutorials>().slot, stage);
    }

    void Finish() {
        WaitUntilShown(kBonusGamesResultOk, kOpeningLimit);
        Tap(kBonusGamesResultOk);
        // The mascot invites the player on to the other machines, over a top bar that holds the bonus.
        WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kOpeningLimit);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        Tap("WINDOW_Nalia2/.../BtnBlue");
        WaitUntilGone("WINDOW_Nalia2");
        ExpectBackAtTheMachine();
        ExpectStage(5);
        EXPECT_FALSE(DB::Game().isTutorialEnter.value());
        EXPECT_TRUE(CanTap("WINDOW_UI/Btn_Lobby"));
    }
};

TEST_F(SlotTutorialTour, LeadsThroughThreeSpinsAndTheBonus) {
    Begin(1);
    FollowPrompt("tutorial_speed");
    FollowPrompt("tutorial_first_spin");
    for (const int stage : {2, 3}) {
        Wait(0.5);
        EXPECT_FALSE(CanTap(kSpinButton));
        WaitUntilShown(kPrompted, kOpeningLimit);
        ExpectStage(stage);
        // The next prompt has to wait for the room.
        if (stage == 2) servers.Next<SLotSpinEndReq>().Delay(6);
        FollowPrompt("tutorial_next_spin");
    }
    WaitUntilShown(kBonusGamesLeft, kOpeningLimit);
    ExpectStage(4);
    const BigInteger before = servers.Balance();
    StopBothWheels();
    // The celebration counts up to the amount that the server pays.
    std::string celebrated;
    WaitFor(
        "the result window",
        [&] {
            if (const Handle<Node> amount = FindShown(kVorinBonusAmount))
                celebrated = amount->GetComponent<UxLabel>()->text();
            return IsShown(kBonusGamesResultOk);
        },
        kOpeningLimit);
    EXPECT_FALSE(CanTap("WINDOW_UI/Btn_Lobby"));
    Finish();
    EXPECT_EQ(celebrated, Utils::Get_LongMoneyString(servers.Balance() - before));

    Tap(kSpeedButton);
    Play(Loss());
    ExpectSettled();
    EXPECT_EQ(SpinCount(), 4);
}

// Her last word closes over a room with company, after the bonus's big win: the round on the house is offered
// at once, and while it stands, a tap on the top bar meets its dim. It answers no by itself; a moment after
// that, the bar takes taps again.
TEST_F(SlotTutorialTour, TheRoundOnTheHouseAfterHerLastWordHoldsTheTapsUntilItAnswersItself) {
    Begin(3);
    FollowPrompt();
    WaitUntilShown(kBonusGamesLeft, kOpeningLimit);
    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk, kOpeningLimit);
    Tap(kBonusGamesResultOk);
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kOpeningLimit);
    Wait(0.8);
    const Vector2 gear = MiddleOf("WINDOW_UI/Btn_Menu");
    const Vector2 lobby = MiddleOf("WINDOW_UI/Btn_Lobby");
    Tap("WINDOW_Nalia2/.../BtnBlue");
    const double lastWord = Clock::time();
    WaitUntilShown("WINDOW_FreeSendDrink/.../BtnNo", 1);
    for (const double at : {1.0, 4.0}) {
        Wait(lastWord + at - Clock::time());
        TapAt(gear);
        TapAt(lobby);
        EXPECT_FALSE(IsShown("WINDOW_Setting2")) << at;
        EXPECT_TRUE(IsShown("WINDOW_FreeSendDrink")) << at;
    }
    WaitUntilGone("WINDOW_FreeSendDrink", 2);
    EXPECT_LT(Clock::time() - lastWord, 5.5);
    ASSERT_TRUE(Room());
    WaitFor("the top bar to take taps", [] { return CanTap("WINDOW_UI/Btn_Menu"); }, 1.5);
    Wait(1);
    TapAt(gear);
    WaitUntilShown("WINDOW_Setting2");
    PressBack();
    WaitUntilGone("WINDOW_Setting2");
    Wait(1);
    Tap("WINDOW_UI/Btn_Lobby");
    WaitFor("the lobby", [] { return IsInLobby(); }, kLoadingLimit);
}

TEST_F(SlotTutorialTour, GoesOnAfterRestartsInASpinAndInTheBonus) {
    EarlierRun([&] {
        Begin(2);
        FollowPrompt();
        WaitForSpins(1);
    });
    EarlierRun([&] {
        Launch();
        Tap(kGuestButton);
        FollowPrompt();
        ExpectStage(3);
        WaitUntilShown(kBonusGamesLeft, kOpeningLimit);
    });
    Launch();
    Tap(kGuestButton);
    WaitUntilShown(kAutoSelecting, kLoadingLimit);
    Finish();
}

// A lesson left during its bonus game, whose bonus the server has settled meanwhile, has nothing more to wait
// for: back at the machine the player can play on, and the mascot has her last word after the next spin.
TEST_F(SlotTutorialTour, ALessonWhoseBonusIsSettledEndsBackAtTheMachine) {
    LoginAs(Veteran());
    DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage = 4;
    GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE);
    WaitFor("the machine to take taps", [] { return Room() && CanTap(kSpinButton); }, kLoadingLimit);
    ExpectStage(5);
    EXPECT_FALSE(DB::Game().isTutorialEnter.value());
    EXPECT_TRUE(CanTap("WINDOW_UI/Btn_Lobby"));

    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", kOpeningLimit);
    Wait(0.8);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitUntilGone("WINDOW_Nalia2");
    ExpectBackAtTheMachine();
    EXPECT_EQ(SpinCount(), 1);
}

TEST_F(SlotTutorialTour, AnUnreportedStartCountsAsTheFirstStage) {
    LoginAs(Veteran());
    servers.player().State<standin::Tutorials>().slot = 0;
    DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage = 0;
    EnterMachine(NALIAS_WHEEL);
    FollowPrompt();
    FollowPrompt();
    WaitUntilShown(kPrompted, kOpeningLimit);
    ExpectStage(2);
}

// A bonus that a developer's key asked for before the lesson's first spin waits for the lesson to end: taken
// at once, it put the server's count of the lesson ahead of the machine's, and the lesson's bonus never came.
TEST_F(SlotTutorialTour, ABonusAskedForDuringTheLessonComesAfterIt) {
    Begin(1);
    FollowPrompt();
    servers.NextSpin(Bonus());
    FollowPrompt();
    for (const int stage : {2, 3}) {
        WaitUntilShown(kPrompted, kOpeningLimit);
        ExpectStage(stage);
        FollowPrompt();
    }
    WaitUntilShown(kBonusGamesLeft, kOpeningLimit);
    ExpectStage(4);
    StopBothWheels();
    Finish();

    WinBonus();
    EXPECT_EQ(SpinCount(), 4);
}

// The tournament's alarm may fall due while the lesson holds the screen, here at the bonus game's opening.
// It waits, where it came under the lesson's dim with its Join out of reach, until the lesson has played its
// wheels, paid them once and had Nalia's last word; then its Join leads to the tournament. Released as the
// lesson ended, it came for a moment before her word, and stayed under it; nor may it show for a third of a
// second under the block that holds the screen between the lesson's end and her word.
TEST_F(SlotTutorialTour, ATournamentsAlarmAtTheBonusOpeningWaitsForTheLessonsEnd) {
    constexpr std::string_view kOpening = "WINDOW_Slot_Win_n/Bonusgame";
    constexpr std::string_view kJoin = "WINDOW_UI/.../BtnGreen";
    Begin(1);
    for (int prompt = 0; prompt < 4; ++prompt) FollowPrompt();
    WaitUntilShown(kOpening, kOpeningLimit);

    // A new player has been through the lobby, which arms the alarm; this tournament is Nalia's Wheel's.
    WINDOW_TopBar::s_Is_Tournament_Alarm_Enable = true;
    standin::Casino& casino = servers.casino();
    casino.State<standin::TournamentTimetable>() = {casino.now() + 60, 12 * 60, 10 * 60, 2 * 60};
    servers.Push(standin::Announcement<CLLSSlotTournamentIndexUpdateBR>(standin::CurrentTournament(casino)));
    Wait(3);
    EXPECT_FALSE(IsShown(kJoin));
    const BigInteger before = servers.Balance();

    StopBothWheels();
    WaitUntilShown(kBonusGamesResultOk, kOpeningLimit);
    EXPECT_FALSE(IsShown(kJoin));
    Tap(kBonusGamesResultOk);
    // Not for a moment between the lesson's end and her word.
    int framesShown = 0;
    for (int frame = 0; frame < 3 * 60 && !IsShown("WINDOW_Nalia2/.../BtnBlue"); ++frame) {
        framesShown += IsShown(kJoin);
        Wait(Clock::kFrameSeconds);
    }
    EXPECT_EQ(framesShown, 0);
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", 3);
    Wait(1);
    EXPECT_FALSE(IsShown(kJoin));
    Tap("WINDOW_Nalia2/.../BtnBlue");
    // The bonus's win offers a round of drinks; the alarm waits until it is answered.
    constexpr std::string_view kNoDrinks = "WINDOW_FreeSendDrink/Bg/Buttons/BtnNo";
    WaitUntilShown(kNoDrinks, 5);
    Tap(kNoDrinks);
    WaitUntilShown(kJoin, 5);
    Tap(kJoin);
    WaitFor(
        "the tournament's room",
        [] { return Room() && DB::Packet().enterSlotRoomAck.value()->m_bTournament; }, kCycleLimit);
    WaitForMachine();
    ExpectStage(5);
    EXPECT_FALSE(DB::Game().isTutorialEnter.value());
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    EXPECT_GT(servers.Balance(), before);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
