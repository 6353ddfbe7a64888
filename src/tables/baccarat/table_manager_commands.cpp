/*
 * Carries out the player's commands for the room and the steps that close a table's round. Rebet
 * and SideBets lay chips and change the bet total at once, push an entry on waitBetMoney and send
 * the request, leaving the answer to confirm or undo it. At a round's end control runs from
 * EnableLevelUp through CheckItemTutorial to CheckReserveLeaveGame, which clears the table and
 * starts it again. Tables that must wait for a window are kept in levelUpChains_ or
 * waitingChains_, and on resuming only those still in ClearTable go on. A reserved leave is tried
 * again from several of these steps until HoldsThePlayer lets it through.
 */
#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "framework/log/debug.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "model/tables/room_records.h"
#include "net/connections/game_server.h"
#include "net/game/account.h"
#include "net/lobby/session.h"
#include "net/records/account_records.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/sound_players.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "tables/common/special_offer.h"
#include "ui/gui_controller.h"

namespace {

using GameState = BaccaratGameController::GameState;

// How long a level-up's reward waits at a table out of focus, so that its round's chips have gone first.
constexpr float kLevelUpWait = 4;

}  // namespace

void BaccaratTableManager::TableChange(int tableNumber) {
    // The number is one-based here. It is checked before the old table gives up its focus, so a
    // wrong one changes nothing.
    const Handle<BaccaratGameController> next = TableOf(tableNumber - 1);
    if (!next) return;
    // The old table loses the focus before the new one gains it, because FocusTable returns the
    // first focused table it finds and must not meet two.
    tables.at(currTableIndex)->SetFocus(false);
    currTableIndex = static_cast<uint8_t>(tableNumber - 1);
    if (const Handle<BaccaratSoundPlayers> sounds = BaccaratSoundPlayers::instance)
        sounds->SetFocusTable(tableNumber);
    next->SetFocus(true);
    const bool isBetting = next->gameState() == GameState::Betting;
    if (bet5Chips) bet5Chips->node()->SetActive(isBetting);
    if (!isBetting && baccaratUI) baccaratUI->BtnPlayActive(false);
    // A level-up that came while this table was out of focus may still be waiting on it, and
    // gaining the focus is the moment to show it.
    if (EnableToGetTableLevelupInfo(currTableIndex)) {
        Debug::Log(Format("Baccarat: the level-up of table {0} shows on its focus", currTableIndex));
        EnableLevelUp(currTableIndex);
    }
}

// Lays the chips counted in betChipCount again, one by one: a count of 2 for a chip kind on an
// area gives two chips there and two bets in the request. The balance is checked against the whole
// rebet first, so it is not laid in part for want of money.
void BaccaratTableManager::Rebet() {
    const Handle<BaccaratGameController> table = FocusTable();
    if (table->gameState() != GameState::Betting || isLeaving_) return;
    // A rebet the balance cannot carry does nothing.
    if (table->GetRebetTotalMoney() > DB::Account().balance.value()) return;
    WaitBetMoneyInfo entry{.tableIndex = static_cast<uint8_t>(table->tableIndex - 1)};
    std::vector<BACCARAT_BETTING_INFO> bets;
    BigInteger sum;
    bool isFirst = true;
    for (uint8_t area = 0; area < BaccaratGameController::kAreas; ++area) {
        for (int index = 0; index < BaccaratGameController::kChipKinds; ++index) {
            const BigInteger& value = BaccaratGameController::chipMoneys.at(index);
            for (int n = table->betChipCount[area][index]; n > 0; --n) {
                sum += value;
                Action<std::string> sound;
                // Only the first chip carries the sound, so a rebet of many chips plays it once.
                if (std::exchange(isFirst, false))
                    sound = {table.get(), [table](std::string) { table->Sound("SFXChipsBetLarge"); }};
                const Handle<BaccaratChip> chip = table->AddChip(area, DB::Account().usn.value(), value,
                                                                 false, false, true, false, 0, sound);
                if (!chip) continue;
                // While the table waits for its next turn the chips are only collected, and no
                // request goes out from here.
                if (table->isBettingWait) {
                    table->waitBetChips.push_back(chip);
                    continue;
                }
                // Both lists grow together, because OnBettingAck pairs a chip with its area by
                // position.
                entry.targetIndex.push_back(area);
                entry.chips.push_back(chip);
                bets.push_back(
                    {.m_byBettingType = static_cast<uint8_t>(area + 1), .m_iBettingMoney = value.ToString()});
            }
        }
    }
    table->BettingMoney(table->totalBetMoney + sum, true);
    table->UpdateMaxMessage();
    // An entry is pushed only when a request is sent. An entry for held chips would take the
    // answer meant for a later bet.
    if (!table->isBettingWait && !bets.empty()) {
        entry.money = sum;
        waitBetMoney.push_back(std::move(entry));
        GameServer::instance()->Send(
            New<BettingBaccaratRoomReq>(static_cast<uint8_t>(table->tableIndex - 1), std::move(bets)));
    }
    table->isRebet = false;
    if (baccaratUI) baccaratUI->ClearInPlaceOfRebet();
}

