/*
 * Puts bet, win and insurance chips on the table, and keeps landed bets sorted, condensed and
 * labelled. AddChip, AddChipPair and DragAddChip take a chip from CreateChipInfo, file it in the
 * list that ListOf finds for its hole, group and slot, and set it in place or start its flight.
 * The end of a flight comes back through OnChipAnimEnd, which removes a chip marked Delete or
 * merges a newly landed bet, calling Compact when the count reaches 15 and then ReOffsetPath. A
 * chip's holeIndex, GroupIndex and BetIndex must therefore keep naming the list it sits in.
 */
#include <algorithm>

#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/chip_ladder.h"

namespace {

// Sideways distance between neighbouring chip groups of one hand at full size; AddChip shrinks it
// along with the chips.
constexpr float kSideStep = 0.44f;

// A missing controller counts as not betting, so the callers then leave the bet labels alone.
bool IsBettingWait(const Handle<BlackJackGameController>& controller) {
    return controller && controller->gameState() == eBlackJackState::BettingWait;
}

// The player has dealt and the table waits for the others' bets, which still come in.
bool IsAwaitingTheDeal(const Handle<BlackJackGameController>& controller) {
    return controller && controller->isDealAwaited && controller->gameState() == eBlackJackState::Wait;
}

// Every chip lands a little turned about its upright axis: a wide turn as it flies, a small one as it
// settles.
struct Turns {
    Quaternion r1, r2;
};

// Both turns are about the same axis, so they add up: 200 and then 7 degrees leave the chip at
// 207. The caller must reuse one result for the whole flight, or the chip would jump to a new
// angle as it settles.
Turns RandomTurns() {
    return {Quaternion::Euler({0, static_cast<float>(Random::Range(0, 365)), 0}),
            Quaternion::Euler({0, static_cast<float>(Random::Range(0, 10)), 0})};
}

// Where a landing chip joins the complete chips at the front of its stack: after every complete chip that is
// worth more than it, or at least as much when `afterEqual`; counted over complete chips only, so chips still
// in flight are never counted as room.
std::ptrdiff_t StackPlace(const std::vector<Handle<BlackJackChip>>& list, int chipIndex, bool afterEqual) {
    std::ptrdiff_t p = 0;
    // Relies on the complete chips standing in falling order of ChipIndex. With complete chips 5,
    // 3, 3, 1 and a new 3, `afterEqual` gives place 3, above its equals, and without it the place
    // is 1, below them.
    for (const Handle<BlackJackChip>& c : list) {
        if (!c || !c->IsBetComplete) continue;
        if (afterEqual ? c->ChipIndex < chipIndex : c->ChipIndex <= chipIndex) break;
        ++p;
    }
    return p;
}

}  // namespace

// Turns a seat number into a slot as this player sees it: slot 0 is the player's own, and the
// other two seats take 1 and 2 in seat order. For the player in seat 1, seat 0 becomes 1 and seat
// 2 stays 2; for seat 2, seats 0 and 1 become 1 and 2.
int BlackJackTableManager::ConvertBetIndex(int betPlayerIndex, int myPlayerIndex) {
    if (betPlayerIndex == myPlayerIndex) return 0;
    switch (myPlayerIndex) {
        case 0: return betPlayerIndex;
        case 1: return betPlayerIndex == 0 ? 1 : 2;
        default: return betPlayerIndex + 1;
    }
}

// Climbs the ladder from 50, multiplying by 2 and 5 in turn: 50, 100, 500, 1000, 5000. The result
// counts from 1, so 500 gives 3, and an amount between rungs, such as 150, matches nothing.
int BlackJackTableManager::GetChipIndex(const BigInteger& money) const {
    BigInteger value = 50;
    for (int n = 1; n <= 45; ++n) {
        if (value == money) return n;
        value = value * (n % 2 == 1 ? 2 : 5);
    }
    return 46;  // off the ladder: no template
}

// Takes the 1-based index from GetChipIndex and returns null when there is no template for it,
// which the callers must check before using the node.
Handle<Node> BlackJackTableManager::CreateChip(int chipIndex) {
    const int k = chipIndex - 1;
    if (k < 0 || k >= std::ssize(chipObjs) || !chipObjs[k]) return nullptr;
    return chipObjs[k]->Instantiate(node());
}

// Returns the live list, so changes made through the reference alter the table's state. Each index
// goes through at(), which throws when it is out of range.
std::vector<Handle<BlackJackChip>>& BlackJackTableManager::ListOf(int holeIndex, int group, int slot) {
    return holeInfos.at(holeIndex).betChipGroups.at(group).betChipInfos.at(slot);
}

