#include <set>

#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "net/game/baccarat.h"
#include "net/game/rooms.h"
#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "platform/assets/content_pack_loader.h"
#include "platform/audio/played_sounds.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_rect.h"
#include "standin/account/experience.h"
#include "standin/account/game_flags.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/avatar/avatar.h"
#include "standin/baccarat/dealer.h"
#include "support/baccarat_tour.h"
#include "support/offers.h"
#include "support/pictures.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using GameState = BaccaratGameController::GameState;

// Cards of the codes the tables use: the rank from bit 4, the suit in the low bits.
constexpr int32_t RoomCard(int rank, int suit = 0) {
    return rank << 4 | suit;
}

class BaccaratRoomTour : public BaccaratTour {
protected:
    explicit BaccaratRoomTour(const Player& player = Veteran()) { LoginAs(player); }

    // Bets a chip on Player as the betting opens, and asks to leave, which waits for the round.
    void BetAndReserveTheLeave() {
        WaitForBetting();
        PickChip(1);
        TapArea("PlayerBet");
        Wait(1);
        LeaveRoom();
        EXPECT_TRUE(DB::Game().isLeaveReserved.value());
    }

    // The amounts won that rise over the stacks now, as boxes on the screen.
    static std::vector<Rect> WinAmountBoxes() {
        std::vector<Rect> boxes;
        const Handle<WINDOWBase> stage = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy);
        if (!stage) return boxes;
        for (const Handle<Node>& copy : stage->node()->children()) {
            if (!copy->activeInHierarchy() || !copy->name.starts_with("WinAmount")) continue;
            if (const Handle<UxLabel> label = copy->GetComponentInChildren<UxLabel>())
                boxes.push_back(UxMath::Enclose(label->localRect(), label->node()->localToWorld()));
        }
        return boxes;
    }

    // No two amounts on the screen touch now; says how many show.
    static size_t CheckWinAmountsApart() {
        const std::vector<Rect> boxes = WinAmountBoxes();
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(boxes[i].Intersection(boxes[j]).isEmpty()) << "two amounts won overlap";
        return boxes.size();
    }

    // Checks every frame of so many seconds; says how many amounts showed at once at most.
    static size_t WatchWinAmounts(double seconds) {
        size_t most = 0;
        for (int frame = 0; frame < std::lround(seconds * Clock::kFramesPerSecond); ++frame) {
            RunFrames(1);
            most = std::max(most, CheckWinAmountsApart());
        }
        return most;
    }

    standin::Profile& Booked() { return servers.player().State<standin::Profile>(); }

    void ExpectTheServersLevelExperienceAndRewards() {
        EXPECT_EQ(DB::Account().level.value(), Booked().level);
        EXPECT_EQ(DB::Account().exp.value(), Booked().exp);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    }

    // From the baccarat lobby, into its first room.
    void EnterTheRoomAgain() {
        Tap("WINDOW_Baccarat/.../Section_0");
        WaitFor(
            "the room",
            [] {
                return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() &&
                       Manager();
            },
            kLoadingLimit);
    }

    // The next deal of any table: Player and Banker alternate from the top of the shoe.
    void NextDeal(std::vector<int32_t> cards) {
        servers.casino().State<standin::BaccaratCardWishes>().next.push_back(std::move(cards));
    }
};