void BaccaratTableManager::TiePairs() {
    SideBets({BaccaratGameController::Tie, BaccaratGameController::PlayerPair,
              BaccaratGameController::BankerPair});
}

void BaccaratTableManager::Pairs() {
    SideBets({BaccaratGameController::PlayerPair, BaccaratGameController::BankerPair});
}

// One chip of the selected value on each of the areas, as one request; unchecked against the table's state.
void BaccaratTableManager::SideBets(std::vector<uint8_t> areas) {
    const Handle<BaccaratGameController> table = FocusTable();
    // Without the chip window the value is zero, and the check below turns the bet away.
    const BigInteger value = bet5Chips ? bet5Chips->SelectedMoney : BigInteger();
    // The areas are paid for together or not at all: a chip of 100 on three areas needs a balance
    // of 300 before the first one is laid.
    const BigInteger sum = value * static_cast<int64_t>(areas.size());
    if (value.isZero() || sum > DB::Account().balance.value() || isLeaving_) return;
    WaitBetMoneyInfo entry{.tableIndex = static_cast<uint8_t>(table->tableIndex - 1), .money = sum};
    std::vector<BACCARAT_BETTING_INFO> bets;
    for (const uint8_t area : areas) {
        const Handle<BaccaratChip> chip =
            table->AddChip(area, DB::Account().usn.value(), value, false, false, true, false, 0, nullptr);
        if (!chip) continue;
        entry.targetIndex.push_back(area);
        entry.chips.push_back(chip);
        bets.push_back(
            {.m_byBettingType = static_cast<uint8_t>(area + 1), .m_iBettingMoney = value.ToString()});
    }
    // Pushed before the request goes out, in the same order as the sends, since the answers are
    // matched from the front of this list.
    waitBetMoney.push_back(std::move(entry));
    table->BettingMoney(table->totalBetMoney + sum, true);
    GameServer::instance()->Send(
        New<BettingBaccaratRoomReq>(static_cast<uint8_t>(table->tableIndex - 1), std::move(bets)));
}

void BaccaratTableManager::Clear() {
    const Handle<BaccaratGameController> table = FocusTable();
    // Chips held for the next turn have not been sent, so they are removed here without asking the
    // server. Bets already sent are only requested to be cleared, and their chips stay until the
    // server's broadcast.
    if (table->isBettingWait && !table->waitBetChips.empty()) {
        table->ClearUserChips(DB::Account().usn.value());
        table->waitBetChips.clear();
        // The held chips may have been all that kept the player in the room, so a reserved leave
        // is tried again now.
        if (DB::Game().isLeaveReserved.value() && topBar) topBar->OnExit();
    } else {
        GameServer::instance()->Send(
            New<BaccaratBettingClearReq>(static_cast<uint8_t>(table->tableIndex - 1)));
    }
    if (baccaratUI) baccaratUI->ClearActive(false);
}

void BaccaratTableManager::OnExit() {
    // Reserved before the check, so that when the player is still held the wish remains and the
    // end of a round can try again. Once the leave really goes out the reservation is withdrawn.
    DB::Game().isLeaveReserved.set_value(true);
    if (HoldsThePlayer()) return;
    DB::Game().isLeaveReserved.set_value(false);
    DB::Game().gameMovePossible.set_value(false);
    // Removed so that another press on exit does not send a second leave.
    if (topBar) topBar->onExit.Remove(this, &BaccaratTableManager::OnExit);
    // From here on Rebet and SideBets refuse, until OnLeaveTurnedDown lowers the flag again.
    isLeaving_ = true;
    GameAccessControl::instance()->LeaveGameRoom();
}

bool BaccaratTableManager::HoldsThePlayer() const {
    // A pair bet is settled before its round ends, and the experience, comps and level-up that it brought are
    // booked or shown only at that end: leaving first would lose what the server booked for it.
    for (const Handle<BaccaratGameController>& table : tables) {
        if (table->totalBetMoney.sign() > 0 || table->levelUp || table->isResultOwed) return true;
    }
    // LevelUpRewardEffect takes the level-up off its table before it waits, so during that wait
    // this counter alone speaks for the reward.
    return rewardsOnTheWay_ > 0;
}