const std::vector<Handle<BlackJackChip>>& BlackJackTableManager::ListOf(int holeIndex, int group,
                                                                        int slot) const {
    return holeInfos.at(holeIndex).betChipGroups.at(group).betChipInfos.at(slot);
}

Quaternion BlackJackTableManager::RestRotation(int holeIndex) const {
    const Handle<Node> off = holeInfos.at(holeIndex).playPathOff;
    return off ? off->rotation() : Quaternion();
}

// Gives the sign that makes a sideways step run towards the table's x = 0. If the chip path lies
// at x = 2 and the hole's own x axis also points to positive x, the sign is -1 and extra groups
// move inwards.
float BlackJackTableManager::SideOf(int holeIndex) const {
    const Handle<Node> path = holeInfos.at(holeIndex).chipPath;
    const Vector3 along = RestRotation(holeIndex) * Vector3{1, 0, 0};
    return path && path->position().x * along.x > 0 ? -1.f : 1.f;
}

// A USN of 0 marks an empty seat, which does not count as seated by another.
bool BlackJackTableManager::IsSeatedByAnother(int holeIndex, int64_t usn) const {
    if (!gameUI) return false;
    const int64_t seated = gameUI->playerInfos.at(holeIndex).USN;
    return seated != 0 && seated != usn;
}

// Builds a chip at the place it will fly from: rack 3 for winnings, otherwise the rack of the
// bettor's seat. The list, order and keys are left for the caller to fill in, and null comes back
// when the amount has no chip template.
Handle<BlackJackChip> BlackJackTableManager::CreateChipInfo(const BigInteger& money, int betPlayerIndex,
                                                            int myPlayerIndex, bool isWin) {
    const int n = GetChipIndex(money);
    const Handle<Node> made = CreateChip(n);
    if (!made) return nullptr;
    const Handle<BlackJackChip> chip = made->AddComponent<BlackJackChip>();
    // Index 3 follows the three seats' racks, so betPlayerIndex must stay within 0 to 2.
    const Handle<Node> rack = chipMovePaths.at(isWin ? 3 : betPlayerIndex);
    // The rack's world scale goes into the chip's local scale, because the chip hangs under the
    // manager's node and not under the rack.
    made->set_position(rack->position());
    made->set_rotation(rack->rotation());
    made->set_localScale(rack->worldScale());
    chip->ChipIndex = n;
    chip->ChipMoney = money;
    chip->BetIndex = ConvertBetIndex(betPlayerIndex, myPlayerIndex);
    return chip;
}

void BlackJackChip::OnAnimate() {
    GOAnimation::OnAnimate();
    // The glow follows the bottom chip of the player's own stack; chips higher up or in another
    // bettor's slot leave it alone.
    if (Order != 0 || BetIndex != 0 || !MyChipEffect) return;
    MyChipEffect->set_position(node()->position() - Vector3{0, 0.03f * Scale, 0});
    MyChipEffect->set_localScale(Vector3::All(Scale));
    MyChipEffect->SetActive(true);
}

void BlackJackTableManager::LandingEffects(BlackJackChip& chip, Vector3 at, float size, int slot,
                                           bool isDouble, bool isWin, int cardSetIndex) {
    const Handle<BlackJackParticleEmitter> effects = BlackJackParticleEmitter::instance;
    if (!effects) return;
    // Other bettors' chips are drawn at half size, so their burst is halved too.
    const float scale = slot == 0 ? size : size / 2;
    const Handle<Node> burst = isDouble && !isWin ? effects->doubleDownTemplate : effects->chipAddTemplate;
    if (burst) chip.AddParticleEvent(0.3f, burst, at, scale, 3);
    const bool isOthersHole =
        gameController && gameUI && gameController->GetMyUSN() != gameUI->playerInfos.at(chip.holeIndex).USN;
    // A size above 0.7 means the hole has one or two hands, since three hands give 0.666 and four
    // give 0.5. The extra effect is thus kept for the player's own plain bet on the first hand of
    // a hole they do not sit in.
    if (slot == 0 && size > 0.7f && isOthersHole && !isWin && cardSetIndex == 0 && !isDouble &&
        effects->sideBetTemplate)
        chip.AddParticleEvent(0.3f, effects->sideBetTemplate, at + Vector3{0, 0.6f, 0}, 1, 3);
}

