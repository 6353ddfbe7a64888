/*
 * Builds the baccarat room from the entry reply and then feeds the server's queued packets to the
 * table controllers. EnterBaccaratRoomAck opens the windows, hands them to the tables, puts each
 * table the reply covers into its state and sets isInit last, which is what lets OnFrame begin.
 * OnFrame keeps the current packet in nextPacket until Apply reports it consumed, so a table in
 * the wrong state delays everything queued behind it and the order of messages is kept. Bets sent
 * by the player's commands wait in waitBetMoney and are settled here from the front, one for each
 * answer.
 */
#include "tables/baccarat/table_manager.h"

#include <algorithm>
#include <optional>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "social/profile/window_edit_profile_image.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/combine_hand_mesh.h"
#include "tables/baccarat/particle_emitter.h"
#include "tables/baccarat/sound_players.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kTableManagerCommonPack = "resources/table/common";
constexpr std::string_view kTableManagerBaccaratPack = "patch/baccarat/baccarat";
constexpr std::string_view kWindowPack = "patch/baccarat/window_baccarat";
constexpr float kArrowScale = 0.2333f;

using GameState = BaccaratGameController::GameState;

int ServerTime() {
    return UTCTimer::instance().serverTime();
}

}  // namespace

REGISTER_COMPONENT(BaccaratTableManager);

void BaccaratTableManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("tables", tables);
    fields.Method("Rebet", this, &BaccaratTableManager::Rebet);
    fields.Method("Clear", this, &BaccaratTableManager::Clear);
}

std::optional<int> BaccaratTableManager::SeatKeyOf(int64_t usn) const {
    if (const int* key = userList.Find(usn)) return *key;
    return std::nullopt;
}

// Callers such as Rebet and Clear use the result without a null check, so the first table stands
// in when none has the focus.
Handle<BaccaratGameController> BaccaratTableManager::FocusTable() const {
    for (const Handle<BaccaratGameController>& table : tables) {
        if (table && table->isFocus) return table;
    }
    return tables.at(0);
}

// Takes the wire's zero-based number, which is one less than the table's own tableIndex. A number
// out of range, such as the -1 that TableChange makes of 0, is logged and gives null, and the
// packet handlers then treat their packet as consumed.
Handle<BaccaratGameController> BaccaratTableManager::TableOf(int number) const {
    if (number >= 0 && number < std::ssize(tables) && tables[number]) return tables[number];
    Debug::LogError(Format("Baccarat: no table {0}", number));
    return nullptr;
}