TEST_F(BaccaratRoomTour, APlayerBetIsDealtPaidAndMatchesTheLedger) {
    EnterBaccaratRoom();
    WaitForBetting();
    Shot("baccarat_betting");
    {
        // The countdown stands beside the hostess, not on her.
        const Handle<BaccaratGameController> table = Manager()->FocusTable();
        const auto box = [](const Handle<Camera>& camera, std::array<Vector3, 4> corners) {
            Rect seen{camera->WorldToScreenPoint(corners[0]).xy(),
                      camera->WorldToScreenPoint(corners[0]).xy()};
            for (const Vector3& corner : corners)
                seen = seen.Including(camera->WorldToScreenPoint(corner).xy());
            return seen;
        };
        const Handle<Node> count = WaitUntilShown("WINDOW_BaccaratGameInfo/Count/Disc");
        const Rect countdown =
            box(GUIController::instance()->camera, count->GetComponent<UxRect>()->worldCorners());
        const Handle<Node> hostess = table->node()->Get("Hostess");
        const Vector2 half = hostess->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
        const Rect figure = box(
            table->mainCamera,
            {hostess->TransformPoint({-half.x, -half.y, 0}), hostess->TransformPoint({-half.x, half.y, 0}),
             hostess->TransformPoint({half.x, half.y, 0}), hostess->TransformPoint({half.x, -half.y, 0})});
        EXPECT_TRUE(countdown.Intersection(figure).isEmpty())
            << "the countdown " << countdown.min.x << ".." << countdown.max.x << " over the hostess "
            << figure.min.x << ".." << figure.max.x;
    }
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    Wait(1);
    EXPECT_EQ(ShownBalance(), start - chip);
    EXPECT_EQ(Table(1)->totalBetMoney, chip);
    // Player 9 against Banker 4, no third card.
    NextDeal({RoomCard(4), RoomCard(2), RoomCard(5), RoomCard(2, 1)});
    WaitForState(1, GameState::CardDealing, 60);
    Shot("baccarat_deal");
    // The Player's hidden card comes to the player, who bends it open by dragging upward.
    WaitForState(1, GameState::CardSqueeze, 20);
    Wait(0.5);
    Shot("baccarat_squeeze");
    Touch({760, 200}, {760, 640}, 0.6);
    WaitForState(1, GameState::SqueezeEnd, 5);
    Shot("baccarat_squeezed");
    WaitForState(1, GameState::ChipCalculate, 60);
    Wait(1);
    Shot("baccarat_payout");
    WaitForState(1, GameState::Betting, 60);
    EXPECT_EQ(ShownBalance(), start + chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A development server's chat command adds chips at the table as it does in a slot room: they reach the top
// bar at once, and the next round's bet and payout are taken from them and paid onto them.
TEST_F(BaccaratRoomTour, TheChatsTestCommandsChipsReachTheBalanceAtOnce) {
    EnterBaccaratRoom();
    WaitForBetting();
    TypeTheChatsTestCommandForChips(1'000'000'000);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    Tap("WINDOW_ChatWindow/Btn/Close");
    Wait(0.5);
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    const BigInteger start = ShownBalance();
    TapArea("PlayerBet");
    Wait(1);
    EXPECT_EQ(ShownBalance(), start - chip);
    WaitForState(1, GameState::CardDealing, 60);
    WaitForState(1, GameState::Betting, 90);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The other players' chips are drawn at half the size of the player's own, those they lay as those they win.
TEST_F(BaccaratRoomTour, TheOtherPlayersChipsAreHalfTheOwnSizeAsTheyAreLaidAndAsTheyArePaid) {
    EnterBaccaratRoom();
    const auto sizeOf = [](const Handle<BaccaratChip>& chip) { return chip->node()->worldScale().x; };
    size_t laid = 0, paid = 0;
    for (int round = 0; round < 8 && paid == 0; ++round) {
        WaitForBetting();
        PickChip(1);
        TapArea("PlayerBet");
        Wait(1);
        const Handle<BaccaratGameController> table = Table(1);
        const float own = sizeOf(table->bettingChips.at(BaccaratGameController::Player).at(0).front());
        // Player 9 against Banker 4: whoever bet Player is paid.
        NextDeal({RoomCard(4), RoomCard(2), RoomCard(5), RoomCard(2, 1)});
        WaitForState(1, GameState::CardDealing, 60);
        for (int frame = 0; table->gameState() != GameState::ClearTable; ++frame) {
            ASSERT_LT(frame, 90 * Clock::kFramesPerSecond) << "the round did not end";
            for (const auto& [area, stacks] : table->bettingChips) {
                for (const auto& [stack, chips] : stacks) {
                    if (stack == 0) continue;
                    for (const Handle<BaccaratChip>& chip : chips) {
                        if (!chip) continue;
                        ++(chip->isWin ? paid : laid);
                        ASSERT_NEAR(sizeOf(chip), own / 2, 1e-4)
                            << (chip->isWin ? "a chip won" : "a chip laid") << " by another player, on area "
                            << int(area);
                    }
                }
            }
            RunFrames(1);
        }
    }
    EXPECT_GT(laid, 0u);
    EXPECT_GT(paid, 0u);
}

TEST_F(BaccaratRoomTour, ABankerAndATieBetComeBackWithTheTieAndBankerIsRefusedPlayer) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(2);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("BankerBet");
    Wait(0.5);
    DragChip(2, "TieBet");
    Wait(0.5);
    TapArea("PlayerBet");  // not beside a Banker bet
    Wait(1);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Player, 0), BigInteger());
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 2);
    EXPECT_EQ(ShownBalance(), start - chip * 2);
    // Player 7 and Banker 7: the Tie pays ten times, and the Banker bet comes back.
    NextDeal({RoomCard(3), RoomCard(4), RoomCard(4), RoomCard(3)});
    WaitForState(1, GameState::ClearTable, 90);
    Shot("baccarat_tie");
    WaitForState(1, GameState::Betting, 60);
    EXPECT_EQ(ShownBalance(), start + chip * 9);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A chip dragged up from the chip window across the Player box and let go beyond the table's far edge, as a
// swipe up the screen does, bets nothing: it is not laid on the last box it crossed.
TEST_F(BaccaratRoomTour, AChipLetGoBeyondTheTableBetsNothing) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    const size_t entries = servers.player().Ledger().size();
    // A quick swipe, as the frames sample it: the first chip, the Player box, and above the table.
    const Handle<Node> chip = WaitUntilShown("WINDOW_Betting5Chips/Btns/BtnChip1");
    const Vector2 from = GUIController::instance()->camera->WorldToScreenPoint(chip->position()).xy();
    const Vector2 player = AreaPoint("PlayerBet");
    const Vector2 beyond{player.x, 640};
    Input::Feed::MouseDown(from);
    for (const Vector2 point : {Lerp(from, player, 0.5f), player, beyond}) {
        RunFrames(3);
        Input::Feed::MouseMove(point);
    }
    RunFrames(3);
    Input::Feed::MouseUp(beyond);
    Wait(2);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 0);
    EXPECT_TRUE(Table(1)->totalBetMoney.isZero());
    EXPECT_EQ(servers.player().Ledger().size(), entries) << "the ledger booked something";
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    // Let go on the box, the same chip is bet there.
    DragChip(1, "PlayerBet");
    WaitFor("the bet", [this] { return servers.Count<BettingBaccaratRoomReq>() == 1; });
}

// Both pairs come, and the Player, drawing with the Banker, wins with 1: each pair pays 13 times and the
// Player bet 7 times, the round's win says so, and the balance is the ledger's.
TEST_F(BaccaratRoomTour, BothPairsAndAPlayerWinWithOnePayAsTheLedgerDoes) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    for (const std::string_view area : {"PlayerPairBet", "BankerPairBet", "PlayerBet"}) {
        TapArea(area);
        Wait(0.5);
    }
    Wait(1);
    ASSERT_EQ(Table(1)->totalBetMoney, chip * 3);
    // Player 5 and 5, Banker 10 and 10: both draw, the Player an ace to 1, the Banker a king to 0.
    NextDeal({RoomCard(5), RoomCard(10), RoomCard(5, 1), RoomCard(10, 1), RoomCard(14), RoomCard(13)});
    std::set<GameState> seen;
    // Each pair's main payment and its bonus 1.3 s later rise over its own stack: all four show at once and
    // stay apart.
    size_t most = 0;
    WaitFor(
        "the payout",
        [&] {
            seen.insert(Table(1)->gameState());
            most = std::max(most, CheckWinAmountsApart());
            return Table(1)->gameState() == GameState::ChipCalculate;
        },
        180);
    EXPECT_GE(most, 4u);
    EXPECT_TRUE(seen.contains(GameState::AllAddCard));
    EXPECT_FALSE(seen.contains(GameState::PlayerAddCard) || seen.contains(GameState::BankerAddCard));
    const BigInteger won = chip * (13 + 13 + 7);
    EXPECT_EQ(Table(1)->winMoney, won);
    const Handle<UxLabel> total = Manager()->baccaratGameInfo->totalMoney;
    EXPECT_EQ(total->text(), Utils::GetMoneyStringWithColor(total, won, INCREASETYPE::CHIP_SHORT));
    EXPECT_GE(WatchWinAmounts(1.5), 1u);
    Shot("baccarat_pairs_paid");
    // The Player's bonus for a point of 1 comes while its main payment still shows.
    EXPECT_GE(WatchWinAmounts(3), 2u);
    WaitForBetting();
    EXPECT_EQ(ShownBalance(), start - chip * 3 + won);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// While a third card lies face down the squeeze gives nothing of it away: the totals count the cards shown,
