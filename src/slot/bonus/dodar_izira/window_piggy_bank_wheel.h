#pragma once

#include <array>

#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class Animator;
class UxLabel;
class UxTexture;

// The piggy bank's double wheel. The inner wheel stops on the server's small multiplier and the outer one on
// its big one; the win is counted up from the bet's share to the whole, and the window slides away by itself.
class WINDOW_PiggyBank_Wheel final : public WINDOWBase {
public:
    static constexpr float TIMER_WHEEL_SPIN_TIME = 5.0f;
    static constexpr int kDone = 100;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnFrame() override;

    // Until the window has closed itself.
    Routine BonusGamePlaying(bool isSkip);
    void SetMode(int m);

    int mode = 0;
    float time = 0;
    Ref<RESULT_SLOT_BONUS> m_WheelBonusResut;
    BigInteger original;  // the win before its multipliers
    BigInteger cur;       // on show

    // By segment: where it stops under the pointer, and the values of the two wheels.
    std::array<float, 10> case_degree;
    std::array<int, 10> scale_wheel_small;
    std::array<int, 10> scale_wheel_big;

private:
    BigInteger WholeWin() const;
    int Multiplier(size_t entry) const;
    float StopAngle(const std::array<int, 10>& wheel, int value) const;
    void Step();

    Handle<Node> tf_wheel_1;  // the big values
    Handle<Node> tf_wheel_2;  // the small ones
    Handle<Node> go_spin_stop;
    Handle<Node> go_spin_start;
    Handle<UxLabel> ulg_win;
    Handle<Node> go_numend;
    Handle<Animator> m_aniWinMoney;
    Handle<Animator> m_aniOpening;
    Handle<UxTexture> black;
};
