/*
 * Builds the cards of a game from their number codes, totals the open ones and takes a round from
 * its deal to its summary. StartCard records the player's bets and resets the card cursors,
 * GameResult stores the server's snapshot and starts the state change, and ResultMark books the
 * marks, experience and comps from that snapshot. The bets and result codes per area stay in
 * fields until ShowResultSummary prints and clears them. SetFocus rebuilds or hides the on-screen
 * information from whatever state the table is in, so a table can go on playing while it is out of
 * view.
 */
#include "framework/utils/money.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "net/records/mission_codes.h"
#include "platform/render/material.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/game_controller.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/gui_controller.h"

namespace {

// One seventh: the sideways shift between neighbouring cards on the squeeze textures, which hold
// up to seven cards in a row.
constexpr float kCardStep = 0.1428571f;

// Gives the place of a code in cardObjs, or -1. The low two bits are the suit and the value above
// the low four bits is the rank, 2 to 14, with 13 places per suit: code 49 is rank 3 of suit 1, so
// 13 + 3 - 2 = 14. The two special codes must be tested first, since their ranks, 256 and 512,
// would fail the range check. The -1 that marks a card not drawn also ends as -1 here.
int TemplateOf(int32_t code) {
    if (code == 4096) return 0;
    if (code == BaccaratGameController::kCutCard) return 52;
    const int rank = code >> 4;
    if (rank < 2 || rank > 14) return -1;
    return (code & 3) * 13 + rank - 2;
}

}  // namespace

// A code without a template gives null before anything is instantiated, so callers have to test
// the result.
Handle<Node> BaccaratGameController::CreateCard(int32_t code) {
    const int entry = TemplateOf(code);
    if (entry < 0 || entry >= std::ssize(cardObjs) || !cardObjs[entry]) return nullptr;
    const Handle<Node> made = cardObjs[entry]->Instantiate(node());
    const Handle<BaccaratCard> card = made->AddComponent<BaccaratCard>();
    card->onAnimEnd = {this, &BaccaratGameController::CardAnimEnd};
    card->pattern = code & 3;
    card->cardIndex = entry % 13;
    // Baccarat values by place in the suit: 12 is the ace and counts 1, 0 to 7 are the ranks 2 to
    // 9, and 8 to 11, the ten and the court cards, count 0.
    card->cardNumber = card->cardIndex == 12 ? 1 : card->cardIndex < 8 ? card->cardIndex + 2 : 0;
    return made;
}

// The card is not filed in playCards here. Until it is put under a hand, neither GetCardSum nor
// ClearAll knows of it.
Handle<BaccaratCard> BaccaratGameController::DealFromShoe(int32_t code) {
    const Handle<Node> made = CreateCard(code);
    if (!made) return nullptr;
    made->set_position(startCardPoint->position());
    made->set_rotation(startCardPoint->rotation());
    made->set_localScale(startCardPoint->worldScale());
    return made->GetComponent<BaccaratCard>();
}

// CreateCard hooks this to the end of a card's animations. Ordinary moves are ignored; a card
// flagged isDelete is destroyed and taken out of its list. The list is found through target, so
// target must still name the hand that holds the card.
void BaccaratGameController::CardAnimEnd(Handle<GOAnimation> animation) {
    const Handle<BaccaratCard> card(dynamic_cast<BaccaratCard*>(animation.get()));
    if (!card || !card->isDelete) return;
    card->Destroy();
    card->node()->Destroy();
    std::erase(playCards[card->target], card);
}

// Face-down cards are left out, so the total grows as the hand is opened. Only the last digit
// counts: 7 and 8 make 15, which gives 5.
int BaccaratGameController::GetCardSum(uint8_t hand) const {
    int sum = 0;
    for (const Handle<BaccaratCard>& card : playCards.at(hand)) {
        if (card && card->isOpen) sum += card->cardNumber;
    }
    return sum % 10;
}