// and the winner, the round's win and its main payout wait for the result; only the pair, settled with the
// first four cards, is paid before.
TEST_F(BaccaratRoomTour, AThirdCardFaceDownLeavesTheTotalsAndTheWinAsTheCardsShown) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    for (const std::string_view area : {"PlayerPairBet", "PlayerBet"}) {
        TapArea(area);
        Wait(0.5);
    }
    Wait(1);
    ASSERT_EQ(Table(1)->totalBetMoney, chip * 2);
    // Player 2 and 2, a pair at 4; Banker 10 and king, 0. Both draw: the Player a 6 to 0, the Banker a 7.
    NextDeal({RoomCard(2), RoomCard(10), RoomCard(2, 1), RoomCard(13), RoomCard(6), RoomCard(7)});
    const Handle<WINDOW_BaccaratGameInfo> info = Manager()->baccaratGameInfo;
    std::set<std::string> playerWhileHidden, bankerWhileHidden;
    bool squeezedThird = false;
    WaitFor(
        "the result",
        [&] {
            const Handle<BaccaratGameController> table = Table(1);
            const GameState state = table->gameState();
            if (state == GameState::CardSqueeze && table->squeezeCardIndex == 2 &&
                table->playerIndex == BaccaratGameController::Player) {
                squeezedThird = true;
                playerWhileHidden.insert(info->playerCardNumber->text());
                bankerWhileHidden.insert(info->bankerCardNumber->text());
                EXPECT_EQ(ShownBalance(), start - chip * 2 + chip * 13) << "only the pair is paid";
            }
            if (state != GameState::Result && state != GameState::ChipCalculate) {
                EXPECT_FALSE(IsShown("WINDOW_BaccaratGameInfo/PlayMessage/PlayerWIN"));
                EXPECT_FALSE(IsShown("WINDOW_BaccaratGameInfo/PlayMessage/BankerWIN"));
                EXPECT_FALSE(IsShown("WINDOW_BaccaratGameInfo/Total/Label_Win"));
            }
            return state == GameState::Result;
        },
        180);
    ASSERT_TRUE(squeezedThird);
    EXPECT_EQ(playerWhileHidden, std::set<std::string>{"4"});
    EXPECT_EQ(bankerWhileHidden, std::set<std::string>{"0"});
    EXPECT_EQ(info->playerCardNumber->text(), "0");
    EXPECT_EQ(info->bankerCardNumber->text(), "7");
    Wait(0.2);
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/PlayMessage/BankerWIN"));
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/Total/Label_Win"));
    WaitForBetting();
    EXPECT_EQ(ShownBalance(), start - chip * 2 + chip * 13);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A bet that reaches the server only after its betting time is refused once the cards are out: the table
// plays on, pays nothing for it and gives its chips back, as the ledger has it.
TEST_F(BaccaratRoomTour, ABetThatComesTooLateIsGivenBackAndNotPaid) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    servers.Next<BettingBaccaratRoomReq>().Delay(45);
    PickChip(1);
    TapArea("PlayerBet");
    NextDeal({RoomCard(4), RoomCard(2), RoomCard(5), RoomCard(2, 1)});  // the Player wins with 9
    WaitForState(1, GameState::CardDealing, 60);
    EXPECT_EQ(Table(1)->totalBetMoney, Manager()->bet5Chips->SelectedMoney);
    WaitForState(1, GameState::ClearTable, 120);
    WaitForState(1, GameState::Betting, 90);
    Wait(5);
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratRoomTour, TheCutCardEndsTheShoeAndTheTableShufflesBeforeItsNextBetting) {
    EnterBaccaratRoom();
    WaitForBetting();
    // The next game is the shoe's last.
    standin::BaccaratTable& table = RoomOfPlayer()->State<standin::BaccaratDealer>().tables[0];
    table.shoe.resize(40);
    PickChip(1);
    TapArea("BankerBet");
    WaitForState(1, GameState::CardDealing, 60);
    WaitFor("the last-game notice", [] { return Table(1)->isLastRoundMsg; }, 5);
    Shot("baccarat_cut_card");
    WaitForState(1, GameState::Shuffle, 90);
    WaitUntilShown("WINDOW_BaccaratGameInfo/Shuffling_P", 10);
    Wait(0.5);
    Shot("baccarat_shuffling");
    WaitUntilShown("WINDOW_BaccaratGameInfo/FreeHand_P", 90);
    Wait(1);
    Shot("baccarat_free_hands");
    WaitForBetting();
    EXPECT_FALSE(Table(1)->isResetCard);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratRoomTour, ALevelUpAtTheTablePaysItsRewardAfterTheRound) {
    servers.player().State<standin::Profile>().exp = 362'495;  // five points short of level 26
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});
    WaitForState(1, GameState::ClearTable, 90);
    // The round waits for the player to collect the reward.
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 20);
    Wait(1);
    Shot("baccarat_level_up");
    EXPECT_EQ(Table(1)->gameState(), GameState::ClearTable);
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilGone("WINDOW_LevelUp_n");
    WaitForBetting();
    EXPECT_EQ(servers.player().State<standin::Profile>().level, 26);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// One level short of the tenth level item, which brings the tier tutorial.
class BaccaratTierTutorialTour : public BaccaratRoomTour {
protected:
    BaccaratTierTutorialTour()
        : BaccaratRoomTour(Veteran()
                               .With<standin::Profile>([](standin::Profile& profile) {
                                   profile.level = 26;
                                   profile.exp = 405'595;  // five points short of level 27
                                   profile.tier = 9;
                               })
                               .With<standin::Tutorials>([](auto& stages) {
                                   stages.levelItem = 9;
                                   stages.silverTier = 0;
                               })) {}
};

