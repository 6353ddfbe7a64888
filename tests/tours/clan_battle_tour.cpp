/*
 * Opens the clan battle and season windows through the GUI controller and checks their captions,
 * rows, portraits and closing. Each test logs in first, since the windows are opened inside a
 * running session, then waits for a node to show before it reads or taps anything. A window is
 * reached in two ways: by its WINDOW_KEY or handle for calls on its class, and by a node path
 * starting with its asset name for what is on screen. Values passed in through the handle are then
 * checked through the path.
 */
#include "avatar/character_renderer.h"
#include "clan/battle/window_clan_battle.h"
#include "clan/season/window_clan_season.h"
#include "framework/jobs/job.h"
#include "hud/window_top_bar.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/bots.h"
#include "support/clan_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";

// Nothing in the game opens the battle and season windows, nor fills them: these drive them directly.
class ClanBattleTour : public ClanTour {
protected:
    // Registers before opening, because OpenWindow gets only the key and relies on the class and
    // asset tied to it by RegistWindow. The returned handle lets a test call the window's own
    // methods.
    template <class Window>
    static Handle<Window> Open(std::string_view asset, WINDOW_KEY key) {
        const auto window = GUIController::instance()->RegistWindow<Window>(kPack, asset, key);
        GUIController::instance()->OpenWindow(key);
        return window;
    }

    // Gives the label's text with its colour code, so a check covers both colour and number, as in
    // "[188F12]+30". The path must lead to a node that has a UxLabel.
    static std::string Raw(std::string_view path) { return FindShown(path)->GetComponent<UxLabel>()->text(); }
};

TEST_F(ClanBattleTour, TheBattleWindowsShowTheirTextsAndRewardRows) {
    LoginAs(Veteran());
    const auto battle = Open<WINDOW_Clan_BattleMain>("WINDOW_BattleMain", WINDOW_KEY::clan_battle_main);
    WaitUntilShown("WINDOW_BattleMain/Bg/BtnRule");
    // Right above the top bar, whatever depth it was given.
    EXPECT_EQ(battle->currDepth(), WINDOW_TopBar::Find()->currDepth());
    EXPECT_EQ(TextOf("WINDOW_BattleMain/Bg/Label_Round"), "Round 1");
    EXPECT_FALSE(IsShown("WINDOW_BattleMain/Bg/Scroll View/1"));
    Wait(1);
    Shot("clan_battle");

    Tap("WINDOW_BattleMain/Bg/BtnRule");
    WaitUntilShown("WINDOW_BattleRule/Bg/Label");
    EXPECT_EQ(TextOf("WINDOW_BattleRule/Bg/Title"), "Battle Rules");
    Tap("WINDOW_BattleRule/Bg/BtnClose");
    WaitUntilGone("WINDOW_BattleRule");

    Tap("WINDOW_BattleMain/Bg/BtnRewardDetails");
    WaitUntilShown("WINDOW_BattleReward/Bg/List/1");
    // The button opened this window, not Open, so its handle is fetched by key.
    const auto reward =
        GUIController::instance()->GetWindow<WINDOW_Clan_BattleReward>(WINDOW_KEY::clan_battle_reward);
    ASSERT_TRUE(reward);
    // The index counts from 0 and the row nodes from 1, so index 0 fills List/1. An index outside
    // the rows, here 5 or -1, is refused with false.
    EXPECT_FALSE(reward->UpdateRankInfo(5, 6, 1, BigInteger(1), 1));
    EXPECT_FALSE(reward->UpdateRankInfo(-1, 6, 1, BigInteger(1), 1));
    EXPECT_TRUE(reward->UpdateRankInfo(0, 1, 30, BigInteger(250'000'000), 50));
    EXPECT_TRUE(reward->UpdateRankInfo(1, 2, 0, BigInteger(100'000'000), 0));
    EXPECT_TRUE(reward->UpdateRankInfo(2, 3, -4, BigInteger(50'000'000), 0));
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/1/Label"), "1");
    // The sign of the trophy change picks the colour and prefix: 30 gives a green "+30", 0 a plain
    // black "0", and -4 a red "-4".
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/1/Label_Trophy"), "[188F12]+30");
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/1/Label_Gems"), "50");
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/2/Label_Trophy"), "[000000]0");
    // Zero gems show as a dash, and the icon's sprite is disabled while its node stays in place.
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/2/Label_Gems"), "-");
    EXPECT_FALSE(
        FindShown("WINDOW_BattleReward/Bg/List/2/Label_Gems/Ico")->GetComponent<Ux2DSprite>()->enabled());
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/3/Label_Trophy"), "[F6220D]-4");
    // Row 4 was never updated, so it stays blank instead of showing a zero.
    EXPECT_EQ(Raw("WINDOW_BattleReward/Bg/List/4/Label_Trophy"), "");
    Wait(1);
    Shot("clan_battle_reward");
    // Back closes one window at a time, the top one first. Waiting in between keeps the second
    // press for the main window.
    PressBack();
    WaitUntilGone("WINDOW_BattleReward");
    PressBack();
    WaitUntilGone("WINDOW_BattleMain");
}

