#include <algorithm>
#include <memory>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/slot_tournament_info.h"
#include "model/tables/progress_records.h"
#include "net/connections/server_connection.h"
#include "net/game/blackjack_table.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "standin/account/tutorials.h"
#include "standin/core/account.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/card_score.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/snapshots.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/tutorial.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

using BlackjackStep = BlackJackTutorial2::State;

constexpr std::string_view kBlackjackTutorialNext = "WINDOW_ToolTip/Bg/Next/Label/Next";
constexpr std::string_view kBlackjackTutorialCopy = "WINDOW_ToolTip/.../1_CopyBtn";
constexpr std::string_view kAnotherTable = "WINDOW_GAMEUI/Btn_Another_P/Btn_Another";
constexpr int64_t kLesson = 100'000;

class BlackjackTutorialTour : public BlackjackTour {
protected:
    static Handle<BlackJackTutorial2> Tutorial() {
        const Handle<BlackJackGameController> table = Table();
        return table ? table->node()->GetComponent<BlackJackTutorial2>() : nullptr;
    }
    void WaitForStep(BlackjackStep step, double limit = 30) {
        WaitFor(EnumName(step), [step] { return Tutorial() && Tutorial()->_TutorialState == step; }, limit);
        Wait(0.6);
    }
    int ServerStage() { return servers.player().State<standin::Tutorials>().blackjack; }
    uint8_t StoredStage() { return DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage; }

    // A hint's text lies whole within the screen, however near an edge its control is, and clear of the
    // edge, which it would seem cut off by.
    static void ExpectTheHintOnScreen(BlackjackStep step) {
        const Handle<Node> tip = FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip");
        if (!tip) return;
        constexpr Vector2 kClear{8 / Screen::kSize.x, 8 / Screen::kSize.y};
        const Handle<Camera> camera = GUIController::instance()->camera;
        for (const Vector3& corner : tip->GetComponent<UxWidget>()->worldCorners()) {
            const Vector3 at = camera->WorldToViewportPoint(corner);
            EXPECT_TRUE(at.x >= kClear.x && at.x <= 1 - kClear.x && at.y >= kClear.y && at.y <= 1 - kClear.y)
                << EnumName(step) << " " << at.x * Screen::kSize.x << " " << at.y * Screen::kSize.y;
        }
    }

    // Where a widget is drawn, in the world; empty when it does not show.
    static Rect Drawn(const Handle<Node>& node) {
        const auto widget = node ? node->GetComponent<UxWidget>() : nullptr;
        return widget ? UxMath::Enclose(widget->localRect(), node->localToWorld()) : Rect{};
    }

