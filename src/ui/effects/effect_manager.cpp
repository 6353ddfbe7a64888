/*
 * Sends chips, gems and icons from one node to another, counts labels up to their new totals and
 * pops up the amount gained. The moving nodes come from pools, filled once their content pack is
 * loaded, either by Initialize or at the first effect that needs them. The chip, gem and comp
 * routines wait out the flight time, then start a count-up and, if asked, a gain label. Chips,
 * gems and comps each have one running count, which the next of its kind replaces. Whatever label
 * is missing is looked up on the top bar when the count starts.
 */
#include "ui/effects/effect_manager.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_label.h"
#include "ui/effects/chip_amount_move_effect.h"
#include "ui/effects/par_chips_move.h"
#include "ui/top_bar_base.h"
#include "ui/ui_helper.h"

namespace {

constexpr int SPARE_EFFECT_EFFECT = 3;
constexpr int SPARE_EFFECT_TEXT = 3;
constexpr int SPARE_EFFECT_EXP = 5;

constexpr std::string_view kCoinSound = "E_Casino_Com_Coins";
constexpr std::string_view kTopLayer = "SYSTEM";
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 1.5f;
constexpr float kCoinFadeSeconds = 0.5f;
constexpr ParticleSystem::Range kDrinkWorldSize{0.1f, 0.2f};
constexpr Vector3 kOffScreen{10000, 10000, 10000};

Handle<Node> UiRoot() {
    return GUIController::instance()->node();
}

// Worked out at each launch rather than when a pool is filled, as finalDepth may have changed
// since.
int AboveAllWindows() {
    return GUIController::instance()->finalDepth + 1;
}

EffectPool::Kind Flights(std::string_view blueprint) {
    return {blueprint, SPARE_EFFECT_EFFECT, UiRoot,
            [](Handle<Node> node) { node->AddComponent<Par_ChipsMove>(); },
            [](Handle<Node> node) { return node->GetComponent<Par_ChipsMove>()->IsPlaying(); }};
}

// These nodes need no component of their own: Glide moves them, and being active marks one as in
// use until Glide hides it.
EffectPool::Kind Glides(std::string_view blueprint, int slotCount) {
    return {blueprint, slotCount, UiRoot, nullptr, [](Handle<Node> node) { return node->activeSelf(); }};
}

// The labels belong under the manager, not the UI root; PutAwayGainLabel brings them back there
// after use.
EffectPool::Kind GainLabels() {
    return {"GainLabelEffect", SPARE_EFFECT_TEXT, [] { return EffectManager::instance()->node(); },
            [](Handle<Node> node) { node->AddComponent<ChipAmountMoveEffect>()->Init(); },
            [](Handle<Node> node) { return node->GetComponent<ChipAmountMoveEffect>()->IsRunning(); }};
}

// The flight removes itself, since the routine that started it may be stopped with its owner.
void Fly(Handle<Node> flight, Handle<Node> start, Handle<Node> end, std::string_view layer, float seconds) {
    flight->SetActive(true);
    flight->GetComponent<Par_ChipsMove>()->SetEffect(start, end);
    EffectManager::SetEffect_SortingLayer(flight, AboveAllWindows(), layer);
    // A flight of 1 s has its node destroyed after 2.5 s, so a flying node serves once and is not
    // reused.
    flight->DestroyAfter(seconds + kLingerSeconds);
}

void PlayCoins() {
    const auto sounds = SoundController::instance();
    // Flights that overlap share one run of the sound, which CountUp fades out when it ends.
    if (!sounds->isSFXPlaying(kCoinSound)) sounds->PlaySFX(kCoinSound);
}

// Adds up local positions as far as the UI root: a node at (10, 0, 0) in a parent at (100, 50, 0)
// is at (110, 50, 0). Scale and rotation are not considered, so the result holds only where the
// nodes in between have neither.
Vector3 PlaceUnderUiRoot(Handle<Node> node) {
    Vector3 place = node->localPosition();
    for (auto above = node->parent(); above && above->name != "UI Root"; above = above->parent())
        place = place + above->localPosition();
    return place;
}

Routine Glide(Handle<Node> icon, Handle<Node> from, Handle<Node> to, Action<> endCallback, float during) {
    // With no icon the routine ends without calling back.
    if (!icon) co_return;
    // Both places are read once, at the start; a target that moves during the glide is not
    // followed.
    const Vector3 start = PlaceUnderUiRoot(from);
    const Vector3 end = PlaceUnderUiRoot(to);
    Debug::LogFormat("position -> ({0}, {1}, {2}),  ({3}, {4}, {5})", start.x, start.y, start.z, end.x, end.y,
                     end.z);
    icon->set_localPosition(start);
    icon->SetActive(true);
    EffectManager::SetEffect_SortingLayer(icon, AboveAllWindows(), kTopLayer);

    // If `during` is 0 the loop is never entered, so there is no division by zero, and the icon
    // goes straight to its end and is hidden.
    for (const double began = Clock::time(); Clock::time() - began < during;) {
        icon->set_localPosition(
            LerpUnclamped(start, end, static_cast<float>(Clock::time() - began) / during));
        co_yield NextFrame;
    }
    icon->set_localPosition(end);
    icon->SetActive(false);
    endCallback();
}

// A label set by another meanwhile, as the top bar is when chips are paid straight to it, shows an amount
// that this count did not know of: the count ends there, rather than put back the total it set out for.
Routine CountUp(BigInteger addValue, BigInteger total, INCREASETYPE type, Handle<UxLabel> label) {
    // One frame's share of the gain, fixed for the whole count, which therefore lasts about a
    // second: at 60 frames a second, 6,000 chips go up by about 100 a frame.
    BigInteger step = Utils::RateMultiplication(addValue, Clock::deltaTime());
    // A small gain can round down to 0, and with such a step the loop would never reach the total.
    if (step == 0) step = 1;
    // Starts from the amount before the gain: a total of 10,000 with 6,000 added counts up from
    // 4,000.
    BigInteger shown = total - addValue;
    bool isOverwritten = false;
    do {
        shown = UI::UIHelper::GetValueBetween_AtoB(shown, total, step);
        EffectManager::SetValueText(type, label, shown);
        // Read back from the label, so that the comparison after the frame is with what the label
        // really held. If the label has gone by then, that does not count as overwritten, and the
        // count runs on without one.
        const std::string written = label ? label->text() : std::string();
        co_yield NextFrame;
        isOverwritten = label && label->text() != written;
    } while (shown < total && !isOverwritten);
    if (!isOverwritten) EffectManager::SetValueText(type, label, total);
    // Reached whether the count finished or was overwritten. A count that is replaced does not get
    // here, and leaves the sound to its successor.
    SoundController::instance()->Stop(kCoinSound, kCoinFadeSeconds);
}

// Chooses the form for writing a value: the short comp form becomes VORINS_THREE_SHORT, the short
// chip, short gem and top bar forms stay as they are, and any other becomes CHIP_LONG.
INCREASETYPE TextFormOf(INCREASETYPE type) {
    using enum INCREASETYPE;
    if (type == VORINS_SHORT) return VORINS_THREE_SHORT;
    return type == CHIP_SHORT || type == GEM_SHORT || type == CHIP_TOPBAR ? type : CHIP_LONG;
}

}  // namespace

