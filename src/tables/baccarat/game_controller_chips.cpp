/*
 * Moves the chips of one table from bet to payout, and keeps the shown balance in step with them.
 * An amount is split over the chip ladder and AddChip sends the pieces flying to a stack, where
 * stack 0 of an area is the player's own. When an animation ends, BettingEnd marks the chips as
 * landed, sorts them, has Consolidate merge a stack that has grown too high, and lets ReOffsetPath
 * close the gaps. Chips taken back are flagged isDelete and stay in their list until their flight
 * ends, so sums and counts have to look at the flags.
 */
#include <algorithm>

#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "net/connections/game_server.h"
#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/game_controller.h"
#include "tables/baccarat/particle_emitter.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "tables/common/chip_ladder.h"

namespace {

// Throw and settling last 0.3 seconds together, the same 0.3 that AddChip gives its burst and
// sound events. Change them together, or the sound and the landing drift apart.
constexpr float kThrowSeconds = 0.25f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kLeaveSeconds = 0.3f;
// The bursts and the glow of the player's own stack; other players' stacks get half.
constexpr float kOwnEffectScale = 0.232f;
constexpr float kBurstSeconds = 3;

}  // namespace

// Indexes start at 1, so arrays are read at the index less one. An amount that is not exactly one
// chip's value gives -1, which CreateChip turns into null.
int BaccaratGameController::GetChipIndex(const BigInteger& money) {
    const auto found = std::ranges::find(chipMoneys, money);
    return found == chipMoneys.end() ? -1 : static_cast<int>(found - chipMoneys.begin()) + 1;
}

// Sets nothing but the ChipIndex. Owner, area, stack, money and the end-of-animation hook are left
// to the caller.
Handle<Node> BaccaratGameController::CreateChip(int chipIndex) {
    if (chipIndex < 1 || chipIndex > std::ssize(chipObjs) || !chipObjs[chipIndex - 1]) return nullptr;
    const Handle<Node> made = chipObjs[chipIndex - 1]->Instantiate(node());
    PutOnChipsLayer(made);
    made->AddComponent<BaccaratChip>()->ChipIndex = chipIndex;
    return made;
}

// Seat keys below 1 give stack 0. Others wrap over 19 stacks on Player and Banker and 7 on the
// other areas: key 25 lands on stack 25 % 19 + 1 = 7 for Banker and 25 % 7 + 1 = 5 for Tie.
// Different players can therefore share a stack, and their chips must be told apart by usn.
// Without a seat the low byte of usn is used, which may name no existing stack.
uint8_t BaccaratGameController::StackOf(uint8_t area, int64_t usn) const {
    if (const std::optional<int> key = tableMgr->SeatKeyOf(usn)) {
        if (*key < 1) return 0;
        return static_cast<uint8_t>(*key % (area <= Banker ? 19 : 7) + 1);
    }
    return static_cast<uint8_t>(usn & 0xff);
}

// Chips still in flight count, so a second bet made at once already sees the first. Chips on their
// way back don't. An unknown area or stack gives zero rather than an exception.
BigInteger BaccaratGameController::GetBettingSum(uint8_t area, uint8_t stack) const {
    BigInteger sum;
    const auto found = bettingChips.find(area);
    if (found == bettingChips.end() || !found->second.contains(stack)) return sum;
    for (const Handle<BaccaratChip>& chip : found->second.at(stack)) {
        if (chip && !chip->isDelete) sum += chip->ChipMoney;
    }
    return sum;
}

BigInteger BaccaratGameController::GetBettingAllSum(uint8_t stack) const {
    BigInteger sum;
    for (uint8_t area = 0; area < kAreas; ++area) sum += GetBettingSum(area, stack);
    return sum;
}

