#pragma once

#include <map>
#include <vector>

#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "platform/core/curve.h"
#include "platform/core/vector.h"
#include "slot/engine/win_animation_type.h"
#include "ui/window_base.h"

class Animator;
class Ux2DSprite;
class UxLabel;
class UxTweenRotation;
class UxTweenScale;
class WINDOW_Slot_Jackpot_Win;

// The infinity cash wheel. It spins once for each prize of the result, counts each into the total and covers
// the segments of its value, and once more onto a covered segment, which ends the bonus. Every prize is
// multiplied by a factor that two symbols of the triggering spin give.
class WINDOW_ZazoduveZuru_Wheel final : public WINDOWBase {
public:
    static Handle<WINDOW_ZazoduveZuru_Wheel> Regist();
    static constexpr float kSegmentDegrees = 15;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;

    void SetBonusGameData(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney);
    // Until the closing spin has ended.
    Routine BonusGamePlaying();
    void ResetWheel();

    // One of the segments with the value, at random; 0, logged, for one that none has.
    int GetWheelIndex(int value) const;
    std::vector<int> GetWheelindexes(int value) const;

    // 2, 3 and 5 for keys 7, 8 and 9 at the second and fifth cells, multiplied.
    static int MultiplierOf(const std::vector<uint8_t>& symbols);

    std::vector<int> wheelValues;
    std::map<int, int> valueToJackpotType;  // a jackpot prize's value to its segment value
    std::map<int, JACKPOT_WIN_ANIMATION_TYPE> valueToAnimType;
    Ref<RESULT_SLOT_BONUS> wheelResult;
    bool ready = false;
    bool isPlaying = false;
    int currentPieceIndex = 0;
    std::vector<int> failIndexes;
    BigInteger betMoney;
    int bonusMultiplier = 1;
    BigInteger totalWin;  // what the total shows

private:
    Routine Opening();
    Routine Spin();
    // One prize, or the closing spin onto a covered segment.
    Routine SpinOnce(int type, int value, bool isMiss);
    Routine WindUp(float seconds, float degrees);
    Routine ShowPrize(int type, int value, int segment);
    float SetWheel(int segmentValue, int direction, float windUp);
    void OpenCenterPin();
    void OnCenterPinOpened();
    Handle<Node> CenterPin() const;

    Handle<Animator> animator;
    Handle<UxTweenRotation> tweenRotation;
    float spinDuration = 0;
    Vector3 initialLocalAngle;
    std::map<int, Handle<Node>> centerPins;
    std::vector<Handle<Node>> failCovers;
    Handle<Node> winLight;
    Handle<Node> coinEffect;
    Handle<UxLabel> currentWinMoney;
    Handle<UxLabel> totalWinMoney;
    Handle<Ux2DSprite> radialMask;
    Handle<WINDOW_Slot_Jackpot_Win> jackpotWin;
    Curve originCurve;
    Curve reboundCurve;
    Curve openBoundCurve;
    Curve waveBoundCurve;
    Curve loopBoundCurve;
    Handle<UxTweenScale> centerPinScale;
    Handle<UxTweenRotation> centerPinRotation;
    Handle<Node> waveEffect;
};