void BaccaratTableManager::GiveBackHeldBets() {
    for (const Handle<BaccaratGameController>& table : tables) {
        if (!table || !table->isBettingWait) continue;
        BigInteger held;
        for (const Handle<BaccaratChip>& chip : table->waitBetChips)
            if (chip) held += chip->ChipMoney;
        // Emptied before the money goes back, so a second call finds no chips and returns nothing
        // twice. With a total of 500 and 200 held, the total becomes 300.
        table->waitBetChips.clear();
        if (held.sign() > 0) table->BettingMoney(table->totalBetMoney - held, true);
    }
}

void BaccaratTableManager::OnExitCancel() {
    DB::Game().isLeaveReserved.set_value(false);
}

void BaccaratTableManager::OnEditProfileImage() {
    if (const Ref<CHARACTER_INFO> info = DB::Account().characterInfos.value(); info && baccaratUI)
        baccaratUI->SetMyCharater(*info);
}

void BaccaratTableManager::UpdateBalance(const BigInteger&) {}

bool BaccaratTableManager::EnableToGetTableLevelupInfo(int table) const {
    const Handle<BaccaratGameController> at = tables.at(static_cast<size_t>(table));
    if (!at->levelUp) return false;
    // Without a bet on the table there is no play to disturb, so the state does not matter. With
    // one, the level-up shows only in the states listed below and otherwise stays on the table for
    // a later try.
    if (at->totalBetMoney.isZero()) return true;
    switch (at->gameState()) {
        case GameState::Wait:
        case GameState::Betting:
        case GameState::BettingCamera:
        case GameState::Result:
        case GameState::ChipCalculate:
        case GameState::ClearTable: return true;
        default:
            Debug::Log(Format("Baccarat: the level-up of table {0} waits in state {1}", table,
                              EnumName(at->gameState())));
            return false;
    }
}

// Gathers the level-ups of every table that may show one now, not just the given table's, into one
// window. Levels 5 and 6 with rewards of 100 and 200 show as level 6 with 300.
void BaccaratTableManager::EnableLevelUp(int table) {
    int16_t level = 0;
    BigInteger reward;
    std::vector<int32_t> items;
    int64_t addExp = 0;
    for (int t = 0; t < std::ssize(tables); ++t) {
        if (!EnableToGetTableLevelupInfo(t)) continue;
        // Taken off the table as it is read, so that neither another table's round end nor a focus
        // change shows it again.
        const Ref<TempUserLevelUp> levelUp = std::exchange(tables[t]->levelUp, nullptr);
        level = std::max(level, levelUp->m_sLevel);
        reward += levelUp->m_RewardMoney;
        addExp += levelUp->addExp;
        items.insert(items.end(), levelUp->m_RewardItemList.begin(), levelUp->m_RewardItemList.end());
    }
    // Only a table that waits at the end of its round goes on with the chain; one whose level-up showed on a
    // focus change plays on as it was.
    const auto goOn = [this](int waiting) {
        if (tables.at(static_cast<size_t>(waiting))->gameState() == GameState::ClearTable)
            CheckItemTutorial(waiting);
    };
    // Nothing was left to show, for instance because another table's call had already gathered it,
    // so this table does not wait.
    if (level == 0) return goOn(table);
    // Listed before the window opens, so that its close action finds the table, and only once, so
    // that the round does not go on twice.
    if (std::ranges::find(levelUpChains_, table) == levelUpChains_.end()) levelUpChains_.push_back(table);
    if (!baccaratUI) return ContinueLevelUpChains();
    CLGSUserLevelUpNt gathered;
    gathered.m_usn = DB::Account().usn.value();
    gathered.m_sLevel = level;
    gathered.m_RewardMoney = reward.ToString();
    gathered.m_RewardItemList = items;
    const auto snapshot = New<TempUserLevelUp>(gathered);
    snapshot->addExp = addExp;
    // A window already showing keeps its first close action and drops this one: that one carries on every
    // table that waits for the window.
    baccaratUI->OnEventLevelUp(snapshot, {this, &BaccaratTableManager::LevelUpEachCall},
                               {this, &BaccaratTableManager::ContinueLevelUpChains}, TakeUnpaidLevels(level));
    if (const Handle<BaccaratGameController> main = TableOf(baccaratUI->GetMainTableNum()))
        main->levelUp = nullptr;
}