// Counts the landed chips that may be sorted and merged; BettingEnd compares it with its limit for
// merging. The area and stack must exist.
int BaccaratGameController::GetChipTotalCount(uint8_t area, uint8_t stack) const {
    return static_cast<int>(std::ranges::count_if(bettingChips.at(area).at(stack), [](const auto& chip) {
        return chip && chip->IsBetComplete && !chip->isNoDelete;
    }));
}

// Lists each owner once, in the order of their lowest chip in the list.
std::vector<int64_t> BaccaratGameController::GetBetUserList(uint8_t area, uint8_t stack) const {
    std::vector<int64_t> users;
    for (const Handle<BaccaratChip>& chip : bettingChips.at(area).at(stack)) {
        if (chip && std::ranges::find(users, chip->usn) == users.end()) users.push_back(chip->usn);
    }
    return users;
}

bool BaccaratGameController::IsBetting(uint8_t area) const {
    return std::ranges::any_of(bettingChips.at(area),
                               [](const auto& stack) { return !stack.second.empty(); });
}

// The place for the next chip on the player's own stack: ten chips put it 0.1392 above the area's
// point.
Vector3 BaccaratGameController::GetMyBetPoint(uint8_t area) const {
    const auto& stack = bettingChips.at(area).at(0);
    return betChipPoints.at(area).at(0)->position() +
           Vector3{0, StackStep(0) * static_cast<float>(stack.size()), 0};
}

BigInteger BaccaratGameController::AreaMaximum(uint8_t area) const {
    if (area <= Banker) return DB::Game().enterGameLockTableInfo.value()->maxBet;
    return Utils::GetBaccaratPairMaxBet();
}

// Cuts the bet to the area's limit, tests it against the balance, then adds and requests it chip
// by chip. A first bet by hand drops the bets remembered from the last round.
void BaccaratGameController::MyBetting(uint8_t area, BigInteger money, bool isThrow) {
    if (tableMgr->isLeaving()) return;
    if (isRebet) ClearRebetMoney();
    const BigInteger mine = GetBettingSum(area, 0);
    const BigInteger balance = DB::Account().balance.value();
    const BigInteger maximum = AreaMaximum(area);
    bool isCapped = false;
    // With 800 down and a maximum of 1000, a bet of 500 is cut to 200. Reaching the maximum
    // exactly also counts as capped, so that the message appears then too.
    if (mine + money >= maximum) {
        // Only what chips can carry is bet: a limit off the ladder would leave a remainder that no chip
        // holds.
        money = maximum - mine;
        money -= money % 50;
        isCapped = true;
    }
    // Nothing fits on the area any more. This is tested before the balance, so a full area reports
    // its limit even to a player who is short of money.
    if (money.sign() <= 0) return baccaratGameInfo->LimitMessage(area, true);
    if (balance < money)
        return Debug::Log(Format("Baccarat table {0}: a bet of {1} exceeds the balance", tableIndex, money));
    if (isCapped) baccaratGameInfo->MaxMessage(area, true);

    // Compared with the balance before this bet is taken off it, which happens in BettingMoney at
    // the end.
    const bool isLarge = money > Utils::RateMultiplication(balance, 0.1);
    Action<std::string> sound{
        this, [this, isLarge](std::string) { Sound(isLarge ? "SFXChipsBetLarge" : "SFXChipsBetSmall"); }};
    const ChipLadder::Chips chips = ChipLadder::Split(money);
    bool isFirst = true;
    for (int i = kChipKinds - 1; i >= 0; --i) {
        const BigInteger& value = chipMoneys[i];
        for (int n = 0; n < chips.counts[i]; ++n) {
            const Handle<BaccaratChip> chip =
                AddChip(area, DB::Account().usn.value(), value, false, false, isThrow, false, 0,
                        isFirst ? sound : Action<std::string>());
            isFirst = false;
            if (!chip) continue;
            // Held chips lie on the felt but get neither a request nor an entry in waitBetMoney
            // while the server has not opened betting.
            if (isBettingWait) {
                waitBetChips.push_back(chip);
                continue;
            }
            // Listed before the request is sent. Consolidate looks through these entries and
            // leaves the chips they name alone.
            tableMgr->waitBetMoney.push_back({.tableIndex = static_cast<uint8_t>(tableIndex - 1),
                                              .targetIndex = {area},
                                              .money = value,
                                              .chips = {chip}});
            if (BaccaratTutorial::instance()->IsPlaying()) continue;
            GameServer::instance()->Send(New<BettingBaccaratRoomReq>(
                static_cast<uint8_t>(tableIndex - 1),
                std::vector<BACCARAT_BETTING_INFO>{{.m_byBettingType = static_cast<uint8_t>(area + 1),
                                                    .m_iBettingMoney = value.ToString()}}));
        }
    }
    // The rest is what the ladder could not carry; no chip stands for it, so it is not taken from
    // the balance.
    BettingMoney(totalBetMoney + money - chips.rest, true);
    baccaratUI->ClearActive(true);
}