EffectManager::EffectManager()
    : chips_(Flights("Par_ChipsMove")),
      gems_(Flights("Par_GemMove")),
      experience_(Glides("Par_FeverExp", SPARE_EFFECT_EXP)),
      rankings_(Glides("Par_FeverBet", SPARE_EFFECT_EFFECT)),
      gainLabels_(GainLabels()) {}

Routine EffectManager::Initialize() {
    // The flag is set before the loading starts, so a second caller returns at once, perhaps while
    // the pools are still empty. A return from here does not mean that the effects are ready.
    if (std::exchange(isInit_, true)) co_return;
    co_yield InitChipEffects();
    co_yield InitLabelEffect();
}

Routine EffectManager::InitChipEffects() {
    if (std::exchange(isInitChip_, true)) co_return;
    // The pack has to be there before the pools are filled with nodes made from its blueprints.
    co_yield ContentPackManager::KeepContentPackAsync(std::string(EffectPool::kPack));
    for (EffectPool* pool : {&chips_, &gems_, &experience_, &rankings_}) pool->Fill();
}

Routine EffectManager::InitLabelEffect() {
    if (std::exchange(isInitLabel_, true)) co_return;
    co_yield ContentPackManager::KeepContentPackAsync(std::string(EffectPool::kPack));
    gainLabels_.Fill();
}

