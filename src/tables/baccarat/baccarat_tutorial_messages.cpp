/*
 * Fills in, on the client, the reply to the room entry, the betting turn, the cards and the result
 * of each scripted game. The entry reply goes straight to GameAccessControl; the other three are
 * wrapped in Temp messages and queued on the scene of _btManager, so a manager with a scene must
 * be set before they are sent. The table index also picks the game: ranks and winnings exist for
 * tables 0 and 1, boards for 0 to 2. Stage reports go the other way, to the lobby, and the reply
 * to the first one can raise the balance.
 */
#include <array>

#include "flow/access/game_access_control.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "hud/window_top_bar.h"
#include "lobby/window_baccarat.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/game/baccarat.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/random.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/table_objects.h"
#include "ui/button.h"

// What a server would send through the tutorial: its room, the boards of its three tables and the cards of
// its two games; and the stages that the lobby hears of.

namespace {

constexpr uint8_t kTutorialType = Common::TUTORIAL_TYPE_BACCARAT;
constexpr uint8_t P = Common::SBT_PLAYER_WIN, B = Common::SBT_BANKERER_WIN, T = Common::SBT_TIE;

// The boards of the tutorial's three tables, oldest hand first.
const std::array<std::vector<uint8_t>, 3> kBoards{{
    {P, B, P, B, B, P, P, P, B, B, P, P, B, T, B, B, P, P, P, B, B, P, B, B, B, B, B, B, B},
    {B, B, P, P, P, P, P, P, P, P, B, B, B, B, P, P, P, B, B, P, P, B,
     T, P, B, P, P, B, P, B, P, P, P, B, B, P, P, P, B, B, P, P, P},
    {B, B, P, P, P, B, P, B, T, B, B, P, B, B, P, B, B, B, B, B, P, B, T, B, B},
}};

// Ranks of the two games, banker's then player's; the ace is 14.
constexpr int kAce = 14;
// By baccarat counting the banker wins both games, as SendBaccaratGameResultBr announces. Game 0:
// banker 4 + 5 = 9 against 7 + 10, which counts 7. Game 1: banker 9 + 3 counts 2 and player 3 +
// ace counts 4; the third cards make that 7 for the banker and 0 for the player. Change a rank
// only if the banker still wins.
const std::array<std::vector<int>, 2> kBankerRanks{{{4, 5}, {9, 3, 5}}};
const std::array<std::vector<int>, 2> kPlayerRanks{{{7, 10}, {3, kAce, 6}}};
const std::array<const char*, 2> kWinnings{"20000", "10000"};

// The rank sits above the low four bits and the small random part below them, so the draw never
// alters the rank: a 5 gives 80 plus the draw, an ace 224 plus the draw.
std::vector<int32_t> Cards(const std::vector<int>& ranks) {
    std::vector<int32_t> cards;
    for (const int rank : ranks) cards.push_back(rank * 16 + Random::Range(0, 4));
    return cards;
}
}  // namespace

BACCARAT_SCORE_BOARD_INFO BaccaratTutorial::GetTable1ScoreBoardInfo(int tableIndex) {
    // An index outside the boards gives an empty info instead of an exception from at().
    if (tableIndex < 0 || tableIndex >= std::ssize(kBoards)) return {};
    return {.m_byTableNo = static_cast<uint8_t>(tableIndex), .m_ScoreInfo = kBoards.at(tableIndex)};
}

void BaccaratTutorial::ReportStage(uint8_t stage) {
    // The reply is dropped here; the stage sent from OnEnterBaccaratRoomAck has its own handler
    // because that reply carries a reward.
    GameAccessControl::instance()->sendStartTutorial(kTutorialType,
                                                     {this, [](Ref<CLLSTutorialCompleteAck>) {}}, stage);
}