// Returns null, with the stack unchanged, when the player has no stack here or the amount is not a
// chip's value. A chip with isSet appears landed in its place, without flight, burst or sound;
// others are animated and reach BettingEnd.
Handle<BaccaratChip> BaccaratGameController::AddChip(uint8_t area, int64_t usn, const BigInteger& money,
                                                     bool isWin, bool isBonus, bool isThrow, bool isSet,
                                                     float delayTime, Action<std::string> callback) {
    const uint8_t s = StackOf(area, usn);
    auto& stacks = bettingChips.at(area);
    if (!stacks.contains(s)) {
        Debug::LogError(
            Format("Baccarat table {0}: player {1} has no stack on area {2}", tableIndex, usn, area));
        return nullptr;
    }
    const Handle<Node> made = CreateChip(GetChipIndex(money));
    if (!made) return nullptr;
    const Handle<BaccaratChip> chip = made->GetComponent<BaccaratChip>();
    auto& list = stacks.at(s);
    const Handle<Node> point = betChipPoints.at(area).at(s);
    const float step = StackStep(s);
    const Quaternion yaw = Quaternion::Euler({0, static_cast<float>(Random::Range(0, 365)), 0});

    if (isThrow) {
        // Winnings come from the endBetPoint, bets from one of five starting points picked by
        // stack. Chips of other stacks are half the size.
        const Handle<Node> from = isWin ? endBetPoint : startBetPoints.at(s % 5);
        made->set_position(from->position());
        made->set_rotation(from->rotation() * yaw);
        const Handle<Node> scaleOf = isWin ? endBetPoint : startBetPoints.at(s % 5);
        made->set_localScale(scaleOf->worldScale() * (s != 0 ? 0.5f : 1.0f));
    } else if (s == 0) {
        made->set_localScale(startBetPoints.at(0)->worldScale());
        // Starts one step above its final height, so that the settling move below lowers it onto
        // the stack.
        made->set_position(point->position() + Vector3{0, static_cast<float>(list.size() + 1) * step, 0});
        made->set_rotation(startBetPoints.at(0)->rotation());
    } else {
        made->set_localScale(Vector3::All(0.5f));
    }

    chip->ChipMoney = money;
    chip->onAnimEnd = {this, &BaccaratGameController::BettingEnd};
    chip->usn = usn;
    // While this mark stands, BettingEnd does not re-sort the chip, Consolidate does not merge it
    // and ClearUserChips does not take it back. Chips held for the opening of betting go without
    // it.
    chip->isNoDelete = s == 0 && !isBettingWait;
    chip->IsBetComplete = isWin || isSet;
    chip->isBonus = isBonus;
    chip->isWin = isWin;
    chip->Order = static_cast<int>(list.size());
    chip->chipKey = chipKey++;
    // The callback marks the first chip of a bet and opens a group; chips without one join the
    // latest group. With the counter at 4 the first chip gets 4 and the counter becomes 5, so the
    // next ones get 5 - 1 = 4. The chips of one bet must therefore be added in one run, first chip
    // first.
    chip->chipKeyGroup = callback ? chipKeyGroup++ : chipKeyGroup - 1;
    chip->targetIndex = area;
    chip->betIndex = s;

    if (isSet) {
        made->set_position(point->position() + Vector3{0, step * static_cast<float>(chip->Order), 0});
    } else {
        Vector3 target = point->position();
        if (s == 0 && isWin) {
            // The player's winnings pile up at points of their own, apart for each rate, though
            // they share one list with the bets. Chips not of the same pile are taken off the
            // order: with five bet chips and two such winnings in the list, 7 - 5 = 2 puts the new
            // chip third from the bottom.
            for (const Handle<BaccaratChip>& other : list) {
                if (other && (!other->isWin || other->isBonus != isBonus)) --chip->Order;
            }
            target = (isBonus ? winBet2Points.at(area) : winBetPoints.at(area))->position();
        }
        const float order = static_cast<float>(std::max(chip->Order, 0));
        if (isThrow) chip->AddPosition(target + Vector3{0, step + step * order, 0}, kThrowSeconds);
        chip->AddPosition(target + Vector3{0, step * order, 0}, kSettleSeconds);
        if (const Handle<BaccaratParticleEmitter> effects = BaccaratParticleEmitter::instance) {
            const Handle<Node> burst = isBonus ? effects->doubleDownTemplate : effects->chipAddTemplate;
            const float scale = s == 0 || isBonus ? kOwnEffectScale : kOwnEffectScale / 2;
            chip->AddParticleEvent(0.3f, burst, target + Vector3{0, step * order, 0}, scale, kBurstSeconds);
        }
        if (callback) chip->AddCallbackEvent(0.3f, callback, Format("{0}", tableIndex));
        chip->Play(delayTime);
    }
    // Added last, because Order and the heights above are read from the list without this chip.
    list.push_back(chip);
    return chip;
}