    // A hint's text leaves the seats readable and their buttons in sight: the player's picture and plate,
    // the empty seats' SIT HERE.
    static void ExpectTheHintClearOfTheSeats(BlackjackStep step) {
        const Rect tip = Drawn(FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip"));
        ASSERT_FALSE(tip.isEmpty()) << EnumName(step);
        int seen = 0;
        for (int seat = 1; seat <= 3; ++seat) {
            for (const std::string_view part :
                 {"BtnSeat", "InfoBgPlayer", "InfoBgPlayer/Container_Cover/Plate"}) {
                const Rect drawn =
                    Drawn(FindShown(Format("WINDOW_GAMEUI/.../InfoPlayer{0}/{1}", seat, part)));
                if (drawn.isEmpty()) continue;
                ++seen;
                EXPECT_TRUE(tip.Intersection(drawn).isEmpty())
                    << EnumName(step) << " covers seat " << seat << " " << part << ": the text spans "
                    << tip.min.x << ".." << tip.max.x << " x " << tip.min.y << ".." << tip.max.y << ", it "
                    << drawn.min.x << ".." << drawn.max.x << " x " << drawn.min.y << ".." << drawn.max.y;
            }
        }
        EXPECT_EQ(seen, 4) << EnumName(step) << ": the player's picture and plate, and two empty seats";
    }

    // Where a widget shows, in screen pixels; empty when it does not.
    static Rect OnScreen(const Handle<Node>& node) {
        const auto widget = node && node->activeInHierarchy() ? node->GetComponent<UxWidget>() : nullptr;
        if (!widget) return {};
        const Handle<Camera> camera = GUIController::instance()->camera;
        std::optional<Rect> box;
        for (const Vector3& corner : widget->worldCorners()) {
            const Vector2 seen = camera->WorldToScreenPoint(corner).xy();
            box = box ? box->Including(seen) : Rect{seen, seen};
        }
        return box.value_or(Rect{});
    }

    // A hint's text leaves in sight what the player is shown and what he may tap: the control it points at,
    // the table's other controls, the seats, the chips to choose from and the cards dealt.
    static void ExpectTheHintClearOfTheTable(BlackjackStep step) {
        Rect tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip"));
        if (tip.isEmpty()) tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Next/Label/Tip"));
        ASSERT_FALSE(tip.isEmpty()) << EnumName(step);
        std::vector<std::pair<std::string, Rect>> shown;
        const auto add = [&](std::string what, const Handle<Node>& node) {
            if (const Rect box = OnScreen(node); !box.isEmpty()) shown.emplace_back(std::move(what), box);
        };
        for (const std::string_view path :
             {"WINDOW_Chat/.../Open/Face", "WINDOW_GAMEUI/BtnEmoticon_P/BtnEmoticon",
              "WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1", "WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip2",
              "WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip3", "WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip4"})
            add(std::string(path), FindShown(path));
        for (int seat = 1; seat <= 3; ++seat) {
            for (const std::string_view part :
                 {"BtnSeat", "BtnInvite", "InfoBgPlayer", "InfoBgPlayer/Container_Cover/Plate"}) {
                const std::string path = Format("WINDOW_GAMEUI/.../InfoPlayer{0}/{1}", seat, part);
                add(path, FindShown(path));
            }
            const std::string bet = Format("WINDOW_GAMEUI/.../Player{0}/AmountBet/Plate", seat);
            add(bet, FindShown(bet));
        }
        for (const Handle<Node>& button : FindShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play")->children())
            add(button->name, button);
        if (const Handle<Node> copies = FindShown("WINDOW_ToolTip/Bg/CircleCopy")) {
            for (const Handle<Node>& copy : copies->children())
                if (copy->name.ends_with("_CopyBtn")) add(copy->name, copy);
        }
        for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole)
            for (int hand = 0; hand < 4; ++hand)
                if (const Rect cards = CardsOnScreen(hole, hand); !cards.isEmpty())
                    shown.emplace_back(Format("the cards of hole {0} hand {1}", hole, hand), cards);
        // While bets are laid, the last totals of the dealer and of each spot, and what the last round paid
        // as it rises over the spot.
        std::vector<std::pair<std::string, Handle<Node>>> histories{
            {"the dealer's last totals", FindShown("WINDOW_GAMEUI/.../History_Dealer")}};
        for (int seat = 1; seat <= 3; ++seat)
            histories.emplace_back(Format("the last totals of spot {0}", seat),
                                   FindShown(Format("WINDOW_GAMEUI/.../Player{0}/History", seat)));
        for (const auto& [what, history] : histories) {
            std::vector<Handle<Node>> below = history ? history->children() : std::vector<Handle<Node>>{};
            while (!below.empty()) {
                const Handle<Node> part = below.back();
                below.pop_back();
                add(Format("{0}: {1}", what, part->name), part);
                for (const Handle<Node>& child : part->children()) below.push_back(child);
            }
        }
        if (const Handle<WINDOWBase> stage =
                GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy)) {
            for (const Handle<Node>& copy : stage->node()->children())
                if (copy->name.starts_with("WinAmount"))
                    if (const Handle<UxLabel> label = copy->GetComponentInChildren<UxLabel>())
                        add("the amount won rising over the spot", label->node());
        }
        for (const auto& [what, box] : shown)
            EXPECT_TRUE(tip.Intersection(box).isEmpty())
                << EnumName(step) << " covers " << what << ": the text spans " << tip.min.x << ".."
                << tip.max.x << " x " << tip.min.y << ".." << tip.max.y << ", it " << box.min.x << ".."
                << box.max.x << " x " << box.min.y << ".." << box.max.y;
    }