// The tier tutorial leads from the table through the baccarat lobby to the VIP mall. The baccarat lobby,
// which runs the baccarat tutorial when that is what was entered, does not take the player through it again.
TEST_F(BaccaratTierTutorialTour, LeadsFromTheTableThroughTheBaccaratLobbyToTheVipMall) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 120);
    Wait(1);
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    // The level's item is given without a tap, and the hostess tells of the tiers.
    WaitFor("the hostess", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); }, 120);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitUntilShown("WINDOW_ToolTip/Bg/CircleCopy/.../1_CopyBtn", 20);
    Tap("WINDOW_ToolTip/Bg/CircleCopy/.../1_CopyBtn");
    WaitFor(
        "the VIP mall",
        [] { return Scenes::active() == "CharacterVIPShopScene" && !MainScene::instance()->IsLoading(); },
        2 * kLoadingLimit);
    EXPECT_EQ(BaccaratTutorial::instance()->curState(), BaccaratTutorial::State::NONE);
    EXPECT_EQ(servers.player().State<standin::Tutorials>().levelItem, 10);
}

// The tier lesson marks the game as in a tutorial, and its way to the VIP mall waits while a round holds a
// bet: a player who calls the leave off stays at the table so marked. The baccarat tutorial, which this
// player has had, does not take over the table when its cards come: the bet goes to the server, the cards are
// turned for the player, and the table takes bets again.
TEST_F(BaccaratRoomTour, ATableLeftMarkedByTheTierLessonPlaysOn) {
    EnterBaccaratRoom();
    DB::Game().isTutorialEnter.set_value(true);  // as the lesson leaves it once the leave is called off
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitFor("the bet", [] { return Table(1)->totalBetMoney.sign() > 0; }, 10);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 1);
    WaitForState(1, GameState::SqueezeStart, 90);
    WaitForState(1, GameState::ClearTable, 120);
    EXPECT_EQ(BaccaratTutorial::instance()->curState(), BaccaratTutorial::State::NONE);
    EXPECT_FALSE(IsShown("WINDOW_ToolTip"));
    WaitForBetting();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    DB::Game().isTutorialEnter.set_value(false);
}

// One point short of the first level item's level, owning only the basic items.
class BaccaratItemLessonTour : public BaccaratRoomTour {
protected:
    BaccaratItemLessonTour()
        : BaccaratRoomTour(Veteran()
                               .AtLevel(8)
                               .Then([](standin::Account& account) {
                                   account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
                                   account.State<standin::Profile>().exp = 20 * 8 * 8 * 12 - 1;
                               })
                               .With<standin::Tutorials>([](auto& stages) {
                                   stages.levelItem = 0;
                                   stages.silverTier = 0;
                               })) {}
};

// The level that a bet brings starts the lesson at the end of that table's round. Another table that ends its
// round meanwhile waits for it too, and both go on once it is over.
TEST_F(BaccaratItemLessonTour, TheTablesThatEndTheirRoundsDuringTheLessonGoOnAfterIt) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 120);
    Wait(1);
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilShown("WINDOW_Nalia2", 20);
    // The third table ends its round during the lesson, the second before it began.
    WaitForState(3, GameState::ClearTable, 60);
    Wait(2);
    Shot("baccarat_item_lesson");
    EXPECT_EQ(Table(1)->gameState(), GameState::ClearTable);
    EXPECT_EQ(Table(3)->gameState(), GameState::ClearTable);
    AnswerMascot(40);
    WaitUntilShown("WINDOW_BuyItem", 30);
    TapAt({60, 300});
    WaitUntilShown("WINDOW_FreeGift", 17);
    WaitUntilShown("WINDOW_TierUp", 16);
    WaitUntilGone("WINDOW_TierUp", 16);
    for (const int table : {1, 3})
        WaitFor(
            "the table to go on", [table] { return Table(table)->gameState() != GameState::ClearTable; }, 10);
    EXPECT_EQ(servers.player().State<standin::Tutorials>().levelItem, 1);
    for (const int table : {1, 2, 3}) WaitForState(table, GameState::Betting, 90);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The rebet button lays the last round's chips again, as one request, and the clear button takes them back
