#pragma once

#include <string>
#include <vector>

#include "model/define/localize.h"
#include "slot/bonus/shared/prize_wheel.h"
#include "slot/engine/bonus_game_base.h"

struct Ray;

// What the mascot's two wheel games share. The n-th entry of the result is the value of the n-th wheel, which
// turns until it is touched or the player's time is up.
class WheelBonusGame : public BonusGameBase {
public:
    static constexpr int COUNT_DOWN_TIME = 60;
    static constexpr int COUNT_DOWN_TIME_AUTOSPIN = 30;
    static constexpr std::string_view BONUS_GAME_TAG = "NaliasWheelBonusGame";

    Handle<Node> GetBonusSceneNode() override;
    Routine InitAsync() override;
    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override;
    void Terminate() override;

protected:
    struct Content {
        std::string pack;
        std::string window;
        std::string sounds;  // the middle of their names
    };

    explicit WheelBonusGame(Content content) : content_(std::move(content)) {}

    // Fills `wheels` and `prompt`.
    virtual void FindNodes() = 0;
    // Opens the window.
    virtual Routine Initialize() = 0;
    virtual Routine Play() = 0;
    virtual Routine PlaySkipped() = 0;
    // Where on the wheel a touch lands, if it does.
    virtual std::optional<Vector3> Hit(const PrizeWheel& wheel, const Ray& ray) const = 0;
    virtual void OnSecondsLeft(int /*seconds*/) {}
    virtual void OnWheelStopped(const Ref<PrizeWheel>& /*wheel*/) {}
    virtual void OnTimeUp(const Ref<PrizeWheel>& wheel) { StopAtRandom(wheel); }

    Routine BonusGameInit() override;
    Routine BonusGameStart() override;
    Routine BonusGamePlaying() override;

    // As a job that Terminate stops, which a routine that is merely nested would outlive.
    static RoutineHandle Run(Routine routine);
    static int DecisionSeconds();

    void SetText(std::string_view path, Localize text);
    void PlaySound(std::string_view name) const;
    void StartTurning(PrizeWheel& wheel) const;
    // Arms the wheel. It ends on the first full second after the stop.
    Routine WaitForStop(Ref<PrizeWheel> wheel, int seconds);
    void StopAtRandom(const Ref<PrizeWheel>& wheel);
    // Stops every wheel for the player, and leaves them on show for a while.
    Routine StopAllUnasked();
    void Complete();

    Handle<Node> window;
    Handle<Node> prompt;  // goes when a wheel stops
    std::vector<Ref<PrizeWheel>> wheels;
    BigInteger bet;
    bool isSkip = false;

private:
    std::string SoundName(std::string_view name) const;
    void ShowAutoSelecting(bool isShown);
    void CountDownCheck(int secondsLeft);
    Routine WatchTouches();
    void OnTouch(Vector2 screenPoint);
    bool RotateForWheel(const Ref<PrizeWheel>& wheel, Vector2 screenPoint);
    void OnClick_Wheel(const Ref<PrizeWheel>& wheel);
    Routine AnimationWheelStopResult(Ref<PrizeWheel> wheel);

    Content content_;
    Handle<Node> autoSelecting_;
};