std::vector<Ref<LevelTable>> BaccaratTableManager::TakeUnpaidLevels(int upTo) {
    GameSection& game = DB::Game();
    // The record of paid levels belongs to one login: when the login reply is a different object,
    // the set starts empty.
    if (const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value(); game.paidLevelsLogin != login) {
        game.paidLevelsLogin = login;
        game.paidLevels.clear();
    }
    std::set<int>& paid = game.paidLevels;
    std::vector<Ref<LevelTable>> levels;
    // With the account at level 10, a target of 12 and level 11 already paid, only the row of 12
    // is returned. A level is marked as paid even if the table has no row for it.
    for (int level = DB::Account().level.value() + 1; level <= upTo; ++level) {
        if (!paid.insert(level).second) continue;
        if (const Ref<LevelTable> row = DB::Table().levelTable.Find(level)) levels.push_back(row);
    }
    return levels;
}

void BaccaratTableManager::ContinueLevelUpChains() {
    // The list is emptied before the walk, so a table that joins meanwhile waits for the next
    // call. The state is checked again because a table may have moved on while the window was
    // open.
    for (const int waiting : std::exchange(levelUpChains_, {})) {
        if (tables.at(static_cast<size_t>(waiting))->gameState() == GameState::ClearTable)
            CheckItemTutorial(waiting);
    }
}

void BaccaratTableManager::LevelUpEachCall(const BigInteger& reward) {
    DB::Account().balance.Set(DB::Account().balance.value() + reward, false);
    if (bet5Chips) bet5Chips->ChagnedTotalMoney(DB::Account().balance.value(), false);
    if (topBar) topBar->UpdateChip(DB::Account().balance.value());
}

void BaccaratTableManager::LevelupAddGem(const BigInteger& gems) {
    if (topBar) topBar->addGem(gems);
}

Routine BaccaratTableManager::LevelUpRewardEffect(int table) {
    const Handle<BaccaratGameController> owner = tables.at(static_cast<size_t>(table));
    // Taken off its table at once, so that a focus change meanwhile does not show it a second time.
    const Ref<TempUserLevelUp> levelUp = std::exchange(owner->levelUp, nullptr);
    if (!levelUp) co_return;
    // Raised only after the null check and lowered right after the wait, ahead of both ways out,
    // so the count returns to its old value whichever is taken.
    ++rewardsOnTheWay_;
    // The rewards of the levels that no other level-up has paid yet: those the server booked for this one.
    BigInteger chips;
    int gems = 0;
    // The levels are claimed before the wait, so a level-up on another table cannot pay them
    // during those seconds.
    for (const Ref<LevelTable>& level : TakeUnpaidLevels(levelUp->m_sLevel)) {
        chips += level->levBonus;
        gems += level->gemReward;
    }
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    co_yield Seconds(kLevelUpWait);
    // Must come before the OnExit at the end, since HoldsThePlayer would otherwise still see this
    // reward on its way and refuse the leave.
    --rewardsOnTheWay_;
    // A login meanwhile brought a balance and items that hold the reward already.
    if (DB::Packet().cllsLoginAck.value() != login) co_return;
    using TableNum = WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM;
    LevelUpEachCall(chips);
    if (baccaratUI)
        baccaratUI->AccountLevelupRewardEffect(true, chips, static_cast<TableNum>(table + 1),
                                               levelUp->addExp);
    // The items come with the reward, as with the level-up window.
    for (const int32_t item : levelUp->m_RewardItemList)
        DB::Account().inventoryInfos.Add(
            New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
    if (gems > 0) {
        LevelupAddGem(gems);
        if (baccaratUI)
            baccaratUI->AccountLevelupRewardEffect(false, gems, static_cast<TableNum>(table + 1), 0);
    }
    // A leave asked for meanwhile waited for this reward.
    if (DB::Game().isLeaveReserved.value() && topBar) topBar->OnExit();
}

void BaccaratTableManager::CheckItemTutorial(int table) {
    // Queued before the check, so when another table's window is already open this one simply
    // returns and is carried on together with the rest.
    waitingChains_.push_back(table);
    if (isChainWindowOpen_) return;
    isChainWindowOpen_ = true;
    // The lesson's games lead every tap until it ends: a level item due meanwhile waits for a later end of a
    // game, or the lobby the lesson ends in, rather than come over it.
    if (BaccaratTutorial::instance()->IsPlaying()) return ContinueWaitingChains();
    // However the tutorial ends, the tables waiting for it go on.
    const bool isDue =
        GameInfoControl::instance()->ItemBuyTutorialCheck({this, [this](bool) { ContinueWaitingChains(); }});
    if (!isDue) ContinueWaitingChains();
}

// The flag is lowered and the list emptied before any table goes on, so a round that ends during
// the walk can start a new chain.
void BaccaratTableManager::ContinueWaitingChains() {
    isChainWindowOpen_ = false;
    for (const int table : std::exchange(waitingChains_, {})) {
        if (tables.at(static_cast<size_t>(table))->gameState() == GameState::ClearTable)
            CheckReserveLeaveGame(table);
    }
}

void BaccaratTableManager::CheckReserveLeaveGame(int table) {
    const Handle<BaccaratGameController> at = tables.at(static_cast<size_t>(table));
    // A leave reserved during the round is tried now, unless a special bonus is pending, in which
    // case the exit is cancelled instead.
    if (DB::Game().isLeaveReserved.value() && topBar) {
        if (DB::Packet().clgSSpecialBonusNt.value()) {
            topBar->OnCancleExit();
        } else {
            topBar->OnExit();
        }
    }
    // The day's maximum only rises: it is replaced when the balance has passed it.
    auto& account = DB::Account();
    if (account.DailyMaxMoney.value() < account.balance.value())
        account.DailyMaxMoney.set_value(account.balance.value());
    // If the login flag for the all-in reward is set, the offer is shown at once. Otherwise the
    // reward is requested first, and OnAllInReward decides by the answer.
    if (TableSpecialOffer::IsShortOfTheMinimum()) {
        if (DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_ALL_IN_REWARD) {
            ShowSpecialOffer(nullptr);
        } else {
            GameAccessControl::instance()->AllInReward({this, &BaccaratTableManager::OnAllInReward});
        }
    }
    // The table goes on to its next turn whatever became of the leave or the offer, since neither
    // call is waited for.
    at->ClearAll();
    // The info window is shared by all tables, so only the focused one may reset the total shown
    // there.
    if (at->isFocus && baccaratGameInfo) {
        baccaratGameInfo->TotalTitle(true, 0);
        baccaratGameInfo->totalMoney->set_text("0");
    }
    at->ChangedState(GameState::BettingCamera, 1);
}

void BaccaratTableManager::OnAllInReward(uint8_t result) {
    // A result of 0 opens the reward's pop-up. After any other result the balance is looked at
    // again, and the offer appears only if it is still too small.
    if (result == 0) return GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALL_IN_POPUP1);
    // Another table may have asked as well, in the frame in which the reward she now tells of was given.
    if (TableSpecialOffer::IsShortOfTheMinimum()) ShowSpecialOffer(nullptr);
}