void BlackJackTableManager::AddChip(int holeIndex, const BigInteger& money, int betPlayerIndex,
                                    int myPlayerIndex, int cardSetIndex, bool isDouble, bool isWin,
                                    bool isBlackJack, bool isSet, float delayTime, Ref<AudioClip> sound) {
    const Handle<BlackJackChip> chip = CreateChipInfo(money, betPlayerIndex, myPlayerIndex, isWin);
    if (!chip) return;
    const HoleInfo& hole = holeInfos.at(holeIndex);
    chip->holeIndex = holeIndex;
    // Each hand starts at group 2 * cardSetIndex. For hand 0 the bet goes to group 0 and its
    // double to 1; winnings go to 1, or, once the hand is doubled, to 2 for the bet and 3 for the
    // double.
    int group = 2 * cardSetIndex + (isDouble || isBlackJack ? 1 : 0);
    if (isWin) group += IsDoubleDown(holeIndex, cardSetIndex) ? 2 : isDouble ? 0 : 1;
    chip->GroupIndex = group;
    const auto [r1, r2] = RandomTurns();

    const Vector3 v = GetOffset(holeIndex, cardSetIndex);
    // A hand not yet marked as in play is counted as one more, so its chips get the size they will
    // need. With two hands in play and a third being added, n is 3 and the chips shrink to 0.666.
    const int n = GetGameCount(holeIndex) + (hole.isPlayGame.at(cardSetIndex) ? 0 : 1);
    const float a = n == 4 ? 0.5f : n == 3 ? 0.666f : 1;
    const Quaternion R = RestRotation(holeIndex);
    float b = 0;
    if (isDouble || isBlackJack) b += kSideStep * a;
    // The same cases as for the group above, as a distance: one side step for each group past the
    // hand's first. Change the two together, or chips of different groups will land on the same
    // spot.
    if (isWin) b += IsDoubleDown(holeIndex, cardSetIndex) ? 2 * kSideStep * a : isDouble ? 0 : kSideStep * a;
    const Vector3 w = R * Vector3{SideOf(holeIndex) * b, 0, 0};
    const int slot = chip->BetIndex;
    Vector3 offset;
    // In a hole where someone else sits, the player's own stack moves 0.3 one way along the hole's
    // z axis and the other bettors' stacks 0.3 the other way, which keeps them apart.
    if (gameUI && IsSeatedByAnother(holeIndex, gameUI->playerInfos.at(myPlayerIndex).USN))
        offset = R * Vector3{0, 0, slot == 0 ? 0.3f : -0.3f} * a;
    offset += R * Vector3{0, 0, (1 - a) * 0.15f};
    chip->Scale = a;
    float k = 1;
    if (slot != 0) {
        offset += R * Vector3{slot == 1 ? -0.1f : 0.1f, 0, 0.3f} * a;
        k = 0.5f;
    }
    // Kept without the hand offset, side step and height, because ReOffsetPath adds this to the
    // chip path again when it restacks the first group.
    chip->OffsetPos = offset;
    auto& list = ListOf(holeIndex, group, slot);
    // Counted before the chip joins the list, so the first chip gets 0. Chips on their way out are
    // left out, and the new one takes the height that they free.
    chip->Order =
        static_cast<int>(std::ranges::count_if(list, [](const auto& c) { return c && !c->Delete; }));
    chip->chipKey = chipKey++;
    // A chip with a sound opens a new flight, and silent chips join the latest one. With the
    // counter at 4, the sounding chip takes 4 and the next silent ones take 5 - 1 = 4, so the
    // sounding chip of a flight must be added first.
    chip->chipKeyGorup = sound ? chipKeyGroup++ : chipKeyGroup - 1;
    // Marking a chip complete here keeps OnChipAnimEnd from sorting and restacking it. That is
    // left to the player's own flying bets on the first hand; other chips stay where this method
    // aims them.
    chip->IsBetComplete = cardSetIndex != 0 || slot != 0 || isDouble || isWin || isSet;
    list.push_back(chip);

    const float h = kChipStep * a * k;
    const Handle<Node> path = hole.chipPath;
    const Vector3 target =
        path->position() + offset + Vector3{v.x + w.x, h * static_cast<float>(chip->Order), v.z + w.z};
    const Vector3 scale = path->worldScale() * (a * k);
    chip->onAnimEnd = {this, &BlackJackTableManager::OnChipAnimEnd};
    // Setting places the chip at once with no animation, so neither sound, burst nor the end
    // callback follows.
    if (isSet) {
        chip->node()->set_position(target);
        chip->node()->set_rotation(path->rotation() * r1 * r2);
        chip->node()->set_localScale(scale);
    } else {
        // The chip first flies to one chip height above its place, then drops onto it while making
        // the small turn. The two times add up to 0.3, which is when the sound and the burst are
        // due.
        chip->AddTransform(target + Vector3{0, h, 0}, path->rotation() * r1, scale, 0.25f);
        chip->AddTransform(target, path->rotation() * r1 * r2, scale, 0.05f);
        if (sound) {
            chip->AddSoundEvent(0.3f, sound);
            LandingEffects(*chip, target, a, slot, isDouble, isWin, cardSetIndex);
        }
        chip->Play(delayTime);
    }
    if (chip->Order == 0 && slot == 0) {
        // Each hole owns a block of 12 effect numbers, so hole 2, group 1 uses 25. OnChipAnimEnd
        // and ReOffsetPath work out the same number, and the formula must stay equal in all three.
        if (const auto effects = BlackJackParticleEmitter::instance)
            chip->MyChipEffect = effects->MyChip(chip->node(), holeIndex * 12 + group, chip->Scale, isSet);
    }
    const bool isOthersBetBeforeTheDeal =
        betPlayerIndex != myPlayerIndex && IsAwaitingTheDeal(gameController);
    // Outside betting the labels stay as they are, apart from others' bets that arrive while the
    // deal is awaited.
    if (!(IsBettingWait(gameController) || isOthersBetBeforeTheDeal) || !gameUI) return;
    if (betPlayerIndex == myPlayerIndex) {
        gameUI->AmountBetLabelActive(holeIndex, true);
        gameUI->AmountCancleButActive(holeIndex, true);
    } else {
        gameUI->AmountBetOtherActive(holeIndex, true);
    }
    ShowAmounts(holeIndex, myPlayerIndex);
}