Handle<Node> EffectManager::TakeEffect(EffectPool& pool) {
    // An effect may be wanted before Initialize has run. Loading is started here but not waited
    // for, so Take may have nothing to give yet, and callers have to check for null.
    if (!isInitChip_) Job::Make(InitChipEffects());
    return pool.Take();
}

Handle<TopBarBase> EffectManager::topBar() {
    // The bar is kept between calls and looked up again once the handle is empty. The result is
    // still null when there is no bar.
    if (!topBar_) topBar_ = TopBarBase::Find();
    return topBar_;
}

Routine EffectManager::AddChipEffect(Handle<Node> trans_start, Handle<Node> trans_end,
                                     std::string sortLayerName, BigInteger addValue, BigInteger targetval,
                                     Handle<UxLabel> chipLabel, RewardOptions options) {
    if (sortLayerName.empty()) sortLayerName = kTopLayer;
    // An end or a label that the caller left out becomes the top bar's chip icon or its money
    // label.
    if (const auto bar = topBar()) {
        if (!trans_end) trans_end = bar->chips_trans;
        if (!chipLabel) chipLabel = bar->money;
    }
    const Handle<Node> flight = trans_start && trans_end && addValue != 0 ? TakeEffect(chips_) : nullptr;
    // With an end missing, nothing to add or no node to fly, both callbacks still run, at once, so
    // a caller that depends on them goes on. No count is started then.
    if (!flight) {
        options.startCallback();
        options.endCallback();
        co_return;
    }

    const float during = options.during.value_or(kFlightSeconds);
    Fly(flight, trans_start, trans_end, sortLayerName, during);
    PlayCoins();
    options.startCallback();
    // The top bar's count-up as they land replaces any that began meanwhile, so what else reached the balance
    // during the flight (a gift, a bet) is counted with these chips rather than lost from the bar.
    const bool countsBalance = topBar() && chipLabel == topBar()->money;
    // Read after startCallback, so chips credited there belong to the starting point and are not
    // added to the target a second time.
    const BigInteger balanceAtSetOff = DB::Account().balance.value();
    {
        const bool isBalanceCounted = countsBalance && options.bShowLabelIncrease;
        // Only a flight that will count up the top bar's balance is included in this number.
        if (isBalanceCounted) ++*chipsFlyingToTheBalance_;
        // Takes the flight off the number even if the routine is stopped during the wait. It
        // captures the counter itself instead of the manager, and its scope closes before the
        // count-up begins, so this flight is no longer included by then.
        const ScopeExit landed([isBalanceCounted, flying = chipsFlyingToTheBalance_] {
            if (isBalanceCounted) --*flying;
        });
        if (during != 0) co_yield Seconds(during);
    }

    if (options.bShowLabelIncrease) {
        const INCREASETYPE type = options.increaseType.value_or(INCREASETYPE::CHIP_TOPBAR);
        // If the balance was 10,000 at the start, the target 10,500, and a bet of 200 is taken
        // during the flight, the count ends at 10,300.
        if (countsBalance) targetval += DB::Account().balance.value() - balanceAtSetOff;
        // Replaces the running count, since two at once would keep writing over each other on the
        // same label.
        Job::StopAndMake(coChipIncrease_, IncreaseChipEffect(addValue, targetval, type, chipLabel));
    }
    options.endCallback();
    if (options.bShowGainLabel)
        Job::Make(AddGainLabelEffect(chipLabel ? chipLabel->node() : trans_end, addValue, sortLayerName));
    // Lasts as long as the flying node does, so whoever waits for this routine resumes when the
    // effect is over.
    co_yield Seconds(kLingerSeconds);
}