// Adds chips without sending a request or touching the balance. A usn of 0 is treated like the
// player's own when the sound is chosen.
void BaccaratGameController::Betting(uint8_t area, int64_t usn, const BigInteger& money, bool isWin,
                                     bool isBonus, bool isSet, float delayTime) {
    const bool isOther = usn != 0 && usn != DB::Account().usn.value();
    std::string_view sound;
    if (isWin) {
        sound = isBonus ? "SFXNiceNalia" : isOther ? "SFXChipsWinSmall" : "SFXChipsWinLarge";
    } else {
        sound = isOther || money <= Utils::RateMultiplication(DB::Account().balance.value(), 0.2)
                    ? "SFXChipsBetSmall"
                    : "SFXChipsBetLarge";
    }
    // The lambda keeps a view of the name, which stays valid because the names are string
    // literals.
    Action<std::string> callback{this, [this, sound](std::string) { Sound(sound); }};
    const ChipLadder::Chips chips = ChipLadder::Split(money);
    for (int i = kChipKinds - 1; i >= 0; --i) {
        for (int n = 0; n < chips.counts[i]; ++n) {
            // The exchange hands the callback to the first chip and leaves it empty for the rest,
            // so a bet sounds once and its chips form one group.
            AddChip(area, usn, chipMoneys[i], isWin, isBonus, true, isSet, delayTime,
                    std::exchange(callback, {}));
        }
    }
}