// through the server.
TEST_F(BaccaratRoomTour, ARebetLaysTheLastBetsAgainAndAClearTakesThemBack) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    TapArea("PlayerBet");
    Wait(1);
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitForState(1, GameState::ClearTable, 120);
    WaitForBetting();
    ASSERT_EQ(ShownBalance(), start - 2 * chip);
    const int sent = servers.Count<BettingBaccaratRoomReq>();

    Tap("WINDOW_BaccaratUI/Bg/Btn_Rebet");
    Wait(1);
    Shot("baccarat_rebet");
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), sent + 1);
    EXPECT_EQ(Table(1)->totalBetMoney, 2 * chip);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Player, 0), 2 * chip);
    EXPECT_EQ(ShownBalance(), start - 4 * chip);
    EXPECT_FALSE(IsShown("WINDOW_BaccaratUI/Bg/Btn_Rebet"));

    Tap("WINDOW_BaccaratUI/Bg/Btn_Clear");
    WaitFor("the chips back", [] { return Table(1)->totalBetMoney.isZero(); });
    Wait(1);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Player, 0), BigInteger());
    EXPECT_EQ(ShownBalance(), start - 2 * chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The verdicts on bets name no bet: they are taken in the order the bets were sent. On a slow line a clear
// tapped while they are on their way takes back what the server took, and the round pays nothing for it.
TEST_F(BaccaratRoomTour, AClearBehindBetsWhoseVerdictsAreSlowTakesThemAllBack) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    servers.Next<BettingBaccaratRoomReq>().Lag(4);
    PickChip(1);
    TapArea("PlayerPairBet");
    PickChip(2);
    TapArea("BankerBet");
    Wait(1);
    ASSERT_EQ(servers.Count<BettingBaccaratRoomReq>(), 2);
    Tap("WINDOW_BaccaratUI/Bg/Btn_Clear");
    NextDeal({RoomCard(2), RoomCard(4), RoomCard(5), RoomCard(4, 1)});  // the Banker wins with 8
    WaitFor("the chips back", [] { return Table(1)->totalBetMoney.isZero(); }, 10);
    EXPECT_EQ(ShownBalance(), start);
    WaitForState(1, GameState::ClearTable, 120);
    WaitForBetting();
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The clear button stands where the rebet button stood: the second tap of a double tap on rebet clears
// nothing.
TEST_F(BaccaratRoomTour, ADoubleTapOnRebetKeepsTheBetsItLays) {
    EnterBaccaratRoom();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    Wait(1);
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitForState(1, GameState::ClearTable, 120);
    WaitForBetting();
    ASSERT_EQ(ShownBalance(), start - chip);

    const Vector2 rebet = PointOf("WINDOW_BaccaratUI/Bg/Btn_Rebet");
    TapAt(rebet);
    TapAt(rebet);
    Wait(2);
    EXPECT_EQ(servers.Count<BaccaratBettingClearReq>(), 0);
    EXPECT_EQ(Table(1)->totalBetMoney, chip);
    EXPECT_TRUE(IsShown("WINDOW_BaccaratUI/Bg/Btn_Clear"));
    EXPECT_EQ(ShownBalance(), start - 2 * chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    // A tap on clear a moment later takes them back.
    TapAt(rebet);
    WaitFor("the chips back", [] { return Table(1)->totalBetMoney.isZero(); });
    Wait(1);
    EXPECT_EQ(ShownBalance(), start - chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A player whom a lost bet leaves short of the room's minimum stays seated and is helped: by the all-in
// reward the first time, and by the special offer once that is taken.
class BaccaratLowBalanceTour : public BaccaratRoomTour {
protected:
    // A reply sent between two frames is read at the start of the next.
    static constexpr int kFramesToLand = 1;

    // Some table ends its clearing within so many frames.
    static bool TableAboutToClear(int frames) {
        for (int number = 1; number <= 3; ++number) {
            const Handle<BaccaratGameController> table = Table(number);
            const auto& state = table->State(GameState::ClearTable);
            if (table->gameState() == GameState::ClearTable && !state.isFinish &&
                state.currPlayTime + frames * Clock::kFrameSeconds >= state.totalPlayTime)
                return true;
        }
        return false;
    }

    explicit BaccaratLowBalanceTour(int takenFlags = 0)
        : BaccaratRoomTour(Veteran().WithChips(150'000).With<standin::GameFlags>(
              [=](standin::GameFlags& flags) { flags.taken = takenFlags; })) {}

    // Loses a chip on Tie, which leaves less than the minimum bet of 100,000.
    void LoseATieBet() {
        if (Scenes::active() != "BaccaratScene") EnterBaccaratRoom();
        WaitForBetting();
        PickChip(1);
        const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
        TapArea("TieBet");
        Wait(1);
        ASSERT_LT(ShownBalance(), DB::Game().enterGameLockTableInfo.value()->minBet);
        EXPECT_EQ(ShownBalance(), BigInteger(150'000) - chip);
        NextDeal({RoomCard(4), RoomCard(2), RoomCard(5), RoomCard(2, 1)});  // Player 9 against Banker 4
    }
};

class BaccaratLowBalanceAfterTheRewardTour : public BaccaratLowBalanceTour {
protected:
    BaccaratLowBalanceAfterTheRewardTour() : BaccaratLowBalanceTour(Common::GF_ALL_IN_REWARD) {}
};

TEST_F(BaccaratLowBalanceTour, TheAllInRewardComesAtTheRoundsEnd) {
    LoseATieBet();
    // She tells of the reward, then gives it.
    WaitFor("the hostess", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); }, 120);
    Shot("baccarat_all_in");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    Shot("baccarat_all_in_reward");
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_GE(ShownBalance(), DB::Game().enterGameLockTableInfo.value()->minBet);
    WaitForState(1, GameState::Betting, 60);
}

// Another table may end its round in the very frame in which the answer to the first ask lands, before the
// game has taken it in, and ask again. The refusal of that second ask leaves the reward that she tells of
// whole, and sends the player, who is not short, to no store.
TEST_F(BaccaratLowBalanceTour, TheAllInRewardAskedAgainAsItsAnswerLandsIsPaidOnce) {
    std::weak_ptr<standin::Session> lobby;
    servers.Next<CLLSAllinRewardReq>().Do(
        [&lobby](standin::Session& session) { lobby = session.weak_from_this(); });
    LoseATieBet();
    WaitFor("the first ask", [&] { return !lobby.expired(); }, 120);
    WaitFor("another table about to end its round", [] { return TableAboutToClear(kFramesToLand); }, 120);
    lobby.lock()->Handle(CLLSAllinRewardReq{});
    WaitFor("the second ask", [this] { return servers.Count<CLLSAllinRewardReq>() == 2; }, 1);
    WaitFor("the hostess", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); });
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    EXPECT_EQ(TextOf("WINDOW_Nalia2/.../ChipLabel"), "10.00M");
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    const auto ledger = servers.player().Ledger();
    EXPECT_EQ(std::ranges::count(ledger, std::string("all-in reward"), &standin::LedgerEntry::reason), 1);
}

// The other tables end their rounds while she tells of the reward. The player, whose balance holds it once
// she has told, is neither asked for it again nor sent to the store.
TEST_F(BaccaratLowBalanceTour, RoundsThatEndWhileSheTellsOfTheRewardLeaveHerBe) {
    LoseATieBet();
    WaitFor("the hostess", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); }, 120);
    for (int round = 0; round < 3; ++round) {
        WaitFor("a table to end its round", [] { return TableAboutToClear(1); }, 120);
        Wait(1);
    }
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_EQ(servers.Count<CLLSAllinRewardReq>(), 1);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// With no offer to show, the player is taken to the store.
TEST_F(BaccaratLowBalanceAfterTheRewardTour, WithoutAnOfferTheStoreOpensAtTheRoundsEnd) {
    LoseATieBet();
    WaitUntilShown("WINDOW_Buy/.../BtnClose", 120);
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The offer that the lobby sent in the room comes again, with its chips, and closed it leads to the store.
TEST_F(BaccaratLowBalanceAfterTheRewardTour, TheLastOfferComesAgainAtTheRoundsEndAndLeadsToTheStore) {
    EnterBaccaratRoom();
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../BtnClose");
    PlayedSounds::Clear();
    Tap("WINDOW_SpecialOffer/.../BtnClose");
    EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 2)
        << "one click for the cross, one for the store it opens";
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    LoseATieBet();
    WaitUntilShown("WINDOW_SpecialOffer/.../BtnClose", 120);
    Wait(1);
    Shot("baccarat_low_balance_offer");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Right/Label_Chip"), "1,500,000,000");
    Tap("WINDOW_SpecialOffer/.../BtnClose");
    WaitUntilGone("WINDOW_SpecialOffer");
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratRoomTour, LeavingDuringARoundWaitsForItsEnd) {
    EnterBaccaratRoom();
    BetAndReserveTheLeave();
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    // The sign fades in and out; the lobby's crown under it stays away meanwhile.
    Wait(0.75);
    EXPECT_TRUE(IsShown("WINDOW_UI/Btn_Waiting"));
    EXPECT_FALSE(IsShown("WINDOW_UI/Crest"));
    Shot("baccarat_leave_reserved");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 120);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(RoomOfPlayer(), nullptr);
}