Routine EffectManager::AddGemEffect(Handle<Node> trans_start, Handle<Node> trans_end,
                                    std::string sortLayerName, BigInteger addValue, BigInteger targetval,
                                    Handle<UxLabel> gemLabel, RewardOptions options) {
    // Looked up afresh for every gem effect, even when a bar is already known; topBar() then uses
    // the same handle.
    topBar_ = TopBarBase::Find();
    if (!trans_end && topBar_) trans_end = topBar_->gemIco->node();
    // Unlike in the chip effect, an amount of 0 ends the routine with neither callback called.
    if (addValue == 0) co_return;

    const float during = options.during.value_or(kFlightSeconds);
    // Callers credit the gems in these callbacks, so a flight that cannot be made still calls them.
    if (trans_start && trans_end) {
        if (const Handle<Node> flight = TakeEffect(gems_)) {
            Fly(flight, trans_start, trans_end, sortLayerName, during);
            PlayCoins();
        }
    }
    options.startCallback();
    if (during != 0) co_yield Seconds(during);

    // Comes before the count starts, whereas the chip effect starts its count first and then calls
    // back.
    options.endCallback();
    const INCREASETYPE type = options.increaseType.value_or(INCREASETYPE::GEM_SHORT);
    Job::StopAndMake(coGemIncrease_, IncreaseGemEffect(addValue, targetval, type, gemLabel));
    if (options.bShowGainLabel)
        Job::Make(AddGainLabelEffect(gemLabel ? gemLabel->node() : trans_end, addValue, sortLayerName));
    // The bar may have gone during the flight, so the handle is tested again.
    if (topBar_) topBar_->TurnOnGemEffect();
    co_yield Seconds(kLingerSeconds);
}

Routine EffectManager::AddCompEffect(Handle<Node> trans_start, Handle<Node> trans_end,
                                     std::string sortLayerName, BigInteger addValue, BigInteger targetval,
                                     Handle<UxLabel> compLabel, RewardOptions options) {
    // Comps have no flying node: `during` is a plain wait, 0 unless given. Both ends are still
    // required, though the start is only tested and the end only serves the gain label when there
    // is no comp label.
    if (!trans_start || !trans_end || addValue == 0) co_return;
    options.startCallback();
    if (const float during = options.during.value_or(0); during != 0) co_yield Seconds(during);

    const INCREASETYPE type = options.increaseType.value_or(INCREASETYPE::VORINS_SHORT);
    Job::StopAndMake(coCompIncrease_, IncreaseChipEffect(addValue, targetval, type, compLabel));
    options.endCallback();
    if (options.bShowGainLabel)
        Job::Make(AddGainLabelEffect(compLabel ? compLabel->node() : trans_end, addValue, sortLayerName));
}

Routine EffectManager::AddDrinkEffect(Handle<Node> trans_start, Handle<Node> trans_end, float during) {
    // Made for this drink alone instead of taken from the pool, as its particles are resized
    // below.
    const Handle<Node> flight = gems_.Make();
    if (!flight) co_return;
    // Dividing by the node's scale cancels it out: at a world scale of 0.5 the sizes 0.1 to 0.2
    // are set as 0.2 to 0.4, and appear as 0.1 to 0.2.
    for (const auto& particles : flight->GetComponentsInChildren<ParticleSystem>(Search::All))
        particles->startSize = kDrinkWorldSize * (1 / flight->worldScale().y);
    Fly(flight, trans_start, trans_end, "UI", during);
    co_yield Seconds(during + kLingerSeconds);
}

Routine EffectManager::AddExpEffect(Handle<Node> trans_start, Handle<Node> trans_end, Action<> endCallback,
                                    float during) {
    if (!trans_end && topBar()) trans_end = topBar()->level_trans;
    // With an end still missing, endCallback is not called; the same goes for a glide that gets no
    // icon.
    if (!trans_start || !trans_end) co_return;
    co_yield Glide(TakeEffect(experience_), trans_start, trans_end, endCallback, during);
}

Routine EffectManager::AddTournamentRankingEffect(Handle<Node> trans_start, Handle<Node> trans_end,
                                                  Action<> endCallback, float during) {
    // There is no default target here: both ends have to come from the caller.
    if (!trans_start || !trans_end) co_return;
    co_yield Glide(TakeEffect(rankings_), trans_start, trans_end, endCallback, during);
}

