#include "flow/shell/main_scene.h"
#include "model/db/account.h"
#include "net/lobby/rewards.h"
#include "platform/widgets/ux_label.h"
#include "standin/lobby/gem_rewards.h"
#include "support/blueprints.h"
#include "support/game_tour.h"
#include "ui/top_bar_base.h"
#include "ui/window_base_gem.h"

namespace {

using standin::Currency;
using standin::DailyGem;

constexpr char kBlueprint[] = R"(
    <Window name="GemWindow" use="popup" size="640 380" title="Ranking">
      <Label name="Message" style="body" text="Today's gem waits in this window."/>
      <Node name="Gem" at="220 -90"/>
    </Window>)";
constexpr std::string_view kGem = "GemWindow/.../PopGem/Gem/Ico";
// Where the lobby marks the ranking's gem while no window holds it.
constexpr std::string_view kLobbyGem = "WINDOW_Lobby/.../Ranking/Gem/NoticeGem";

class GemWindow : public WINDOWBase_Gem {
public:
    // The base class does its own check first; the gem is then moved to this window's node, since
    // the blueprint sets where it belongs.
    void CheckDailyGem() override {
        WINDOWBase_Gem::CheckDailyGem();
        PlaceGem(node()->Get("Bg/Gem"));
    }

    using WINDOWBase_Gem::dailyGemIndex;
};

class DailyGemTour : public GameTour {
protected:
    void SetUp() override {
        // With 100 gems at the start, the 105 expected later means that the gem pays 5. It waits
        // unclaimed at the ranking, the place the tests open to see it.
        LoginAs(Veteran().WithGems(100).With<DailyGem>([](auto& gem) {
            gem = {.claimedDay = 0, .place = static_cast<int>(WINDOW_GEM::window_ranking)};
        }));
        WaitFor(
            "the loading screen to go", [] { return !MainScene::instance()->IsLoading(); }, kLoadingLimit);
    }

    void Open(WINDOW_GEM place) {
        const auto gui = GUIController::instance();
        // The window is registered at the first opening of a test and reused by later ones.
        if (!window_)
            window_ = gui->RegistWindow2<GemWindow>(FixtureBlueprint(kBlueprint)->Instantiate(), kKey);
        // The place is set before the window opens, because it decides whether the gem appears
        // there.
        window_->dailyGemIndex = place;
        gui->OpenWindow(kKey);
        Wait(1);
    }

    void Close() {
        GUIController::instance()->CloseWindow(kKey);
        Wait(0.5);
    }

private:
    static constexpr WINDOW_KEY kKey = WINDOW_KEY::tempplate;
    Handle<GemWindow> window_;
};

TEST_F(DailyGemTour, IsClaimedOnceAtItsPlace) {
    // The gem's place is the ranking, so the same window opened as the inbox must not show it.
    Open(WINDOW_GEM::window_inbox);
    EXPECT_FALSE(IsShown(kGem));
    Close();
    Open(WINDOW_GEM::window_ranking);
    Shot("daily_gem");

    Tap(kGem);
    Wait(0.6);
    Shot("daily_gem_flight");
    // Touches are blocked while the gem flies and allowed again once it has been credited.
    EXPECT_FALSE(MainScene::instance()->isTouchable());
    WaitUntilGone(kGem, 2);
    EXPECT_EQ(TopBarBase::Find()->gem_label->processedText(), "105");
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems));
    EXPECT_EQ(servers.Count<CLLSDailyGemRewardReq>(), 1);
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    WaitUntilGone("Par_GemMove", 1);

    Close();
    Open(WINDOW_GEM::window_ranking);
    EXPECT_FALSE(IsShown(kGem));
}

TEST_F(DailyGemTour, UnansweredItStaysAndALateAnswerOutlivesTheWindow) {
    Open(WINDOW_GEM::window_ranking);
    // The first claim gets no answer. After 33 seconds the reward must still be due, so that a
    // second tap can ask again.
    servers.Next<CLLSDailyGemRewardReq>().Ignore();
    Tap(kGem);
    Wait(33);
    EXPECT_TRUE(DB::Account().isDailyGemReward.value());

    // The answer comes 2 seconds after the tap, when the window is already closed; the 5 seconds
    // below leave room for it.
    servers.Next<CLLSDailyGemRewardReq>().Delay(2);
    Tap(kGem);
    Close();
    Wait(5);
    EXPECT_EQ(DB::Account().gem.value(), 105);
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    Open(WINDOW_GEM::window_ranking);
    Wait(1);
    EXPECT_FALSE(IsShown(kGem));
}

// Answered after the claim gave up, the gem still waiting in the window flies to the top bar, once.
TEST_F(DailyGemTour, AnAnswerAfterTheClaimGaveUpTakesTheWaitingGem) {
    Open(WINDOW_GEM::window_ranking);
    // At 31 seconds the gem is still in place and the balance still 100. The answer follows about
    // 2 seconds later, within the 5 allowed for the gem to go.
    servers.Next<CLLSDailyGemRewardReq>().Lag(33);
    Tap(kGem);
    Wait(31);
    EXPECT_TRUE(IsShown(kGem));
    EXPECT_EQ(DB::Account().gem.value(), 100);
    WaitUntilGone(kGem, 5);
    WaitUntilGone("Par_GemMove", 3);
    EXPECT_EQ(TopBarBase::Find()->gem_label->processedText(), "105");
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems));
    EXPECT_FALSE(DB::Account().isDailyGemReward.value());
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    EXPECT_EQ(servers.Count<CLLSDailyGemRewardReq>(), 1);
}

// The window closed while its claim was on its way hands the gem back to the lobby's button, which lets it
// go when the answer comes, in time or after the claim gave up.
TEST_F(DailyGemTour, ClaimedAsItsWindowClosesItLeavesTheLobbyButtonWithTheAnswer) {
    Open(WINDOW_GEM::window_ranking);
    servers.Next<CLLSDailyGemRewardReq>().Delay(2);
    Tap(kGem);
    Close();
    WaitUntilShown(kLobbyGem, 1);
    WaitUntilGone(kLobbyGem, 5);
    EXPECT_FALSE(DB::Account().isDailyGemReward.value());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems));
}

TEST_F(DailyGemTour, ALateAnswerTakesTheGemFromTheLobbyButton) {
    Open(WINDOW_GEM::window_ranking);
    servers.Next<CLLSDailyGemRewardReq>().Lag(33);
    Tap(kGem);
    Wait(31);
    // The window closes between the end of the claim's patience and the answer at 33 seconds, so
    // the lobby button holds the gem for that short while.
    Close();
    WaitUntilShown(kLobbyGem, 1);
    WaitUntilGone(kLobbyGem, 5);
    EXPECT_EQ(DB::Account().gem.value(), 105);
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems));
    EXPECT_EQ(servers.Count<CLLSDailyGemRewardReq>(), 1);
}

TEST_F(DailyGemTour, RefusedItGoesWithTheWindow) {
    Open(WINDOW_GEM::window_ranking);
    // After the refusal the gem stays in the open window, but it is not there at the next opening,
    // and the balance remains 100.
    servers.Next<CLLSDailyGemRewardReq>().Refuse<CLLSDailyGemRewardAck>(2);
    Tap(kGem);
    Wait(3);
    EXPECT_TRUE(IsShown(kGem));
    Close();
    Open(WINDOW_GEM::window_ranking);
    EXPECT_FALSE(IsShown(kGem));
    EXPECT_EQ(DB::Account().gem.value(), 100);
}

}  // namespace
