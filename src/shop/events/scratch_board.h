#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "platform/scene/node.h"

class scratch;
class Sprite;
class UxLabel;
class UxTweenAlpha;
class UxTweenScale;
class Ux2DSprite;
class WINDOW_CountDown;

// The six cells of a scratch card and the count of their prizes, shared by the pass's card and the lottery.
// Cells of a prize show two matching symbols and its percentage; the others, two symbols that differ and a
// decoy. Once every cell is clear the prizes are counted one a second onto the percentage and the chips. The
// amounts are for show: the service has credited its total already. The window drives it once a frame.
class ScratchBoard {
public:
    enum class Mode { SCRATCH, WAIT_CLEAR, ADD_SCALES, ADD_MONEY, END };
    static constexpr int kCells = 6;
    static constexpr int kSymbols = 10;
    static constexpr float TIME_COUNT_DOWN = 60;
    static constexpr float kCountDownShown = 50;
    static constexpr float kMoneySeconds = 10;
    static constexpr int kNoPrize = 10;

    // The service may draw a prize of any size, so its percentage is as wide as its chips.
    struct Prize {
        BigInteger percent;
        BigInteger chips;
    };

    // `cells` holds "Scratch_01" to "Scratch_06", and "Symbols" the ten pictures; `value` and `reward` are
    // the counter's labels.
    void Bind(Handle<Node> cells, Handle<UxLabel> value, Handle<UxLabel> reward, Handle<Node> skip);
    // As the window opens: every cell covered, its label violet and its losing mark on, no count-down.
    void Reset();
    // Lays the card out, at most six prizes, and lets the surfaces be scratched. `decoy` picks a losing
    // cell's percentage.
    void Deal(std::vector<Prize> prizes, const std::function<int()>& decoy, BigInteger startPercent,
              BigInteger startChips);
    // The prizes have all been counted, and the chips are to fly; and the money's time is over.
    Action<> onCounted;
    Action<> onEnd;

    void Step();
    // A touch lies on one of the surfaces in this frame.
    bool IsTouchedNow() const;
    // Its behaviour and collider, with its "DS" look shown while off.
    static void EnableButton(Handle<Node> button, bool on);
    void ClearNow();
    void SetMode(Mode m);
    void ShowCounter();
    // Closes the count-down window, if there has been one.
    void OnCountDownEnd();

    Mode mode = Mode::END;
    BigInteger display_scale;
    BigInteger display_money;

private:
    struct Cell {
        Handle<scratch> surface;
        Handle<UxTweenAlpha> back;
        Handle<UxLabel> prize;
        Handle<Node> losing;
        Handle<Ux2DSprite> symbol1, symbol2;
    };

    void StepCountDown();
    void StepScratch();
    // Uncovers the cells that have cleared, and says whether any was still covered.
    bool Uncover();
    void StartCount();
    void OnCountDownStart();

    std::array<Cell, kCells> cells_;
    std::array<Ref<Sprite>, kSymbols> symbols_;
    std::array<bool, kCells> is_play{};
    std::array<int, kCells> scale_idx{};
    std::vector<Prize> prizes_;
    Handle<UxLabel> ul_value, ul_reward;
    Handle<UxTweenScale> rewardPulse_;
    Handle<Node> skip_;
    Handle<WINDOW_CountDown> m_windowCountDown;
    float time_mode = 0;
    int mode_count_down = 0;
    float time_countdown = 0;
    bool is_sound = false;
    float time_sound = 0;
    bool isFirstCount_ = true;
    BigInteger prev_scale, target_scale;
    BigInteger prev_money, target_money;
};