// The overall ranking stops the portraits it asked for when it closes.
TEST_F(ClanBattleTour, TheOverallRankingStopsItsPortraitsOnClosing) {
    LoginAs(HouseClanMember(standin::kClanMember));
    const auto ranking =
        Open<WINDOW_Clan_BattleResult>("WINDOW_OverallRanking", WINDOW_KEY::clan_battle_result);
    WaitUntilShown("WINDOW_OverallRanking/Bg/Bg123/3/Win/Label");
    EXPECT_EQ(TextOf("WINDOW_OverallRanking/Bg/Bg123/1/Win/Label"), "WIN CHIPS");
    const auto renderer = CharacterRenderer::instance();
    // The renderer is shared, so the count is compared with this starting value, not with zero.
    const int before = renderer->pendingThumbnailCount();
    standin::Account& lola = standin::Bot(servers.casino(), "Lucky Lola");
    CHARACTER_INFO look = lola.Describe<CHARACTER_INFO>();
    look.m_byGender = 1;
    look.m_byPhoto = 0;
    // Two different user numbers give two separate requests for the same look.
    ranking->LoadPortraitImage(1, look, lola.usn + 1000);
    ranking->LoadPortraitImage(2, look, lola.usn + 1001);
    // Checked straight after the requests: after a wait the portraits might have finished by
    // themselves, and the last check would prove nothing about closing.
    EXPECT_GT(renderer->pendingThumbnailCount(), before);
    Tap("WINDOW_OverallRanking/Bg/BgBtn/BtnClose");
    WaitUntilGone("WINDOW_OverallRanking");
    EXPECT_EQ(renderer->pendingThumbnailCount(), before);
}