// Not over itself. Closed without buying, it leads to the store.
void BaccaratTableManager::ShowSpecialOffer(Ref<Parameter> parameter) {
    // The bar is looked up when the offer closes and not captured now, so if it has gone by then
    // the store is simply not opened.
    const auto openStore = [] {
        if (const auto bar = WINDOW_TopBar::Find()) bar->OnShowShop();
    };
    TableSpecialOffer::Show(std::move(parameter),
                            {this,
                             [openStore](bool isUnbought) {
                                 if (isUnbought) openStore();
                             }},
                            {this, openStore});
}

// Each open window takes a depth of its own, so the depth above the room's windows counts the others.
int BaccaratTableManager::DepthOverRoom() const {
    const auto gui = GUIController::instance();
    // Starts one step up and adds a step for each room window still found: with three of them the
    // result is four steps.
    int depth = GUIController::AddDepth;
    for (const WINDOW_KEY key : roomWindows_)
        if (gui->GetWindow(key)) depth += GUIController::AddDepth;
    return depth;
}

void BaccaratTableManager::CloseWindowsOverRoom() {
    const auto gui = GUIController::instance();
    const auto isRoomWindow = [this](WINDOW_KEY key) {
        return std::ranges::find(roomWindows_, key) != roomWindows_.end();
    };
    // The number of closings is fixed before the first one: a final depth of six steps over a room
    // depth of four allows two. A pop-up that opens another as it closes therefore cannot keep the
    // loop running.
    for (int left = (gui->GetFinalDepth() - DepthOverRoom()) / GUIController::AddDepth; left > 0; --left) {
        Handle<WINDOWBase> top;
        for (const Handle<WINDOWBase>& window : gui->openWindows()) {
            if (!window || !window->isClose || isRoomWindow(window->key()) ||
                window->key() == WINDOW_KEY::levelup)
                continue;
            // The deepest value is the window on top, so the pop-ups close from the top down, and
            // the search is made afresh each time because closing changes the list.
            if (!top || window->currDepth() > top->currDepth()) top = window;
        }
        // Stops early when nothing closable is left or a window refuses to close, as another round
        // would pick the same one again.
        if (!top || !gui->CloseWindow(top->key())) break;
    }
}
