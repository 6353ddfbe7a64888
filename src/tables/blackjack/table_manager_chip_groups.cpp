/*
 * Moves, pays, rakes in, sums and clears the chips bet at a blackjack table. ListOf finds a stack
 * by seat, group and slot: a hand's bet has group 2 * hand, its double-down stack the group after
 * that, and ConvertBetIndex derives the slot from the bettor and the viewing player. SubChipGroup
 * marks chips and starts them moving, while ClearChip and RemoveChips destroy them at once. Sums
 * have to be read before a stack is sent off, since GetBettingSum skips marked chips. SplitChip
 * rearranges a seat's stacks when a hand is divided.
 */
#include <algorithm>

#include "framework/utils/money.h"
#include "model/db/account.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

// A bet's chips as groups: moved between the spots and the hands, paid, taken and counted.

void BlackJackTableManager::AddChipGroup(int holeIndex, int betPlayerIndex, int myPlayerIndex,
                                         int cardSetIndex, bool isDouble, bool isWin, float delayTime) {
    const int slot = ConvertBetIndex(betPlayerIndex, myPlayerIndex);
    // The amounts are copied out first, so the later loop does not walk a list that AddChip may be
    // changing.
    std::vector<BigInteger> values;
    for (const Handle<BlackJackChip>& chip : ListOf(holeIndex, 0, slot)) {
        if (chip) values.push_back(chip->ChipMoney);
    }
    if (values.empty()) return;
    Ref<AudioClip> sound;
    // The large sound is for a sum above a quarter of the account balance: at a balance of 1000,
    // 300 is large and exactly 250 is still small.
    if (const auto sounds = BlackJackSoundPlayers::instance)
        sound = Utils::RateMultiplication(DB::Account().balance.value(), 0.25) <
                        GetBettingSum(holeIndex, betPlayerIndex, myPlayerIndex, cardSetIndex, isDouble)
                    ? sounds->sfxChipsWinLarge
                    : sounds->sfxChipsWinSmall;
    for (const BigInteger& value : values) {
        AddChip(holeIndex, value, betPlayerIndex, myPlayerIndex, cardSetIndex, isDouble, isWin, false, false,
                delayTime, sound);
        // Only the first chip carries the sound, so a tall stack is heard once.
        sound = nullptr;
    }
}

bool BlackJackTableManager::SubChipGroup(int holeIndex, int betPlayerIndex, int myPlayerIndex, int groupIndex,
                                         bool isWin, bool isPair, float delayTime) {
    // For a pair bet the given index already is the slot; other bets have it converted.
    const int slot = isPair ? betPlayerIndex : ConvertBetIndex(betPlayerIndex, myPlayerIndex);
    // A win goes to the bettor's own path, a loss to path 3.
    const Handle<Node> destination = chipMovePaths.at(isWin ? betPlayerIndex : 3);
    Ref<AudioClip> sound;
    if (const auto sounds = BlackJackSoundPlayers::instance) {
        // Read before the loop below marks the chips, after which GetBettingSum would give zero.
        // The group is split back into hand and double flag: 5 is hand 2, doubled.
        const BigInteger sum = isPair ? GetBettingPairSum(holeIndex, myPlayerIndex)
                                      : GetBettingSum(holeIndex, betPlayerIndex, myPlayerIndex,
                                                      groupIndex / 2, groupIndex % 2 == 1);
        sound = !isWin ? sounds->sfxChipsRake
                : Utils::RateMultiplication(DB::Account().balance.value(), 0.25) < sum
                    ? sounds->sfxChipsWinLarge
                    : sounds->sfxChipsWinSmall;
    }
    for (const Handle<BlackJackChip>& chip : ListOf(holeIndex, groupIndex, slot)) {
        if (!chip) continue;
        chip->Delete = true;
        chip->AddPosAndRot(destination->position(), destination->rotation(), 0.2f);
        if (sound) chip->AddSoundEvent(0.2f, sound);
        sound = nullptr;
        chip->Play(delayTime);
    }
    return true;
}