// Refreshes both labels from the chips' sums: one for the player's own bet, and one for all three
// bettors together, the player included.
void BlackJackTableManager::ShowAmounts(int holeIndex, int myPlayerIndex) {
    if (!gameUI) return;
    gameUI->SetAmountBet(holeIndex, GetBettingSum(holeIndex, myPlayerIndex, myPlayerIndex, 0, false));
    BigInteger all;
    for (int bettor = 0; bettor < 3; ++bettor)
        all += GetBettingSum(holeIndex, bettor, myPlayerIndex, 0, false);
    gameUI->SetAmountBetOther(holeIndex, all);
}

void BlackJackTableManager::AddChipPair(int holeIndex, const BigInteger& money, int betPlayerIndex,
                                        int myPlayerIndex, bool isWin, bool isSet, float delayTime,
                                        Ref<AudioClip> sound) {
    const Handle<BlackJackChip> chip = CreateChipInfo(money, betPlayerIndex, myPlayerIndex, isWin);
    if (!chip) return;
    // Insurance chips count as complete from the start, so the end callback leaves their order and
    // position alone.
    chip->IsBetComplete = true;
    chip->Scale = 1;
    chip->holeIndex = holeIndex;
    // Replaces the viewer's slot from CreateChipInfo with the plain seat number, since the
    // insurance anchors and lists here are indexed by seat. The callback looks the chip up by this
    // same value.
    chip->BetIndex = betPlayerIndex;
    const int group = isWin ? kInsuranceWinGroup : kInsuranceGroup;
    chip->GroupIndex = group;
    const auto [r1, r2] = RandomTurns();
    const Vector3 w =
        isWin ? RestRotation(holeIndex) * Vector3{SideOf(holeIndex) * kSideStep, 0, 0} : Vector3{};
    auto& list = ListOf(holeIndex, group, betPlayerIndex);
    chip->Order = static_cast<int>(list.size());
    chip->chipKey = chipKey++;
    const Handle<Node> anchor = holeInfos.at(holeIndex).pairChipPaths.at(betPlayerIndex);
    const float u = kChipStep * static_cast<float>(chip->Order);
    const Vector3 target = anchor->position() + Vector3{w.x, u, w.z};
    chip->onAnimEnd = {this, &BlackJackTableManager::OnChipAnimEnd};
    if (isSet) {
        chip->node()->set_position(target);
        chip->node()->set_rotation(anchor->rotation() * r1 * r2);
    } else {
        // Only position and rotation are animated, so the chip keeps the scale it got from the
        // rack.
        chip->AddPosAndRot(target + Vector3{0, kChipStep, 0}, anchor->rotation() * r1, 0.25f);
        chip->AddPosAndRot(target, anchor->rotation() * r1 * r2, 0.05f);
        if (sound) {
            const auto effects = BlackJackParticleEmitter::instance;
            if (effects && effects->chipAddTemplate)
                chip->AddParticleEvent(0.3f, effects->chipAddTemplate, target, 1, 3);
            chip->AddSoundEvent(0.3f, sound);
        }
        chip->Play(delayTime);
    }
    list.push_back(chip);
}