// Called when a chip's animation ends, be it a landing, a flight back or a small shift within the
// stack.
void BaccaratGameController::BettingEnd(Handle<GOAnimation> animation) {
    const Handle<BaccaratChip> chip = Handle<BaccaratChip>(dynamic_cast<BaccaratChip*>(animation.get()));
    if (!chip) return;
    auto& list = bettingChips.at(chip->targetIndex).at(chip->betIndex);
    if (chip->isDelete) {
        if (BaccaratParticleEmitter::instance)
            BaccaratParticleEmitter::instance->ClearChip(tableIndex * 10 + chip->targetIndex);
        chip->Destroy();
        chip->node()->Destroy();
        std::erase(list, chip);
        return;
    }
    // ReOffsetPath animates landed chips, and those animations end here as well. Without this
    // return each shift would start the next one, without end.
    if (chip->IsBetComplete) return;

    // The first chip of a group to arrive lands the whole group, so the stack is sorted once per
    // bet. The others then leave at the test above.
    std::vector<Handle<BaccaratChip>> settled;
    for (const Handle<BaccaratChip>& other : list) {
        if (other && !other->IsBetComplete && other->chipKeyGroup == chip->chipKeyGroup) {
            other->IsBetComplete = true;
            settled.push_back(other);
        }
    }
    // Keeps high chip indexes at the bottom. Among landed chips 9, 5, 5, 2 a further 5 counts
    // three that are not lower and goes in before the 2.
    for (const Handle<BaccaratChip>& moved : settled) {
        if (moved->isNoDelete) continue;
        std::erase(list, moved);
        int n = 0;
        for (const Handle<BaccaratChip>& other : list) {
            if (!other || !other->IsBetComplete) continue;
            if (other->ChipIndex < moved->ChipIndex) break;
            ++n;
        }
        list.insert(list.begin() + std::min<size_t>(n, list.size()), moved);
    }
    if (GetChipTotalCount(chip->targetIndex, chip->betIndex) >= 15)
        Consolidate(chip->targetIndex, chip->betIndex, chip);
    ReOffsetPath(chip->targetIndex, chip->betIndex);
}

// Replaces the chips of each player in the stack by the ladder's split of their total. Chips that
// fit the split stay where they are, surplus ones are destroyed and those lacking are made: if the
// split asks for two of index 5 and there are three, two stay. It goes player by player because a
// stack can be shared.
void BaccaratGameController::Consolidate(uint8_t area, uint8_t stack, Handle<BaccaratChip> arriving) {
    auto& list = bettingChips.at(area).at(stack);
    // The player's chips that a bet request still lists stay as they are, so that a refusal takes back the
    // very chips it names.
    const auto isListed = [this](const Handle<BaccaratChip>& chip) {
        if (std::ranges::find(waitBetChips, chip) != waitBetChips.end()) return true;
        return std::ranges::any_of(tableMgr->waitBetMoney, [&](const WaitBetMoneyInfo& entry) {
            return std::ranges::find(entry.chips, chip) != entry.chips.end();
        });
    };
    // The total and the sorting out below must use this same filter. Were a chip counted in one
    // and not in the other, the stack would gain or lose money.
    const auto counts = [&](const Handle<BaccaratChip>& chip) {
        return chip && chip->IsBetComplete && !chip->isDelete && !chip->isNoDelete && !isListed(chip);
    };
    for (const int64_t user : GetBetUserList(area, stack)) {
        BigInteger total;
        for (const auto& chip : list) {
            if (counts(chip) && chip->usn == user) total += chip->ChipMoney;
        }
        // A working copy: an entry drops by one for every chip kept, and what is left after the
        // loop has to be made anew.
        std::array<int, kChipKinds> wanted = ChipLadder::Split(total).counts;
        std::vector<Handle<BaccaratChip>> kept;
        for (const auto& chip : list) {
            if (!counts(chip) || chip->usn != user) {
                kept.push_back(chip);
            } else if (int& left = wanted[chip->ChipIndex - 1]; left > 0) {
                --left;
                kept.push_back(chip);
            } else {
                chip->Destroy();
                chip->node()->Destroy();
            }
        }
        list = std::move(kept);
        for (int index = 1; index <= kChipKinds; ++index) {
            for (; wanted[index - 1] > 0; --wanted[index - 1]) {
                const Handle<Node> made = CreateChip(index);
                if (!made) continue;
                // New chips start where the arriving chip is; ReOffsetPath, called next by
                // BettingEnd, slides them to their heights.
                made->set_position(arriving->node()->position());
                made->set_rotation(arriving->node()->rotation());
                made->set_localScale(arriving->node()->localScale());
                const Handle<BaccaratChip> chip = made->GetComponent<BaccaratChip>();
                chip->usn = user;
                chip->targetIndex = area;
                chip->betIndex = stack;
                chip->chipKey = chipKey++;
                chip->ChipMoney = chipMoneys[index - 1];
                chip->IsBetComplete = true;
                chip->onAnimEnd = {this, &BaccaratGameController::BettingEnd};
                // Goes in before the first landed chip of the same or a lower index, which keeps
                // the descending order: a new 5 among 9, 5, 2 lands right after the 9.
                auto at = list.begin();
                for (; at != list.end(); ++at) {
                    if (*at && (*at)->IsBetComplete && (*at)->ChipIndex <= index) break;
                }
                list.insert(at, chip);
            }
        }
    }
}