    // What the table shows as the player's win of the last round.
    static BigInteger ShownWin() {
        const ResultGame& result = Table()->resultGame;
        for (size_t i = 0; i < result.usn.size(); ++i)
            if (result.usn[i] == DB::Account().usn.value()) return result.addMoney.at(i);
        return 0;
    }

    // A slot tournament about to start is announced on the bar; during the lesson it only joins the queue.
    void ExpectATournamentAnnouncementToWait() {
        DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
            SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 60}));
        Wait(1.5);
        EXPECT_TRUE(std::ranges::count(*DB::Game().topbarPopMessage.list(), 40001)) << "it was announced";
        EXPECT_FALSE(IsShown("WINDOW_UI/PopOpen/TopCenterAnchor"));
    }

    // Taps the highlighted control of a step.
    void TapHint(BlackjackStep step, std::string_view shot = {}) {
        WaitForStep(step);
        WaitUntilShown(kBlackjackTutorialCopy);
        Wait(0.4);
        if (!shot.empty()) Shot(std::string(shot));
        ExpectTheHintOnScreen(step);
        ExpectTheHintClearOfTheTable(step);
        Tap(kBlackjackTutorialCopy);
    }

    // Taps the highlighted decision button of a step, whose ring stands round the button itself, clear of the
    // return printed at its foot.
    void TapButtonHint(BlackjackStep step, std::string_view shot = {}) {
        WaitForStep(step);
        const Handle<Node> copy = WaitUntilShown(kBlackjackTutorialCopy);
        const Handle<Node> ring = FindShown("WINDOW_ToolTip/.../1_Circle");
        ASSERT_TRUE(ring) << EnumName(step);
        const auto face = copy->GetComponent<UxWidget>();
        ASSERT_TRUE(face) << EnumName(step);
        const Rect drawn = UxMath::Enclose(face->localRect(), copy->localToWorld());
        EXPECT_TRUE(drawn.Contains(ring->position().xy())) << EnumName(step) << " rings above its button";
        TapHint(step, shot);
    }

    // From the lobby's Blackjack button and the standard channel, past the mascot, to the tutorial's table.
    void EnterTheTutorialsTable() {
        Tap("WINDOW_Lobby/.../Games/TableGame/BlackJack");
        WaitUntilShown("WINDOW_Channel");
        Tap("WINDOW_Channel/.../Standard");
        AnswerMascot(40);
        WaitFor(
            "the tutorial's table",
            [] {
                return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() &&
                       Tutorial();
            },
            kLoadingLimit);
    }

    // The second round's bet, on the player's spot and the two beside it, by their highlighted copies.
    void BetOnEverySpot() {
        WaitForStep(BlackjackStep::GameCount2_BetDesc);
        WaitUntilShown("WINDOW_ToolTip/.../1_CopyBtn");
        Wait(0.4);
        ExpectTheHintClearOfTheTable(BlackjackStep::GameCount2_BetDesc);
        for (const int hole : {1, 0, 2}) {
            const std::string copy = Format("WINDOW_ToolTip/.../{0}_CopyBtn", hole);
            WaitUntilShown(copy);
            Tap(copy);
            Wait(0.5);
        }
    }

    // The first round by its hints, up to the second's first words.
    void PlayTheFirstRound() {
        for (const BlackjackStep step :
             {BlackjackStep::GameCount1_SelectChipDesc, BlackjackStep::GameCount1_BetDesc,
              BlackjackStep::GameCount1_DealClickDesc, BlackjackStep::GameCount1_HitClickDesc})
            TapHint(step);
        WaitForStep(BlackjackStep::GameCount2_DealerHistoryDesc, 60);
    }

    // The second round by its hints, from the dealer's history to its cards on the table.
    void DealTheSecondRound() {
        WaitUntilShown(kBlackjackTutorialNext);
        Tap(kBlackjackTutorialNext);
        TapHint(BlackjackStep::GameCount2_ClearClickDesc);
        TapHint(BlackjackStep::GameCount2_ChangeChipDesc);
        BetOnEverySpot();
        TapHint(BlackjackStep::GameCount2_DoubleBattingClickDesc);
        TapHint(BlackjackStep::GameCount2_DealClickDesc);
        WaitForStep(BlackjackStep::GameCount2_BlackJackDesc, 60);
    }

    // Both rounds by their hints, from the first chip to the lesson's last words.
    void PlayBothRounds() {
        PlayTheFirstRound();
        DealTheSecondRound();
        WaitUntilShown(kBlackjackTutorialNext);
        Tap(kBlackjackTutorialNext);
        TapHint(BlackjackStep::GameCount2_StandClickDesc);
        TapHint(BlackjackStep::GameCount2_DoubleDownClickDesc);
        WaitForStep(BlackjackStep::TutorialEndDesc, 90);
    }

    // The table that the lesson sends the player on to, loaded.
    void WaitForTheRealTable() {
        WaitFor(
            "a real table",
            [] {
                return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() &&
                       Table() && !Tutorial() && !DB::Game().isTutorialEnter.value();
            },
            kLoadingLimit);
    }
};