// Shifts a bettor's stack to the slot it has for the new viewing player. The chips slide there and
// their list entries move along, because later lookups go by slot.
void BlackJackTableManager::MoveChipGroup(int holeIndex, int betPlayerIndex, int oldMyPlayerIndex,
                                          int newMyPlayerIndex) {
    const int from = ConvertBetIndex(betPlayerIndex, oldMyPlayerIndex);
    const int to = ConvertBetIndex(betPlayerIndex, newMyPlayerIndex);
    const Quaternion R = RestRotation(holeIndex);
    const float c = to == 1 ? -0.1f : 0.1f;
    const Handle<Node> path = holeInfos.at(holeIndex).chipPath;
    auto& list = ListOf(holeIndex, 0, from);
    int i = 0;
    for (const Handle<BlackJackChip>& chip : list) {
        if (!chip) continue;
        Vector3 offset;
        // At a seat held by another player this cancels the 0.3 added below, so the stack ends
        // level with the chip path.
        if (gameUI && IsSeatedByAnother(holeIndex, gameUI->playerInfos.at(newMyPlayerIndex).USN))
            offset = R * Vector3{0, 0, -0.3f};
        chip->OffsetPos = offset + R * Vector3{c, 0, 0.3f};
        // Stacks outside slot 0 are packed at half the step. The height index grows only for chips
        // that exist, so null entries leave no gap.
        const float step = to == 0 ? kChipStep : kChipStep / 2;
        chip->AddTransform(path->position() + chip->OffsetPos + Vector3{0, step * static_cast<float>(i++), 0},
                           chip->node()->rotation(), chip->node()->localScale(), 0.2f);
        chip->Play(0);
        if (from != to) chip->BetIndex = to;
    }
    // With an unchanged slot both names would mean the same list, and the clear below would lose
    // the chips just moved.
    if (from == to) return;
    auto& target = ListOf(holeIndex, 0, to);
    target.insert(target.end(), list.begin(), list.end());
    list.clear();
}

// Destroys a stack at once, without a motion, and hides the seat's bet labels that go with it.
void BlackJackTableManager::ClearChip(int holeIndex, int cardSetIndex, int betPlayerIndex, int myPlayerIndex,
                                      bool isDouble) {
    const int slot = ConvertBetIndex(betPlayerIndex, myPlayerIndex);
    const int group = 2 * cardSetIndex + (isDouble ? 1 : 0);
    auto& list = ListOf(holeIndex, group, slot);
    const auto effects = BlackJackParticleEmitter::instance;
    for (const Handle<BlackJackChip>& chip : list) {
        if (chip) chip->node()->Destroy();
        // Effects are numbered with 12 groups to a seat, so seat 2 and group 3 give 27.
        if (effects) effects->ClearChip(holeIndex * 12 + group);
    }
    list.clear();
    if (!gameUI) return;
    if (slot == 0) gameUI->AmountBetLabelActive(holeIndex, false);
    gameUI->BetMaxActive(holeIndex, false);
}

void BlackJackTableManager::BettingCancle(int holeIndex, int myPlayerIndex) {
    ClearChip(holeIndex, 0, myPlayerIndex, myPlayerIndex, false);
    if (!gameUI) return;
    gameUI->AmountBetLabelActive(holeIndex, false);
    BigInteger all;
    // The player's own stack is already empty here, so the sum over the three bettors is what the
    // others have bet.
    for (int bettor = 0; bettor < 3; ++bettor)
        all += GetBettingSum(holeIndex, bettor, myPlayerIndex, 0, false);
    gameUI->SetAmountBetOther(holeIndex, all);
}

// Sum of one stack, leaving out chips already on their way off the table. A group of 12 or more
// gives zero without a lookup.
BigInteger BlackJackTableManager::GetBettingSum(int holeIndex, int betPlayerIndex, int myPlayerIndex,
                                                int carSetIndex, bool isDouble) const {
    BigInteger sum;
    const int group = 2 * carSetIndex + (isDouble ? 1 : 0);
    if (group >= 12) return sum;
    for (const Handle<BlackJackChip>& chip :
         ListOf(holeIndex, group, ConvertBetIndex(betPlayerIndex, myPlayerIndex))) {
        if (chip && !chip->Delete) sum += chip->ChipMoney;
    }
    return sum;
}