// A bet tapped while the room is being left would be refused after the room has gone, with its chips
// taken from the balance: the room takes none once it has asked to let the player go.
TEST_F(BaccaratRoomTour, ABetTappedWhileTheRoomIsLeftIsNotPlaced) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    LeaveRoom();
    ASSERT_EQ(servers.Count<LeaverGameRoomReq>(), 1);
    TapArea("PlayerBet");
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 0);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

// A second room tapped while the first is still unanswered is entered, and the first one's late refusal then
// takes the player to the lobby. The chips laid meanwhile for the table's next turn were never sent: the
// balance that the lobby shows has them back, as the ledger does.
TEST_F(BaccaratRoomTour, ALateRefusalOfAnotherRoomGivesBackTheBetsHeldForTheNextTurn) {
    EnterBaccaratLobby();
    servers.Next<CLGSEnterRoombyRoomNoReq>().Delay(8);
    Tap("WINDOW_Baccarat/.../Section_0");
    Wait(1);
    Tap("WINDOW_Baccarat/.../Section_1");
    WaitFor(
        "the second room",
        [] {
            return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() && Manager();
        },
        kLoadingLimit);
    // The other tables of the room wait for their next turn for a while yet.
    SwapTo(3);
    const Handle<BaccaratGameController> table = Table(3);
    ASSERT_TRUE(table->isBettingWait);
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    Wait(0.5);
    ASSERT_TRUE(table->isBettingWait);
    EXPECT_EQ(ShownBalance(), start - chip);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 0);

    WaitFor("the lobby", [] { return IsInLobby(); }, 30);
    EXPECT_TRUE(IsShown(kBox)) << "the lobby says why the player is there";
    ExpectBalancesAsTheServers();
}

// A refused room answer sends the player from the table to the lobby with a bet accepted on the felt before
// the deal. The room closes as the player goes and gives the stake back, which the client was never told of:
// the server holds it until the lobby connection ends, so the lobby shows what the server holds, and the
// stake lands once.
TEST_F(BaccaratRoomTour, AStakeLeftOnTheFeltByARefusalComesBackOnceAndOnlyAfterTheLobby) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    Wait(1);
    ASSERT_EQ(servers.Count<BettingBaccaratRoomReq>(), 1);
    EnterBaccaratRoomAck refusal;
    refusal.m_Result =
        EnterBaccaratRoomAck::QZMMPacketResultType::RET_ENTER_BACCARAT_GAME_ROOM_ERR_ALREADY_ENTER_ROOM;
    servers.Push(refusal);
    WaitFor("the lobby", [] { return IsInLobby() && !MainScene::instance()->IsLoading(); }, 30);
    ExpectBalancesAsTheServers();

    const auto returns = [&] {
        return std::ranges::count(servers.player().Ledger(), std::string("baccarat bets returned"),
                                  &standin::LedgerEntry::reason);
    };
    EXPECT_EQ(returns(), 0);
    const BigInteger shown = ShownBalance();
    servers.Stop();
    servers.Start();
    EXPECT_EQ(returns(), 1);
    EXPECT_EQ(servers.Balance(), shown + chip);
}

// On a slow line the server answers the rooms tapped in turn: the first is entered, the others are refused as
// the player is inside already, all in one go. The refusal takes the player to the lobby, with the game
// connection closed: the room that was granted just before it does not open on its own.
TEST_F(BaccaratRoomTour, RoomsTappedWhileTheFirstIsUnansweredEndInTheLobbyWhenTheAnswersComeTogether) {
    EnterBaccaratLobby();
    servers.Next<CLGSEnterRoombyRoomNoReq>().Lag(4);
    Tap("WINDOW_Baccarat/.../Section_0");
    Wait(1);
    Tap("WINDOW_Baccarat/.../Section_1");
    Wait(0.5);
    Tap("WINDOW_Baccarat/.../Section_2");
    Wait(0.5);
    ASSERT_EQ(servers.Count<CLGSEnterRoombyRoomNoReq>(), 3);

    WaitFor("the lobby", [] { return IsInLobby() && !MainScene::instance()->IsLoading(); }, 30);
    EXPECT_TRUE(IsShown(kBox)) << "the lobby says why the player is there";
    EXPECT_EQ(DB::Game().connectGameType.value(), 0);
    ExpectBalancesAsTheServers();
}

// A leave that the server turns down keeps the player in the room, where bets are taken again.
TEST_F(BaccaratRoomTour, ALeaveTurnedDownLetsThePlayerBetAgain) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    servers.Next<LeaverGameRoomReq>().Refuse<LeaveGameRoomAck>(2);
    LeaveRoom();
    Wait(2);
    ASSERT_EQ(Scenes::active(), "BaccaratScene");
    TapArea("PlayerBet");
    Wait(1);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 1);
    EXPECT_GT(Table(1)->totalBetMoney, BigInteger(0));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A leave called off with the waiting sign keeps the player at the table once the round is over.