TEST_F(BlackjackTutorialTour, ANewPlayerPlaysBothRoundsAndLandsAtARealTable) {
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 0; }));
    const BigInteger before = servers.Balance();
    EXPECT_EQ(ShownBalance(), before);
    EnterTheTutorialsTable();
    EXPECT_EQ(ServerStage(), 1);
    // The house's chips to play with come with the first stage, on the server and the top bar alike.
    EXPECT_EQ(servers.Balance(), before + kLesson);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    AnswerMascot(40);

    // Round 1: a chip, the player's spot, deal, hit to 21. The table is the player's alone: no other table.
    WaitForStep(BlackjackStep::GameCount1_SelectChipDesc);
    EXPECT_FALSE(IsShown(kAnotherTable));
    ExpectATournamentAnnouncementToWait();
    for (const BlackjackStep step :
         {BlackjackStep::GameCount1_SelectChipDesc, BlackjackStep::GameCount1_BetDesc}) {
        WaitForStep(step);
        WaitUntilShown(kBlackjackTutorialCopy);
        Wait(0.4);
        ExpectTheHintClearOfTheSeats(step);
        TapHint(step, step == BlackjackStep::GameCount1_BetDesc ? "blackjack_tutorial_bet"
                                                                : "blackjack_tutorial_chip");
    }
    EXPECT_EQ(Table()->betMoneys[1], BigInteger(500));
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance())
        << "a bet is shown as laid, not taken";
    WaitForStep(BlackjackStep::GameCount1_DealClickDesc);
    WaitUntilShown(kBlackjackTutorialCopy);
    {
        // The ring round DEAL holds DEAL alone: the invite beside the player's seat, and its caption, stand
        // outside it.
        const Handle<Node> ring = FindShown("WINDOW_ToolTip/.../1_Circle/CircleGroup");
        ASSERT_TRUE(ring);
        const Camera& camera = *GUIController::instance()->camera;
        const Vector2 center = camera.WorldToScreenPoint(ring->position()).xy();
        const float radius = camera.WorldToScreenPoint(ring->TransformPoint({80, 0, 0})).x - center.x;
        const BlackjackTour::Ring round{center, {radius, radius}};
        const std::string invite =
            Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnInvite", Table()->myPlayerIndex + 1);
        for (const std::string& part : {invite, invite + "/Caption"})
            EXPECT_FALSE(round.Meets(HudOnScreen(part))) << part << " stands in the ring round DEAL";
    }
    TapHint(BlackjackStep::GameCount1_DealClickDesc);
    // The hand in play, raised towards the dealer's one card: its total reads as its own.
    WaitForStep(BlackjackStep::GameCount1_HitClickDesc);
    ExpectEachTotalOverItsHand();
    TapButtonHint(BlackjackStep::GameCount1_HitClickDesc, "blackjack_tutorial_hit");
    WaitFor("21", [] { return Table()->tableMgr->GetCardSum(1, 0) == 21; }, 30);
    WaitForStep(BlackjackStep::GameCount2_DealerHistoryDesc, 60);
    WaitFor("the second stage", [this] { return ServerStage() == 2; });
    EXPECT_EQ(StoredStage(), 2);  // one below the stage sent, and the reply's one more
    // The round won 500, which the second stage pays; the bet is laid out again and not yet placed.
    EXPECT_EQ(servers.Balance(), before + kLesson + 500);
    EXPECT_EQ(ShownWin(), BigInteger(500 + 500)) << "the win shown is the stake and what it won";
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    WaitUntilShown(kBlackjackTutorialNext);
    const std::string seat =
        Format("WINDOW_GAMEUI/.../InfoPlayer{0}/InfoBgPlayer", Table()->myPlayerIndex + 1);
    ExpectDimmedBy("WINDOW_ToolTip/Black",
                   {"WINDOW_Chat/.../Open/Face", "WINDOW_GAMEUI/BtnEmoticon_P/BtnEmoticon", seat,
                    "WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn2_RebetX2"});
    Shot("blackjack_tutorial_history");
    ExpectTheHistoriesClearOfTheBets();
    ExpectTheHintClearOfTheTable(BlackjackStep::GameCount2_DealerHistoryDesc);
    Tap(kBlackjackTutorialNext);

    // Round 2: clear, a bigger chip on all three spots, twice the bets, deal, stand on the blackjack, double.
    TapHint(BlackjackStep::GameCount2_ClearClickDesc);
    WaitForStep(BlackjackStep::GameCount2_ChangeChipDesc);
    EXPECT_FALSE(IsShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn4_ClearBet")) << "nothing is left to clear";
    TapHint(BlackjackStep::GameCount2_ChangeChipDesc);
    BetOnEverySpot();
    // The player's 21 of the first round, at the middle spot, reads as its own, not as the next spot's bet.
    ExpectTheHistoriesClearOfTheBets();
    // On the two empty seats beside the player's, his chips stand on the spots themselves.
    for (const int hole : {0, 2}) {
        const Vector3 chips = Table()->tableMgr->GetChipFinalPosition(hole, 0);
        const Vector3 spot = Table()->node()->FindDescendant(Format("Spot{0}", hole + 1))->position();
        EXPECT_NEAR(chips.x, spot.x, 0.05f) << hole;
        EXPECT_NEAR(chips.z, spot.z, 0.05f) << hole;
    }
    TapHint(BlackjackStep::GameCount2_DoubleBattingClickDesc);
    for (int hole = 0; hole < 3; ++hole) EXPECT_EQ(Table()->betMoneys[hole], BigInteger(2'000)) << hole;
    TapHint(BlackjackStep::GameCount2_DealClickDesc);
    WaitForStep(BlackjackStep::GameCount2_BlackJackDesc, 60);
    WaitUntilShown(kBlackjackTutorialNext);
    // Three hands, the last beside the shoe: each total over its own cards.
    ExpectEachTotalOverItsHand();
    Wait(0.4);
    Shot("blackjack_tutorial_blackjack");
    ExpectTheHintClearOfTheTable(BlackjackStep::GameCount2_BlackJackDesc);
    Tap(kBlackjackTutorialNext);
    WaitForStep(BlackjackStep::GameCount2_StandClickDesc);
    WaitUntilShown(kBlackjackTutorialCopy);
    EXPECT_EQ(TextOf(Format("{0}/Text/Label", kBlackjackTutorialCopy)), "")
        << "a blackjack is given no return to stand on";
    TapButtonHint(BlackjackStep::GameCount2_StandClickDesc);
    WaitForStep(BlackjackStep::GameCount2_DoubleDownClickDesc);
    ExpectEachTotalOverItsHand();
    // The one double down shown carries the return the table rated it at: 8 against a king.
    WaitUntilShown(kBlackjackTutorialCopy);
    const std::string shown = TextOf(Format("{0}/Text/Label", kBlackjackTutorialCopy));
    EXPECT_NE(shown, "0 %");
    const auto& rated = Table()->gameUI->labelDoubles;
    EXPECT_TRUE(std::ranges::any_of(rated.begin(), rated.begin() + 4, [&](const Handle<UxLabel>& label) {
        return label->text() == shown;
    })) << shown;
    TapButtonHint(BlackjackStep::GameCount2_DoubleDownClickDesc, "blackjack_tutorial_double");
    WaitForStep(BlackjackStep::TutorialEndDesc, 90);
    WaitFor("the last stage", [this] { return ServerStage() == 3; });
    // The round won 10,000, which the last stage pays with the lesson's reward; Collect shows the reward.
    EXPECT_EQ(servers.Balance(), before + kLesson + 500 + 10'000 + kLesson);
    EXPECT_EQ(ShownWin(), BigInteger(8'000 + 10'000)) << "the win shown is the stakes and what they won";
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney + kLesson, servers.Balance());
    Shot("blackjack_tutorial_end");
    AnswerMascot(40);
    // The lesson gives its bets back as it sends the player on.
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(std::ranges::count(servers.player().Ledger(),
                                 standin::LedgerEntry{standin::Currency::Chips, kLesson, "tutorial"}),
              2)
        << "the chips to play with and the reward, once each";
    WaitForTheRealTable();
    WaitForBetting();
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    EXPECT_TRUE(IsShown(kAnotherTable));
}

// The first round's hand, hit to 21, stands by itself and then wins: each mark it shows, the note that it
// stood among them, is read whole, none over another.
TEST_F(BlackjackTutorialTour, TheMarksOfAHandThatStoodOn21AndWonLieApart) {
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 0; }));
    EnterTheTutorialsTable();
    AnswerMascot(40);
    TapHint(BlackjackStep::GameCount1_SelectChipDesc);
    TapHint(BlackjackStep::GameCount1_BetDesc);
    TapHint(BlackjackStep::GameCount1_DealClickDesc);
    TapHint(BlackjackStep::GameCount1_HitClickDesc);
    const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(1).gameSetInfos.at(0);
    bool stood = false;
    WaitFor(
        "the win",
        [&] {
            stood = stood || score->autoStand->activeInHierarchy();
            return score->win->activeInHierarchy();
        },
        60);
    EXPECT_TRUE(stood) << "the hand stood on 21 by itself";
    Wait(0.5);
    EXPECT_TRUE(score->autoStand->activeInHierarchy())
        << "the note stays with the outcome until the next hand";
    Shot("blackjack_tutorial_first_win");
    const auto plateOf = [](const Handle<Node>& mark) {
        const Handle<Camera> camera = GUIController::instance()->camera;
        std::optional<Rect> box;
        for (const Vector3& corner : mark->Get("Plate")->GetComponent<UxWidget>()->worldCorners()) {
            const Vector2 seen = camera->WorldToScreenPoint(corner).xy();
            box = box ? box->Including(seen) : Rect{seen, seen};
        }
        return box.value_or(Rect{});
    };
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Handle<Node>& mark :
         {score->win, score->autoStand, score->blackJack, score->bust, score->push, score->lose,
          score->surrender, score->autoSelectHit, score->autoSelectStand}) {
        if (mark->activeInHierarchy()) shown.emplace_back(mark->name, plateOf(mark));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_TRUE(shown[i].second.Intersection(shown[j].second).isEmpty())
                << shown[i].first << " over " << shown[j].first;
}