// A round of the record list has its captions and a badge on each line; the end of a battle plays once and
// says so.
TEST_F(ClanBattleTour, TheRecordRowAndTheEndOfABattle) {
    LoginAs(Veteran());
    const auto records =
        Open<WINDOW_Clan_BattleRecordList>("WINDOW_BattleRecordList", WINDOW_KEY::clan_battle_Record_list);
    WaitUntilShown("WINDOW_BattleRecordList/Bg/Record");
    // The test attaches the row component itself and calls Init by hand. Get takes a path relative
    // to the window's node, without the asset name.
    const auto row = records->node()->Get("Bg/Record")->AddComponent<Scroll_BattleRecord>();
    row->Init(0);
    EXPECT_EQ(TextOf("WINDOW_BattleRecordList/Bg/Record/BtnContribution/Label"), "Contribution");
    EXPECT_EQ(TextOf("WINDOW_BattleRecordList/Bg/Record/Result/Label_Title"), "Results");
    // Exactly one child: zero would mean a missing badge, two a badge added twice.
    EXPECT_EQ(records->node()->Get("Bg/Record/5/SClanClass")->childCount(), 1);
    Wait(0.5);
    Shot("clan_battle_record");
    Tap("WINDOW_BattleRecordList/Bg/Top/BtnClose");
    WaitUntilGone("WINDOW_BattleRecordList");

    // Registered but not opened: playing the effect is what brings it on screen.
    const auto end = GUIController::instance()->RegistWindow<WINDOW_Clan_BattleEnd_Effect>(
        kPack, "WINDOW_BattleEndEffect", WINDOW_KEY::clan_battle_end_effect);
    // The callback and the wait below each hold a copy of this handle, so both see the same flag.
    const auto done = New<bool>(false);
    Job::Make(end->Play_EndBattle({NoOwner, [done] { *done = true; }}));
    WaitUntilShown("WINDOW_BattleEndEffect/Bg/End");
    WaitFor("the end", [done] { return *done; });
    // When the callback has run, the animation is hidden again, yet the window stays registered
    // and can be found by key.
    EXPECT_FALSE(IsShown("WINDOW_BattleEndEffect/Bg/End"));
    EXPECT_TRUE(GUIController::instance()->GetWindow(WINDOW_KEY::clan_battle_end_effect));
}

TEST_F(ClanBattleTour, TheSeasonWindowsShowTheirTexts) {
    LoginAs(Veteran());
    const auto ranking = Open<WINDOW_Clan_GameRanking>("WINDOW_GameRanking", WINDOW_KEY::clan_game_ranking);
    WaitUntilShown("WINDOW_GameRanking/Bg/Ranking/Panel/MyRank");
    EXPECT_EQ(TextOf("WINDOW_GameRanking/Bg/Ranking/Title"), "Ranking");
    for (const auto& slot : ranking->m_BattleRanker) EXPECT_TRUE(slot.m_sprClanClass);
    EXPECT_TRUE(ranking->m_BattleRanker[1].m_lblRank);
    // Not every slot has a rank label: slot 1 does and slot 4 does not, so code that walks the
    // slots must test the handle first.
    EXPECT_FALSE(ranking->m_BattleRanker[4].m_lblRank);
    ranking->m_BattleRanker[0].SetDataInfo();
    Wait(0.5);
    Shot("clan_game_ranking");
    Tap("WINDOW_GameRanking/Bg/Ranking/BtnClose");
    WaitUntilGone("WINDOW_GameRanking");

    const auto result = Open<WINDOW_Clan_GameResult>("WINDOW_GameResult", WINDOW_KEY::clan_game_result);
    WaitUntilShown("WINDOW_GameResult/Bg/Label_Challenger");
    EXPECT_EQ(TextOf("WINDOW_GameResult/Bg/Title"), "Battle Result");
    EXPECT_EQ(TextOf("WINDOW_GameResult/Bg/Bg123/3/Win/Label"), "WIN CHIPS");
    EXPECT_FALSE(result->m_lblWinMoneyTitle[3]);
    Wait(0.5);
    Shot("clan_game_result");
    Tap("WINDOW_GameResult/Bg/BtnClose");
    WaitUntilGone("WINDOW_GameResult");

    // Its buttons do nothing; the back key closes it.
    Open<WINDOW_Clan_End>("WINDOW_ClanEnd", WINDOW_KEY::clan_game_end);
    WaitUntilShown("WINDOW_ClanEnd/Bg/BgBtn/BtnOK");
    EXPECT_EQ(TextOf("WINDOW_ClanEnd/Bg/BgBtn/BtnOK/Label"), "OK");
    Wait(0.5);
    Shot("clan_season_end");
    Tap("WINDOW_ClanEnd/Bg/BgBtn/BtnClose");
    // A fixed wait, as there is no change to wait for: it gives a wrongly closing window time to
    // vanish before the check.
    Wait(0.5);
    EXPECT_TRUE(IsShown("WINDOW_ClanEnd"));
    PressBack();
    WaitUntilGone("WINDOW_ClanEnd");
}

}  // namespace