// Reads a card whether it is open or not, unlike GetCardSum. A place outside the hand or an empty
// handle gives -1, which can't be mistaken for a ten's 0.
int BaccaratGameController::GetCardNumber(uint8_t hand, int order) const {
    const auto& cards = playCards.at(hand);
    return order >= 0 && order < std::ssize(cards) && cards[order] ? cards[order]->cardNumber : -1;
}

int BaccaratGameController::GetCardIndex(uint8_t hand, int order) const {
    const auto& cards = playCards.at(hand);
    return order >= 0 && order < std::ssize(cards) && cards[order] ? cards[order]->cardIndex : -1;
}

// Shows the card being squeezed by shifting the texture of one shared material. A suit fills two
// rows of a texture: the ace and 2 to 7 in the upper one, 8 to king in the lower. For suit 3 and
// cardIndex 8, a ten, v is -0.5 - 0.25 = -0.75 and u is two steps, about 0.286.
void BaccaratGameController::ChangeSqueezeCardMat() {
    const auto& cards = playCards[playerIndex];
    if (squeezeCardIndex >= cards.size() || !cards[squeezeCardIndex]) return;
    const BaccaratCard& card = *cards[squeezeCardIndex];
    // The ace, cardIndex 12, matches neither branch below and keeps this 0, the first place of its
    // upper row.
    float u = 0;
    float v = card.pattern < 2 ? 0 : -0.5f;
    if (card.cardIndex < 6) {
        u = static_cast<float>(card.cardIndex + 1) * kCardStep;
    } else if (card.cardIndex < 12) {
        u = static_cast<float>(card.cardIndex - 6) * kCardStep;
        v -= 0.25f;
    }
    if (squeezeCardMat) {
        // Two suits share a texture, one in each half: 0 and 3 are on the first, 1 and 2 on the
        // second.
        squeezeCardMat->mainTexture = card.pattern == 1 || card.pattern == 2 ? squeezeCard02 : squeezeCard01;
        squeezeCardMat->SetFloat("_U", u);
        squeezeCardMat->SetFloat("_V", v);
    }
    if (!baccaratGameInfo) return;
    if (playerIndex == 0) {
        baccaratGameInfo->PlayerSqueeze();
    } else {
        baccaratGameInfo->BankerSqueeze();
    }
}

// The hand numbers 0 and 1 are also the area numbers of Player and Banker, so this asks whether
// the player's own stack lies on the hand being opened. Tie and pair bets don't count.
bool BaccaratGameController::IsSqueeze() const {
    if (playerIndex > 1) return false;
    return !bettingChips.at(playerIndex).at(0).empty();
}

// The remembered bets are emptied first, because the loop adds to the counts. From here isRebet
// also tells that the player has a bet in this round.
void BaccaratGameController::StartCard(std::vector<int32_t> codes) {
    ClearRebetMoney();
    for (uint8_t area = 0; area < kAreas; ++area) {
        for (const Handle<BaccaratChip>& chip : bettingChips.at(area).at(0)) {
            if (!chip || chip->isDelete) continue;
            ++betChipCount[area].at(chip->ChipIndex - 1);
            isRebet = true;
        }
    }
    myBetIndex = kNoBet;
    if (currGameState > static_cast<uint8_t>(GameState::Betting))
        mainCamera->node()->set_position(betCameraPos);
    if (isRebet) {
        // Money on Player decides for 0, even with money on Banker too. A player with nothing but
        // tie or pair bets gets 1.
        myBetIndex = GetBettingSum(Player, 0).sign() > 0 ? 0 : 1;
        playerBet = GetBettingSum(Player, 0);
        bankerBet = GetBettingSum(Banker, 0);
        tieBet = GetBettingSum(Tie, 0);
        BPairBet = GetBettingSum(BankerPair, 0);
        PPairBet = GetBettingSum(PlayerPair, 0);
        for (auto [bet, result] : {std::pair{&playerBet, &playerResult},
                                   {&bankerBet, &bankerResult},
                                   {&tieBet, &tieResult},
                                   {&BPairBet, &BPairResult},
                                   {&PPairBet, &PPairResult}}) {
            // Code 3 makes ShowResultSummary print a dash instead of an amount.
            if (bet->isZero()) *result = 3;
        }
    }
    playCardInfo = std::move(codes);
    currCardIndex = 0;
    playerIndex = 0;
    squeezeCardIndex = 0;
}