void BaccaratTableManager::EnterBaccaratRoomAck(Handle<BaccaratScene> roomScene) {
    scene = roomScene;
    BaccaratGameController::Init();
    node()->GetOrAddComponent<BaccaratSoundPlayers>()->Init();
    node()->GetOrAddComponent<BaccaratParticleEmitter>()->Init();

    arrow = ContentPackManager::LoadAsset<Blueprint>(kTableManagerCommonPack, "ArrowF")->Instantiate(node());
    arrow->set_localScale(Vector3::All(kArrowScale));
    arrow->SetActive(false);
    // The flag is set directly so that FocusTable has a true answer while the windows open;
    // SetFocus below settles the real focus once the reply is read.
    tables.at(0)->isFocus = true;

    WINDOW_EditProfileImage::onEditProfileImage().Add(this, [this](bool) { OnEditProfileImage(); });

    const auto gui = GUIController::instance();
    // Taken before the room opens anything, because the comparison further down tells the room's
    // own windows from the rest by their absence here.
    const std::vector<Handle<WINDOWBase>> openBefore = gui->openWindows();
    bet5Chips = gui->RegistWindow<WINDOW_Betting5Chips>(kTableManagerCommonPack, "WINDOW_Betting5Chips",
                                                        WINDOW_KEY::betting5chips);
    gui->OpenWindow(WINDOW_KEY::betting5chips);
    // Opened but hidden: the chip window is shown only while the focused table takes bets, as
    // TableChange does on each switch.
    if (bet5Chips) bet5Chips->node()->SetActive(false);
    baccaratGameInfo = gui->RegistWindow<WINDOW_BaccaratGameInfo>(kWindowPack, "WINDOW_BaccaratGameInfo",
                                                                  WINDOW_KEY::baccaratgameinfo);
    gui->OpenWindow(WINDOW_KEY::baccaratgameinfo);
    if (baccaratGameInfo) baccaratGameInfo->tableMgr = this;
    baccaratUI = WINDOW_BaccaratUI::Regist();
    gui->OpenWindow(WINDOW_KEY::baccaratui);
    // The window passes a one-based table number, and TableChange subtracts the one.
    if (baccaratUI) baccaratUI->onEvent_ChangeTable = {this, [this](uint8_t table) { TableChange(table); }};
    topBar = WINDOW_TopBar::Open();
    if (topBar) {
        topBar->onExit.Add(this, &BaccaratTableManager::OnExit);
        topBar->onExitCancle.Add(this, &BaccaratTableManager::OnExitCancel);
    }
    baccaratResult = gui->RegistWindow<WINDOW_BaccaratResult>(kWindowPack, "WINDOW_OverallResult",
                                                              WINDOW_KEY::baccarat_result);
    gui->RegistWindow<WINDOW_BaccaratRule>(kWindowPack, "WINDOW_DrawRule", WINDOW_KEY::baccaratrule);
    MakeHands();

    // The tables get their window handles before SetUpTable moves them into a state, so that no
    // state starts on a table that still lacks them.
    for (const Handle<BaccaratGameController>& table : tables) {
        table->betting5Chips = bet5Chips;
        table->baccaratUI = baccaratUI;
        table->baccaratGameInfo = baccaratGameInfo;
        table->baccaratResult = baccaratResult;
        table->topBar = topBar;
        table->tableMgr = this;
    }
    if (baccaratUI) baccaratUI->Notify(this);
    // A window opened while the room was loading is no window of the room's.
    for (const Handle<WINDOWBase>& window : gui->openWindows()) {
        if (window && std::ranges::find(openBefore, window) == openBefore.end())
            roomWindows_.push_back(window->key());
    }

    const Ref<::EnterBaccaratRoomAck> reply = DB::Packet().enterBaccaratRoomAck.value();
    // The player takes his key ahead of the members, so in a new room his is 0. With members own,
    // 0, A and B, the first two are passed over and A gets 1 and B gets 2. The counter moves on
    // only when a member was really added, so a duplicate leaves no gap.
    userList.TryAdd(DB::Account().usn.value(), userKey++);
    for (const GAME_ROOM_MEMBER& member : reply->m_Member) {
        if (member.m_usn != 0 && member.m_usn != DB::Account().usn.value() &&
            userList.TryAdd(member.m_usn, userKey))
            ++userKey;
    }
    // Bounded by both lists, so a reply with too few or too many tables sets up those that match
    // and is then logged.
    for (size_t i = 0; i < reply->m_TableInfo.size() && i < tables.size(); ++i) {
        tables[i]->SetFocus(static_cast<int>(i) == DB::Game().mainBaccaratTableNumber.value());
        SetUpTable(tables[i], reply->m_TableInfo[i]);
    }
    if (reply->m_TableInfo.size() != tables.size())
        Debug::LogError(
            Format("Baccarat: the room has {0} tables, not {1}", reply->m_TableInfo.size(), tables.size()));
    // Set only after every table has been set up: OnFrame returns early until then, and a packet
    // applied sooner could meet a table without its state or windows. The packets held by the
    // scene are released after it for the same reason.
    isInit = true;
    if (scene) scene->TakeHeldPackets();
}

// The blueprint is loaded once, chosen by the player's gender, and instantiated twice for each
// table. The hands start inactive, and each table keeps only the Animator found inside its copy.
void BaccaratTableManager::MakeHands() {
    const std::string_view name =
        DB::Account().gender.value() == 1 ? "BaccaratHandBoneM" : "BaccaratHandBoneW";
    const Ref<Blueprint> hand = ContentPackManager::LoadAsset<Blueprint>(kTableManagerBaccaratPack, name);
    for (const Handle<BaccaratGameController>& table : tables) {
        for (Handle<Animator>* slot : {&table->handAnimA, &table->handAnimB}) {
            const Handle<Node> made = hand->Instantiate(table->squeezeObjGroup);
            made->set_localScale(Vector3::All(1));
            made->set_localPosition({});
            made->SetActive(false);
            if (const auto combiner = made->GetComponentInChildren<CombineHandMesh>(Search::All))
                combiner->Init();
            *slot = made->GetComponentInChildren<Animator>(Search::All);
        }
    }
}