// A player who left the lesson after its first round is brought back to it by the lobby and plays that round
// again: the table pays it again, and the server with it.
TEST_F(BlackjackTutorialTour, AFirstRoundPlayedAgainAfterComingBackIsPaidAgain) {
    Enrol(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 2; }));
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitFor(
        "the tutorial's table",
        [] {
            return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() && Tutorial();
        },
        kLoadingLimit);
    const BigInteger before = servers.Balance();
    EXPECT_EQ(ShownBalance(), before);
    AnswerMascot(40);
    PlayTheFirstRound();
    WaitFor("the report's reply", [] { return Tutorial()->curGameCount == 2; });
    EXPECT_EQ(ServerStage(), 2);
    EXPECT_EQ(servers.Balance(), before + 500);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackTutorialTour, TheSecondRoundIsDealtAsItselfWhenTheFirstReportIsNotAnswered) {
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 0; }));
    EnterTheTutorialsTable();
    AnswerMascot(40);
    servers.Next<CLLSTutorialCompleteReq>().Ignore();
    PlayTheFirstRound();
    EXPECT_EQ(Tutorial()->curGameCount, 2);
    // The second round's cards: a blackjack on the first seat, 18 on the player's, 8 on the last.
    DealTheSecondRound();
    const Handle<BlackJackTableManager> cards = Table()->tableMgr;
    EXPECT_EQ(cards->GetCardSum(0, 0), 21);
    EXPECT_EQ(cards->GetCardSum(1, 0), 18);
    EXPECT_EQ(cards->GetCardSum(2, 0), 8);
}