// The snapshot must not be null. The owed flag is raised just when the player has an entry in it,
// and ResultMark lowers it again.
void BaccaratGameController::GameResult(Ref<TempBaccaratGameResultBr> snapshot) {
    gameResult = std::move(snapshot);
    isResultOwed = std::ranges::any_of(gameResult->m_ResultUserInfo, [](const GAME_RESULT_USER_INFO& entry) {
        return entry.m_usn == DB::Account().usn.value();
    });
    ChangedState(GameState::DealCamera, 1);
}

void BaccaratGameController::ResultMark() {
    if (!gameResult) return;
    isResultOwed = false;
    baccaratUI->DrawNewMarker(gameResult->byResultType, gameResult->byTableNo + 1);
    for (const GAME_RESULT_USER_INFO& entry : gameResult->m_ResultUserInfo) {
        if (entry.m_usn != DB::Account().usn.value()) continue;
        DB::Blackjack().addExp.set_value(entry.m_iAddExp);
        if (topBar) {
            // An empty string is replaced by "0" before it is parsed, so a round without comps
            // adds nothing.
            topBar->AddComp(BigInteger::Parse(entry.m_iAddComp.empty() ? "0" : entry.m_iAddComp));
            // A round that crossed a level books its experience with its level-up. Any other books it now,
            // also while a level-up whose experience is still to be booked makes the gain look as if it
            // crossed one.
            if (!gameResult->isLevelUp) topBar->AddExp(entry.m_iAddExp, true);
        }
    }
}

// Out of focus the flag is only remembered; SetFocus passes it to the information window later.
void BaccaratGameController::LastRound(std::string text) {
    isLastRoundMsg = text == "1";
    if (isFocus) baccaratGameInfo->LastRound(isLastRoundMsg);
}

// Higher grades count towards the lower goals as well: a game at grade 2 is counted three times,
// for its grade and for both "over" goals, one at grade 0 once.
void BaccaratGameController::CheckBaccaratAchievements(int type) {
    const int grade = DB::Game().enterGameLockTableInfo.value()->grade;
    const auto count = [type](int second) {
        AchievementManager::instance()->AddCount(MISSION_TYPE_1::BACCARAT, second, 0, type, 1, false);
    };
    count(grade);
    if (grade >= 1)
        count(
            static_cast<int>(MISSION_BACCARAT_SECOND_TYPE::MISSION_BACCARAT_SECOND_TYPE_GRADE_STANDARD_OVER));
    if (grade >= 2)
        count(static_cast<int>(
            MISSION_BACCARAT_SECOND_TYPE::MISSION_BACCARAT_SECOND_TYPE_GRADE_HIGHLIMIT_OVER));
}

// At the cursor, -1 stands for no card. When the cursor is just past the end, the last entry
// answers instead, so for six entries ending in -1 the cursors 5 and 6 both give false. An empty
// sequence gives false.
bool BaccaratGameController::BankerDraws() const {
    const size_t i = currCardIndex, n = playCardInfo.size();
    if (i < n) return playCardInfo[i] != -1;
    if (i == n) return n > 0 && playCardInfo.back() != -1;
    return false;
}