// Takes over a chip that the player lets go at `position`: it drops one chip height there, and the
// landing callback then sorts it into the hole's first group. Any place and rotation set by
// CreateChipInfo are overwritten.
void BlackJackTableManager::DragAddChip(int holeIndex, const BigInteger& money, int myPlayerIndex,
                                        Vector3 position, Quaternion rotation, Ref<AudioClip> sound) {
    const Handle<BlackJackChip> chip = CreateChipInfo(money, myPlayerIndex, myPlayerIndex, false);
    if (!chip) return;
    chip->GroupIndex = 0;
    chip->BetIndex = 0;
    chip->holeIndex = holeIndex;
    const Quaternion r1 = RandomTurns().r1;
    chip->node()->set_position(position);
    chip->node()->set_rotation(rotation * r1);
    chip->node()->set_localScale(chipMovePaths[3]->worldScale());
    const Quaternion R = RestRotation(holeIndex);
    if (gameUI && IsSeatedByAnother(holeIndex, gameUI->playerInfos.at(myPlayerIndex).USN))
        chip->OffsetPos = R * Vector3{0, 0, 0.3f};
    auto& list = ListOf(holeIndex, 0, 0);
    // A provisional order, as ReOffsetPath numbers the stack again after the landing.
    chip->Order = static_cast<int>(list.size());
    chip->chipKey = chipKey++;
    // Each dragged chip is a flight of its own, so its landing does not complete other chips that
    // are still in the air.
    chip->chipKeyGorup = chipKeyGroup++;
    chip->IsBetComplete = false;
    chip->Scale = 1;
    list.push_back(chip);
    const Handle<Node> path = holeInfos.at(holeIndex).chipPath;
    const Vector3 landing = position - Vector3{0, kChipStep, 0};
    chip->AddTransform(landing, rotation * r1, path->worldScale(), 0.1f);
    if (const auto effects = BlackJackParticleEmitter::instance) {
        if (effects->chipAddTemplate) chip->AddParticleEvent(0.1f, effects->chipAddTemplate, landing, 1, 3);
        const bool isOthersHole =
            gameController && gameUI && gameController->GetMyUSN() != gameUI->playerInfos.at(holeIndex).USN;
        if (isOthersHole && effects->sideBetTemplate)
            chip->AddParticleEvent(0.1f, effects->sideBetTemplate, landing + Vector3{0, 0.6f, 0}, 1, 3);
    }
    if (sound) chip->AddSoundEvent(0.1f, sound);
    chip->onAnimEnd = {this, &BlackJackTableManager::OnChipAnimEnd};
    chip->Play(0);
    if (!IsBettingWait(gameController) || !gameUI) return;
    gameUI->AmountBetLabelActive(holeIndex, true);
    gameUI->AmountCancleButActive(holeIndex, true);
    // The controller's seat takes precedence over the one passed in when the sums are worked out.
    const int me = gameController ? gameController->myPlayerIndex : myPlayerIndex;
    ShowAmounts(holeIndex, me);
}

void BlackJackTableManager::OnChipAnimEnd(Handle<GOAnimation> go) {
    const Handle<BlackJackChip> chip = go.As<BlackJackChip>();
    if (!chip) return;
    auto& list = ListOf(chip->holeIndex, chip->GroupIndex, chip->BetIndex);
    // Must come before the completeness check, because a chip leaving the table is usually
    // complete already and would otherwise stay in its list.
    if (chip->Delete) {
        if (const auto effects = BlackJackParticleEmitter::instance)
            effects->ClearChip(chip->holeIndex * 12 + chip->GroupIndex);
        chip->node()->Destroy();
        std::erase(list, chip);
        return;
    }
    // Restacking plays a short animation that ends here as well; this return stops it from setting
    // off another restack.
    if (chip->IsBetComplete) return;

    // The whole flight joins the stack when its first chip lands, largest values at the bottom.
    std::vector<Handle<BlackJackChip>> batch{chip};
    chip->IsBetComplete = true;
    for (const Handle<BlackJackChip>& other : list) {
        if (other && other != chip && !other->IsBetComplete && other->chipKeyGorup == chip->chipKeyGorup) {
            other->IsBetComplete = true;
            batch.push_back(other);
        }
    }
    // The flight is gathered first and moved afterwards, since erasing and inserting would upset
    // the loop over the same list.
    for (const Handle<BlackJackChip>& c : batch) {
        std::erase(list, c);
        list.insert(list.begin() + StackPlace(list, c->ChipIndex, true), c);
    }
    if (GetChipTotalCount(chip->holeIndex, chip->BetIndex) >= 15) Compact(chip, list);
    ReOffsetPath(chip->holeIndex, chip->BetIndex);
}