// A returning player who taps the High Limit card is given the lesson instead, at a standard table, which
// sends him on to another standard table: both show the standard limits for his level, and a chip of the
// second's rack is taken as a bet and settled as the ledger has it.
TEST_F(BlackjackTutorialTour, TheTableAfterTheLessonShowsTheLimitsAndChipsOfTheRoomEntered) {
    constexpr int kLevel = 21;
    LoginAs(Veteran().AtLevel(kLevel).WithChips(830'000'000).With<standin::Tutorials>([](auto& stages) {
        stages.blackjack = 0;
    }));
    Tap("WINDOW_Lobby/.../Games/TableGame/BlackJack");
    WaitUntilShown("WINDOW_Channel");
    Tap("WINDOW_Channel/.../HighLimit");
    AnswerMascot(40);
    WaitFor(
        "the tutorial's table",
        [] {
            return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() && Tutorial();
        },
        kLoadingLimit);
    // The lesson's own table is a standard one too.
    const Ref<LevelTable> row = DB::Table().levelTable.Find(kLevel);
    const BigInteger least = row->BJMultiMinBetMoney, most = row->BJMultiMaxBetMoney;
    const auto ExpectTheStandardLimits = [&] {
        const Handle<WINDOW_BlackJackGameUI> ui = Table()->gameUI;
        EXPECT_EQ(ui->labelMinBet->text(),
                  Utils::GetMoneyStringWithColor(ui->labelMinBet, least, INCREASETYPE::CHIP_SHORT));
        EXPECT_EQ(ui->labelMaxBet->text(),
                  Utils::GetMoneyStringWithColor(ui->labelMaxBet, most, INCREASETYPE::CHIP_SHORT));
    };
    ExpectTheStandardLimits();
    AnswerMascot(40);
    PlayBothRounds();
    AnswerMascot(40);
    WaitForTheRealTable();
    WaitForBetting();
    ASSERT_EQ(DB::Game().enterGameLockTableInfo.value()->grade, 1)
        << "the lesson sends the player on to Standard";

    // The panel's limits are the standard table's for the level.
    ExpectTheStandardLimits();
    // Every chip the rack offers lies within them; the largest is laid and dealt.
    const BigInteger start = ShownBalance();
    ASSERT_EQ(start, servers.Balance());
    const BigInteger laid = DealTheLargestChipWithin(least, most);
    ASSERT_GT(laid, BigInteger(0));
    Decide("Stand");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + laid);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Another player who sits down at the table the lesson sends the player on to, while the lesson's own table
