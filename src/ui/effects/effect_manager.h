#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/jobs/job.h"
#include "framework/singleton.h"
#include "model/define/money_enums.h"
#include "platform/core/big_integer.h"
#include "ui/effects/effect_pool.h"

class TopBarBase;
class UxLabel;

struct RewardOptions {
    Action<> startCallback{};  // as the flight sets off
    Action<> endCallback{};    // as it arrives
    bool bShowGainLabel = true;
    bool bShowLabelIncrease = true;  // gems and comps always count up
    // By default CHIP_TOPBAR, GEM_SHORT or VORINS_SHORT.
    std::optional<INCREASETYPE> increaseType{};
    // Seconds until it arrives: by default one, and none for comps.
    std::optional<float> during{};
};

// Shows rewards: things fly to their counter, which counts up under a gain label. It credits nothing itself.
// `targetval` and `totalValue` are what the counter shows in the end. Run the routines as jobs:
//
//     Job::Make(EffectManager::instance()->AddChipEffect(button, nullptr, "UI", won, balance + won, nullptr,
//                                                        {.endCallback = {this, &WINDOW_Gift::CloseSelf}}));
class EffectManager : public ComponentSingleton<EffectManager> {
public:
    EffectManager();

    // Loads the effects' pack and fills the pools, once.
    Routine Initialize();
    bool IsInit() const { return isInit_; }

    // An end, label or layer that is empty stands for the top bar's and "SYSTEM". When nothing can fly, both
    // callbacks run at once.
    Routine AddChipEffect(Handle<Node> trans_start, Handle<Node> trans_end, std::string sortLayerName,
                          BigInteger addValue, BigInteger targetval, Handle<UxLabel> chipLabel,
                          RewardOptions options = {});
    // For no gems, or without the pack, it does not call back. Without a start or an end only the flight is
    // left out.
    Routine AddGemEffect(Handle<Node> trans_start, Handle<Node> trans_end, std::string sortLayerName,
                         BigInteger addValue, BigInteger targetval, Handle<UxLabel> gemLabel,
                         RewardOptions options = {});
    // Nothing flies. It takes the place of a chip count-up.
    Routine AddCompEffect(Handle<Node> trans_start, Handle<Node> trans_end, std::string sortLayerName,
                          BigInteger addValue, BigInteger targetval, Handle<UxLabel> compLabel,
                          RewardOptions options = {});
    Routine AddDrinkEffect(Handle<Node> trans_start, Handle<Node> trans_end, float during);

    // An icon glides in a straight line; experience by default to the top bar's level.
    Routine AddExpEffect(Handle<Node> trans_start, Handle<Node> trans_end, Action<> endCallback = nullptr,
                         float during = 1);
    Routine AddTournamentRankingEffect(Handle<Node> trans_start, Handle<Node> trans_end,
                                       Action<> endCallback = nullptr, float during = 1);

    Routine AddGainLabelEffect(Handle<Node> root, BigInteger addValue, std::string sortLayerName,
                               Vector3 offsetPosition = {});

    // Counts for about a second, by default on the top bar, in place of the running count-up of its kind.
    void StartIncreaseEffect(BigInteger addValue, BigInteger totalValue,
                             INCREASETYPE type = INCREASETYPE::CHIP_SHORT, Handle<UxLabel> label = nullptr);
    Routine IncreaseChipEffect(BigInteger addValue, BigInteger totalValue,
                               INCREASETYPE type = INCREASETYPE::CHIP_SHORT, Handle<UxLabel> label = nullptr);
    Routine IncreaseGemEffect(BigInteger addValue, BigInteger totalValue,
                              INCREASETYPE type = INCREASETYPE::CHIP_SHORT, Handle<UxLabel> label = nullptr);
    static void SetValueText(INCREASETYPE increaseType, Handle<UxLabel> label, const BigInteger& value);

    // Chips are on their way to the top bar's balance, which counts up to the balance as they land: the bar
    // is theirs to write until then.
    bool AreChipsFlyingToTheBalance() const { return *chipsFlyingToTheBalance_ > 0; }

    // Of the subtree's particles. An empty name leaves their layer.
    static void SetEffect_SortingLayer(Handle<Node> node, int sortOrder, std::string_view layerName);

    // The one node of the daily gem. A new one is hidden and has no size: whoever shows it places it.
    Handle<Node> GetRewardGemIcon();

private:
    Routine InitChipEffects();
    Routine InitLabelEffect();
    Handle<Node> TakeEffect(EffectPool& pool);
    Handle<TopBarBase> topBar();
    void PutAwayGainLabel(Handle<Node> label);

    EffectPool chips_;
    EffectPool gems_;
    EffectPool experience_;
    EffectPool rankings_;
    EffectPool gainLabels_;
    // The chips', the comps' and the gems' count-ups run apart: a new one takes over from one of its kind and
    // leaves the others to reach their totals.
    Ref<Job> coChipIncrease_;
    Ref<Job> coCompIncrease_;
    Ref<Job> coGemIncrease_;
    Handle<TopBarBase> topBar_;
    Handle<Node> rewardGem_;
    Ref<int> chipsFlyingToTheBalance_ = New<int>(0);
    bool isInit_ = false;
    bool isInitChip_ = false;
    bool isInitLabel_ = false;
};