// Translates the table's state on the wire into a local state with the time left. The server sends
// a moment and not a duration, so with a next turn at 1000 and a server time of 988 the state gets
// 12 seconds. A moment already past gives a negative value, which is passed on as it is.
void BaccaratTableManager::SetUpTable(Handle<BaccaratGameController> table, const BACCARAT_TABLE_INFO& info) {
    const float seconds = static_cast<float>(info.m_nNextTurnTime - ServerTime());
    table->nextTime = static_cast<int>(info.m_nNextTurnTime);
    switch (info.m_byState) {
        case 1:
            table->ChangedState(GameState::Betting, seconds);
            RestoreBets(table, info);
            break;
        case 4:
        case 5: table->ChangedState(GameState::Shuffle, seconds); break;
        case 2:
        case 3:
            // A table that is to be reset goes straight to Shuffle, with the length of a whole
            // game added to its time. Without the flag, states 2 and 3 share the Wait branch with
            // any unknown state.
            if (info.m_bGameReset) {
                table->ChangedState(GameState::Shuffle, seconds + ConstBaccarat::TIME_TOTAL_GAME);
                break;
            }
            [[fallthrough]];
        default:
            table->ChangedState(GameState::Wait, seconds);
            // Has to follow the assignment of nextTime above, since it pushes that moment back by
            // one betting period.
            table->nextTime += ConstBaccarat::TIME_BETTING;
            // States 2 and 3 get here only with the flag unset, so for them this clears
            // isResetCard; any other state hands on what the server sent.
            table->isResetCard = info.m_bGameReset;
    }
}

void BaccaratTableManager::RestoreBets(Handle<BaccaratGameController> table,
                                       const BACCARAT_TABLE_INFO& info) {
    for (const BACCARAT_USER_BETTING_INFO& user : info.m_UserBettingInfoList) {
        // By the owner's own number, so that the player's own bets land on his stack and can be taken back.
        const int64_t owner = user.m_usn;
        // A bet can belong to someone who is missing from the member list, so he gets a seat key
        // before his chips are laid.
        if (owner != DB::Account().usn.value() && !SeatKeyOf(owner) && userList.TryAdd(owner, userKey))
            ++userKey;
        BigInteger own;
        for (const BACCARAT_BETTING_INFO& bet : user.m_BettingInfoList) {
            // Areas count from 1 on the wire and from 0 in the table, so type 1 becomes area 0.
            // One bad entry is skipped and the user's other bets are still restored.
            if (bet.m_byBettingType < 1 || bet.m_byBettingType > BaccaratGameController::kAreas) {
                Debug::LogError(Format("Baccarat: a restored bet on area {0}", bet.m_byBettingType));
                continue;
            }
            const BigInteger money = BigInteger::Parse(bet.m_iBettingMoney);
            table->Betting(static_cast<uint8_t>(bet.m_byBettingType - 1), owner, money, false, false, true,
                           0);
            if (owner == DB::Account().usn.value()) own += money;
        }
        // Settled with the server already: counted, but not taken from the balance a second time.
        if (owner != DB::Account().usn.value()) continue;
        // The server already knows these bets, so the chips in the player's stack 0 are released
        // from isNoDelete just as OnBettingAck releases them after a success. No answer will come
        // for them that could do it later.
        for (auto& [area, stacks] : table->bettingChips) {
            for (const Handle<BaccaratChip>& chip : stacks.at(0)) {
                if (chip) chip->isNoDelete = false;
            }
        }
        table->BettingMoney(table->totalBetMoney + own, false);
    }
}

void BaccaratTableManager::OnFrame() {
    if (!isInit) return;
    if (const Handle<BaccaratSoundPlayers> sounds = BaccaratSoundPlayers::instance) sounds->UpdateMe();
    if (!scene) return;
    // A packet refused in an earlier frame is offered again before the scene is asked for another.
    // One that waits for table 2 therefore also holds back a later one for table 0.
    if (!nextPacket) {
        nextPacket = scene->PacketFront();
        if (!nextPacket) return;
    }
    const Ref<TempPacket> packet = nextPacket;
    try {
        if (Apply(packet)) nextPacket = nullptr;
    } catch (const std::exception& error) {
        // Dropped: held, it would stop the queue of all three tables for good.
        Debug::LogError(Format("Baccarat: a snapshot of type {0} is dropped: {1}", packet->GetPacketType(),
                               error.what()));
        nextPacket = nullptr;
    }
}