// is still being left, is seated there: the lesson's table plays none of the new room's messages.
TEST_F(BlackjackTutorialTour, APlayerWhoSitsDownWhileTheLessonSendsThePlayerOnIsSeatedAtTheRealTable) {
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 0; }));
    EnterTheTutorialsTable();
    AnswerMascot(40);
    PlayBothRounds();
    const Handle<BlackJackScene> scene = Table()->scene;
    ASSERT_TRUE(scene);
    // The game server's word of the newcomer comes in the same read as the reply for the player's own seat,
    // while the lesson's table is still up.
    const auto seat = std::make_shared<int>(-1);
    DB::Packet().enterBJRoomAck.onNotify.Add(NoOwner, [scene, seat](const Ref<EnterBJRoomAck>& reply) {
        if (!reply || *seat >= 0 || !scene) return;
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            if (reply->m_stHoLeInfos.at(hole).m_usn == 0) *seat = hole;
        }
        if (*seat < 0) return;
        EnterBJRoomBr comes;
        comes.m_sHoleNo = static_cast<int16_t>(*seat);
        comes.m_EnterUser.m_usn = 777;
        comes.m_EnterUser.m_szNickName = "Newcomer";
        comes.m_EnterUser.m_iTotalMoney = "1000000";
        scene.get()->InsertPacket(-1, New<TempEnterBJRoomBr>(comes));
    });
    AnswerMascot(40);
    WaitForTheRealTable();
    const int free = *seat;
    ASSERT_GE(free, 0) << "the real table has a free seat";
    WaitFor("the newcomer's seat", [free] { return Table()->gameUI->playerInfos.at(free).USN == 777; }, 10);
}

