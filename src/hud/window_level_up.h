#pragma once

#include <deque>
#include <vector>

#include "hud/window_base_collect.h"
#include "platform/core/big_integer.h"

class UxTweenScale;
struct LevelTable;

// Presents the levels that the player has reached, one at a time, and flies their rewards to the top bar. It
// credits the gems; the chips are the caller's to credit.
//
//     window->Show();
//     window->RegisterCallbackAndStartToShow(levels, true, creditChips, goOn);
class WINDOW_LevelUp final : public WINDOWBase_Collect {
public:
    static Handle<WINDOW_LevelUp> Register();
    static bool IsWindowWorking() { return _bWindowWorking; }

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    // Levels that are still unpaid then are paid at once.
    void CloseWindow() override;

    // It stays closed for a player at the top level.
    void Show();
    void Hide() { CloseSelf(); }

    // `eachCall` gets each level's chips, and `closeCall` follows the last, or runs at once if the window is
    // closed. While levels are being shown, higher ones join them and these callbacks are dropped.
    void RegisterCallbackAndStartToShow(const std::vector<Ref<LevelTable>>& levelupList,
                                        bool enableIncreaseEffect, Action<BigInteger> eachCall,
                                        Action<> closeCall);

private:
    bool IsWorthSharing() const override;
    Post DescribePost() const override;
    void Collect() override;

    void ShowPopup();
    void SetLevelUpUI();
    void OnShown();
    void FlyChips(Action<> onLanded);
    void FlyGems(Action<> onLanded);
    void OnRewardLanded();
    void OnHidden();
    void PayWhatIsLeft();

    static inline bool _bWindowWorking = false;

    Handle<UxTweenScale> grow_;
    Handle<UxTweenScale> shrink_;
    std::deque<Ref<LevelTable>> levelList_;
    Ref<LevelTable> levelInfo_;  // from when it is shown until its chips are paid
    int curLevel_ = 0;
    int landedRewards_ = 0;
    bool isCollected_ = false;
    bool enableIncreaseEffect_ = true;
    Action<BigInteger> eachCall_;
    Action<> closeCall_;
};