// The result tells OnFrame whether to let go of the packet. Handlers that do not depend on the
// table's state return nothing, and true is given for them here.
bool BaccaratTableManager::Apply(const Ref<TempPacket>& packet) {
    switch (packet->GetPacketType()) {
        case BaccaratTurnInfoRoomBr::kPacketType: return OnTurnInfo(*packet.As<TempBaccaratTurnInfoRoomBr>());
        case BettingBaccaratRoomBr::kPacketType: return OnBettingBr(*packet.As<TempBettingBaccaratRoomBr>());
        case BettingBaccaratRoomAck::kPacketType:
            OnBettingAck(*packet.As<TempBettingBaccaratRoomAck>());
            return true;
        case BaccaratGameInfoBr::kPacketType: return OnGameInfo(*packet.As<TempBaccaratGameInfoBr>());
        case BaccaratGameResultBr::kPacketType: return OnGameResult(packet.As<TempBaccaratGameResultBr>());
        case CLGSResetCardDeckBr::kPacketType:
            OnResetCardDeck(*packet.As<TempCLGSResetCardDeckBr>());
            return true;
        case BaccaratBettingClearBr::kPacketType:
            return OnBettingClear(*packet.As<TempBaccaratBettingClearBr>());
        case CLGSUserLevelUpNt::kPacketType: UserLevelUp(packet.As<TempUserLevelUp>()); return true;
        case EnterBaccaratRoomBr::kPacketType:
            BaccaratEnterBr(*packet.As<TempEnterBaccaratRoomBr>());
            return true;
        case LeaveGameRoomBr::kPacketType: BaccaratLeaveBr(*packet.As<TempLeaveBJRoomBr>()); return true;
        case BaccaratBaseTableSettingBr::kPacketType:
            OnTableSetting(packet.As<TempBaccaratBaseTableSettingBr>());
            return true;
        // An unknown type counts as consumed, since holding it would block the queue with a packet
        // that no later frame could apply either.
        default:
            Debug::LogError(Format("Baccarat: a snapshot of type {0}", packet->GetPacketType()));
            return true;
    }
}

bool BaccaratTableManager::OnTurnInfo(const TempBaccaratTurnInfoRoomBr& br) {
    const Handle<BaccaratGameController> table = TableOf(br.m_byTableNo);
    if (!table) return true;
    // Held until the table is in Betting or Shuffle, so the turn does not cut short a round still
    // being played out.
    if (table->gameState() != GameState::Betting && table->gameState() != GameState::Shuffle) return false;
    // The time left is worked out when the packet is applied, not when it came: a turn ending at
    // 1020 that was held until 1005 starts with 15 seconds. Any other status is consumed without
    // effect.
    if (br.m_byStatus == 1)
        table->ChangedState(GameState::Betting, static_cast<float>(br.m_nNextTurnTime - ServerTime()));
    return true;
}

bool BaccaratTableManager::OnBettingBr(const TempBettingBaccaratRoomBr& br) {
    const Handle<BaccaratGameController> table = TableOf(br.m_byTableNo);
    if (!table) return true;
    if (table->gameState() != GameState::Betting) return false;
    // The player's own chips were laid when he placed the bet, so adding them from the broadcast
    // would show them twice.
    if (br.m_usn == DB::Account().usn.value()) return true;
    for (const BACCARAT_BETTING_INFO& bet : br.m_BettingInfoList) {
        if (bet.m_byBettingType < 1 || bet.m_byBettingType > BaccaratGameController::kAreas) continue;
        table->AddChip(static_cast<uint8_t>(bet.m_byBettingType - 1), br.m_usn,
                       BigInteger::Parse(bet.m_iBettingMoney), false, false, true, false, 0, nullptr);
    }
    return true;
}

void BaccaratTableManager::OnBettingAck(const TempBettingBaccaratRoomAck& ack) {
    if (waitBetMoney.empty()) return;
    // The answer is matched by order alone: it belongs to the oldest entry. Each request sent must
    // therefore have pushed exactly one entry, in the order of sending. The entry is removed
    // before anything else can return, so that the next answer meets the next request.
    const WaitBetMoneyInfo entry = waitBetMoney.front();
    waitBetMoney.erase(waitBetMoney.begin());
    if (ack.isSuccess) {
        // Accepted chips only lose their protection; the money was taken when they were laid.
        for (const Handle<BaccaratChip>& chip : entry.chips) {
            if (chip) chip->isNoDelete = false;
        }
        return;
    }
    const Handle<BaccaratGameController> table = TableOf(entry.tableIndex);
    if (!table) return;
    // Collects each area once, so target areas 0, 0 and 2 give 0 and 2 and each stack is laid out
    // again a single time. The area is noted before the null check, so a chip that is already gone
    // still has its stack put in order.
    std::vector<uint8_t> touched;
    for (size_t j = 0; j < entry.chips.size(); ++j) {
        const Handle<BaccaratChip>& chip = entry.chips[j];
        if (j < entry.targetIndex.size() && std::ranges::find(touched, entry.targetIndex[j]) == touched.end())
            touched.push_back(entry.targetIndex[j]);
        if (!chip) continue;
        chip->Destroy();
        chip->isNoDelete = false;
        chip->isDelete = true;
        chip->AddPosition(table->startBetPoints.at(0)->position(), 0.3f);
        chip->Play(0);
    }
    // Undoes what the bet did: the total falls by the refused amount and, with true, the balance
    // follows. The stacks are laid out again only after the refused chips have been marked as
    // deleted.
    table->BettingMoney(table->totalBetMoney - entry.money, true);
    for (const uint8_t area : touched) table->ReOffsetPath(area, 0);
    for (const Handle<BaccaratGameController>& each : tables) {
        if (each->isFocus) each->UpdateMaxMessage();
    }
}