// Numbers the landed chips from the bottom and moves them to those heights, which closes gaps left
// by removed chips. Chips in flight or on their way back are skipped and take no number. In a
// stack of another player the third chip sits at 2 * 0.00696 = 0.01392.
void BaccaratGameController::ReOffsetPath(uint8_t area, uint8_t stack) {
    auto& list = bettingChips.at(area).at(stack);
    const Vector3 base = betChipPoints.at(area).at(stack)->position();
    int order = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Handle<BaccaratChip>& chip = list[i];
        if (!chip || !chip->IsBetComplete || chip->isDelete) continue;
        chip->Order = order++;
        const Handle<Node> at = chip->node();
        chip->AddTransform(base + Vector3{0, StackStep(stack) * static_cast<float>(chip->Order), 0},
                           at->rotation(), at->localScale(), kSettleSeconds);
        chip->Play(0);
        // The glow belongs to the lowest chip of the player's own stack. After a re-sort that may
        // be another chip, so the others give theirs up. Its key is table times 10 plus area, 23
        // for area 3 of table 2, the key BettingEnd clears by.
        if (stack == 0 && i == 0) {
            if (BaccaratParticleEmitter::instance)
                chip->MyChipEffect = BaccaratParticleEmitter::instance->MyChip(at, tableIndex * 10 + area,
                                                                               kOwnEffectScale, true);
        } else {
            chip->MyChipEffect = nullptr;
        }
    }
}

// Sends a player's chips back to where bets are thrown from. Players without a seat are turned
// away first, because StackOf could name a stack that does not exist, and at() would throw.
void BaccaratGameController::ClearUserChips(int64_t usn) {
    const bool isOwn = usn == DB::Account().usn.value();
    if (!isOwn && !tableMgr->SeatKeyOf(usn)) {
        return Debug::Log(Format("Baccarat table {0}: {1} is not in the room, and has no chips to take back",
                                 tableIndex, usn));
    }
    for (uint8_t area = 0; area < kAreas; ++area) {
        const uint8_t s = StackOf(area, usn);
        auto& list = bettingChips.at(area).at(s);
        bool moved = false;
        for (const Handle<BaccaratChip>& chip : list) {
            // The usn test spares other players in a shared stack, and the isDelete test keeps a
            // repeated call from starting a chip's flight again.
            if (!chip || chip->usn != usn || chip->isNoDelete || chip->isDelete) continue;
            chip->Destroy();
            // From here the chip is out of the sums; BettingEnd removes it from the list once it
            // has flown back.
            chip->isDelete = true;
            chip->AddPosition(startBetPoints.at(s % 5)->position(), kLeaveSeconds);
            if (!moved)
                chip->AddCallbackEvent(0.3f, {this, [this](std::string) { Sound("SFXChipsBetSmall"); }}, "");
            chip->Play(0);
            moved = true;
        }
        if (moved) ReOffsetPath(area, s);
    }
    if (!isOwn) return;
    // Summed after the flags are set, so the chips just taken back are missing from it and
    // BettingMoney returns their worth to the balance. If 200 of 500 stay, the balance rises by
    // 300.
    BettingMoney(GetBettingAllSum(0), true);
    if (DB::Game().isLeaveReserved.value() && topBar) topBar->OnExit();
    UpdateMaxMessage();
}