void BaccaratGameController::SetFocus(bool focus) {
    isFocus = focus;
    const GameState state = gameState();
    const int number = static_cast<int>(state);
    WINDOW_BaccaratGameInfo& info = *baccaratGameInfo;
    if (focus) {
        // These ranges follow the order of the GameState names: 6 to 10 is SqueezeStart to
        // CardOpen, 6 to 19 is SqueezeStart to ChipCalculate. A state inserted among them shifts
        // the numbers.
        if (number >= 6 && number <= 10) ChangeSqueezeCardMat();
        if (number >= 6 && number <= 19) {
            info.ScoreBoard(true, false);
            info.PlayerCardNumber(GetCardSum(Player));
            info.BankerCardNumber(GetCardSum(Banker));
        }
        if (state == GameState::Betting) {
            if (isRebet) {
                baccaratUI->RebetActive(true);
            } else if (totalBetMoney.sign() > 0) {
                baccaratUI->ClearActive(true);
            }
            info.BettingLimit(true);
            info.Rule(true);
            UpdateMaxMessage();
        }
        const auto showTotal = [&info](const BigInteger& amount, uint8_t type) {
            info.TotalTitle(true, type);
            info.totalMoney->set_text(
                Utils::GetMoneyStringWithColor(info.totalMoney, amount, INCREASETYPE::CHIP_SHORT));
        };
        if (state == GameState::Result || state == GameState::ChipCalculate ||
            state == GameState::ClearTable) {
            showTotal(winMoney, 1);
        } else if (state != GameState::Shuffle) {
            showTotal(totalBetMoney, 0);
        }
        // A summary left waiting opens when the table comes back into focus. ShowResultSummary
        // lowers the flag, so it opens once.
        if (isResultConfirm) ShowResultSummary();
    } else {
        info.ScoreBoard(false, false);
        baccaratUI->RebetActive(false);
        baccaratUI->ClearActive(false);
        info.TotalTitle(false, 0);
        info.BettingLimit(false);
        info.Rule(false);
        for (uint8_t area = 0; area < kAreas; ++area) {
            info.MaxMessage(area, false);
            info.LimitMessage(area, false);
        }
    }
    info.LastRound(isLastRoundMsg);
    states.at(currGameState)->Focus(focus);
    if (mainCamera) mainCamera->node()->SetActive(focus);
}

// Codes: 0 lost, 1 stake returned, 2 paid at the given multiple, anything else a dash. With 100 on
// Player won at 2 and 100 on Tie lost, the totals read 200 bet and 200 won.
void BaccaratGameController::ShowResultSummary() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::baccarat_result);
    if (baccaratResult) {
        constexpr std::string_view kPlain = "[000000FF]", kBold = "[000000FF][b]", kBlue = "[385FF0FF][b]";
        BigInteger won, bet;
        const auto row = [&](Handle<UxLabel> betLabel, Handle<UxLabel> resultLabel, const BigInteger& amount,
                             uint8_t code, int64_t times) {
            const std::string money = Utils::GetShortMoneyString(amount);
            bet += amount;
            switch (code) {
                case 0:
                    betLabel->set_text(std::string(kPlain) + money);
                    resultLabel->set_text(std::string(kPlain) + "0");
                    break;
                case 1:
                    betLabel->set_text(std::string(kPlain) + money);
                    resultLabel->set_text(std::string(kPlain) + money);
                    won += amount;
                    break;
                case 2:
                    betLabel->set_text(std::string(kBold) + money);
                    resultLabel->set_text(std::string(kBold) + Utils::GetShortMoneyString(amount * times));
                    won += amount * times;
                    break;
                default:
                    betLabel->set_text(std::string(kBold) + "-");
                    resultLabel->set_text(std::string(kBold) + "-");
            }
        };
        WINDOW_BaccaratResult& window = *baccaratResult;
        row(window.playerBet, window.playerResult, playerBet, playerResult, isPlayerWinBonus ? 7 : 2);
        row(window.bankerBet, window.bankerResult, bankerBet, bankerResult, 2);
        row(window.tieBet, window.tieResult, tieBet, tieResult, 10);
        row(window.PPairBet, window.PPairResult, PPairBet, PPairResult, 13);
        row(window.BPairBet, window.BPairResult, BPairBet, BPairResult, 13);
        window.totalBet->set_text(std::string(kBlue) + Utils::GetShortMoneyString(bet));
        window.totalWin->set_text(std::string(kBlue) + Utils::GetShortMoneyString(won));
    }
    // Cleared even if there was no window to fill. StartCard writes the bets just in rounds the
    // player bets in, so old amounts would otherwise turn up in a later summary.
    playerBet = bankerBet = tieBet = PPairBet = BPairBet = 0;
    playerResult = bankerResult = tieResult = PPairResult = BPairResult = 0;
    isPlayerWinBonus = false;
    isResultConfirm = false;
}