std::vector<int32_t> BaccaratTableManager::CardSequence(const std::vector<int32_t>& player,
                                                        const std::vector<int32_t>& banker) {
    std::vector<int32_t> sequence;
    size_t p = 0, b = 0;
    bool playerCut = false, bankerCut = false;
    // Takes one card from a hand, or two if the first is the cut card, because the cut card does
    // not count as a turn. Player A, cut, B against banker C, D gives A, C, cut, B, D and then two
    // times -1.
    const auto take = [&](const std::vector<int32_t>& hand, size_t& next, bool& hasCut) {
        if (next >= hand.size()) return;
        sequence.push_back(hand[next++]);
        if (sequence.back() == BaccaratGameController::kCutCard && next < hand.size()) {
            sequence.push_back(hand[next++]);
            hasCut = true;
        } else if (sequence.back() == BaccaratGameController::kCutCard) {
            hasCut = true;
        }
    };
    while (p < player.size() || b < banker.size()) {
        take(player, p, playerCut);
        take(banker, b, bankerCut);
    }
    // A cut card makes its hand one entry longer, so a hand without a third card has three entries
    // with it and two without. The marks follow all the real cards, the player's before the
    // banker's.
    if (player.size() == (playerCut ? 3u : 2u)) sequence.push_back(-1);
    if (banker.size() == (bankerCut ? 3u : 2u)) sequence.push_back(-1);
    return sequence;
}

bool BaccaratTableManager::IsCompleteDeal(const std::vector<int32_t>& player,
                                          const std::vector<int32_t>& banker) {
    const auto cards = [](const std::vector<int32_t>& hand) {
        std::vector<int> points;
        for (const int32_t code : hand) {
            if (code == BaccaratGameController::kCutCard) continue;
            // The rank lies above the low four bits, so code 115 has rank 7. Rank 14 is worth 1
            // and ranks 10 to 13 are worth 0. A rank outside 2 to 14 makes the whole hand invalid.
            const int rank = code >> 4;
            if (rank < 2 || rank > 14) return std::optional<std::vector<int>>();
            points.push_back(rank == 14 ? 1 : rank >= 10 ? 0 : rank);
        }
        return std::optional(points);
    };
    const auto p = cards(player), b = cards(banker);
    if (!p || !b || p->size() < 2 || b->size() < 2 || p->size() > 3 || b->size() > 3) return false;
    // Only the first two cards count here and only the last digit of their sum: 7 and 8 make 5, so
    // the player must draw.
    const int pTotal = ((*p)[0] + (*p)[1]) % 10, bTotal = ((*b)[0] + (*b)[1]) % 10;
    const bool isNatural = pTotal >= 8 || bTotal >= 8;
    const bool playerDraws = !isNatural && pTotal <= 5;
    if ((p->size() == 3) != playerDraws) return false;
    // After the Player's third card the Banker's follows the deal; otherwise the totals decide it.
    if (isNatural) return b->size() == 2;
    // When the player stands on 6 or 7, the banker has a third card exactly on 0 to 5.
    if (!playerDraws) return (b->size() == 3) == (bTotal <= 5);
    // After a player's draw, a banker on 0 to 2 must have three cards, while from 3 upwards either
    // number passes.
    return bTotal > 2 || b->size() == 3;
}

