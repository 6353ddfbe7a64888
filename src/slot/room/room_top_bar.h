#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

struct LevelTable;

// What a slot room asks of the top bar, under the bar's own names. Until the bar exists this shows nothing,
// but does its share of the bookkeeping, so that the room plays on and no chips are lost.
class RoomTopBar final : public Object {
public:
    void UpdateChip(const BigInteger& chip);
    void AddComp(const BigInteger& addComp);

    void SetExpRate(int levelUpCount, float expRateEnd);
    Routine ExpIncreaseStart(int levelUpCount, float expRateEnd, bool isSkipExpIncreaseAnimation);
    void SkipExpIncreaseAnimation(bool value);
    void AddLevelUp(const std::vector<Ref<LevelTable>>& levelUps, float endExpRate,
                    Action<BigInteger> eachCallback, Action<int, float> endCallback,
                    const std::vector<int32_t>& rewardItems);

    // Without a handler it leads straight to the lobby.
    void OnExit();
    void OnCancleExit() { onExitCancle.Raise(); }

    ActionList<> onClickFacebookConnect;
    ActionList<> onExit;
    ActionList<> onExitCancle;
    bool _isExpIncreasing = false;
};