TEST_F(BaccaratRoomTour, ALeaveCalledOffStaysAtTheTable) {
    EnterBaccaratRoom();
    BetAndReserveTheLeave();
    Wait(0.75);
    Tap("WINDOW_UI/Btn_Waiting");
    EXPECT_FALSE(DB::Game().isLeaveReserved.value());
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitForState(1, GameState::ClearTable, 120);
    WaitForBetting();
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    EXPECT_TRUE(IsShown("WINDOW_UI/Btn_Lobby"));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A pair bet is settled before its round ends, and the level-up it brought is shown only at that end: the
// exit waits for it, so that the reward the server paid is shown before the room goes.
TEST_F(BaccaratRoomTour, ALeaveAfterAPairBetIsSettledWaitsForItsLevelUp) {
    servers.player().State<standin::Profile>().exp = 362'495;  // five points short of level 26
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerPairBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(13), RoomCard(12)});  // no pair, and the Banker wins with 9
    WaitForState(1, GameState::PairChipCalculate, 90);
    ASSERT_TRUE(Table(1)->totalBetMoney.isZero());
    ASSERT_TRUE(Table(1)->levelUp);
    LeaveRoom();
    EXPECT_TRUE(DB::Game().isLeaveReserved.value());
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 20);
    Wait(1);
    Shot("baccarat_level_up_before_leaving");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// The experience and comps of a round are booked at its end, after its pair bets are settled: a leave asked
// for in between waits for them, so that the next level the player reaches elsewhere is the server's too.
TEST_F(BaccaratRoomTour, ALeaveAfterAPairBetIsSettledWaitsToBookTheRound) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("PlayerPairBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(13), RoomCard(12)});  // no pair, and the Banker wins with 9
    WaitForState(1, GameState::PairChipCalculate, 90);
    ASSERT_TRUE(Table(1)->totalBetMoney.isZero());
    ASSERT_FALSE(Table(1)->levelUp);
    LeaveRoom();
    EXPECT_TRUE(DB::Game().isLeaveReserved.value());
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
    ExpectTheServersLevelExperienceAndRewards();
    EXPECT_EQ(DB::Account().comp.value(), servers.Balance(standin::Currency::Comps));
}

class BaccaratLevelUpTour : public BaccaratRoomTour {
protected:
    // At level 25, five points short of the end of level 31.
    BaccaratLevelUpTour()
        : BaccaratRoomTour(
              Veteran().With<standin::Profile>([](standin::Profile& profile) { profile.exp = 672'695; })) {}
};

// A player who has asked to leave during the round, and is liked and waved at while the levels show, collects
// each of them and is then let go.
TEST_F(BaccaratLevelUpTour, ManyLevelsAtOnceAreCollectedOneByOneAndThenTheReservedLeaveGoesAhead) {
    EnterBaccaratRoom();
    BetAndReserveTheLeave();
    NextDeal({RoomCard(4), RoomCard(2), RoomCard(5), RoomCard(2, 1)});  // Player 9 against Banker 4
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 120);
    LikeAndWaveFromABot();
    Wait(1);
    Shot("baccarat_level_up_while_waved_at");

    const int reached = servers.player().State<standin::Profile>().level;
    ASSERT_GE(reached, 32);
    EXPECT_EQ(CollectEveryLevel(), reached - 25);
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); }, 120);
    Wait(2);
    EXPECT_EQ(DB::Account().level.value(), reached);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// A strip's level-up that ends its round while the player's bets lie on the table in focus pays a while
// later, without its window: a leave asked for meanwhile waits for that reward.
TEST_F(BaccaratRoomTour, ALeaveWaitsForALevelUpRewardOnItsWay) {
    EnterBaccaratRoom();
    WaitForBetting();
    standin::Account& player = servers.player();
    player.State<standin::Profile>().exp = 362'495;
    const standin::Earnings earned = standin::EarnFromBet(player, 1'000'000);
    ASSERT_TRUE(earned.levelUp);
    Table(2)->levelUp = New<TempUserLevelUp>(*earned.levelUp);
    Job::Make(Manager()->LevelUpRewardEffect(1));
    LeaveRoom();
    EXPECT_TRUE(DB::Game().isLeaveReserved.value());
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); }, 60);
    Wait(2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// The servers booked the reward as they told of the level-up: a player who logs in again before it arrives
// finds it in the login's balance, and it is not paid a second time.
TEST_F(BaccaratRoomTour, ALevelUpRewardOnItsWayIsNotPaidAgainAfterANewLogin) {
    EnterBaccaratRoom();
    WaitForBetting();
    standin::Account& player = servers.player();
    player.State<standin::Profile>().exp = 362'495;
    const standin::Earnings earned = standin::EarnFromBet(player, 1'000'000);
    ASSERT_TRUE(earned.levelUp);
    Table(2)->levelUp = New<TempUserLevelUp>(*earned.levelUp);
    Job::Make(Manager()->LevelUpRewardEffect(1));
    Tap("WINDOW_UI/Btn_Menu");
    Tap("WINDOW_Setting2/Bg/BtnFacebook");
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    Wait(5);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// A round that the server settles after the player has left sends its level-up to the baccarat lobby, where
// it is shown once, and not kept for a room to come.
TEST_F(BaccaratRoomTour, ALevelUpThatComesAfterTheRoomIsShownWhereThePlayerIs) {
    EnterBaccaratRoom();
    LeaveRoom();
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    standin::Account& player = servers.player();
    player.State<standin::Profile>().exp = 362'495;
    const standin::Earnings earned = standin::EarnFromBet(player, 1'000'000);
    ASSERT_TRUE(earned.levelUp);
    servers.Push(*earned.levelUp);
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 20);
    Wait(1);
    Shot("baccarat_lobby_level_up");
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilGone("WINDOW_LevelUp_n");
    Wait(3);  // the chips fly and count up
    EXPECT_EQ(DB::Account().level.value(), 26);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));

    // The next visit to a room pays nothing more.
    EnterTheRoomAgain();
    WaitForBetting();
    Wait(5);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Logged in five points short of level 26, so that the client and the servers start from the same experience.