bool BaccaratTableManager::OnGameInfo(const TempBaccaratGameInfoBr& br) {
    const Handle<BaccaratGameController> table = TableOf(br.m_byTableNo);
    if (!table) return true;
    if (table->gameState() != GameState::Betting) return false;
    // A deal that cannot be played is logged and consumed without starting the cards, since
    // holding it would stall the queue.
    if (!IsCompleteDeal(br.m_nPlayerCard, br.m_nBackerCard)) {
        Debug::LogError(Format("Baccarat table {0}: a deal of {1} and {2} cards that the table cannot play",
                               br.m_byTableNo, br.m_nPlayerCard.size(), br.m_nBackerCard.size()));
        return true;
    }
    table->StartCard(CardSequence(br.m_nPlayerCard, br.m_nBackerCard));
    return true;
}

bool BaccaratTableManager::OnGameResult(const Ref<TempBaccaratGameResultBr>& br) {
    const Handle<BaccaratGameController> table = TableOf(br->byTableNo);
    if (!table) return true;
    if (table->gameState() != GameState::Betting) return false;
    // Consumed and not held, because waiting would block the very queue that brings the next deal.
    if (table->playCardInfo.empty()) {
        Debug::LogError(Format("Baccarat table {0}: a result without its cards", br->byTableNo));
        return true;
    }
    // UserLevelUp reads this index to decide which table a level-up belongs to, so it must be set
    // as each result is applied.
    lastResultTableIndex = br->byTableNo;
    table->GameResult(br);
    return true;
}

void BaccaratTableManager::OnResetCardDeck(const TempCLGSResetCardDeckBr& br) {
    Debug::Log(Format("Baccarat table {0}: a new shoe after this game", br.byTableNo));
    // Only raises a flag, so it needs no particular state and never holds up the queue.
    if (const Handle<BaccaratGameController> table = TableOf(br.byTableNo)) table->isResetCard = true;
}

bool BaccaratTableManager::OnBettingClear(const TempBaccaratBettingClearBr& br) {
    const Handle<BaccaratGameController> table = TableOf(br.m_byTableNo);
    if (!table) return true;
    if (table->gameState() != GameState::Betting) return false;
    // The player's own chips go this way too: Clear only sends the request for bets the server
    // knows, and they leave the table when this broadcast arrives.
    table->ClearUserChips(br.m_usn);
    return true;
}

void BaccaratTableManager::UserLevelUp(const Ref<TempUserLevelUp>& levelUp) {
    if (levelUp->m_usn != DB::Account().usn.value()) return;
    const Handle<BaccaratGameController> table = TableOf(lastResultTableIndex);
    if (!table) return;
    // The experience that crossed the level is this result's, whatever results other tables bring meanwhile.
    if (table->gameResult) {
        table->gameResult->isLevelUp = true;
        for (const GAME_RESULT_USER_INFO& entry : table->gameResult->m_ResultUserInfo)
            if (entry.m_usn == DB::Account().usn.value()) levelUp->addExp = entry.m_iAddExp;
    }
    // Stays on the table until EnableLevelUp or LevelUpRewardEffect takes it, and meanwhile
    // HoldsThePlayer keeps the player in the room.
    table->levelUp = levelUp;
}

void BaccaratTableManager::BaccaratEnterBr(const TempEnterBaccaratRoomBr& br) {
    const int64_t usn = br.m_EnterMember.m_usn;
    if (usn < 1) return Debug::LogError("Enter br ] USN is Wrong");
    if (usn == DB::Account().usn.value())
        return Debug::LogError("Enter br ] Both br.usn and my usn are Same");
    // Someone already known keeps his old key, but the window is told of the entry either way.
    if (userList.TryAdd(usn, userKey)) ++userKey;
    if (baccaratUI) baccaratUI->EnterBaccaratRoomBr(br);
}

void BaccaratTableManager::BaccaratLeaveBr(const TempLeaveBJRoomBr& br) {
    // The counter is not turned back, so a key is not handed out again: a player who leaves with
    // key 2 while the counter stands at 5 comes back with 5.
    userList.erase(br.m_usn);
    if (baccaratUI) baccaratUI->OnLeaveGameRoomBr(br);
}

void BaccaratTableManager::OnTableSetting(const Ref<TempBaccaratBaseTableSettingBr>& br) {
    // The setting goes to the table's Shuffle state object whatever state is current, so it can
    // arrive ahead of the shuffle. The cast relies on that slot holding a ShuffleState.
    if (const Handle<BaccaratGameController> table = TableOf(br->m_byTableNo))
        static_cast<BaccaratStates::ShuffleState&>(table->State(GameState::Shuffle)).SetFreeHandInfo(br);
}