// The slot is the player index itself, without ConvertBetIndex. Chips marked for removal are
// counted here too.
BigInteger BlackJackTableManager::GetBettingPairSum(int holeIndex, int myPlayerIndex) const {
    BigInteger sum;
    for (const Handle<BlackJackChip>& chip : ListOf(holeIndex, kInsuranceGroup, myPlayerIndex)) {
        if (chip) sum += chip->ChipMoney;
    }
    return sum;
}

// Counts only chips whose bet is complete; others may be in the list as well.
int BlackJackTableManager::GetChipTotalCount(int holeIndex, int targetIndex) const {
    const auto& list = ListOf(holeIndex, 0, targetIndex);
    return static_cast<int>(std::ranges::count_if(list, [](const auto& c) { return c && c->IsBetComplete; }));
}

int BlackJackTableManager::GetChipFindCount(int holeIndex, int chipIndex, int targetIndex) const {
    const auto& list = ListOf(holeIndex, 0, targetIndex);
    return static_cast<int>(std::ranges::count_if(
        list, [chipIndex](const auto& c) { return c && c->IsBetComplete && c->ChipIndex == chipIndex; }));
}

// Gives the first match in list order, or null when no completed chip has this index.
Handle<BlackJackChip> BlackJackTableManager::GetChipInfo(int holeIndex, int chipIndex,
                                                         int targetIndex) const {
    for (const Handle<BlackJackChip>& chip : ListOf(holeIndex, 0, targetIndex)) {
        if (chip && chip->IsBetComplete && chip->ChipIndex == chipIndex) return chip;
    }
    return nullptr;
}

void BlackJackTableManager::RemoveChips(int holeIndex, int chipIndex, int targetIndex, int removeCount) {
    auto& list = ListOf(holeIndex, 0, targetIndex);
    int removed = 0;
    // The first match is removed whatever removeCount says, and more follow up to that count. The
    // iterator advances by itself only for chips that are kept, as erase already returns the next
    // one.
    for (auto it = list.begin(); it != list.end() && (removed == 0 || removed < removeCount);) {
        const Handle<BlackJackChip> chip = *it;
        if (!chip || !chip->IsBetComplete || chip->ChipIndex != chipIndex) {
            ++it;
            continue;
        }
        chip->Destroy();
        chip->node()->Destroy();
        it = list.erase(it);
        ++removed;
    }
}

// Spot for the next chip on the slot 0 stack, one step above the present ones: with three chips it
// lies four steps over the path. Null entries count as well, since the list's size is used.
Vector3 BlackJackTableManager::GetChipPoint(int holeIndex, int myPlayerIndex) const {
    const HoleInfo& hole = holeInfos.at(holeIndex);
    Vector3 point = hole.chipPath->position();
    if (gameUI && IsSeatedByAnother(holeIndex, gameUI->playerInfos.at(myPlayerIndex).USN))
        point += RestRotation(holeIndex) * Vector3{0, 0, 0.3f};
    const float chips = static_cast<float>(ListOf(holeIndex, 0, 0).size());
    return point + Vector3{0, kChipStep * chips + kChipStep, 0};
}

// Uses the end of the bottom chip's path, so the answer holds while the chip is still moving. An
// empty stack gives the zero vector.
Vector3 BlackJackTableManager::GetChipFinalPosition(int holeIndex, int cardSetIndex) const {
    const auto& list = ListOf(holeIndex, 2 * cardSetIndex, 0);
    if (list.empty() || !list.front()) return {};
    return list.front()->GetLastPathPosition();
}