// Swaps the landed chips of one list for the set that ChipLadder::Split gives for their total.
// Chips that fit the new set stay, surplus ones are destroyed and missing ones are made; chips
// still in flight are neither counted nor touched.
void BlackJackTableManager::Compact(Handle<BlackJackChip> go, std::vector<Handle<BlackJackChip>>& list) {
    if (!gameController) return;
    const std::vector<BigInteger>& values = gameController->chipMoneys;
    BigInteger total;
    for (const Handle<BlackJackChip>& c : list) {
        if (c && c->IsBetComplete && !c->Delete) total += c->ChipMoney;
    }
    const std::array<int, ChipLadder::kRungs> count = ChipLadder::Split(total).counts;
    gameController->betChipCount.at(go->holeIndex) = count;
    std::array<int, 45> left = count;
    std::erase_if(list, [&](const Handle<BlackJackChip>& c) {
        if (!c || !c->IsBetComplete) return false;
        // Counts down what the new set still needs of this rung. If it wants one chip of index 1
        // and the stack has three, the first stays and the other two go.
        int& remaining = left.at(c->ChipIndex - 1);
        if (remaining > 0) {
            --remaining;
            return false;
        }
        c->node()->Destroy();
        return true;
    });
    for (int i = 0; i < std::ssize(values); ++i) {
        for (; left.at(i) > 0; --left.at(i)) {
            const Handle<Node> made = CreateChip(i + 1);
            // The loop still counts down when a rung has no template, so it ends without making
            // that chip.
            if (!made) continue;
            const Handle<BlackJackChip> c = made->AddComponent<BlackJackChip>();
            made->set_position(go->node()->position());
            made->set_rotation(go->node()->rotation());
            made->set_localScale(go->node()->localScale());
            c->ChipIndex = i + 1;
            c->ChipMoney = values[i];
            c->BetIndex = go->BetIndex;
            c->OffsetPos = go->OffsetPos;
            c->GroupIndex = go->GroupIndex;
            c->holeIndex = go->holeIndex;
            c->chipKey = chipKey++;
            // New chips are already part of the stack, so their first animation must not be taken
            // for a landing bet.
            c->IsBetComplete = true;
            c->onAnimEnd = {this, &BlackJackTableManager::OnChipAnimEnd};
            // Goes below its equals, while a landing chip goes above them; both keep the larger
            // values underneath.
            list.insert(list.begin() + StackPlace(list, c->ChipIndex, false), c);
        }
    }
}

// Numbers the landed chips of the hole's first group from the bottom and slides each to its
// height, closing gaps left by removed or merged chips. Chips in flight are skipped and take up no
// height.
void BlackJackTableManager::ReOffsetPath(int holeIndex, int targetIndex) {
    const Handle<Node> path = holeInfos.at(holeIndex).chipPath;
    int i = 0;
    const Handle<BlackJackParticleEmitter> effects = BlackJackParticleEmitter::instance;
    for (const Handle<BlackJackChip>& chip : ListOf(holeIndex, 0, targetIndex)) {
        if (!chip || !chip->IsBetComplete) continue;
        // The glow stays under whichever chip is now at the bottom.
        chip->MyChipEffect =
            i == 0 && effects
                ? effects->MyChip(chip->node(), holeIndex * 12 + chip->GroupIndex, chip->Scale, true)
                : nullptr;
        chip->Order = i;
        // Half steps match the half-size chips of the other bettors. The third chip of the
        // player's own stack, i = 2, rests two full steps up.
        const float step = targetIndex == 0 ? kChipStep : kChipStep / 2;
        chip->AddTransform(path->position() + chip->OffsetPos + Vector3{0, step * static_cast<float>(i), 0},
                           chip->node()->rotation(), chip->node()->localScale(), 0.05f);
        chip->Play(0);
        ++i;
    }
}