void BaccaratTutorial::OnEnterBaccaratRoomAck() {
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    // The reward is asked for only from the tap step and only if the login reply records no
    // completed stage. The room is entered in either case.
    if (_curState == State::SectionTap && login && login->m_byBaccaratTutorialCompletedStage == 0) {
        GameAccessControl::instance()->sendStartTutorial(
            kTutorialType,
            {this,
             [](Ref<CLLSTutorialCompleteAck> reply) {
                 if (!reply || reply->m_iRewardMoney.empty())
                     return Debug::Log("The first baccarat tutorial stage paid nothing");
                 // The reward is added to the balance as it stands when the reply comes, not as it
                 // was at the request.
                 const BigInteger balance =
                     DB::Account().balance.value() + BigInteger::Parse(reply->m_iRewardMoney);
                 DB::Account().balance.Set(balance, false);
                 if (const auto bar = WINDOW_TopBar::Find()) bar->UpdateChip(balance);
             }},
            1);
    }
    SoundController::instance()->PlaySFX(UI::kButtonSound);

    const auto ack = New<EnterBaccaratRoomAck>();
    ack->m_Result = EnterBaccaratRoomAck::QZMMPacketResultType::SUCCESS;
    // The room the lesson had the player tap, so that its tables carry that room's letter.
    ack->m_sRoomNo = WINDOW_Baccarat::kTutorialRoom;
    ack->m_nRoomMemberCnt = 1;
    ack->m_byGameGrade = 1;
    GAME_ROOM_MEMBER& me = ack->m_Member.at(0);
    me.m_usn = DB::Account().usn.value();
    me.m_TotalMoney = DB::Account().balance.value().ToString();
    if (const Ref<CHARACTER_INFO> character = DB::Account().characterInfos.value())
        me.m_CharInfo = *character;
    me.m_szNickName = DB::Account().nickname.value();
    // A turn time this far ahead keeps the tables' own clocks out of the lesson;
    // SendBaccaratTurnInfoRoomBr gives the real betting deadline.
    const int64_t far = UTCTimer::instance().serverTime() + 100'000'000;
    for (int table = 0; table < std::ssize(kBoards); ++table) {
        ack->m_TableInfo.push_back({.m_byTableNo = static_cast<uint8_t>(table),
                                    .m_byState = 0,
                                    .m_nNextTurnTime = far,
                                    .m_bGameReset = false,
                                    .m_ScoreBoardInfo = GetTable1ScoreBoardInfo(table)});
    }
    GameAccessControl::instance()->OnEnterBaccaratTutorialRoom(ack);
}

void BaccaratTutorial::SendBaccaratTurnInfoRoomBr() {
    BaccaratTurnInfoRoomBr message;
    message.m_byTableNo = 1;
    message.m_byStatus = 1;
    // The deadline counts from the moment of this call, so call it when the betting time should
    // start.
    message.m_nNextTurnTime = UTCTimer::instance().serverTime() + ConstBaccarat::TIME_TUTORIAL_BETTING;
    _btManager->scene->AddPacketBaccaratTutorial(New<TempBaccaratTurnInfoRoomBr>(message));
}

void BaccaratTutorial::SendBaccaratGameInfoBr(int tableIndex) {
    BaccaratGameInfoBr message;
    message.byTableNo = static_cast<uint8_t>(tableIndex);
    message.m_nBackerCard = Cards(kBankerRanks.at(tableIndex));
    message.m_nPlayerCard = Cards(kPlayerRanks.at(tableIndex));
    _btManager->scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(message));
}

void BaccaratTutorial::SendBaccaratGameResultBr(int tableIndex) {
    BaccaratGameResultBr message;
    message.byTableNo = static_cast<uint8_t>(tableIndex);
    // The result is fixed and not worked out from the cards that SendBaccaratGameInfoBr sent for
    // the same table.
    message.byResultType = B;
    message.m_ResultUserInfo.push_back({.m_usn = DB::Account().usn.value(),
                                        .m_iAddMoney = kWinnings.at(tableIndex),
                                        .m_iAddComp = "0",
                                        .m_iAddExp = 0});
    _btManager->scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(message));
}