// Opens one more hand at a seat and slides the existing stacks into the tighter row. The new hand
// takes index g, so the hands in play have to be 0 to g - 1 without gaps. At four hands nothing
// happens.
void BlackJackTableManager::SplitChip(int holeIndex) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    const int g = GetGameCount(holeIndex);
    if (g >= 4) return;
    // Marked before the PlayOff and GetOffset calls, so that they work with the new number of
    // hands.
    hole.isPlayGame.at(g) = true;
    const int s = hole.currCardSetIndex;
    const Quaternion R = RestRotation(holeIndex);
    const auto along = [&R](float x) { return R * Vector3{x, 0, 0}; };
    // A hand's double-down stack stands beside its bet, on the side its seat opens to.
    const float side = SideOf(holeIndex);
    const auto beside = [&](float hand, float step) { return along(hand + side * step); };
    // Pairs of chip group and offset along the row, starting with the bet of the hand being split.
    // Hands before it also bring their double-down stacks, groups 1 and 3; for later hands only
    // the bet is moved.
    std::vector<std::pair<int, Vector3>> pairs{{2 * s, GetOffset(holeIndex, s)}};
    if (g == 3 && s == 2) {
        PlayOff(holeIndex, 0, false);
        PlayOff(holeIndex, 1, false);
        pairs.insert(
            pairs.end(),
            {{0, along(-0.9f)}, {1, beside(-0.9f, 0.22f)}, {2, along(-0.3f)}, {3, beside(-0.3f, 0.22f)}});
    } else if (g == 3 && s == 1) {
        PlayOff(holeIndex, 0, false);
        PlayOff(holeIndex, 2, false);
        pairs.insert(pairs.end(), {{0, along(-0.9f)}, {1, beside(-0.9f, 0.22f)}, {4, along(0.3f)}});
    } else if (g == 3) {
        PlayOff(holeIndex, 1, false);
        PlayOff(holeIndex, 2, false);
        pairs.insert(pairs.end(), {{2, along(-0.3f)}, {4, along(0.3f)}});
    } else if (g == 2 && s == 1) {
        // The step of 0.293 here and 0.22 for four hands are both 0.44 times the scale d used
        // below.
        PlayOff(holeIndex, 0, false);
        pairs.insert(pairs.end(), {{0, along(-0.8f)}, {1, beside(-0.8f, 0.293f)}});
    } else if (g == 2) {
        PlayOff(holeIndex, 1, false);
        pairs.push_back({2, along(0)});
    }
    // Scale for the new number of hands: full size for two, two thirds for three and half for
    // four.
    const float d = g == 3 ? 0.5f : g == 2 ? 0.666f : 1;
    const Handle<Node> path = hole.chipPath;
    const bool isOtherSeat = gameController && IsSeatedByAnother(holeIndex, gameController->GetMyUSN());
    for (const auto& [group, start] : pairs) {
        for (int slot = 0; slot < 3; ++slot) {
            auto& list = ListOf(holeIndex, group, slot);
            if (list.empty()) continue;
            if (list.front()) list.front()->Scale = d;
            Vector3 offset = start;
            // For slots other than 0 the -0.3 here meets the +0.3 below, so at another player's
            // seat those stacks lose their forward shift.
            if (isOtherSeat) offset += R * Vector3{0, 0, slot == 0 ? 0.3f : -0.3f} * d;
            offset += R * Vector3{0, 0, (1 - d) * 0.15f};
            float k = 1;
            if (slot != 0) {
                offset += R * Vector3{slot == 1 ? -0.1f : 0.1f, 0, 0.3f} * d;
                // Slots other than 0 are drawn at half size, and k halves their spacing too. With
                // four hands such a chip has a quarter of the path's scale.
                k = 0.5f;
            }
            for (int i = 0; i < std::ssize(list); ++i) {
                const Handle<BlackJackChip>& chip = list[i];
                if (!chip) continue;
                // Height comes from the card position and the other two axes from the chip path,
                // so the stacks stand level with the cards.
                const Vector3 target{
                    path->position().x + offset.x,
                    hole.playPathOff->position().y + offset.y + kChipStep * d * k * static_cast<float>(i),
                    path->position().z + offset.z};
                chip->AddTransform(target, chip->node()->rotation(), path->worldScale() * (d * k), 0.25f);
                chip->Play(0);
            }
        }
    }
}