// The lesson's table has no game server, so while the lobby is slow to give the player a seat at a real
// table the connection is not taken for lost. A lobby that stays silent past the wait gives the player the
// lobby, with word of the seat not found.
class BlackjackTutorialSlowSeatTour : public BlackjackTutorialTour,
                                      public testing::WithParamInterface<int> {};

TEST_P(BlackjackTutorialSlowSeatTour, ASeatAnsweredLateAfterTheLessonIsWaitedFor) {
    const int late = GetParam();
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.blackjack = 0; }));
    EnterTheTutorialsTable();
    AnswerMascot(40);
    PlayBothRounds();
    servers.Next<CLLSQuickEnterGameServerReq>().Lag(late);
    AnswerMascot(40);
    bool isReloadOffered = false;
    const auto watch = [&isReloadOffered] {
        isReloadOffered = isReloadOffered || MainScene::instance()->IsReloadOffered();
        return isReloadOffered;
    };
    if (late < ServerConnection::TIMEOUT_RECV_SEC) {
        WaitFor(
            "a real table",
            [&] {
                return watch() || (Scenes::active() == "BlackjackScene" &&
                                   !MainScene::instance()->IsLoading() && Table() && !Tutorial());
            },
            late + kLoadingLimit);
        EXPECT_FALSE(isReloadOffered);
        WaitForTheRealTable();
        WaitForBetting();
        EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    } else {
        WaitFor("word of the seat", [&] { return watch() || IsShown(kBox); }, late + 10);
        EXPECT_FALSE(isReloadOffered);
        EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::GAME_JOIN_ERR));
        Tap(kBoxRight);
        WaitFor("the lobby", [&] { return watch() || IsInLobby(); }, kLoadingLimit);
        Wait(late + 5 - ServerConnection::TIMEOUT_RECV_SEC);
        watch();
        EXPECT_FALSE(isReloadOffered);
        EXPECT_TRUE(IsInLobby());
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
}

INSTANTIATE_TEST_SUITE_P(Blackjack, BlackjackTutorialSlowSeatTour, testing::Values(5, 20, 35),
                         [](const auto& info) { return Format("AfterSeconds{0}", info.param); });

TEST_F(BlackjackTutorialTour, TheTutorialsTableHoldsNothingThatAnEarlierTableLeftQueued) {
    LoginAs(Veteran());
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackScene> scene = Table()->scene;
    LeaveTable();
    WaitForLobby();
    // What a table left without a word can keep: another player coming to its first seat.
    EnterBJRoomBr gone;
    gone.m_sHoleNo = 0;
    gone.m_EnterUser.m_usn = 777;
    gone.m_EnterUser.m_szNickName = "Gone";
    gone.m_EnterUser.m_iTotalMoney = "1000";
    ASSERT_TRUE(scene);
    scene->InsertPacket(-1, New<TempEnterBJRoomBr>(gone));
    // The player is taken through the tutorial again.
    DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage = 0;
    servers.player().State<standin::Tutorials>().blackjack = 0;
    EnterTheTutorialsTable();
    AnswerMascot(40);
    WaitForStep(BlackjackStep::GameCount1_SelectChipDesc);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    EXPECT_EQ(Table()->gameUI->playerInfos[0].USN, 0);
    EXPECT_EQ(Table()->GetPlayerCount(), 1);
}

}  // namespace