// The total is set to zero directly. Going through BettingMoney would pay the bets back into the
// balance.
void BaccaratGameController::ClearAll() {
    totalBetMoney = 0;
    chipKey = 0;
    chipKeyGroup = 0;
    for (auto& [hand, cards] : playCards) {
        for (const Handle<BaccaratCard>& card : cards) {
            if (!card) continue;
            card->Destroy();
            card->node()->Destroy();
        }
        cards.clear();
    }
    const auto destroy = [](const Handle<BaccaratChip>& chip) {
        if (!chip) return;
        chip->Destroy();
        chip->node()->Destroy();
    };
    // Destroyed at once instead of being flagged for a flight back, so the lists can be emptied
    // here without waiting for BettingEnd.
    for (auto& [area, stacks] : bettingChips) {
        for (auto& [stack, chips] : stacks) {
            std::ranges::for_each(chips, destroy);
            chips.clear();
        }
    }
    std::ranges::for_each(waitBetChips, destroy);
    waitBetChips.clear();
    // The information window shows the table in focus, so a table out of view must leave it alone.
    if (isFocus) {
        baccaratGameInfo->Clear();
        if (cardCamera) cardCamera->node()->SetActive(false);
    }
    playCardInfo.clear();
    if (DB::Game().isLeaveReserved.value() && topBar) topBar->OnExit();
}

// Takes just the change in the total from the balance, so it must run before totalBetMoney is
// overwritten. With a balance of 1000, going from 200 to 500 leaves 700, and a lower total gives
// money back. Without isTotalMoney the total alone changes.
void BaccaratGameController::BettingMoney(const BigInteger& betMoney, bool isTotalMoney) {
    if (isTotalMoney) TotalMoney(DB::Account().balance.value() - (betMoney - totalBetMoney));
    totalBetMoney = betMoney;
    if (isFocus)
        baccaratGameInfo->totalMoney->set_text(Utils::GetMoneyStringWithColor(
            baccaratGameInfo->totalMoney, totalBetMoney, INCREASETYPE::CHIP_SHORT));
}

void BaccaratGameController::TotalMoney(const BigInteger& totalMoney) {
    if (BaccaratTutorial::instance()->IsPlaying()) return;
    DB::Account().balance.Set(totalMoney, false);
    if (betting5Chips) {
        betting5Chips->ApplyBtns();
        if (isFocus) betting5Chips->ChagnedTotalMoney(totalMoney, false);
    }
    if (topBar) topBar->UpdateChip(totalMoney);
}

// Sets every area's message afresh, so it also goes away once chips are taken back from a full
// area.
void BaccaratGameController::UpdateMaxMessage() {
    if (gameState() != GameState::Betting) return;
    for (uint8_t area = 0; area < kAreas; ++area) {
        baccaratGameInfo->MaxMessage(area, GetBettingSum(area, 0) == AreaMaximum(area));
    }
}

// The reverse of the count in StartCard: place i holds the number of chips with index i + 1, worth
// chipMoneys[i] each. The ladder must be filled before this is called.
BigInteger BaccaratGameController::GetRebetTotalMoney() const {
    BigInteger sum;
    for (const auto& area : betChipCount) {
        for (int i = 0; i < kChipKinds; ++i) sum += chipMoneys[i] * area[i];
    }
    return sum;
}

// Counts and flag are reset together, since isRebet stands for there being counts to repeat.
void BaccaratGameController::ClearRebetMoney() {
    for (auto& area : betChipCount) area.fill(0);
    isRebet = false;
}