class BaccaratLevelShortTour : public BaccaratRoomTour {
protected:
    BaccaratLevelShortTour()
        : BaccaratRoomTour(
              Veteran().With<standin::Profile>([](standin::Profile& profile) { profile.exp = 362'495; })) {}
};

// The first table's bet crosses seven levels; it ends its round out of focus while the third table, where the
// player has bet too, still takes bets, so its levels show at once. The third table's round crosses no level
// and ends under them, before they have booked their experience: both rounds count.
TEST_F(BaccaratLevelUpTour, ARoundThatEndsUnderAnotherTablesLevelUpBooksItsExperience) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    PickChip(1);
    TapArea("TieBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker's natural 8
    SwapTo(3);
    WaitForBetting(3);
    PickChip(1);
    TapArea("TieBet");
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 60);
    ASSERT_EQ(Table(3)->gameState(), GameState::Betting);
    const int reached = Booked().level;
    ASSERT_GE(reached, 32);
    WaitForState(3, GameState::ClearTable, 120);
    WaitFor("the third table's next turn", [] { return Table(3)->gameState() != GameState::ClearTable; }, 20);
    ASSERT_TRUE(IsShown("WINDOW_LevelUp_n"));
    WaitUntilGone("WINDOW_LevelUp_n", 60);  // each level collects itself
    Wait(3);                                // the chips fly and the bar runs
    EXPECT_EQ(Booked().level, reached);
    ExpectTheServersLevelExperienceAndRewards();
}

// Turning to a table whose round brought a level-up shows it at once, here while the round pays out. The
// player collects it before the round ends: the round's experience is booked with the level-up, once.
TEST_F(BaccaratLevelShortTour, ALevelUpShownOnTurningToItsTableBooksItsRoundOnce) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    SwapTo(2);
    WaitForBetting(2);
    PickChip(1);
    TapArea("BankerBet");
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker's natural 8
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});
    SwapTo(1);
    WaitForState(2, GameState::Result, 120);
    ASSERT_TRUE(Table(2)->levelUp);
    SwapTo(2);
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 10);
    Wait(0.5);  // grown, which opens the collect
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilGone("WINDOW_LevelUp_n");
    ASSERT_EQ(DB::Account().level.value(), 26);
    ASSERT_NE(Table(2)->gameState(), GameState::BettingCamera)
        << "the round ended before the level-up closed";
    WaitForState(2, GameState::BettingCamera, 30);
    Wait(3);  // the bar runs
    ExpectTheServersLevelExperienceAndRewards();
}

// A level-up that comes before the room has applied any result carries no experience that the player has
// seen, so his level stays behind the level whose reward he collected. A room entered again in the same login
// does not pay that level a second time with the next level-up.
TEST_F(BaccaratLevelShortTour, ARoomEnteredAgainPaysNotAgainALevelPaidWhileTheLevelTrailedIt) {
    EnterBaccaratRoom();
    const standin::Earnings earned = standin::EarnFromBet(servers.player(), 1'000'000);
    ASSERT_TRUE(earned.levelUp);
    servers.Push(*earned.levelUp);
    WaitFor("the level-up on the first table", [] { return Table(1)->levelUp != nullptr; }, 10);
    // Coming back to the first table shows it.
    SwapTo(2);
    SwapTo(1);
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 20);
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilGone("WINDOW_LevelUp_n");
    Wait(3);
    ASSERT_EQ(DB::Account().level.value(), 25);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    LeaveRoom();
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    EnterTheRoomAgain();
    Booked().exp = 405'595;  // five points short of level 27
    WaitForBetting(1);
    PickChip(1);
    TapArea("TieBet");
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", 120);
    EXPECT_EQ(CollectEveryLevel(), 1);
    WaitForBetting(1);
    EXPECT_EQ(Booked().level, 27);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// A leave asked for while the player's only bet is on the table and the round ends in a lost bet that
// crosses a level: the room goes after the round, and the level shown is the server's.
TEST_F(BaccaratLevelShortTour, ALeaveDuringARoundThatLevelsUpWithALostBetShowsTheServersLevel) {
    EnterBaccaratRoom();
    BetAndReserveTheLeave();
    NextDeal({RoomCard(10), RoomCard(9), RoomCard(10), RoomCard(9)});  // the Banker wins with 8
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); }, 120);
    Wait(5);
    EXPECT_EQ(Booked().level, 26);
    ExpectTheServersLevelExperienceAndRewards();
    EXPECT_THAT(TextOf("WINDOW_UI/.../Label_Level"), testing::EndsWith("26"));
}

// Messages still queued for the tables when the room closes are not carried into the next room.
TEST_F(BaccaratRoomTour, WhatIsLeftInTheQueueDiesWithTheRoom) {
    EnterBaccaratRoom();
    WaitForBetting();
    const Ref<BaccaratScene> scene = SceneManagementSystem::instance()->subScene().As<BaccaratScene>();
    ASSERT_TRUE(scene);
    // More than the tables take in the frames that the way out lasts, one a frame.
    CLGSUserLevelUpNt others;
    others.m_usn = 1;
    others.m_RewardMoney = "0";
    for (int i = 0; i < 5000; ++i) scene->AddPacketBaccaratTutorial(New<TempUserLevelUp>(others));
    LeaveRoom();
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
    EXPECT_EQ(scene->queuedPackets(), 0u);
}

TEST_F(BaccaratRoomTour, EveryVisitToTheRoomGivesItsPacksBack) {
    const auto visit = [this] {
        EnterBaccaratRoom();
        LeaveRoom();
        WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
        Tap("WINDOW_UI/.../Btn_Lobby");
        WaitForLobby();
        Wait(1);
    };
    visit();
    const std::map<std::string, int> afterFirst = ContentPackLoader::References();
    visit();
    EXPECT_EQ(ContentPackLoader::References(), afterFirst);
}

}  // namespace

namespace {

// A connection lost with a bet on the table: the room can be left, and after logging in again the balance
// shown is the server's.
TEST_F(BaccaratRoomTour, ALostConnectionLeavesTheRoomAndTheBalanceAsTheServerKeptIt) {
    EnterBaccaratRoom();
    WaitForBetting();
    PickChip(1);
    TapArea("BankerBet");
    WaitFor("the bet's verdict", [] { return Manager()->waitBetMoney.empty(); }, 10);
    servers.CutConnections(Server::Game);
    WaitUntilShown(kBox, 30);
    Tap(kBoxRight);
    WaitFor("the room to go", [] { return Scenes::active() != "BaccaratScene"; }, kLoadingLimit);

    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A leave that the server says was done already is not asked again: its note leads to the baccarat lobby.
TEST_F(BaccaratRoomTour, ALeaveDoneAlreadyLeadsToTheBaccaratLobby) {
    EnterBaccaratRoom();
    WaitForBetting();
    servers.Next<LeaverGameRoomReq>().Refuse<LeaveGameRoomAck>(1);
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitUntilShown(kBox, 20);
    Tap(kBoxRight);
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    EXPECT_EQ(servers.Count<LeaverGameRoomReq>(), 1);
}

}  // namespace