Routine EffectManager::AddGainLabelEffect(Handle<Node> root, BigInteger addValue, std::string sortLayerName,
                                          Vector3 offsetPosition) {
    co_yield NextFrame;
    if (!isInitLabel_) Job::Make(InitLabelEffect());
    // The pool is asked only when there is a root, so that no label is taken without a place to
    // show it.
    const Handle<Node> label = root ? gainLabels_.Take() : nullptr;
    if (!label) co_return;
    // Scale and position are relative to the parent, so they are set after the move to the new
    // one.
    label->SetParent(root);
    label->set_localScale(Vector3::All(1));
    label->set_localPosition(offsetPosition);

    const auto effect = label->GetComponent<ChipAmountMoveEffect>();
    const std::string amount = Utils::GetMoneyStringWithColor(nullptr, addValue, INCREASETYPE::CHIP_LONG);
    Job::Make(effect->SetAndMove(Format("+{0}", amount), AboveAllWindows(), sortLayerName,
                                 {this, [this, label] { PutAwayGainLabel(label); }}));
    co_yield Seconds(kLingerSeconds);
    // One that is running has been taken again, and is the later effect's to remove.
    if (effect && !effect->IsRunning()) label->Destroy();
}

void EffectManager::PutAwayGainLabel(Handle<Node> label) {
    if (!label) return;
    // A label that the pool does not hold will not be taken again, so it is destroyed.
    if (!gainLabels_.Holds(label)) return label->Destroy();
    label->SetActive(false);
    // Left under the counter, the label would be destroyed along with it.
    label->SetParent(node());
}

// The type decides which running count is replaced: gems and comps have their own, and all other
// types share the one for chips.
void EffectManager::StartIncreaseEffect(BigInteger addValue, BigInteger totalValue, INCREASETYPE type,
                                        Handle<UxLabel> label) {
    if (type == INCREASETYPE::GEM_SHORT) {
        Job::StopAndMake(coGemIncrease_, IncreaseGemEffect(addValue, totalValue, type, label));
    } else if (type == INCREASETYPE::VORINS_SHORT) {
        Job::StopAndMake(coCompIncrease_, IncreaseChipEffect(addValue, totalValue, type, label));
    } else {
        Job::StopAndMake(coChipIncrease_, IncreaseChipEffect(addValue, totalValue, type, label));
    }
}

Routine EffectManager::IncreaseChipEffect(BigInteger addValue, BigInteger totalValue, INCREASETYPE type,
                                          Handle<UxLabel> label) {
    // Comps are counted here as well, so the type decides between the bar's comp and money labels.
    if (!label && topBar()) label = type == INCREASETYPE::VORINS_SHORT ? topBar()->comp : topBar()->money;
    // This method is no coroutine itself but hands on the routine of CountUp, so the label is
    // chosen at the call and not when the count first runs.
    return CountUp(addValue, totalValue, type, label);
}

Routine EffectManager::IncreaseGemEffect(BigInteger addValue, BigInteger totalValue, INCREASETYPE type,
                                         Handle<UxLabel> label) {
    if (!label && topBar()) label = topBar()->gem_label;
    return CountUp(addValue, totalValue, type, label);
}

void EffectManager::SetValueText(INCREASETYPE increaseType, Handle<UxLabel> label, const BigInteger& value) {
    // Without a label nothing is written; CountUp relies on this when it has none.
    if (label) label->set_text(Utils::GetMoneyStringWithColor(label, value, TextFormOf(increaseType)));
}

void EffectManager::SetEffect_SortingLayer(Handle<Node> node, int sortOrder, std::string_view layerName) {
    for (const auto& particles : node->GetComponentsInChildren<ParticleSystem>(Search::All)) {
        particles->sortingOrder = sortOrder;
        // An empty name changes the order only and keeps the layer that the particles have.
        if (!layerName.empty()) particles->set_sortingLayerName(layerName);
    }
}

Handle<Node> EffectManager::GetRewardGemIcon() {
    // One icon is made and then shared by all callers. While the blueprint cannot be had the
    // result is null, and the next call tries again.
    if (rewardGem_) return rewardGem_;
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(EffectPool::kPack, "PopGem");
    if (!blueprint) return nullptr;
    // Comes inactive, at scale zero and far off screen, so the caller has to activate, scale and
    // place it before it can be seen.
    rewardGem_ = blueprint->InstantiateInactive(node());
    rewardGem_->name = "PopGem";
    rewardGem_->set_localScale({});
    rewardGem_->set_localPosition(kOffScreen);
    return rewardGem_;
}
